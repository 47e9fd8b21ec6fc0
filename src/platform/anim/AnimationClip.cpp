/*
 * Works out what an animation shows at a given moment: clipTime folds the playing time into the
 * clip, and sample reads each track there. The key search is binary and relies on tracks being in
 * time order.
 */
#include "platform/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace bp {
namespace {

float lerp(float a, float b, float t) { return a + (b - a) * t; }
Vec2 lerp(Vec2 a, Vec2 b, float t) { return {lerp(a.x, b.x, t), lerp(a.y, b.y, t)}; }

// The first key after time, or end.
template <class T>
typename Track<T>::const_iterator nextKey(const Track<T>& track, float time) {
    // A key exactly at the given time counts as passed, so a sprite changes at its key's own time.
    return std::upper_bound(track.begin(), track.end(), time, [](float t, const Keyframe<T>& k) { return t < k.time; });
}

template <class T>
std::optional<T> interpolate(const Track<T>& track, float time) {
    if (track.empty()) return std::nullopt;
    auto next = nextKey(track, time);
    if (next == track.begin()) return track.front().value;
    if (next == track.end()) return track.back().value;
    const auto& before = *(next - 1);
    const float span = next->time - before.time;
    // With keys 10 at 1 s and 20 at 3 s, time 1.5 gives a share of 0.25 and the value 12.5.
    return lerp(before.value, next->value, span > 0 ? (time - before.time) / span : 1.0f);
}

template <class T>
std::optional<T> hold(const Track<T>& track, float time) {
    if (track.empty()) return std::nullopt;
    auto next = nextKey(track, time);
    return next == track.begin() ? track.front().value : (next - 1)->value;
}

}  // namespace

float AnimationClip::clipTime(float playTime) const {
    if (length <= 0) return 0;
    if (!loop) return std::clamp(playTime, 0.0f, length);
    const float wrapped = std::fmod(playTime, length);
    // fmod keeps the sign: in a clip of 2 s, -0.5 stays -0.5 and becomes 1.5 here.
    return wrapped < 0 ? wrapped + length : wrapped;
}

AnimationPose AnimationClip::sample(float time) const {
    return {interpolate(position, time), interpolate(scale, time), interpolate(rotation, time),
            interpolate(opacity, time), hold(sprite, time)};
}

}  // namespace bp
