/*
 * Parses JSON text under a size and a depth limit, then hands out its values through JsonField, a
 * pointer to one value together with the source name and the path that led there. find(), member()
 * and elements() make child fields with a longer path; text(), whole(), number() and decimalText()
 * check type and range and return plain values. Refusals go through fail(), which puts the place
 * in front of the problem. Fields do not own the document, so it must stay alive and in place
 * while they are used.
 */
#include "platform/res/LimitedJson.h"

#include <charconv>
#include <cmath>

namespace bp {
namespace {

using Json = nlohmann::json;

// Parse errors quote what was read; long or binary text stays out of the message.
std::string Shortened(std::string_view message) {
    // Counted in bytes: a 200-byte message becomes its first 160 bytes and three dots.
    constexpr std::size_t kMax = 160;
    std::string out(message.substr(0, kMax));
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    if (message.size() > kMax) out += "...";
    return out;
}

// Thrown out of the parser callback to stop parsing at once; a type of its own keeps it apart from
// the library's exceptions in the handlers below.
struct TooDeep {};

const char* TypeName(const Json& value) {
    if (value.is_string()) return "text";
    if (value.is_number()) return "a number";
    if (value.is_boolean()) return "true or false";
    if (value.is_null()) return "null";
    if (value.is_array()) return "an array";
    return "an object";
}

}  // namespace

Json ParseLimitedJson(std::string_view text, std::string_view source, JsonLimits limits) {
    const std::string where(source);
    // Refused before parsing, so an oversized text costs no parsing time or memory.
    if (text.size() > limits.maxBytes)
        throw ContentError(where + ": larger than " + std::to_string(limits.maxBytes) + " bytes (" +
                           std::to_string(text.size()) + ")");
    // The parser itself keeps its nesting on the heap; the depth is refused
    // here, before anything can recurse through the document.
    const auto depthCheck = [&](int depth, Json::parse_event_t event, Json&) {
        // The depth counts the containers already open, so the top one starts at 0. With maxDepth
        // 2, [[1]] starts at 0 and 1 and passes; the third bracket of [[[1]]] starts at 2 and is
        // refused.
        if ((event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start) &&
            depth >= limits.maxDepth)
            throw TooDeep{};
        // True keeps the value; false would drop it from the result without an error.
        return true;
    };
    try {
        return Json::parse(text.begin(), text.end(), depthCheck);
    } catch (const TooDeep&) {
        throw ContentError(where + ": nested deeper than " + std::to_string(limits.maxDepth) + " levels");
    } catch (const Json::exception& e) {  // bad syntax, or a number beyond a double
        throw ContentError(where + ": not JSON: " + Shortened(e.what()));
    }
}

std::optional<double> ParseFiniteDecimal(std::string_view text) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value, std::chars_format::general);
    // from_chars stops at the first character it cannot use, so "12abc" is refused by the end
    // test. It also accepts "nan" and "inf", which only isfinite catches.
    if (text.empty() || error != std::errc() || at != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::string JsonField::place() const { return path_.empty() ? source_ : source_ + ": " + path_; }

void JsonField::fail(std::string_view problem) const { throw ContentError(place() + ": " + std::string(problem)); }

std::optional<JsonField> JsonField::find(std::string_view key) const {
    if (!value_->is_object()) fail(std::string("is ") + TypeName(*value_) + ", not an object");
    const auto at = value_->find(key);
    if (at == value_->end()) return std::nullopt;
    return JsonField(*at, source_, path_.empty() ? std::string(key) : path_ + "." + std::string(key));
}

JsonField JsonField::member(std::string_view key) const {
    auto found = find(key);
    // The place named is that of the object, since the absent member has none: "source: menu: has
    // no "caption"".
    if (!found) fail("has no \"" + std::string(key) + "\"");
    return *found;
}

std::vector<JsonField> JsonField::elements() const {
    if (!value_->is_array()) fail(std::string("is ") + TypeName(*value_) + ", not an array");
    std::vector<JsonField> out;
    out.reserve(value_->size());
    for (std::size_t i = 0; i < value_->size(); ++i)
        out.push_back(JsonField((*value_)[i], source_, path_ + "[" + std::to_string(i) + "]"));
    return out;
}

std::string JsonField::text() const {
    if (!value_->is_string()) fail(std::string("is ") + TypeName(*value_) + ", not text");
    return value_->get<std::string>();
}

std::int64_t JsonField::whole(std::int64_t min, std::int64_t max) const {
    if (!value_->is_number_integer()) fail(std::string("is ") + TypeName(*value_) + ", not a whole number");
    const std::string range = " (" + std::to_string(min) + " to " + std::to_string(max) + "): ";
    // Checked while still unsigned: a number above the signed 64-bit maximum would turn negative
    // in the read below and could slip into the range.
    if (value_->is_number_unsigned() && value_->get<std::uint64_t>() > static_cast<std::uint64_t>(max))
        fail("out of range" + range + std::to_string(value_->get<std::uint64_t>()));
    const auto value = value_->get<std::int64_t>();
    if (value < min || value > max) fail("out of range" + range + std::to_string(value));
    return value;
}

double JsonField::number(double min, double max) const {
    if (!value_->is_number()) fail(std::string("is ") + TypeName(*value_) + ", not a number");
    const double value = value_->get<double>();
    // Must come before the range test: comparisons with NaN are false, so it would pass both
    // bounds.
    if (!std::isfinite(value)) fail("not a finite number");
    if (value < min || value > max) fail("out of range: " + value_->dump());
    return value;
}

double JsonField::decimalText(double min, double max) const {
    const std::string written = text();
    const auto value = ParseFiniteDecimal(written);
    if (!value) fail("not a finite number: \"" + Shortened(written) + "\"");
    if (*value < min || *value > max) fail("out of range: " + Shortened(written));
    return *value;
}

}  // namespace bp
