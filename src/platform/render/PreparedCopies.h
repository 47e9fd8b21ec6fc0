#pragma once
// Pictures prepared for the software renderer exactly as they are drawn:
// the part scaled to its size, tinted, flipped and rotated, so that drawing
// one is a plain blended copy, the renderer's fastest way (a see-through
// tint is left to the copy, so a fade reuses one prepared copy). A look drawn
// again within a few frames is kept; a look drawn once is made for that
// draw only, so that a picture never depends on what was drawn before.
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <unordered_map>

#include "platform/render/Rect.h"
#include "platform/render/Texture.h"

namespace bp {

// How a part of a picture is drawn, in output pixels.
struct CopyLook {
    RectI part;
    int width, height;     // the part scaled to this
    double angle;          // degrees clockwise
    int centreX, centreY;  // of the rotation, from the scaled part's top left
    bool flipX, flipY;
    std::uint8_t r, g, b, a;  // tint
    bool operator==(const CopyLook&) const = default;
};

struct PreparedCopy {
    SDL_Texture* texture = nullptr;
    int x = 0, y = 0;  // its top left from the scaled part's top left
    int width = 0, height = 0;
    bool opaque = false;  // every pixel's alpha is full
};

class PreparedCopies {
public:
    PreparedCopies() = default;
    PreparedCopies(const PreparedCopies&) = delete;
    PreparedCopies& operator=(const PreparedCopies&) = delete;
    ~PreparedCopies();

    // The kept copy of a look of a picture, made from its upload (a streaming
    // texture in the blitters' format), asked for again within a few frames;
    // nullptr the first time, or when it would not fit in the room for copies.
    const PreparedCopy* find(SDL_Renderer* out, const Texture& picture, SDL_Texture* upload, const CopyLook& look,
                             long frame);
    // A copy for one draw; the caller destroys its texture.
    static PreparedCopy make(SDL_Renderer* out, SDL_Texture* upload, const CopyLook& look);
    // Frees every copy of a picture whose upload is freed.
    void forget(const Texture* picture);
    // Drops looks asked for once and not again within a few frames.
    void sweep(long frame);

private:
    struct Key {
        const Texture* picture;
        CopyLook look;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    struct Kept {
        PreparedCopy copy;  // no texture while the look has been asked for only once
        long lastFrame;
    };

    void makeRoomFor(std::size_t pixels);

    std::unordered_map<Key, Kept, KeyHash> copies_;
    std::size_t pixels_ = 0;  // in the made copies
};

}  // namespace bp
