/*
 * Looks up images by zero-based number with a bounds check: a list of three takes 0 to 2.
 */
#include "game/online/ImageListSetting.h"

#include <stdexcept>
#include <string>

const ImageListSetting::Image& ImageListSetting::At(int number) const {
    if (number < 0 || number >= static_cast<int>(iconList.size()))
        throw std::out_of_range("image number " + std::to_string(number) + " outside a list of " +
                                std::to_string(iconList.size()));
    return iconList[static_cast<std::size_t>(number)];
}
