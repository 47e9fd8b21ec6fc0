#include "core/Ranking.h"

#include <nlohmann/json.hpp>

namespace bpserver {

void assignRanks(std::vector<RankingRow>& rows) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i].rank = i > 0 && rows[i].total == rows[i - 1].total ? rows[i - 1].rank : static_cast<std::int64_t>(i + 1);
    }
}

std::string rankingJson(const std::vector<RankingRow>& rows) {
    auto array = nlohmann::ordered_json::array();
    for (const RankingRow& row : rows) {
        array.push_back({
            {"ranking", std::to_string(row.rank)},
            {"user_name", row.userName},
            {"total_score", std::to_string(row.total)},
            {"background_setting", std::to_string(row.background)},
            {"costume_suesd", std::to_string(row.costume)},
            {"play_count", std::to_string(row.playCount)},
            {"icon", std::to_string(row.icon)},
        });
    }
    return array.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace bpserver
