/*
 * Builds small sprites and empty clips for the animation tests, and a fixture whose engine they
 * step by hand. A test sets up its objects, calls frames to let time pass, then reads the result.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/core/Engine.h"
#include "platform/render/Sprite.h"

namespace animtest {

// One pixel high, four bytes per pixel, all 255; different widths give a test different sprites.
inline std::shared_ptr<const bp::Sprite> sprite(int width) {
    auto texture =
        std::make_shared<const bp::Texture>(width, 1, std::vector<std::uint8_t>(std::size_t(width) * 4, 255));
    return std::make_shared<const bp::Sprite>(texture);
}

inline std::shared_ptr<const bp::AnimationClip> clip(std::string name, float length, bool loop = false) {
    auto c = std::make_shared<bp::AnimationClip>();
    c->name = std::move(name);
    c->length = length;
    c->loop = loop;
    return c;
}

// Frames of 1/8 s, which add up exactly.
class AnimTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.125f;
    void frames(int count) {
        for (int i = 0; i < count; ++i) engine->frame(kFrame);
    }
    std::unique_ptr<bp::Engine> engine = std::make_unique<bp::Engine>();
};

}  // namespace animtest
