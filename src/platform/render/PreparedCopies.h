#pragma once
// Pictures prepared for the software renderer exactly as they are drawn:
// the part scaled to its size, tinted, flipped and rotated, so that drawing
// one is a plain blended copy, the renderer's fastest way (a see-through
// tint is left to the copy, so a fade reuses one prepared copy). The copy
// made for a look's first draw is kept a few frames, and for good (room
// allowing) once the look is drawn again within them; a look drawn once goes.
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

    // The copy of a look of a picture, made from its upload (a streaming
    // texture in the blitters' format) the first time it is asked for;
    // nullptr when it would not fit in the room for copies.
    const PreparedCopy* find(SDL_Renderer* out, const Texture& picture, SDL_Texture* upload, const CopyLook& look,
                             long frame);
    // A copy for one draw; the caller destroys its texture.
    static PreparedCopy make(SDL_Renderer* out, SDL_Texture* upload, const CopyLook& look);
    // Frees every copy of a picture whose upload is freed.
    void forget(const Texture* picture);
    // Drops looks drawn in one frame only, a few frames after it.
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
        PreparedCopy copy;
        long firstFrame, lastFrame;
    };

    void makeRoomFor(std::size_t pixels);

    std::unordered_map<Key, Kept, KeyHash> copies_;
    std::size_t pixels_ = 0;  // in the made copies
};

}  // namespace bp
