#pragma once
// One ranking row as the server writes it: every member is text.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct RankingItemData {
    std::string ranking;
    std::string user_name;
    std::string total_score = "0";
    std::string background_setting = "0";
    std::string costume_suesd = "0";
    std::string play_count = "0";
    std::string icon = "0";

    // Earnings totals pass 2^31 on the server, so they are read as 64 bits; 0 when not a number.
    std::int64_t GetTotalScore() const;
    // 0 when not a number.
    int GetIconId() const;

    // A whole decimal number ("12a" and "" are none).
    static std::optional<std::int64_t> ParseDecimal(std::string_view text);
    // An image number: throws std::invalid_argument when the text is none.
    static int ImageNumber(std::string_view text);

    // A ranking reply: a JSON array of row objects whose members are text;
    // members not listed above are ignored. Throws bp::ContentError, naming
    // the row and member, for anything else.
    static std::vector<RankingItemData> ReadRows(std::string_view reply);
};
