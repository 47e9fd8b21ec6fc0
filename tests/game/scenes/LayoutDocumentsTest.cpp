// Every screen reads its layout documents whole: built from the committed
// assets each finds every value it asks for, and a document with a typo or a
// missing key fails the load of its screen with the file and the place named.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/online/RankingDialogPaths.h"
#include "game/support/HeadlessGame.h"
#include "platform/core/Template.h"
#include "platform/res/Document.h"
#include "support/ContentRoot.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// The game's assets with a copy of data/ that a case may break.
class LayoutDocuments : public ::testing::Test {
protected:
    LayoutDocuments() {
        for (const auto& entry : fs::directory_iterator(kGameAssets))
            if (entry.path().filename() != "data")
                fs::create_directory_symlink(entry.path(), root.path() / entry.path().filename());
        fs::copy(kGameAssets / "data", root.path() / "data");
    }

    fs::path document(const std::string& name) const { return root.path() / "data" / name; }
    std::string read(const std::string& name) const {
        std::ifstream in(document(name));
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    void write(const std::string& name, const std::string& text) const { std::ofstream(document(name)) << text; }

    // Launches the game and builds the screen that reads the document.
    void build(const std::string& screen) {
        game.launch();
        if (screen == "RankingDialog") {
            bp::Template::resource(std::string(RankingDialogPaths::Dialog)).instantiate();
            return;
        }
        if (screen == SceneNames::Launch) return;
        game.engine.scenes().load(screen);
        game.engine.frame(HeadlessGame::kFrame);
        ASSERT_EQ(game.engine.scenes().active().name(), screen);
    }
    // The failure the build of the screen ends in; empty when it builds.
    std::string failureOf(const std::string& screen) {
        try {
            build(screen);
        } catch (const bp::ContentError& error) {
            return error.what();
        }
        return {};
    }

    TempFolder root;
    ContentRoot content{root.path()};
    HeadlessGame game;
};

// A document, a value in it and the screen that reads it.
struct Reader {
    const char* document;
    std::vector<const char*> key;
    const char* screen;
};
const Reader kReaders[] = {
    {"scenes.json", {"launch", "logoSeconds"}, "Launch"},
    {"scenes.json", {"title", "bgm"}, "Title"},
    {"home.json", {"homeMusic", "caption", "size"}, "Home"},
    {"shops.json", {"tile", "rateFontSize"}, "Home"},
    {"songselect.json", {"tabs", "normalColor"}, "Home"},
    {"settings.json", {"keys", "fontSize"}, "Home"},
    {"sprites.json", {"ui", "starLight"}, "Home"},
    {"prices.json", {"clothPrice"}, "Home"},
    {"playgame.json", {"hud", "comboText", "fontSize"}, "Playgame"},
    {"bonusgame.json", {"trail", "rate"}, "Bonusgame"},
    {"result.json", {"rows", "step"}, "Playgame"},
    {"result.json", {"popIn"}, "Bonusgame"},
    {"comics.json", {"popup", "voice", "x"}, "Comic"},
    {"ranking.json", {"dimAlpha"}, "RankingDialog"},
};

class ScreenReading : public LayoutDocuments, public ::testing::WithParamInterface<Reader> {};

TEST_P(ScreenReading, BuildsFromTheCommittedDocuments) { EXPECT_EQ(failureOf(GetParam().screen), ""); }

TEST_P(ScreenReading, ATypoFailsTheLoadNamingTheFileLineAndColumn) {
    std::string text = read(GetParam().document);
    text.erase(text.find(','), 1);
    write(GetParam().document, text);
    const std::string failure = failureOf(GetParam().screen);
    std::string pattern = "^data/";
    pattern.append(GetParam().document).append(R"(: not JSON: .*line \d+, column \d+)");
    EXPECT_TRUE(std::regex_search(failure, std::regex(pattern))) << failure;
}

TEST_P(ScreenReading, AMissingKeyFailsTheLoadNamingTheFileAndKeyPath) {
    auto json = nlohmann::json::parse(read(GetParam().document));
    nlohmann::json* parent = &json;
    for (std::size_t i = 0; i + 1 < GetParam().key.size(); ++i) parent = &(*parent)[GetParam().key[i]];
    ASSERT_EQ(parent->erase(GetParam().key.back()), 1u);
    write(GetParam().document, json.dump(2));
    std::string expected = "data/";
    expected.append(GetParam().document).append(":");
    for (const char* key : GetParam().key) expected.append(expected.back() == ':' ? " " : ".").append(key);
    EXPECT_EQ(failureOf(GetParam().screen), expected.append(" is missing"));
}

INSTANTIATE_TEST_SUITE_P(Documents, ScreenReading, ::testing::ValuesIn(kReaders), [](const auto& info) {
    std::string name = info.param.screen;
    name.append("_").append(info.param.document);
    return name.substr(0, name.find('.')).append("_").append(std::to_string(info.index));
});

}  // namespace
