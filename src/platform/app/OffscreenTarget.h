#pragma once
// A picture in memory that a Renderer draws into with the software
// renderer: for headless picture tests and screenshots.
#include <filesystem>
#include <memory>

#include "platform/render/Color.h"
#include "platform/render/Renderer.h"

namespace bp {

class OffscreenTarget {
public:
    OffscreenTarget(int width, int height);
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    Renderer& renderer();
    int width() const;
    int height() const;

    // y from the top, as in the saved picture.
    Color32 pixel(int x, int y) const;
    // A pixel at a screen position (origin bottom left, y up).
    Color32 pixelAtScreen(Vec2 screen) const;
    // A pixel at a position of the 1080 x 1920 reference space (same axes).
    Color32 pixelAtReference(Vec2 reference) const;
    bool savePng(const std::filesystem::path& file) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace bp
