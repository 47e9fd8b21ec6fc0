#pragma once
// The app's resources, by path under the assets folder ("Charts/Chart_3",
// "SE/pushButton"). Decoded assets are cached while someone holds them;
// decoders for each kind (pictures, audio) are registered by their subsystem
// and may run on the scene loader's worker thread.
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace bp {

class Resources {
public:
    using Decoder = std::function<std::shared_ptr<const void>(const std::filesystem::path& file)>;

    static void setRoot(std::filesystem::path root);
    static const std::filesystem::path& root();

    // The file of a resource path: the path as given, or with one of the
    // extensions appended; empty when none exists. Paths that climb out of
    // the root are refused.
    static std::filesystem::path find(std::string_view path, std::initializer_list<std::string_view> extensions = {});
    // Text resource: tries the path, then ".json" and ".txt".
    static std::optional<std::string> loadText(std::string_view path);
    // Resource paths of the files in a folder, without extension, sorted.
    static std::vector<std::string> list(std::string_view folder);

    // Registers the decoder of type T for files with these extensions.
    template <class T>
    static void registerDecoder(std::vector<std::string> extensions,
                                std::function<std::shared_ptr<const T>(const std::filesystem::path&)> decode) {
        addDecoder(typeid(T), std::move(extensions),
                   [decode](const std::filesystem::path& f) -> std::shared_ptr<const void> { return decode(f); });
    }

    // Decoded asset of type T; decodes at once when it is not cached.
    template <class T>
    static std::shared_ptr<const T> load(std::string_view path) {
        return std::static_pointer_cast<const T>(loadAs(typeid(T), path));
    }

    // Decodes a resource path with extension by the decoder of its extension
    // (any thread); nullptr when there is none or the file is missing.
    static std::shared_ptr<const void> preload(std::string_view pathWithExtension);

    // Forgets cache entries that nobody holds any more.
    static void releaseUnused();
    static void clearCache();

private:
    static void addDecoder(std::type_index type, std::vector<std::string> extensions, Decoder decoder);
    static std::shared_ptr<const void> loadAs(std::type_index type, std::string_view path);
};

}  // namespace bp
