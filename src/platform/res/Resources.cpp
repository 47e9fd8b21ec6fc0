/*
 * Finds files under one root folder and decodes them through decoders registered by type. A typed
 * load and a preload both end in loadAs, which looks in the cache, finds the file, decodes it and
 * records the result. One mutex guards the decoder list and the cache; it is released before
 * decoding, because a decoder may load another resource itself and the mutex is not recursive.
 */
#include "platform/res/Resources.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

#include "platform/core/Log.h"

namespace bp {
namespace {

struct DecoderEntry {
    std::type_index type;
    std::vector<std::string> extensions;
    Resources::Decoder decode;
};

struct ResourceState {
    std::mutex mutex;
    std::filesystem::path root = "assets";
    std::vector<DecoderEntry> decoders;
    // Weak references, so the cache keeps nothing alive; the type in the key lets a Texture and a
    // Sprite share one path.
    std::map<std::pair<std::type_index, std::string>, std::weak_ptr<const void>> cache;
};

ResourceState& state() {
    static ResourceState s;
    return s;
}

// Judged by the path's text alone: "a/../b" is refused too, though it stays inside.
bool safeRelative(std::string_view path) {
    std::filesystem::path p(path);
    if (p.is_absolute()) return false;
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}

// Makes "character/idolA.png" and "character/idolA" the same cache key.
std::string withoutExtension(std::string_view path) {
    std::filesystem::path p(path);
    return p.replace_extension().generic_string();
}

}  // namespace

void Resources::setRoot(std::filesystem::path root) {
    std::lock_guard lock(state().mutex);
    state().root = std::move(root);
    // Keys are relative to the root, so entries from the old root would answer for the new one.
    state().cache.clear();
}

const std::filesystem::path& Resources::root() { return state().root; }

std::filesystem::path Resources::find(std::string_view path, std::initializer_list<std::string_view> extensions) {
    if (!safeRelative(path)) return {};
    std::filesystem::path base = root() / std::filesystem::path(path);
    std::error_code ec;
    if (std::filesystem::is_regular_file(base, ec)) return base;
    for (auto ext : extensions) {
        std::filesystem::path candidate = base;
        candidate += std::string(ext);
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
    return {};
}

std::optional<std::string> Resources::loadText(std::string_view path) {
    auto file = find(path, {".json", ".txt"});
    if (file.empty()) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // The copy bypasses the flags of in, so this catches a failed open; an empty file gives an
    // empty string.
    if (!in && !in.eof()) return std::nullopt;
    return text.str();
}

std::vector<std::string> Resources::list(std::string_view folder) {
    std::vector<std::string> out;
    if (!safeRelative(folder)) return out;
    std::error_code ec;
    // With ec a missing folder yields the end iterator, so the list comes back empty instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(root() / std::filesystem::path(folder), ec)) {
        if (!entry.is_regular_file()) continue;
        auto rel = std::filesystem::relative(entry.path(), root()).replace_extension();
        out.push_back(rel.generic_string());
    }
    std::sort(out.begin(), out.end());
    return out;
}

void Resources::addDecoder(std::type_index type, std::vector<std::string> extensions, Decoder decoder) {
    std::lock_guard lock(state().mutex);
    auto& list = state().decoders;
    // A type has one decoder; registering it again replaces the old entry and moves it to the end,
    // which matters to preload.
    std::erase_if(list, [&](const DecoderEntry& e) { return e.type == type; });
    list.push_back({type, std::move(extensions), std::move(decoder)});
}

std::shared_ptr<const void> Resources::loadAs(std::type_index type, std::string_view path) {
    auto& s = state();
    const std::string key = withoutExtension(path);
    Decoder decode;
    std::vector<std::string> extensions;
    {
        std::lock_guard lock(s.mutex);
        // An expired entry gives null from lock() and falls through to a fresh decode.
        if (auto it = s.cache.find({type, key}); it != s.cache.end())
            if (auto cached = it->second.lock()) return cached;
        for (const auto& d : s.decoders)
            if (d.type == type) {
                decode = d.decode;
                extensions = d.extensions;
            }
    }
    if (!decode) {
        Log::error(std::string("no decoder for ") + type.name() + " (" + std::string(path) + ")");
        return nullptr;
    }
    std::filesystem::path file;
    for (const auto& ext : extensions)
        if (file = find(key, {ext}); !file.empty()) break;
    if (file.empty()) {
        Log::warning("resource not found: " + std::string(path));
        return nullptr;
    }
    auto decoded = decode(file);
    // A failed decode is not cached, so the next load tries again.
    if (decoded) {
        std::lock_guard lock(s.mutex);
        s.cache[{type, key}] = decoded;
    }
    return decoded;
}

std::shared_ptr<const void> Resources::preload(std::string_view pathWithExtension) {
    auto& s = state();
    const std::string ext = std::filesystem::path(pathWithExtension).extension().string();
    std::optional<DecoderEntry> entry;
    {
        std::lock_guard lock(s.mutex);
        // There is no break, so the last registered match wins: ".png" goes to Sprite, not
        // Texture. The entry is copied for use after the lock ends.
        for (const auto& d : s.decoders)
            if (std::find(d.extensions.begin(), d.extensions.end(), ext) != d.extensions.end()) entry = d;
    }
    if (!entry) return nullptr;
    return loadAs(entry->type, pathWithExtension);
}

void Resources::releaseUnused() {
    std::lock_guard lock(state().mutex);
    std::erase_if(state().cache, [](const auto& item) { return item.second.expired(); });
}

void Resources::clearCache() {
    std::lock_guard lock(state().mutex);
    // Assets still held live on, but the next load decodes a new copy.
    state().cache.clear();
}

}  // namespace bp
