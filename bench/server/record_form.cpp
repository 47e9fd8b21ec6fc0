// Writes the play's fields of a record form as the game posts them after a
// real performance of one chart, for bench/server/records.lua: playmusic,
// difficulty, the counts and the score the rules' judge gives, the bonus
// stage's result and the "performance" field with every tap, so that each
// record the benchmark posts is judged again by the server and accepted.
// Each play is a player's, not a perfect one: taps spread up to 90 ms around
// their notes after a 30 ms input offset, about 3% of the notes missed and 2%
// tapped far off; the song is cleared and the bonus stage collects 30 to 44
// pieces. PLAYS plays (default 16), a line each, each its own draw, so that
// the records' scores and earnings differ as players' do.
//
//   bench-server-record_form assets/Charts/Chart_2007.json [PLAYS] > record.form
//
// The chart's number is taken from its file name (Chart_<number>.json).
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <string>

#include "rules/ChartFile.h"
#include "rules/ChartLimits.h"
#include "rules/Performance.h"
#include "rules/PlayLog.h"

namespace {

std::string FormEncoded(const std::string& text) {
    std::string encoded;
    for (const unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.') {
            encoded += static_cast<char>(c);
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            encoded += hex;
        }
    }
    return encoded;
}

rules::PlayLog PlayedBy(const rules::ChartFile& chart, int number, unsigned draw) {
    constexpr double kOffsetMs = 30;
    std::mt19937 random(draw);
    std::uniform_real_distribution<double> spread(-90, 90);
    const int coins = 20 + static_cast<int>(random() % 10), bills = 8 + static_cast<int>(random() % 3);
    rules::PlayLog log{number, rules::FromMs(kOffsetMs), {}, {coins, bills, static_cast<int>(random() % 3)}};
    for (const rules::ChartNote& note : chart.notes) {
        const unsigned roll = random() % 100;
        if (roll < 3) continue;                              // missed
        const double off = roll < 5 ? 400 : spread(random);  // tapped far too late, or near
        log.taps.push_back(
            {note.ojama ? rules::Button::Ojama : rules::Button::Note, rules::FromMs(note.timing + off + kOffsetMs)});
    }
    std::stable_sort(log.taps.begin(), log.taps.end(), [](const auto& a, const auto& b) { return a.at < b.at; });
    return log;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::cerr << "usage: bench-server-record_form CHART_FILE [PLAYS] > FORM_FILE\n";
        return 2;
    }
    const std::string path = argv[1];
    const int plays = argc == 3 ? std::atoi(argv[2]) : 16;
    const auto name = path.rfind("Chart_");
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    if (!file || name == std::string::npos || plays < 1) {
        std::cerr << path << ": not a readable chart file named Chart_<number>.json, or no plays asked for\n";
        return 1;
    }
    const rules::ChartFile chart = rules::ReadChartFile(text.str());
    for (int play = 0; play < plays; ++play) {
        const rules::PlayLog log = PlayedBy(chart, std::stoi(path.substr(name + 6)), 21 + static_cast<unsigned>(play));
        if (auto problem = rules::CheckTaps(chart.notes, log.taps, log.inputOffset)) {
            std::cerr << path << ": the taps of play " << play << " are refused: " << *problem << "\n";
            return 1;
        }
        const rules::PerformanceResult judged =
            rules::JudgePerformance(chart.notes, rules::LevelOf(chart.level), log.taps, log.inputOffset);
        if (!judged.cleared) {
            std::cerr << path << ": play " << play << " does not clear the song\n";
            return 1;
        }
        std::cout << "playmusic=" << FormEncoded(chart.title) << "&difficulty=" << FormEncoded(chart.level)
                  << "&score=" << static_cast<long long>(judged.finalScore)
                  << "&numberofsuccesses=" << judged.tally.successes << "&numberoffailures=" << judged.tally.failures
                  << "&numberofavoidances=" << judged.tally.avoidances << "&bonusstageresult=" << log.pieces.points()
                  << "&performance=" << rules::EncodePlayLog(log) << "\n";
        std::cerr << chart.title << " " << chart.level << " play " << play << ": " << chart.notes.size() << " notes, "
                  << log.taps.size() << " taps; " << judged.tally.successes << " successes, " << judged.tally.failures
                  << " failures, max combo " << judged.tally.maxCombo << ", score " << judged.finalScore << ", bonus "
                  << log.pieces.points() << "\n";
    }
}
