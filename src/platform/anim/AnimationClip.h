#pragma once
// Keyframed changes of an object over time: position, scale, rotation and
// opacity interpolate linearly between keys; the sprite holds each key until
// the next. Before the first key a track holds its first value, after the
// last its last. An empty track leaves its property alone.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Transform.h"
#include "platform/render/Sprite.h"

namespace bp {

template <class T>
struct Keyframe {
    float time = 0;  // seconds into the clip
    T value{};
};

template <class T>
using Track = std::vector<Keyframe<T>>;  // in time order

// The properties a clip sets at one moment; unset ones are left alone.
struct AnimationPose {
    std::optional<Vec2> position;
    std::optional<Vec2> scale;
    std::optional<float> rotation;
    std::optional<float> opacity;
    std::optional<std::shared_ptr<const Sprite>> sprite;
};

class AnimationClip {
public:
    std::string name;
    float length = 0;  // seconds
    bool loop = false;

    Track<Vec2> position;
    Track<Vec2> scale;
    Track<float> rotation;  // degrees
    Track<float> opacity;   // 0..1
    Track<std::shared_ptr<const Sprite>> sprite;

    // Seconds into the clip after playing for playTime: wrapped when it
    // loops, held at the end when it does not.
    float clipTime(float playTime) const;
    AnimationPose sample(float clipTime) const;
};

}  // namespace bp
