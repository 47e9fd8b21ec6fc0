#pragma once
// JSON from outside the program (content files, server replies, layout
// documents) read with limits: a size cap and a nesting depth checked while
// parsing, so nothing afterwards walks or prints a document deeper than that.
// Values are read through JsonField, which checks type and range and names
// the source and the place of anything it refuses ("Charts/Chart_3:
// notes[12].timing: not a finite number: nan").
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace bp {

// Content or a reply that breaks its format; the message names where.
struct ContentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct JsonLimits {
    std::size_t maxBytes = 1024 * 1024;
    int maxDepth = 64;  // arrays and objects inside one another
};

// The whole text as one document; throws ContentError naming `source` when
// the text is over the limits or not JSON.
nlohmann::json ParseLimitedJson(std::string_view text, std::string_view source, JsonLimits limits = {});

// Plain decimal text ("120", "-3.5", "1e3"); nullopt for anything else,
// including "nan", "inf" and values beyond a double.
std::optional<double> ParseFiniteDecimal(std::string_view text);

// One value of a parsed document and its place in it. The document must
// outlive the fields taken from it.
class JsonField {
public:
    // The top of a document read from `source`.
    JsonField(const nlohmann::json& document, std::string source) : value_(&document), source_(std::move(source)) {}

    const nlohmann::json& value() const { return *value_; }
    // "source: notes[12].timing", or the source alone at the top.
    std::string place() const;
    // Throws ContentError "place: problem".
    [[noreturn]] void fail(std::string_view problem) const;

    // A member of an object (nullopt when absent); fails when this is not an object.
    std::optional<JsonField> find(std::string_view key) const;
    // The same, failing when the member is absent.
    JsonField member(std::string_view key) const;
    // The elements of an array in order; fails when this is not an array.
    std::vector<JsonField> elements() const;

    std::string text() const;
    // A JSON whole number within [min, max].
    std::int64_t whole(std::int64_t min, std::int64_t max) const;
    // A finite JSON number within [min, max].
    double number(double min, double max) const;
    // A JSON string holding a finite decimal number within [min, max].
    double decimalText(double min, double max) const;

private:
    JsonField(const nlohmann::json& value, std::string source, std::string path)
        : value_(&value), source_(std::move(source)), path_(std::move(path)) {}

    const nlohmann::json* value_;
    std::string source_;
    std::string path_;
};

}  // namespace bp
