#pragma once
// Makes a folder (by default the game's own assets) the resource root for
// the lifetime of a fixture, with picture decoding on and an empty cache,
// and puts the previous root back afterwards.
#include <filesystem>

#include "platform/render/Sprite.h"
#include "platform/res/Resources.h"

inline const std::filesystem::path kGameAssets = std::filesystem::path(BEATPURSE_SOURCE_DIR) / "assets";

class ContentRoot {
public:
    explicit ContentRoot(const std::filesystem::path& root = kGameAssets) : previous_(bp::Resources::root()) {
        bp::Resources::setRoot(root);
        bp::Resources::clearCache();
        bp::registerPictureDecoders();
    }
    ~ContentRoot() {
        bp::Resources::clearCache();
        bp::Resources::setRoot(previous_);
    }
    ContentRoot(const ContentRoot&) = delete;
    ContentRoot& operator=(const ContentRoot&) = delete;

private:
    std::filesystem::path previous_;
};
