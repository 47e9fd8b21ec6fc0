/*
 * Numbers ranking rows and writes them as JSON by hand. The rows must be sorted and have gone
 * through assignRanks before rankingJson, which writes whatever rank it finds in them. Numbers are
 * written inside quotes, and the user name is the one value that needs escaping.
 */
#include "core/Ranking.h"

#include <cstdio>

namespace bpserver {
namespace {

// A JSON string of valid UTF-8 text: quotes, backslashes and control characters escaped.
void appendJsonString(std::string& out, const std::string& text) {
    out.push_back('"');
    for (const char c : text) {
        // Bytes of multi-byte UTF-8 characters can be negative as char; as unsigned they are 0x80
        // or more and pass through unescaped.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out.push_back('\\');
            out.push_back(c);
        } else if (byte < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            out += escaped;
        } else {
            out.push_back(c);
        }
    }
    out.push_back('"');
}

// `prefix` ends with the value's opening quote.
void appendMember(std::string& out, const char* prefix, std::int64_t value) {
    out += prefix;
    out += std::to_string(value);
    out.push_back('"');
}

}  // namespace

void assignRanks(std::vector<RankingRow>& rows) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // With totals 900, 700, 700 and 500, the third row copies rank 2 and the fourth gets i + 1
        // = 4.
        rows[i].rank =
            i > 0 && rows[i].total == rows[i - 1].total ? rows[i - 1].rank : static_cast<std::int64_t>(i + 1);
    }
}

std::string rankingJson(const std::vector<RankingRow>& rows) {
    std::string out = "[";
    out.reserve(rows.size() * 160 + 2);
    for (const RankingRow& row : rows) {
        // Before the first row only the opening bracket is there, so no comma is written.
        if (out.size() > 1) out.push_back(',');
        appendMember(out, "{\"ranking\":\"", row.rank);
        out += ",\"user_name\":";
        appendJsonString(out, row.userName);
        appendMember(out, ",\"total_score\":\"", row.total);
        appendMember(out, ",\"background_setting\":\"", row.background);
        appendMember(out, ",\"costume_suesd\":\"", row.costume);
        appendMember(out, ",\"play_count\":\"", row.playCount);
        appendMember(out, ",\"icon\":\"", row.icon);
        out.push_back('}');
    }
    out.push_back(']');
    return out;
}

}  // namespace bpserver
