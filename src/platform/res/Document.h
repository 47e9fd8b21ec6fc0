#pragma once
// A JSON document whose failures speak: read by the limited JSON reader, so
// a syntax error names the file, line and column; a missing value or one of
// the wrong kind names the file and the key path ("data/home.json:
// menu.caption.size is missing"). Lookups are required and take no default:
// a broken document fails whoever reads it.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Transform.h"
#include "platform/res/LimitedJson.h"

namespace bp {

struct DocumentError : ContentError {
    using ContentError::ContentError;
};

class Document {
public:
    using Json = nlohmann::json;
    using Path = std::initializer_list<std::string_view>;

    // Throws ContentError naming the file, line and column for text that is
    // not JSON, or the limit a document over the limits breaks.
    static Document Parse(std::string name, std::string_view text);
    // Reads a text resource ("data/home" is data/home.json); a missing file throws.
    static Document Load(std::string_view resourcePath);

    const std::string& name() const { return name_; }
    const Json& root() const { return root_; }

    // The value under the path, of any kind.
    const Json& at(Path path) const;
    const Json& object(Path path) const;
    const Json& array(Path path) const;
    float number(Path path) const;
    int integer(Path path) const;
    bool flag(Path path) const;
    std::string text(Path path) const;
    std::vector<std::string> texts(Path path) const;
    std::vector<int> integers(Path path) const;
    // A pair of numbers [x, y].
    Vec2 vec(Path path) const;
    // Whether the path leads to a value; for the few values a document may leave out.
    bool has(Path path) const;

    // Throws DocumentError naming this document, the path and what is wrong there.
    [[noreturn]] void fail(Path path, std::string_view what) const;

private:
    Document(std::string name, Json root) : name_(std::move(name)), root_(std::move(root)) {}
    const Json& of(Path path, bool (Json::*is)() const noexcept, std::string_view kind) const;

    std::string name_;
    Json root_;
};

// The place of a path in messages: "menu.caption.size" ("the top" for none).
std::string PathText(Document::Path path);

}  // namespace bp
