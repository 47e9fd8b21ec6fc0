#pragma once
// Decoded RGBA pixels of a picture. Decoding may run on any thread; the
// renderer uploads the pixels on the main thread the first time they are
// drawn, lets the decoded pixels of a picture from a file go (they are
// decoded again if asked for), and frees the upload once the texture is gone.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/render/Color.h"

namespace bp {

class Texture {
public:
    // Pixels are rows from the top, 4 bytes each (r, g, b, a), not premultiplied.
    Texture(int width, int height, std::vector<std::uint8_t> rgba);

    // Pictures larger than this are refused before they are decoded (the
    // game's largest is 1080 x 1920).
    static constexpr int kMaxSide = 8192;
    static constexpr std::int64_t kMaxPixels = 4096 * 4096;

    // A PNG file; nullptr when it is missing, not a PNG, larger than the
    // limits by its header, or damaged. The log names a file refused or unreadable.
    static std::shared_ptr<const Texture> decode(const std::filesystem::path& file);

    int width() const { return width_; }
    int height() const { return height_; }
    // Unique to this texture in the run, unlike its address.
    std::uint64_t serial() const { return serial_; }
    // Main thread once the texture is shared.
    const std::vector<std::uint8_t>& pixels() const;
    Color32 pixel(int x, int y) const;  // y from the top
    // Frees the decoded pixels when they can be decoded again from the file.
    void releasePixels() const;

private:
    int width_;
    int height_;
    std::uint64_t serial_;
    mutable std::vector<std::uint8_t> pixels_;
    std::filesystem::path file_;  // empty when made from pixels
};

}  // namespace bp
