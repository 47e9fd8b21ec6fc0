// The result panels of the play screen and of the bonus stage drawn
// off-screen, in every language and on three screen shapes: each row stays
// in its band of the panel's picture, no line of the picture runs through a
// row, the panel lies on the screen with its buttons inside, and the
// earnings are grouped.
#include <gtest/gtest.h>

#include <string>

#include "game/play/PlayManager.h"
#include "game/play/Resultdisplay.h"
#include "game/support/HeadlessGame.h"
#include "game/support/PanelGeometry.h"
#include "platform/app/OffscreenTarget.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/ContentRoot.h"

namespace {

using Language::LanguageConst;
using namespace panelgeometry;

struct Case {
    const char* scene;
    LanguageConst::LanguageEnum language;
    int width, height;
};

class ResultPanel : public ::testing::TestWithParam<Case>, public HeadlessGame {
protected:
    ResultPanel() {
        engine.addSystem(&physics);
        engine.addSystem(&target.renderer());
        launch();
    }
    ~ResultPanel() override {
        engine.removeSystem(&target.renderer());
        engine.removeSystem(&physics);
    }

    // The scene with its result panel shown and popped in.
    bp::Object& showResult() {
        cm().Language = GetParam().language;
        cm().MusicNum = MusicNum::MusicNumber::IndexConvetToMusicFlag(0);
        engine.scenes().load(GetParam().scene);
        engine.frame(kFrame);
        auto* display = engine.findOfType<Resultdisplay>();
        EXPECT_NE(display, nullptr);
        // Its owner calls it every frame once the performance is over: the dim layer fades in, then the panel pops in.
        for (int i = 0; i < 120; ++i) {
            display->ResultDisplay();
            engine.frame(kFrame);
        }
        bp::Object& panel = *display->GameClear;
        EXPECT_GT(ScreenRect(panel).width, target.width() / 2) << "the panel has not popped in";
        return panel;
    }

    ContentRoot content;
    bp::PhysicsWorld physics;
    bp::OffscreenTarget target{GetParam().width, GetParam().height};
};

// The rows are the panel's children after its title: a caption picture then its value.
struct Row {
    const bp::Object* caption;
    const bp::Text* value;
};
std::vector<Row> RowsOf(const bp::Object& panel) {
    std::vector<Row> rows;
    const auto& children = panel.children();
    for (std::size_t i = 0; i + 1 < children.size(); ++i)
        if (const auto* value = children[i + 1]->get<bp::Text>()) rows.push_back({children[i].get(), value});
    return rows;
}

TEST_P(ResultPanel, EachRowStaysInItsBandAndNoLineOfThePictureRunsThroughIt) {
    const bp::Object& panel = showResult();
    const bp::Image& picture = *panel.get<bp::Image>();
    const bp::RectF drawn = ScreenRect(panel);
    // The bands inside the panel's white frame; the last one is left empty.
    const std::vector<Band> bands = WhiteBands(*picture.sprite, 0.3f, 0.05f);
    const std::vector<Row> rows = RowsOf(panel);
    ASSERT_EQ(rows.size(), 5u);
    ASSERT_GE(bands.size(), rows.size()) << "the panel's picture lost its lines";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const bp::RectF band = BandOnScreen(bands[i], drawn);
        const std::string row = rows[i].caption->name;
        EXPECT_TRUE(Inside(ScreenRect(*rows[i].caption), band)) << row << " caption outside its band";
        EXPECT_TRUE(Inside(ScreenRect(rows[i].value->object()), band)) << row << " value outside its band";
    }

    // Drawn: along the lines above and below each row, only the picture's light pink
    // and white (a caption or a value running over a line darkens it).
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const bp::RectF band = BandOnScreen(bands[i], drawn);
        const float left = ScreenRect(*rows[i].caption).x, right = ScreenRect(rows[i].value->object()).xMax();
        for (const float lineY : {band.yMax() + 0.5f, band.y - 1.0f})
            for (float x = left; x < right; x += 1) {
                const bp::Color32 c = target.pixelAtScreen({x, lineY});
                ASSERT_GE(std::min({c.r, c.g, c.b}), 180)
                    << "something dark on a line of " << rows[i].caption->name << " at " << x << "," << lineY;
            }
    }
}

TEST_P(ResultPanel, LiesOnTheScreenWithItsButtonsInside) {
    const bp::Object& panel = showResult();
    EXPECT_EQ(ButtonsOver(panel), std::vector<std::string>{});
    EXPECT_TRUE(Inside(PanelBorder(panel), {0, 0, float(target.width()), float(target.height())}));
}

std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    const char* languages[] = {"ja", "en", "zhHans", "zhHant"};
    return std::string(info.param.scene) + "_" + languages[info.param.language] + "_" +
           std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

// Nine by sixteen, a taller phone and a tablet.
const Case kCases[] = {
    {"Playgame", LanguageConst::JAPAN, 540, 960},
    {"Playgame", LanguageConst::ENGLISH, 540, 960},
    {"Playgame", LanguageConst::SIMPLE_CHINESE, 540, 1170},
    {"Playgame", LanguageConst::TRADITIONAL_CHINESE, 768, 1024},
    {"Playgame", LanguageConst::ENGLISH, 768, 1024},
    {"Bonusgame", LanguageConst::JAPAN, 540, 960},
    {"Bonusgame", LanguageConst::ENGLISH, 540, 960},
    {"Bonusgame", LanguageConst::SIMPLE_CHINESE, 540, 1170},
    {"Bonusgame", LanguageConst::TRADITIONAL_CHINESE, 768, 1024},
    {"Bonusgame", LanguageConst::JAPAN, 768, 1024},
};
INSTANTIATE_TEST_SUITE_P(Screens, ResultPanel, ::testing::ValuesIn(kCases), CaseName);

// Earnings of a thousand and more show grouped on the play screen's result.
class ResultEarnings : public ::testing::Test, public HeadlessGame {
protected:
    ResultEarnings() {
        engine.addSystem(&physics);
        launch();
    }
    ~ResultEarnings() override { engine.removeSystem(&physics); }
    ContentRoot content;
    bp::PhysicsWorld physics;
};

TEST_F(ResultEarnings, AreGroupedByThousands) {
    engine.scenes().load("Playgame");
    engine.frame(kFrame);
    auto* play = engine.findOfType<PlayManager>();
    ASSERT_NE(play, nullptr);
    for (const auto& [earned, shown] : {std::pair{999.9f, "999"}, {1000.0f, "1,000"}, {1234567.0f, "1,234,567"}}) {
        play->score.earnings = earned;
        play->ShowResult();
        const std::vector<Row> rows = RowsOf(*play->result.display->GameClear);
        ASSERT_EQ(rows.size(), 5u);
        EXPECT_EQ(rows[4].caption->name, "earnings");
        EXPECT_EQ(rows[4].value->text(), shown);
    }
}

}  // namespace
