#pragma once
// A small assets folder like the game's: rates, a song list and a few charts.
//
// Songs: 0 "Shooting Star", 1 "マジカルラジカル", 2 "Beside".
// Charts: song 0 at easy (20 notes), normal (30) and hard (40); song 1 at easy
// (100 notes) and hard (5 notes); song 2 has none. Outfit rates: 1.0, 1.5, 2.0, then 1.0;
// house rates: 1.0, 2.0, 3.0, then 1.0.
#include <filesystem>

namespace bptest {

void writeFixtureAssets(const std::filesystem::path& dir);

}  // namespace bptest
