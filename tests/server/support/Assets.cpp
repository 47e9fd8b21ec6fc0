/*
 * Writes a small tree of JSON files under the folder it is given: rates in data, the song list in
 * Music and the charts in Charts. Each chart is generated from a title, a level and a note count,
 * and each file's parent folder is created as it is written.
 */
#include "server/support/Assets.h"

#include <fstream>

#include <nlohmann/json.hpp>

namespace bptest {
namespace {

void writeJson(const std::filesystem::path& path, const nlohmann::json& value) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << value.dump(2);
}

nlohmann::json chart(const std::string& title, const std::string& level, int notes) {
    auto list = nlohmann::json::array();
    for (int i = 0; i < notes; ++i) {
        // Every fifth entry is an "ojama", so 20 notes hold 4 of them, at i = 4, 9, 14 and 19.
        // Timings are text, 500 apart from "2000": i = 4 gives "4000".
        list.push_back({{"type", i % 5 == 4 ? "ojama" : "note"}, {"timing", std::to_string(2000 + 500 * i)}});
    }
    return {{"title", title}, {"bpm", "120"}, {"level", level}, {"cover", "cover"}, {"notes", list}};
}

}  // namespace

void writeFixtureAssets(const std::filesystem::path& dir) {
    writeJson(dir / "data" / "rates.json", {{"clothRate", {1.0, 1.5, 2.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0}},
                                            {"backgroundRate", {1.0, 2.0, 3.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0}}});
    writeJson(dir / "Music" / "MusicList.json",
              {{"musicList",
                {{{"name", "Shooting Star"}, {"coverImageName", "a"}, {"mp3Name", "ShootingStar"}},
                 {{"name", "マジカルラジカル"}, {"coverImageName", "b"}, {"mp3Name", "MagicalRadical"}},
                 {{"name", "Beside"}, {"coverImageName", "c"}, {"mp3Name", "Beside"}}}}});
    // The file number is the song's index plus 0 for easy, 1000 for normal or 2000 for hard:
    // Chart_2001 is song 1 at hard.
    writeJson(dir / "Charts" / "Chart_0.json", chart("Shooting Star", "easy", 20));
    writeJson(dir / "Charts" / "Chart_1000.json", chart("Shooting Star", "normal", 30));
    writeJson(dir / "Charts" / "Chart_2000.json", chart("Shooting Star", "hard", 40));
    writeJson(dir / "Charts" / "Chart_1.json", chart("マジカルラジカル", "easy", 100));
    writeJson(dir / "Charts" / "Chart_2001.json", chart("マジカルラジカル", "hard", 5));
}

}  // namespace bptest
