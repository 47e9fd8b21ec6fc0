/*
 * Turns chart JSON into a ChartFile and throws at the first thing that does not fit. The outer
 * shape is settled first, then Timing and Text read each note, both refusing a present value that
 * is not a string. The order and range of the timings are not checked here.
 */
#include "rules/ChartFile.h"

#include <charconv>

#include <nlohmann/json.hpp>

namespace rules {
namespace {

std::string Text(const nlohmann::json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end()) return {};
    if (!it->is_string()) throw std::runtime_error(std::string("\"") + key + "\" is not text");
    return it->get<std::string>();
}

float Timing(const nlohmann::json& entry) {
    const std::string text = Text(entry, "timing");
    float value = 0;
    // from_chars stops at the first character it cannot use, so the end is compared too: "12.5"
    // gives 12.5, while "12.5ms" is refused.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc{} || end != text.data() + text.size())
        throw std::runtime_error("a note's \"timing\" is not a number: \"" + text + "\"");
    return value;
}

}  // namespace

ChartFile ReadChartFile(std::string_view text) {
    const nlohmann::json chart = nlohmann::json::parse(text, nullptr, false);
    if (chart.is_discarded()) throw std::runtime_error("not JSON");
    if (!chart.is_object()) throw std::runtime_error("not a JSON object");
    ChartFile file{Text(chart, "title"), Text(chart, "level"), {}};
    const auto notes = chart.find("notes");
    if (notes == chart.end() || !notes->is_array()) throw std::runtime_error("no \"notes\" array");
    file.notes.reserve(notes->size());
    for (const auto& entry : *notes) {
        if (!entry.is_object()) throw std::runtime_error("a note is not an object");
        // A note with no type, or any other type text, becomes an ordinary note.
        file.notes.push_back({Timing(entry), Text(entry, "type") == "ojama"});
    }
    return file;
}

}  // namespace rules
