#pragma once
// Pictures pre-scaled to sizes they are drawn at again and again, so the
// software renderer copies them without stretching each frame.
#include <SDL.h>

#include <cstddef>
#include <unordered_map>

#include "platform/render/Texture.h"

namespace bp {

class ScaledCopies {
public:
    ScaledCopies() = default;
    ScaledCopies(const ScaledCopies&) = delete;
    ScaledCopies& operator=(const ScaledCopies&) = delete;
    ~ScaledCopies();

    // The part src of picture scaled to width x height, made once that size
    // has been asked for twice within a few frames; nullptr until then.
    SDL_Texture* find(SDL_Renderer* out, const Texture& picture, SDL_Rect src, int width, int height, long frame);
    // Frees every copy of a picture whose upload is freed.
    void forget(const Texture* picture);
    // Drops sizes asked for once and not again within a few frames.
    void sweep(long frame);

private:
    struct Key {
        const Texture* picture;
        int x, y, w, h, width, height;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    struct Copy {
        SDL_Texture* texture;  // nullptr while the size has been asked for only once
        long lastFrame;
    };

    void makeRoomFor(std::size_t pixels);

    std::unordered_map<Key, Copy, KeyHash> copies_;
    std::size_t pixels_ = 0;  // in the made copies
};

}  // namespace bp
