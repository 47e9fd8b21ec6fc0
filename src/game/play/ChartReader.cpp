#include "game/play/ChartReader.h"

#include <charconv>

#include "platform/res/LimitedJson.h"

namespace {

// No song is longer than a day, nor faster than this.
constexpr double kLongestMs = 24.0 * 3600 * 1000;
constexpr double kFastestBpm = 10000;

std::optional<std::string> OptionalText(const bp::JsonField& object, const char* key) {
    const auto field = object.find(key);
    return field ? std::optional(field->text()) : std::nullopt;
}

std::string Ms(float ms) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, ms).ptr;
    return std::string(text, end) + " ms";
}

}  // namespace

ChartDocument ChartDocument::Read(std::string_view text, std::string_view source) {
    const auto document = bp::ParseLimitedJson(text, source);
    const bp::JsonField chart(document, std::string(source));
    ChartDocument out;
    out.title = OptionalText(chart, "title");
    out.bpm = static_cast<float>(chart.member("bpm").decimalText(0.001, kFastestBpm));
    out.level = OptionalText(chart, "level");
    out.cover = OptionalText(chart, "cover");
    const auto entries = chart.member("notes").elements();
    if (entries.empty()) chart.fail("has no notes");
    out.notes.reserve(entries.size());
    for (const bp::JsonField& entry : entries) {
        Note note{OptionalText(entry, "type").value_or(""),
                  static_cast<float>(entry.member("timing").decimalText(-kLongestMs, kLongestMs))};
        // The loop launches, judges and misses notes strictly in list order.
        if (!out.notes.empty() && note.timing < out.notes.back().timing)
            entry.fail("is due at " + Ms(note.timing) + ", before the note above it at " + Ms(out.notes.back().timing));
        out.notes.push_back(std::move(note));
    }
    return out;
}
