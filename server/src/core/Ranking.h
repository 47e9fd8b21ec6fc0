#pragma once
// Ranking periods and rows, and the reply the game reads: a JSON array of
// objects whose members are all strings.
#include <cstdint>
#include <string>
#include <vector>

namespace bpserver {

struct Period {
    enum class Kind { Day, AllTime };
    Kind kind = Kind::AllTime;
    std::int64_t day = 0;  // local calendar day, days since 1970-01-01 (Kind::Day only)

    static Period ofDay(std::int64_t day) { return {Kind::Day, day}; }
    static Period allTime() { return {Kind::AllTime, 0}; }
};

struct RankingRow {
    std::int64_t rank = 0;
    std::string userName;
    std::int64_t total = 0;
    std::int64_t background = 0;
    std::int64_t costume = 0;
    std::int64_t playCount = 0;
    std::int64_t icon = 0;
};

// Standard competition ranks (1, 2, 2, 4) for rows already in rank order.
void assignRanks(std::vector<RankingRow>& rows);

std::string rankingJson(const std::vector<RankingRow>& rows);

}  // namespace bpserver
