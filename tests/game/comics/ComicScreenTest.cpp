// The comic screen: a month button opens that month's comic with its own
// voice lines, its speech and its month's name in the player's language,
// over the house she lives in; paging wraps around the year, the music stops
// while the screen is up, and a panel or a line the content lacks stays
// empty and silent instead of showing another month's.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "game/audio/ButtonSE.h"
#include "game/audio/SoundManager.h"
#include "game/comics/ComicBtn.h"
#include "game/comics/ComicManager.h"
#include "game/comics/TransComic.h"
#include "game/scenes/FadeManager.h"
#include "game/settings/LanguageManager.h"
#include "game/state/CommonManager.h"
#include "game/support/DrawnPixels.h"
#include "game/support/HeadlessGame.h"
#include "game/support/NoMissingReferences.h"
#include "platform/app/OffscreenTarget.h"
#include "platform/core/Log.h"
#include "platform/render/Screen.h"
#include "platform/res/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "support/ContentRoot.h"

namespace {

using M = ComicManager::MonthName;

// The pictures of the panels, and the clips of the voice buttons, by path.
std::vector<std::string> Panels(const ComicManager& comics) {
    // A panel without a picture, or switched off, gives an empty string and keeps its place, so a
    // gap shows up at the right index. The paths carry no file extension.
    std::vector<std::string> paths;
    for (const auto& image : comics.ComicImages)
        paths.push_back(image->sprite && image->enabled() ? image->sprite->resourcePath() : "");
    return paths;
}
// A name is given only when the button can be pressed and its first clip exists. A clip left
// behind a disabled button is therefore not seen here.
std::vector<std::string> Voices(const ComicManager& comics) {
    std::vector<std::string> names;
    for (const auto& voice : comics.buttonSEs) {
        const bool on = voice->object().get<bp::Button>()->interactable();
        names.push_back(on && !voice->se.empty() && voice->se.front() ? voice->se.front()->name() : "");
    }
    return names;
}
// Reads the speech pictures by the same rule as the panels, with an empty string for one that is
// not shown.
std::vector<std::string> Lines(const ComicManager& comics) {
    std::vector<std::string> paths;
    for (const auto& image : comics.LineImages)
        paths.push_back(image->sprite && image->enabled() ? image->sprite->resourcePath() : "");
    return paths;
}
// Builds the four entries for one month: "comic/jul/" with no prefix gives comic/jul/1 to
// comic/jul/4, and "jul_" with no folder gives jul_1 to jul_4.
std::vector<std::string> Expected(const char* folder, const char* prefix) {
    std::vector<std::string> out;
    for (int k = 1; k <= 4; ++k) out.push_back(std::string(folder) + prefix + std::to_string(k));
    return out;
}

class ComicScreenTest : public ::testing::Test {
protected:
    ComicScreenTest() {
        // The size is set before the launch, so the layout is built for a portrait screen from its
        // first frame.
        bp::Screen::setSize(1080, 1920);
        bp::Log::startCapture();
        game.launch();
    }
    // The result belongs to the scene just loaded, so a test that opens the screen again must take
    // a new reference.
    ComicManager& Open() {
        game.engine.scenes().load(SceneNames::Comic);
        Step(2);
        EXPECT_EQ(game.engine.scenes().active().name(), SceneNames::Comic);
        return *game.engine.find("ComicManager")->get<ComicManager>();
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) game.engine.frame(HeadlessGame::kFrame);
    }
    // Calls the click handler directly, so neither the button's place nor what covers it matters,
    // and then runs a frame to let the change show. A failed ASSERT here leaves Tap, not the
    // calling test.
    void Tap(const char* name) {
        bp::Object* object = game.engine.find(name);
        ASSERT_NE(object, nullptr) << name;
        object->get<bp::Button>()->onClick.invoke();
        Step();
    }
    SoundManager& Sound() { return *game.engine.find("SoundManager")->get<SoundManager>(); }

    // Declared before the game, so the content root is in place when the game is built and is
    // still there when it is destroyed.
    ContentRoot content;
    NoMissingReferences references;
    HeadlessGame game;
};

TEST_F(ComicScreenTest, TheScreenStopsTheMusicAndJulyOpensFromItsFolder) {
    Sound().StartBgm(bp::Resources::load<bp::AudioClip>("BGM/TitleTheme"));
    // Without this check the test would also pass if the music had never started.
    ASSERT_TRUE(Sound().bgmSpeaker->isPlaying());
    ComicManager& comics = Open();
    Step(30);
    EXPECT_FALSE(Sound().bgmSpeaker->isPlaying()) << "the voices are heard alone";

    // The popup cannot be found before a month is chosen, so finding it after the tap shows that
    // the tap opened it.
    EXPECT_EQ(game.engine.find("ComicPopup"), nullptr);
    Tap("jul");
    EXPECT_NE(game.engine.find("ComicPopup"), nullptr) << "the popup is open";
    EXPECT_EQ(comics.monthIndex, M::jul);
    EXPECT_EQ(Panels(comics), Expected("comic/jul/", ""));
    EXPECT_EQ(Voices(comics), Expected("", "jul_"));
}

TEST_F(ComicScreenTest, PagingWrapsFromDecemberToJanuaryAndBack) {
    ComicManager& comics = Open();
    Tap("Dec");
    EXPECT_EQ(Panels(comics), Expected("comic/Dec/", ""));
    // This local type hides the fixture's Step method inside the test, so frames are run by Tap
    // here.
    struct Step {
        const char* button;
        M month;
        const char* folder;
        const char* voice;
    };
    // Starting from December, the steps cross the turn of the year in both directions, then page
    // back and forth within it: Dec, Jan, Dec, Nov, Dec.
    for (const Step& step : {Step{"Next", M::Jan, "comic/Jan/", "Jan_"}, Step{"Back", M::Dec, "comic/Dec/", "Dec_"},
                             Step{"Back", M::Nov, "comic/Nov/", "Nov_"}, Step{"Next", M::Dec, "comic/Dec/", "Dec_"}}) {
        SCOPED_TRACE(step.button);
        // Moved away from the top before each tap, or the check at the end could not tell whether
        // paging scrolls back up.
        comics.ComicScroller->setVerticalNormalizedPosition(0);
        Tap(step.button);
        EXPECT_EQ(comics.monthIndex, step.month);
        EXPECT_EQ(Panels(comics), Expected(step.folder, ""));
        EXPECT_EQ(Voices(comics), Expected("", step.voice));
        EXPECT_FLOAT_EQ(comics.ComicScroller->verticalNormalizedPosition(), ComicManager::TOP_POSITION);
    }
}

TEST_F(ComicScreenTest, AVoiceButtonPlaysItsPanelsLineOfTheMonthShown) {
    ComicManager& comics = Open();
    Tap("Mar");
    // Index 1 is the second panel, so in March it must play Mar_2; index 3 after paging must play
    // Apr_4.
    comics.buttonSEs.at(1)->object().get<bp::Button>()->onClick.invoke();
    EXPECT_EQ(Sound().seSpeaker->oneShotsPlaying(), std::vector<std::string>{"Mar_2"});
    Tap("Next");
    comics.buttonSEs.at(3)->object().get<bp::Button>()->onClick.invoke();
    // The whole list is compared, so the March line must no longer be heard when the April one
    // starts.
    EXPECT_EQ(Sound().seSpeaker->oneShotsPlaying(), std::vector<std::string>{"Apr_4"});
}

TEST_F(ComicScreenTest, TheHomeComicButtonLeadsHereAndTheHomeButtonBack) {
    game.engine.scenes().load(SceneNames::Home);
    Step(2);
    for (auto [button, scene] : {std::pair{"comic", SceneNames::Comic}, std::pair{"Home", SceneNames::Home}}) {
        Tap(button);
        // The change of scene takes a number of frames, so the test waits for the new name, at
        // most 300 frames or five seconds.
        for (int i = 0; i < 300 && game.engine.scenes().active().name() != scene; ++i) Step();
        EXPECT_EQ(game.engine.scenes().active().name(), scene);
        // The fade has to be over before the next button is tapped, or that tap would fall into
        // the running change.
        for (int i = 0; i < 120 && FadeManager::Instance()->fadeNow(); ++i) Step();
    }
}

TEST_F(ComicScreenTest, InEnglishEachPanelCarriesItsEnglishLineAndThePopupNamesTheMonth) {
    // Set before the screen opens, so that it is built in English from the start and no switch is
    // involved.
    game.cm().Language = Language::LanguageConst::ENGLISH;
    ComicManager& comics = Open();
    Tap("Mar");
    EXPECT_EQ(Lines(comics), Expected("TextImage/English/comic/Mar/", ""));
    ASSERT_TRUE(comics.MonthTitle->sprite);
    EXPECT_EQ(comics.MonthTitle->sprite->resourcePath(), "TextImage/English/month3");
    Tap("Next");
    EXPECT_EQ(Lines(comics), Expected("TextImage/English/comic/Apr/", ""));
    EXPECT_EQ(comics.MonthTitle->sprite->resourcePath(), "TextImage/English/month4");
    // Two steps back from April lead through March to February, hence month2.
    Tap("Back");
    Tap("Back");
    EXPECT_EQ(comics.MonthTitle->sprite->resourcePath(), "TextImage/English/month2");
}

// The drawn popup: the first panel's bubble shows other pixels once the
// language changes, and the month's title with them.
TEST_F(ComicScreenTest, TheDrawnSpeechAndMonthFollowASwitchOfLanguage) {
    // Half of 1080 by 1920, which keeps the same proportions.
    bp::OffscreenTarget target(540, 960);
    game.engine.addSystem(&target.renderer());
    game.cm().Language = Language::LanguageConst::ENGLISH;
    ComicManager& comics = Open();
    Tap("Jan");
    Step(30);
    // Returns the pixels drawn over the area an image takes up on the screen, so panel and title
    // can be compared apart from the rest.
    const auto shot = [&](const bp::Image& image) {
        return gametest::DrawnOver(target, image.object().get<bp::RectTransform>()->screenRect());
    };
    const auto englishPanel = shot(*comics.ComicImages[0]);
    const auto englishMonth = shot(*comics.MonthTitle);
    // With the variable set, the picture is also saved to look at; the checks do not depend on it.
    if (const char* folder = std::getenv("BEATPURSE_SHOTS"))
        target.savePng(std::filesystem::path(folder) / "comic-en.png");

    // Switched while the popup stays open, so the words must change in place without choosing the
    // month again.
    game.engine.find("LanguageManager")->get<LanguageManager>()->ChangeLanguage(Language::LanguageConst::JAPAN);
    Step();
    EXPECT_EQ(Lines(comics), Expected("TextImage/Japan/comic/Jan/", ""));
    EXPECT_GT(gametest::Differing(englishPanel, shot(*comics.ComicImages[0])), 40) << "the bubble's words changed";
    EXPECT_GT(gametest::Differing(englishMonth, shot(*comics.MonthTitle)), 40) << "the month's name changed";
    if (const char* folder = std::getenv("BEATPURSE_SHOTS"))
        target.savePng(std::filesystem::path(folder) / "comic-ja.png");
    // The renderer belongs to the local target, so the engine must let go of it before the target
    // is destroyed.
    game.engine.removeSystem(&target.renderer());
}

TEST_F(ComicScreenTest, TheBackgroundIsTheHouseSheLivesIn) {
    using H = HouseFlag::HousePurchased;
    // The screen is opened anew for each house, after the flag is set, so a background kept from
    // the house before would be noticed.
    for (const H::HousePurchasedBit house : {H::corrugatedboardA, H::retroB, H::goldhouse}) {
        SCOPED_TRACE(H::ToString(house));
        game.cm().HouseSelectedFlag = house;
        Open();
        const auto* background = game.engine.find("Background")->get<bp::Image>();
        ASSERT_TRUE(background->sprite);
        EXPECT_EQ(background->sprite->resourcePath(), "backdrop/home/" + H::ToString(house));
    }
}

// A comic whose December lacks its third panel and three of its lines.
class PartialComicTest : public ::testing::Test {
protected:
    PartialComicTest() {
        for (const char* path :
             {"comic/Jan/1.png", "comic/Jan/2.png", "comic/Jan/3.png", "comic/Jan/4.png", "comic/Dec/1.png",
              "comic/Dec/2.png", "comic/Dec/4.png", "Voice/comic/Jan/Jan_1.ogg", "Voice/comic/Jan/Jan_2.ogg",
              "Voice/comic/Jan/Jan_3.ogg", "Voice/comic/Jan/Jan_4.ogg", "Voice/comic/Dec/Dec_1.ogg"}) {
            // copy_file does not create folders, so the parent has to exist first.
            std::filesystem::create_directories((assets / path).parent_path());
            std::filesystem::copy_file(kGameAssets / path, assets / path);
        }
        // No game is launched in this fixture, so the decoder for the voice clips has to be
        // registered here.
        bp::AudioClip::registerDecoder();
        // Fills by hand the lists that the scene provides elsewhere, one panel, one line and one
        // voice button for each of the KOMA_NUM places.
        for (int k = 0; k < ComicManager::KOMA_NUM; ++k) {
            comics.ComicImages.push_back(&bp::Object::create("Koma").add<bp::Image>());
            comics.LineImages.push_back(&bp::Object::create("Line").add<bp::Image>());
            bp::Object& voice = bp::Object::create("Voice");
            voice.add<bp::Button>();
            comics.buttonSEs.push_back(&voice.add<ButtonSE>());
        }
        bp::Log::startCapture();
    }
    // The order matters: the content root needs the folder's path, and the manager's object is
    // created once the engine exists.
    TempFolder assets;
    ContentRoot content{assets.path()};
    bp::Engine engine;
    ComicManager& comics = bp::Object::create("ComicManager").add<ComicManager>();
};

TEST_F(PartialComicTest, AMissingPanelIsEmptyAndAMissingLineIsSilentNeverAnotherMonths) {
    auto& opener = bp::Object::create("Jan").add<ComicBtn>();
    opener.ComicManager = &comics;
    opener.month = M::Jan;
    // January is complete and shown first, so anything December fails to clear would appear as a
    // January picture or clip.
    comics.SetVoice(M::Jan);
    comics.SetCartoon(comics.LoadCartoon(M::Jan));
    ASSERT_EQ(Voices(comics), Expected("", "Jan_"));

    auto& paging = bp::Object::create("Paging").add<TransComic>();
    paging.ComicManager = &comics;
    // Back from January wraps to December, the month with the gaps.
    paging.OnClickBack();
    EXPECT_EQ(comics.monthIndex, M::Dec);
    EXPECT_EQ(Panels(comics), (std::vector<std::string>{"comic/Dec/1", "comic/Dec/2", "", "comic/Dec/4"}));
    // Four empty strings: no speech pictures were copied into the folder, so there is nothing to
    // show in either month.
    EXPECT_EQ(Lines(comics), std::vector<std::string>(4)) << "no line of another language or month";
    // Panels gives an empty string for a panel that is merely switched off too, so the picture
    // itself is checked to be gone.
    EXPECT_EQ(comics.ComicImages[2]->sprite, nullptr);
    EXPECT_EQ(Voices(comics), (std::vector<std::string>{"Dec_1", "", "", ""}));
    // Voices would hide an old clip behind a disabled button, so the clip list and the button are
    // checked separately. Index k is panel k + 1.
    for (std::size_t k = 1; k < 4; ++k) {
        EXPECT_TRUE(comics.buttonSEs[k]->se.empty()) << "panel " << k + 1 << " keeps no January line";
        EXPECT_FALSE(comics.buttonSEs[k]->object().get<bp::Button>()->interactable()) << "shown as off";
    }

    // Going on to January must bring everything back, including the buttons and the panel that
    // December switched off.
    paging.OnClickNext();
    EXPECT_EQ(Panels(comics), Expected("comic/Jan/", ""));
    EXPECT_EQ(Voices(comics), Expected("", "Jan_"));
}

TEST(ComicMonths, NamesAsInThePathsWithJulyLowerCase) {
    const char* names[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // Months count from 1 and the array from 0, hence month - 1. The names are part of file paths,
    // so on a case-sensitive file system the lower-case jul has to match exactly.
    for (int month = 1; month <= 12; ++month)
        EXPECT_EQ(ComicManager::Name(ComicManager::ConvertToEnum(month)), names[month - 1]);
    // A number past December gives an empty name and does not wrap around to January.
    EXPECT_EQ(ComicManager::Name(ComicManager::ConvertToEnum(13)), "");
}

}  // namespace
