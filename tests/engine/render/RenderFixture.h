#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "platform/app/OffscreenTarget.h"
#include "platform/core/Engine.h"
#include "platform/render/Screen.h"
#include "platform/render/Sprite.h"
#include "platform/res/Resources.h"
#include "support/TempFolder.h"

namespace rendertest {

// A picture of one colour in memory.
inline std::shared_ptr<const bp::Texture> solidTexture(int w, int h, bp::Color32 c) {
    std::vector<std::uint8_t> px;
    for (int i = 0; i < w * h; ++i) px.insert(px.end(), {c.r, c.g, c.b, c.a});
    return std::make_shared<const bp::Texture>(w, h, std::move(px));
}

// A picture whose left half is one colour and right half another.
inline std::shared_ptr<const bp::Texture> splitTexture(int w, int h, bp::Color32 left, bp::Color32 right) {
    std::vector<std::uint8_t> px;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bp::Color32 c = x < w / 2 ? left : right;
            px.insert(px.end(), {c.r, c.g, c.b, c.a});
        }
    return std::make_shared<const bp::Texture>(w, h, std::move(px));
}

// An engine, an off-screen picture of 90 x 160 and an assets folder of
// its own.
class RenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        previousRoot = bp::Resources::root();
        bp::Resources::setRoot(assets.path());
        bp::Resources::clearCache();
        bp::registerPictureDecoders();
    }
    void TearDown() override {
        bp::Resources::clearCache();
        bp::Resources::setRoot(previousRoot);
        bp::Screen::setSize(1080, 1920);
    }

    // Draws one frame with fn as the only overlay.
    void drawWith(std::function<void(bp::Renderer&)> fn) {
        auto id = target.renderer().addOverlay(0, std::move(fn));
        target.renderer().draw();
        target.renderer().removeOverlay(id);
    }

    // A PNG of one colour under the assets folder, made with the renderer.
    void writePng(const std::string& name, int w, int h, bp::Color color) {
        bp::OffscreenTarget picture(w, h);
        auto id = picture.renderer().addOverlay(0, [&](bp::Renderer& r) {
            r.drawRect({0, 0, float(w), float(h)}, color);
        });
        picture.renderer().draw();
        picture.renderer().removeOverlay(id);
        std::filesystem::create_directories((assets / name).parent_path());
        ASSERT_TRUE(picture.savePng(assets / name));
    }

    TempFolder assets;
    std::filesystem::path previousRoot;
    std::unique_ptr<bp::Engine> engine = std::make_unique<bp::Engine>();
    bp::OffscreenTarget target{90, 160};
};

}  // namespace rendertest
