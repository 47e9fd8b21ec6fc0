#pragma once
// An authored ordered list of images looked up by number (icon, outfit,
// house or rank badge number).
#include <memory>
#include <vector>

#include "platform/render/Sprite.h"

struct ImageListSetting {
    using Image = std::shared_ptr<const bp::Sprite>;

    std::vector<Image> iconList;

    // Throws std::out_of_range for a number outside the list.
    const Image& At(int number) const;
};
