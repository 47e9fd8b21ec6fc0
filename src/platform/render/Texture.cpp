/*
 * Reads PNG files into tightly packed RGBA rows and lets those rows be dropped and read again.
 * decode() checks the header before SDL_image opens the file, copies the pixels out and remembers
 * the path. After releasePixels(), that path lets pixels() decode the picture once more; a texture
 * made from pixels has no path and so keeps them.
 */
#include "platform/render/Texture.h"

#include <atomic>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "platform/core/Log.h"

namespace bp {

namespace {
// Atomic because textures may be decoded on several threads at once; counting starts at 1, so 0 is
// not handed out.
std::uint64_t nextSerial() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}
}  // namespace

Texture::Texture(int width, int height, std::vector<std::uint8_t> rgba)
    : width_(width), height_(height), serial_(nextSerial()), pixels_(std::move(rgba)) {
    if (width < 0 || height < 0 || pixels_.size() != std::size_t(width) * std::size_t(height) * 4)
        throw std::invalid_argument("texture pixels do not match its size");
}

namespace {

// PNG stores its numbers highest byte first: 00 00 04 38 reads as 1080.
std::uint32_t bigEndian(const unsigned char* bytes) {
    return std::uint32_t(bytes[0]) << 24 | std::uint32_t(bytes[1]) << 16 | std::uint32_t(bytes[2]) << 8 | bytes[3];
}

// Why a file is no PNG the game may decode; empty when it is one within the
// limits, by the size its header declares.
std::string refusal(const std::filesystem::path& file) {
    // The signature, then the header chunk, which a PNG always has first.
    static constexpr unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // Eight bytes of signature, then the header chunk's length, type, width and height, four bytes
    // each.
    unsigned char head[24] = {};
    std::ifstream in(file, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(head), sizeof head) ||
        !std::equal(std::begin(kSignature), std::end(kSignature), head) || bigEndian(head + 8) != 13 ||
        std::memcmp(head + 12, "IHDR", 4) != 0)
        return "not a PNG picture";
    const std::uint32_t width = bigEndian(head + 16), height = bigEndian(head + 20);
    // The sides are compared unsigned, so a huge value cannot pass as negative, and the product is
    // taken in 64 bits. 8192 x 2048 just passes; 8192 x 2049 has too many pixels.
    if (width == 0 || height == 0 || width > std::uint32_t(Texture::kMaxSide) ||
        height > std::uint32_t(Texture::kMaxSide) || std::int64_t(width) * height > Texture::kMaxPixels)
        return std::to_string(width) + " x " + std::to_string(height) + " pixels, larger than pictures may be (" +
               std::to_string(Texture::kMaxSide) + " a side, " + std::to_string(Texture::kMaxPixels) + " in all)";
    return {};
}

// RGBA rows from the top; false when the file is missing, refused or not a picture.
bool decodeFile(const std::filesystem::path& file, int& width, int& height, std::vector<std::uint8_t>& pixels) {
    if (!std::filesystem::exists(file)) return false;
    if (const std::string why = refusal(file); !why.empty()) {
        Log::error("picture refused: " + file.string() + ": " + why);
        return false;
    }
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (!loaded) {
        Log::error("picture cannot be read: " + file.string() + ": " + IMG_GetError());
        return false;
    }
    SDL_Surface* rgba = loaded;
    if (loaded->format->format != SDL_PIXELFORMAT_RGBA32) {
        rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        if (!rgba) return false;
    }
    const std::size_t rowBytes = std::size_t(rgba->w) * 4;
    pixels.reserve(rowBytes * std::size_t(rgba->h));
    SDL_LockSurface(rgba);
    for (int row = 0; row < rgba->h; ++row) {
        // Rows are copied one at a time because pitch, the distance between rows, may exceed the
        // width times 4, and the texture holds no padding.
        const auto* begin = static_cast<const std::uint8_t*>(rgba->pixels) + std::size_t(row) * rgba->pitch;
        pixels.insert(pixels.end(), begin, begin + rowBytes);
    }
    SDL_UnlockSurface(rgba);
    width = rgba->w;
    height = rgba->h;
    SDL_FreeSurface(rgba);
    return true;
}

}  // namespace

std::shared_ptr<const Texture> Texture::decode(const std::filesystem::path& file) {
    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;
    if (!decodeFile(file, width, height, pixels)) return nullptr;
    auto texture = std::make_shared<Texture>(width, height, std::move(pixels));
    texture->file_ = file;
    return texture;
}

const std::vector<std::uint8_t>& Texture::pixels() const {
    // Empty pixels with a path mean released ones, since refusal() lets no zero-sized picture
    // through.
    if (pixels_.empty() && !file_.empty()) {
        // A file changed or gone since reads as transparent.
        int width = 0, height = 0;
        std::vector<std::uint8_t> again;
        // The size must stay what it was, as sprites checked their rectangles against it;
        // otherwise zeros fill the old size.
        if (decodeFile(file_, width, height, again) && width == width_ && height == height_) pixels_ = std::move(again);
        else pixels_.assign(std::size_t(width_) * std::size_t(height_) * 4, 0);
    }
    return pixels_;
}

void Texture::releasePixels() const {
    // Swapping with an empty vector gives the memory back, which clear() would not. A reference
    // from pixels() then sees an empty vector, and pointers into the old data dangle.
    if (!file_.empty()) std::vector<std::uint8_t>().swap(pixels_);
}

Color32 Texture::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    const std::uint8_t* p = pixels().data() + (std::size_t(y) * width_ + x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

}  // namespace bp
