/*
 * Looks up values in a parsed JSON tree by key path and converts them to C++ types, throwing an
 * error that names the document and the path when a value is missing or of the wrong kind. The
 * typed getters get their value through at(), most of them by way of of(), and the numeric ones
 * test the range before they convert. References returned by at(), object() and array() point into
 * the Document's own tree, so they are good only while it lives.
 */
#include "platform/res/Document.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/res/Resources.h"

namespace bp {
namespace {

// Gives null when a key is absent and also when a step lands on something other than an object, so
// a list midway counts as missing. An empty path gives the root. A stored JSON null is found like
// any other value.
const nlohmann::json* Find(const nlohmann::json& root, Document::Path path) {
    const nlohmann::json* at = &root;
    for (std::string_view key : path) {
        if (!at->is_object()) return nullptr;
        auto it = at->find(key);
        if (it == at->end()) return nullptr;
        at = &*it;
    }
    return at;
}

// Numbers a float or an int holds as they are: no silent rounding to
// infinity, no wrapping.
bool FitsFloat(const nlohmann::json& value) {
    // Compared as a double, before any conversion: 1e39 is a fine double but lies above the float
    // maximum of about 3.4e38. Digits may still be lost, only the range is checked.
    return std::abs(value.get<double>()) <= std::numeric_limits<float>::max();
}

bool FitsInt(const nlohmann::json& value) {
    // The parser keeps non-negative whole numbers as unsigned. Read as signed,
    // 18446744073709551615 would become -1 and pass the test below.
    if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= std::uint64_t(std::numeric_limits<int>::max());
    const auto whole = value.get<std::int64_t>();
    return whole >= std::numeric_limits<int>::min() && whole <= std::numeric_limits<int>::max();
}

}  // namespace

std::string PathText(Document::Path path) {
    std::string out;
    for (std::string_view key : path) {
        if (!out.empty()) out += '.';
        out += key;
    }
    return out.empty() ? "the top" : out;
}

Document Document::Parse(std::string name, std::string_view text) {
    Json root = ParseLimitedJson(text, name);
    return Document(std::move(name), std::move(root));
}

Document Document::Load(std::string_view resourcePath) {
    // The extension here serves only the messages; the lookup gets the path as given.
    const std::string name = std::string(resourcePath) + ".json";
    auto text = Resources::loadText(resourcePath);
    if (!text) throw DocumentError(name + ": missing");
    return Parse(name, *text);
}

void Document::fail(Path path, std::string_view what) const {
    throw DocumentError(name_ + ": " + PathText(path) + " " + std::string(what));
}

const nlohmann::json& Document::at(Path path) const {
    const Json* value = Find(root_, path);
    if (!value) fail(path, "is missing");
    return *value;
}

const nlohmann::json& Document::of(Path path, bool (Json::*is)() const noexcept, std::string_view kind) const {
    const Json& value = at(path);
    if (!(value.*is)()) fail(path, "is not " + std::string(kind));
    return value;
}

const nlohmann::json& Document::object(Path path) const { return of(path, &Json::is_object, "an object"); }
const nlohmann::json& Document::array(Path path) const { return of(path, &Json::is_array, "a list"); }
float Document::number(Path path) const {
    const Json& value = of(path, &Json::is_number, "a number");
    if (!FitsFloat(value)) fail(path, "is out of range");
    return value.get<float>();
}

int Document::integer(Path path) const {
    // Goes by how the number was written: 3 passes, while 3.0 is held as a floating-point number
    // and refused.
    const Json& value = of(path, &Json::is_number_integer, "a whole number");
    if (!FitsInt(value)) fail(path, "is out of range");
    return value.get<int>();
}
bool Document::flag(Path path) const { return of(path, &Json::is_boolean, "true or false").get<bool>(); }
std::string Document::text(Path path) const { return of(path, &Json::is_string, "a text").get<std::string>(); }

std::vector<std::string> Document::texts(Path path) const {
    std::vector<std::string> out;
    for (const Json& item : array(path)) {
        if (!item.is_string()) fail(path, "holds a value that is not a text");
        out.push_back(item.get<std::string>());
    }
    return out;
}

std::vector<int> Document::integers(Path path) const {
    std::vector<int> out;
    for (const Json& item : array(path)) {
        if (!item.is_number_integer()) fail(path, "holds a value that is not a whole number");
        if (!FitsInt(item)) fail(path, "holds a value out of range");
        out.push_back(item.get<int>());
    }
    return out;
}

Vec2 Document::vec(Path path) const {
    const Json& pair = at(path);
    // The size is tested before the elements, because indexing a const JSON array does not check
    // bounds.
    if (!pair.is_array() || pair.size() != 2 || !pair[0].is_number() || !pair[1].is_number())
        fail(path, "is not a pair of numbers");
    if (!FitsFloat(pair[0]) || !FitsFloat(pair[1])) fail(path, "holds a value out of range");
    return {pair[0].get<float>(), pair[1].get<float>()};
}

bool Document::has(Path path) const { return Find(root_, path) != nullptr; }

}  // namespace bp
