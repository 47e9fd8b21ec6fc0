/*
 * Opens Noto Sans CJK fonts for text styles and keeps them in a small cache. The first call to
 * fontFor starts SDL_ttf and searches the system font folders; after that, fonts are looked up by
 * weight, face and rounded size under a mutex. The cache owns the fonts it hands out: callers must
 * not close them, and a later call may close one to make room.
 */
#include "platform/render/FontFaces.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <mutex>
#include <tuple>

#include "platform/core/Log.h"

namespace bp::fontfaces {
namespace {

// Resizing a window asks for many sizes in turn; each open font holds its
// file, so the least recently used are closed beyond this many.
constexpr std::size_t kMaxOpenFonts = 24;

// Face indices inside the Noto Sans CJK collections.
int faceIndex(TextLanguage language) {
    // English shares the Japanese face, so both languages use the same cache entries.
    switch (language) {
        case TextLanguage::SimplifiedChinese: return 2;
        case TextLanguage::TraditionalChinese: return 3;
        case TextLanguage::Japanese:
        case TextLanguage::English: return 0;
    }
    return 0;
}

std::filesystem::path findFontFile(const char* fileName) {
    // A missing or unreadable folder sets ec, which skips its loop; the next folder starts afresh,
    // and an empty path means no match.
    std::error_code ec;
    for (const char* folder : {"/usr/share/fonts", "/usr/local/share/fonts"}) {
        std::filesystem::recursive_directory_iterator it(
            folder, std::filesystem::directory_options::skip_permission_denied, ec);
        for (; !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
            if (it->path().filename() == fileName) return it->path();
    }
    return {};
}

struct Faces {
    std::mutex mutex;
    std::filesystem::path regular, bold;
    struct OpenFont {
        TTF_Font* font;
        long lastUse;
    };
    std::map<std::tuple<bool, int, int>, OpenFont> open;
    long uses = 0;

    Faces() {
        if (TTF_WasInit() == 0 && TTF_Init() != 0) {
            Log::error(std::string("text: cannot start the font library: ") + TTF_GetError());
            return;
        }
        regular = findFontFile("NotoSansCJK-Regular.ttc");
        bold = findFontFile("NotoSansCJK-Bold.ttc");
        if (bold.empty()) bold = regular;
        if (regular.empty()) Log::error("text: no Noto Sans CJK font found; texts stay empty");
    }
    ~Faces() {
        for (auto& entry : open)
            if (entry.second.font) TTF_CloseFont(entry.second.font);
        if (TTF_WasInit() != 0) TTF_Quit();
    }
};

Faces& faces() {
    static Faces f;
    return f;
}

}  // namespace

TTF_Font* fontFor(const TextStyle& style) {
    auto& f = faces();
    std::lock_guard lock(f.mutex);
    if (f.regular.empty()) return nullptr;
    // Rounds to a whole size of at least 1: 23.5 opens 24, and 0.3 opens 1.
    const int size = std::max(1, int(std::lround(style.size)));
    const auto key = std::make_tuple(style.bold, faceIndex(style.language), size);
    ++f.uses;
    if (auto it = f.open.find(key); it != f.open.end()) {
        it->second.lastUse = f.uses;
        return it->second.font;
    }
    // Room is made before the insertion, so the map never grows past kMaxOpenFonts.
    if (f.open.size() >= kMaxOpenFonts) {
        auto oldest = std::min_element(f.open.begin(), f.open.end(), [](const auto& a, const auto& b) {
            return a.second.lastUse < b.second.lastUse;
        });
        if (oldest->second.font) TTF_CloseFont(oldest->second.font);
        f.open.erase(oldest);
    }
    const auto& file = style.bold ? f.bold : f.regular;
    TTF_Font* font = TTF_OpenFontIndex(file.string().c_str(), size, faceIndex(style.language));
    if (!font) Log::error(std::string("text: cannot open ") + file.string() + ": " + TTF_GetError());
    // A failed open is stored as null too, so the same font is not tried and logged again on each
    // call while its entry lasts.
    f.open[key] = {font, f.uses};
    return font;
}

}  // namespace bp::fontfaces
