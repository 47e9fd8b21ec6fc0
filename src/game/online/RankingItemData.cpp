/*
 * Reads a ranking reply into rows of text and converts members to numbers only when asked. A
 * malformed number therefore passes ReadRows and shows up later: the score and icon getters fall
 * back to 0, while ImageNumber throws.
 */
#include "game/online/RankingItemData.h"

#include <charconv>
#include <limits>
#include <stdexcept>

#include "platform/res/LimitedJson.h"

std::optional<std::int64_t> RankingItemData::ParseDecimal(std::string_view text) {
    // std::from_chars accepts a minus sign but no plus sign, so a leading plus is dropped first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    // A value too large for 64 bits sets error, and trailing text leaves at short of end; both
    // count as no number.
    if (text.empty() || error != std::errc() || at != end) return std::nullopt;
    return value;
}

std::int64_t RankingItemData::GetTotalScore() const { return ParseDecimal(total_score).value_or(0); }

int RankingItemData::GetIconId() const {
    const auto id = ParseDecimal(icon);
    // Checked before narrowing: "3000000000" fits 64 bits but not a 32-bit int, and gives 0
    // instead of a changed value.
    if (!id || *id < std::numeric_limits<int>::min() || *id > std::numeric_limits<int>::max()) return 0;
    return static_cast<int>(*id);
}

int RankingItemData::ImageNumber(std::string_view text) {
    const auto number = ParseDecimal(text);
    if (!number || *number < std::numeric_limits<int>::min() || *number > std::numeric_limits<int>::max())
        throw std::invalid_argument("not an image number: " + std::string(text));
    return static_cast<int>(*number);
}

std::vector<RankingItemData> RankingItemData::ReadRows(std::string_view reply) {
    constexpr const char* kSource = "ranking reply";
    const auto document = bp::ParseLimitedJson(reply, kSource);
    std::vector<RankingItemData> rows;
    for (const bp::JsonField& member : bp::JsonField(document, kSource).elements()) {
        RankingItemData& row = rows.emplace_back();
        const auto read = [&](const char* name, std::string& into) {
            // A member absent from the reply keeps the struct's default, such as "0" for the icon.
            if (const auto field = member.find(name)) into = field->text();
        };
        read("ranking", row.ranking);
        read("user_name", row.user_name);
        read("total_score", row.total_score);
        read("background_setting", row.background_setting);
        read("costume_suesd", row.costume_suesd);
        read("play_count", row.play_count);
        read("icon", row.icon);
    }
    return rows;
}
