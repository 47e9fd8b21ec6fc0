/*
 * Parses a chart's JSON text into a ChartDocument. Title, level and cover may be missing, but bpm
 * and at least one note are required. Each note is gathered twice, once for the document and once
 * in the reduced form that the shared chart rules check at the end.
 */
#include "game/play/ChartReader.h"

#include "game/state/ResourcePaths.h"
#include "platform/res/LimitedJson.h"
#include "rules/ChartLimits.h"

namespace {

constexpr double kFastestBpm = 10000;

// A missing key gives nullopt, which stays distinct from a key holding empty text.
std::optional<std::string> OptionalText(const bp::JsonField& object, const char* key) {
    const auto field = object.find(key);
    return field ? std::optional(field->text()) : std::nullopt;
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
    std::vector<rules::ChartNote> judged;
    judged.reserve(entries.size());
    for (const bp::JsonField& entry : entries) {
        // A note without a type is kept with an empty one, whereas a timing is required.
        Note note{OptionalText(entry, "type").value_or(""),
                  static_cast<float>(entry.member("timing").decimalText(0, rules::kLongestSongMs))};
        // Must come before the move below, which takes the note's type text away.
        judged.push_back({note.timing, note.type == Common::SystemConst::OJAMA});
        out.notes.push_back(std::move(note));
    }
    // The server judges records against the same limits, so a chart the game
    // plays is one the server takes.
    if (const auto problem = rules::CheckChart(judged)) chart.fail(*problem);
    return out;
}
