// Every screen of the game drawn off-screen and put together on one contact
// sheet per language and screen shape for a person to look at: in 9:16
// build/contact-sheet-en.png and build/contact-sheet-ja.png, the others named
// with their size (each screen's picture stays in build/contact-sheet/<case>/).
// Each screen is reached as the player reaches it, so a step that no longer
// leads there fails here; on each, every panel shown lies on the screen with
// its buttons inside its border, and in the ranking a rank and its medal
// never draw over each other.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

#include "game/bonus/BonusManager.h"
#include "game/homescene/HomeWorld.h"
#include "game/online/DialogRanking.h"
#include "game/online/GameServer.h"
#include "game/online/ItemControllerLimited.h"
#include "game/online/RankingDialogFixture.h"
#include "game/online/RankingItem.h"
#include "game/online/RankingStandIn.h"
#include "game/play/PlayManager.h"
#include "game/play/Resultdisplay.h"
#include "game/state/StoreKeys.h"
#include "game/support/PanelGeometry.h"
#include "game/widgets/InfiniteScroll.h"
#include "platform/app/OffscreenTarget.h"
#include "platform/ui/InputField.h"

namespace {

namespace fs = std::filesystem;
namespace SystemConst = Common::SystemConst;
using Language::LanguageConst;
using namespace panelgeometry;

struct Case {
    LanguageConst::LanguageEnum language;
    int width, height;
};

const char* CodeOf(LanguageConst::LanguageEnum language) {
    const char* codes[] = {"ja", "en", "zhHans", "zhHant"};
    return codes[language];
}

std::string NameOf(const Case& c) {
    std::ostringstream name;
    name << CodeOf(c.language);
    if (c.width * 16 != c.height * 9) name << "-" << c.width << "x" << c.height;
    return name.str();
}

class ContactSheet : public ::testing::TestWithParam<Case> {
protected:
    ContactSheet() {
        world.engine.addSystem(&target.renderer());
        world.cm().Language = GetParam().language;
        world.store.setInt(SystemConst::Init, 2);
        world.store.setString(SystemConst::UserId, "player0001");
        fs::remove_all(folder());
        fs::create_directories(folder());
    }
    ~ContactSheet() override { world.engine.removeSystem(&target.renderer()); }

    fs::path folder() const { return fs::path(BEATPURSE_BINARY_DIR) / "contact-sheet" / NameOf(GetParam()); }

    // Keeps the screen as it is drawn now, numbered in the order met, and
    // checks the buttons of the panels it shows.
    void shoot(const std::string& name) {
        world.frames(1);
        const bp::RectF screen{0, 0, float(target.width()), float(target.height())};
        for (const bp::Object* panel : ShownPanels(world.engine, panels)) {
            EXPECT_EQ(ButtonsOver(*panel), std::vector<std::string>{}) << name;
            EXPECT_TRUE(Inside(PanelBorder(*panel), screen)) << name << ": " << PathOf(*panel) << " leaves the screen";
        }
        ++shots;
        std::ostringstream file;
        file << std::setw(2) << std::setfill('0') << shots << " " << name << ".png";
        EXPECT_TRUE(target.savePng(folder() / file.str())) << name;
    }
    // Lets animations, fades and pop-ins finish.
    void settle(int frames = 90) { world.frames(frames); }
    void arrive(const char* scene) {
        ASSERT_TRUE(world.arriveAt(scene)) << scene;
        settle();
    }
    // The result panel of the scene shown as its owner shows it once the performance is over.
    void showResult(int frames = 120) {
        auto* display = world.engine.findOfType<Resultdisplay>();
        ASSERT_NE(display, nullptr);
        for (int i = 0; i < frames; ++i) {
            display->ResultDisplay();
            world.frames(1);
        }
    }

    // Each shown list row draws its medal or its rank, never both in one place, and
    // drawn without its medal, no digit lies where the medal was.
    void expectRanksAndMedalsApart() {
        // The rows wholly in the list's view.
        const auto* list = world.engine.findOfType<InfiniteScroll>();
        const bp::RectF view = ScreenRect(*world.engine.find("ScrollView"));
        std::vector<const RankingItem*> rows;
        for (const auto& item : list->itemList)
            if (item->object().activeSelf() && Inside(ScreenRect(item->object()), view))
                rows.push_back(item->object().get<RankingItem>());
        ASSERT_GE(rows.size(), 4u);
        std::vector<bool> medals;
        for (const RankingItem* row : rows) {
            const bool medal = row->start->isRunning(), rank = row->ranking->isRunning();
            medals.push_back(medal);
            EXPECT_TRUE(medal != rank) << "rank " << row->ranking->text() << ": medal " << medal << ", text " << rank;
            if (medal && rank) {
                EXPECT_FALSE(Overlap(ScreenRect(row->start->object()), ScreenRect(row->ranking->object())));
            }
            if (medal) row->start->setEnabled(false);
        }
        world.frames(1);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const RankingItem* row = rows[i];
            const bp::RectF place = ScreenRect(row->start->object());
            int darkPixels = 0;
            for (float y = place.y; y < place.yMax(); y += 1)
                for (float x = place.x; x < place.xMax(); x += 1) {
                    const bp::Color32 c = target.pixelAtScreen({x, y});
                    darkPixels += std::max({c.r, c.g, c.b}) < 140;
                }
            // A rank's digits shown alone darken its place; under a medal nothing may.
            if (medals[i]) EXPECT_EQ(darkPixels, 0) << "a digit drawn under the medal of rank " << row->ranking->text();
            else EXPECT_GT(darkPixels, 20) << "rank " << row->ranking->text() << " not drawn";
        }
        for (std::size_t i = 0; i < rows.size(); ++i) rows[i]->start->setEnabled(medals[i]);
        world.frames(1);
    }

    HomeWorld world;
    bp::OffscreenTarget target{GetParam().width, GetParam().height};
    const std::vector<std::shared_ptr<const bp::Sprite>> panels{bp::Resources::load<bp::Sprite>("UI/Panel/popup"),
                                                                bp::Resources::load<bp::Sprite>("UI/Panel/small"),
                                                                bp::Resources::load<bp::Sprite>("Play/resultPanel")};
    int shots = 0;
};

TEST_P(ContactSheet, EveryScreenIsReachedAndDrawn) {
    RankingStandIn server([](const RankingStandIn::Fields& form) {
        RankingStandIn::Reply reply;
        reply.body = RankingStandIn::Field(form, "userId") == "(none)"
                         ? rankingtest::Rows(12)
                         : R"([{"ranking":"7","user_name":"me","total_score":"12345"}])";
        return reply;
    });
    GameServer::SetBaseAddress(server.address());

    arrive(SceneNames::Title);
    shoot("title");

    world.open(SceneNames::Home);
    settle();
    shoot("home outfits");
    world.tapObject("baseball");
    settle(40);
    shoot("outfit buy popup");
    world.tapObject("Close");
    settle(40);
    world.tapObject("ToHouse");
    settle();
    shoot("home houses");
    world.tapObject("retroA");
    settle(40);
    shoot("house buy popup");
    world.tapObject("Close");
    settle(40);
    world.tapObject("ToCloth");
    settle();

    world.tapObject("settings");
    settle(40);
    shoot("settings");
    world.tapObject("Close");
    settle(40);

    world.tapObject("ranking");
    ASSERT_TRUE(
        world.runUntil([&] { return world.engine.find("RankingDialog") && !world.engine.find("ServerLoading"); }));
    settle(30);
    shoot("ranking");
    expectRanksAndMedalsApart();
    world.tapObject("NameInput");
    settle(20);
    shoot("name entry");
    world.tapObject("ChangeIcon");
    settle(30);
    shoot("icon chooser");
    world.tapObject("IconButton");
    settle(30);
    world.tapObject("CloseRanking");
    settle(30);

    world.tapObject("Decision");
    settle();
    shoot("song select");
    world.tapObject("Lock");
    settle(20);
    shoot("locked tab notice");
    world.tapObject("MusicBtn");
    settle(40);
    shoot("song chosen");

    world.open(SceneNames::Home);
    settle();
    world.tapObject("tutorial");
    arrive(SceneNames::Playgame);
    shoot("how to play");
    world.tapObject("Back");
    arrive(SceneNames::Home);

    world.cm().MusicNum = MusicNum::MusicNumber::IndexConvetToMusicFlag(3);
    world.open(SceneNames::Playgame);
    ASSERT_TRUE(world.runUntil([&] {
        auto* play = world.engine.findOfType<PlayManager>();
        return play && play->isPlaying;
    }));
    settle(240);
    shoot("performance");
    world.tapObject("PauseButton");
    settle(30);
    shoot("pause");
    world.tapObject("GiveUp");
    settle(20);
    shoot("give up confirm");

    world.open(SceneNames::Playgame);
    settle(10);
    auto* play = world.engine.findOfType<PlayManager>();
    ASSERT_NE(play, nullptr);
    rules::Tally& tally = play->judging.tally;
    tally.successes = 97;
    tally.failures = 23;
    tally.avoidances = 11;
    tally.maxCombo = 42;
    play->score.earnings = 1234;
    play->ShowResult();
    showResult();
    shoot("result failed");

    // What a cleared performance leaves for the bonus stage's result.
    world.store.setFloat(SystemConst::Score, 81000);
    world.store.setInt(SystemConst::Successes, 180);
    world.store.setInt(SystemConst::Failures, 6);
    world.store.setInt(SystemConst::Avoidances, 24);
    world.store.setInt(SystemConst::MAX_COMBO, 150);
    world.open(SceneNames::Bonusgame);
    settle(150);
    shoot("bonus stage");
    world.engine.findOfType<BonusManager>()->setResultNum();
    showResult();
    shoot("result cleared (bonus)");

    world.open(SceneNames::Comic);
    settle();
    shoot("comics");
    world.tapObject("Jan");
    settle(40);
    shoot("comic popup");

    GameServer::SetBaseAddress({});
    const fs::path sheet = fs::path(BEATPURSE_BINARY_DIR) / ("contact-sheet-" + NameOf(GetParam()) + ".png");
    const std::string command = "montage -font DejaVu-Sans -pointsize 22 -label '%t' '" + folder().string() +
                                "'/*.png -tile 6x -geometry +12+12 -background '#303030' -fill white '" +
                                sheet.string() + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    EXPECT_TRUE(fs::exists(sheet));
}

// Nine by sixteen in the two languages looked at most, then a taller phone and a tablet.
const Case kCases[] = {{LanguageConst::ENGLISH, 540, 960},
                       {LanguageConst::JAPAN, 540, 960},
                       {LanguageConst::SIMPLE_CHINESE, 540, 1170},
                       {LanguageConst::JAPAN, 540, 1170},
                       {LanguageConst::TRADITIONAL_CHINESE, 768, 1024},
                       {LanguageConst::ENGLISH, 768, 1024}};
INSTANTIATE_TEST_SUITE_P(Screens, ContactSheet, ::testing::ValuesIn(kCases), [](const auto& info) {
    std::string name = NameOf(info.param);
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
});

}  // namespace
