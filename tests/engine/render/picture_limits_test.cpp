// Pictures are checked by the size their header declares before anything is
// decoded; a refused or unreadable file is named in the log.
#include <cstdint>
#include <fstream>
#include <string>

#include "RenderFixture.h"
#include "platform/core/Log.h"

namespace rendertest {
namespace {

std::uint32_t Crc(const std::string& bytes) {
    std::uint32_t crc = 0xffffffff;
    for (unsigned char byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xedb88320 & (0u - (crc & 1)));
    }
    return ~crc;
}

std::string BigEndian(std::uint32_t value) {
    return {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
}

std::string Chunk(const std::string& type, const std::string& data) {
    return BigEndian(static_cast<std::uint32_t>(data.size())) + type + data + BigEndian(Crc(type + data));
}

// A PNG that declares a size and carries a few bytes of pixel data: a
// picture bomb when the size is large, tiny on disk.
std::string DeclaredPng(std::uint32_t width, std::uint32_t height) {
    const std::string header = BigEndian(width) + BigEndian(height) + std::string{8, 6, 0, 0, 0};
    const std::string pixels{0x78, char(0x9c), 0x63, 0x60, 0x60, 0x60, 0x00, 0x00, 0x00, 0x04, 0x00, 0x01};
    return std::string("\x89PNG\r\n\x1a\n", 8) + Chunk("IHDR", header) + Chunk("IDAT", pixels) + Chunk("IEND", "");
}

class PictureLimits : public RenderTest {};

TEST_F(PictureLimits, PicturesOverTheLimitsAreRefusedByTheirHeaderAndNamed) {
    const struct {
        const char* name;
        std::uint32_t width, height;
        const char* logged;
    } cases[] = {
        {"bomb", 65535, 65535, "picture refused: %s: 65535 x 65535 pixels, larger than pictures may be"},
        {"wide", 8193, 1, "picture refused: %s: 8193 x 1 pixels"},
        {"tall", 1, 8193, "picture refused: %s: 1 x 8193 pixels"},
        {"many", 8192, 2049, "picture refused: %s: 8192 x 2049 pixels"},
        {"empty", 0, 10, "picture refused: %s: 0 x 10 pixels"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto file = assets / (std::string(c.name) + ".png");
        std::ofstream(file, std::ios::binary) << DeclaredPng(c.width, c.height);
        bp::Log::startCapture();
        EXPECT_EQ(bp::Resources::load<bp::Sprite>(c.name), nullptr);
        std::string logged = c.logged;
        logged.replace(logged.find("%s"), 2, file.string());
        EXPECT_TRUE(bp::Log::contains(logged)) << logged;
    }
    EXPECT_EQ(DeclaredPng(65535, 65535).size(), 69u) << "the picture bomb of the report";
}

TEST_F(PictureLimits, PicturesAtTheLimitsAndDamagedOnesAreDecodedOrNamed) {
    writePng("side.png", bp::Texture::kMaxSide, 1, bp::Color::white());
    writePng("square.png", 4096, 4096, bp::Color::white());
    EXPECT_NE(bp::Resources::load<bp::Texture>("side"), nullptr);
    EXPECT_NE(bp::Resources::load<bp::Texture>("square"), nullptr);

    // A header within the limits over pixel data that does not decode.
    std::ofstream(assets / "damaged.png", std::ios::binary) << DeclaredPng(64, 64).substr(0, 45);
    std::ofstream(assets / "text.png") << "not a picture";
    bp::Log::startCapture();
    EXPECT_EQ(bp::Resources::load<bp::Texture>("damaged"), nullptr);
    EXPECT_EQ(bp::Resources::load<bp::Texture>("text"), nullptr);
    EXPECT_TRUE(bp::Log::contains("picture cannot be read: " + (assets / "damaged.png").string()));
    EXPECT_TRUE(bp::Log::contains("picture refused: " + (assets / "text.png").string() + ": not a PNG picture"));
}

}  // namespace
}  // namespace rendertest
