// The settings popup as the player meets it: the stored volumes and language
// are shown as one chosen button per row, a choice takes effect at once and
// is stored, and the arrows move one step within the four; Tap Along and the
// key rows say on screen, in the player's language, what to do and why a run
// or a key changed nothing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/audio/SoundManager.h"
#include "game/settings/KeyRebind.h"
#include "game/settings/LanguageManager.h"
#include "game/settings/SettingButton.h"
#include "game/settings/Settings.h"
#include "game/settings/TapCalibration.h"
#include "game/state/StoreKeys.h"
#include "game/support/DrawnPixels.h"
#include "game/support/HeadlessGame.h"
#include "game/support/NoMissingReferences.h"
#include "layouts/SceneData.h"
#include "layouts/SettingsPanel.h"
#include "platform/app/OffscreenTarget.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/render/Screen.h"
#include "platform/res/Resources.h"
#include "platform/ui/Button.h"

namespace {

namespace SystemConst = Common::SystemConst;
constexpr float kUntouched = 0.123f;  // stored where a case expects no write
// Row numbers as the panel counts them: they index settingButton and match setNumber on the
// arrows.
constexpr int kMusic = 0, kEffects = 1, kLanguage = 2;

// The members are public because the actions of the volume cases are lambdas outside the class
// that call Button and Arrow on the running test.
class SettingsPanelTest : public ::testing::Test {
public:
    SettingsPanelTest() : previousRoot(bp::Resources::root()) {
        bp::Resources::setRoot(std::filesystem::path(BEATPURSE_SOURCE_DIR) / "assets");
        bp::Resources::clearCache();
        bp::registerPictureDecoders();
        bp::Screen::setSize(1080, 1920);
        bp::Log::startCapture();
        // Registered before the launch but built only when Open loads it, so toggle is null until
        // then.
        game.engine.scenes().registerScene(
            "SettingsScreen", {{}, [this](bp::Scene&) {
                                   toggle = &layouts::BuildSettingsPanel(layouts::ScreenCanvas({1080, 1920}));
                               }});
        game.launch();
    }
    ~SettingsPanelTest() override {
        bp::Resources::clearCache();
        bp::Resources::setRoot(previousRoot);
    }

    // Opens the panel over the stored state; its buttons start then.
    Settings& Open() {
        // Each call loads the scene anew, so the buttons start from whatever the test has put into
        // the common state beforehand. The panel can be looked up by name only after it has been
        // opened, since find does not return it while it is hidden.
        game.engine.scenes().load("SettingsScreen");
        Step();
        toggle->PopUpActive();
        Step();
        Step();
        return *game.engine.find("SettingPanel")->get<Settings>();
    }
    void Step() { game.engine.frame(HeadlessGame::kFrame); }

    SettingButton& Button(Settings& panel, int row, int number) {
        return *panel.settingButton.at(row).buttons.at(number)->object().get<SettingButton>();
    }
    // The chosen buttons of a row, by their look and their flag.
    std::vector<int> Chosen(Settings& panel, int row) {
        // Returns a list and not a single number, so that a row with no chosen button or with two
        // fails the comparison. On the way it checks that each of the four buttons shows the
        // picture its flag calls for.
        std::vector<int> chosen;
        for (int i = 0; i < 4; ++i) {
            SettingButton& button = Button(panel, row, i);
            EXPECT_EQ(button.thisImage->sprite, button.check ? button.on : button.off)
                << "row " << row << " button " << i;
            if (button.check) chosen.push_back(i);
        }
        return chosen;
    }
    // The arrow of a volume row: 0 down, 1 up.
    SettingButton& Arrow(int row, int direction) {
        // The step buttons carry the same component and may have the same numbers: step 1 of a row
        // looks just like its up arrow. The object name "Choice" marks the steps, so it is used to
        // leave them out.
        for (SettingButton* button : game.engine.find("SettingPanel")->getInChildren<SettingButton>())
            if (button->setNumber == row && button->myNumber == direction && button->object().name != "Choice")
                return *button;
        // The function must return a reference, so a missing arrow is thrown, which GoogleTest
        // reports as a failure of the test.
        throw std::runtime_error("no arrow");
    }
    SoundManager& Sound() { return *game.engine.find("SoundManager")->get<SoundManager>(); }

    std::filesystem::path previousRoot;
    NoMissingReferences references;
    HeadlessGame game;
    PopUpButton* toggle = nullptr;
};

// The panel drawn off-screen, in one language after another.
class SettingsPanelPicture : public SettingsPanelTest {
public:
    SettingsPanelPicture() { game.engine.addSystem(&target.renderer()); }
    // Runs before target is destroyed and while the base class still holds the game, so the engine
    // is not left with a pointer to a renderer that is gone.
    ~SettingsPanelPicture() override { game.engine.removeSystem(&target.renderer()); }

    Settings& OpenIn(Language::LanguageConst::LanguageEnum language) {
        // Has to come before Open, because the panel and its captions take the language as they
        // start.
        game.cm().Language = language;
        Settings& panel = Open();
        for (int i = 0; i < 30; ++i) Step();  // the popup has grown to its size
        return panel;
    }
    bp::Image& Named(Settings& panel, std::string_view name) {
        // The argument true brings in inactive objects as well; the key notice is hidden when the
        // test asks for it.
        for (bp::Image* image : panel.object().getInChildren<bp::Image>(true))
            if (image->object().name == name) return *image;
        throw std::runtime_error("no picture named " + std::string(name));
    }
    // The drawn pixels inside a picture's box, one per 3 x 3.
    std::vector<bp::Color32> Pixels(const bp::Image& image) {
        return gametest::DrawnOver(target, image.object().get<bp::RectTransform>()->screenRect(), 3);
    }
    void Press(bp::Key key) {
        bp::Input::injectKey(key, true, bp::MonotonicClock::now());
        bp::Input::injectKey(key, false, bp::MonotonicClock::now());
        Step();
        Step();
    }
    // Keeps the picture in the folder BEATPURSE_SHOTS names, when set.
    void Save(const std::string& name) {
        // Without the variable nothing is written, so an ordinary run leaves no pictures behind.
        if (const char* folder = std::getenv("BEATPURSE_SHOTS")) target.savePng(std::filesystem::path(folder) / name);
    }

    bp::OffscreenTarget target{1080, 1920};
};

// One volume row from opening to result. An empty action tests what opening alone does; otherwise
// the action runs on the open panel and only its own write counts.
struct VolumeCase {
    const char* name;
    int row;
    float stored;  // the volume loaded at launch
    std::function<void(SettingsPanelTest&, Settings&)> action;
    int chosen;
    float stored_after;  // kUntouched: nothing written (by the start, or by the action when there is one)
};

class VolumeRows : public SettingsPanelTest, public ::testing::WithParamInterface<VolumeCase> {};

TEST_P(VolumeRows, OneChosenStepThatTakesEffectAndIsStored) {
    const VolumeCase& c = GetParam();
    const std::string_view key = c.row == kMusic ? SystemConst::BGM : SystemConst::SE;
    (c.row == kMusic ? game.cm().bgmVoloume : game.cm().seVoloume) = c.stored;
    // The launch has already set the speakers, so they are brought to the case's volume too.
    // Without this the last check would fail wherever the panel rightly changes nothing.
    Sound().SetBgmVoloume(game.cm().bgmVoloume);
    Sound().SetSeVoloume(game.cm().seVoloume);
    // A value no step stands for is planted under the key, so any write shows, even one that
    // repeats the loaded volume.
    game.store.setFloat(key, kUntouched);

    Settings& panel = Open();
    if (c.action) {
        // Planted again because opening may write by itself, as it does for 0.65; from here on
        // only the action can change it.
        game.store.setFloat(key, kUntouched);
        c.action(*this, panel);
    }

    EXPECT_EQ(Chosen(panel, c.row), std::vector<int>{c.chosen});
    EXPECT_EQ(c.row == kMusic ? panel.bgmset : panel.seset, c.chosen);
    EXPECT_EQ(game.store.getFloat(key), c.stored_after);
    // With no write, the loaded volume must still be in force. In the case of 0.5 the row shows
    // step 3, yet the volume stays at 0.5 and is not raised to full.
    const float volume = c.stored_after == kUntouched ? c.stored : c.stored_after;
    EXPECT_EQ(c.row == kMusic ? game.cm().bgmVoloume : game.cm().seVoloume, volume);
    EXPECT_EQ(c.row == kMusic ? Sound().bgmSpeaker->volume() : Sound().seSpeaker->volume(), volume);
}

// The numbers are captured by value, because the action is called long after this function has
// returned.
auto Tap(int row, int number) {
    return [row, number](SettingsPanelTest& test, Settings& panel) { test.Button(panel, row, number).spriteChenge(); };
}
// The arrow is pressed several times with no frame between, so each step must be in effect before
// the next press. Two presses down from 1.0 pass 0.65 and end at 0.35.
auto Arrows(int row, int direction, int times) {
    return [row, direction, times](SettingsPanelTest& test, Settings&) {
        for (int i = 0; i < times; ++i) test.Arrow(row, direction).VolSet();
    };
}

// The four steps are 0, 0.35, 0.65 and 1. Opening with 0.35 or 0.65 writes that value again, while
// full and an unknown value write nothing. Five presses down from full reach zero on the third,
// and the other two must not go below it. The case names become test names, so they may hold only
// letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, VolumeRows,
    ::testing::Values(VolumeCase{"FullIsShownAsIs", kMusic, 1.0f, nullptr, 3, kUntouched},
                      VolumeCase{"StoredMediumIsChosenAndStoredAgain", kMusic, 0.65f, nullptr, 2, 0.65f},
                      VolumeCase{"StoredLowEffects", kEffects, 0.35f, nullptr, 1, 0.35f},
                      VolumeCase{"UnknownValueShowsFull", kMusic, 0.5f, nullptr, 3, kUntouched},
                      VolumeCase{"UpAtFullDoesNothing", kMusic, 1.0f, Arrows(kMusic, 1, 1), 3, kUntouched},
                      VolumeCase{"DownAtSilentDoesNothing", kEffects, 0.0f, Arrows(kEffects, 0, 1), 0, kUntouched},
                      VolumeCase{"DownTwiceFromFull", kEffects, 1.0f, Arrows(kEffects, 0, 2), 1, 0.35f},
                      VolumeCase{"DownBeyondSilentStopsThere", kMusic, 1.0f, Arrows(kMusic, 0, 5), 0, 0.0f},
                      VolumeCase{"TappingTheChosenStepWritesNothing", kMusic, 1.0f, Tap(kMusic, 3), 3, kUntouched},
                      VolumeCase{"StepZeroSilencesAndStoresZero", kMusic, 1.0f, Tap(kMusic, 0), 0, 0.0f},
                      VolumeCase{"StepZeroSilencesTheEffects", kEffects, 0.65f, Tap(kEffects, 0), 0, 0.0f}),
    [](const auto& info) { return std::string(info.param.name); });

// The two directions treat a stranger differently: a step outside the range is silent, while a
// volume that is no step shows as full. 0.349 and 0.66 lie close to real steps and still count as
// unknown, so the match has to be tight.
TEST(VolumeSteps, EveryStepMapsBackToItselfAndOthersShowFull) {
    for (int step = 0; step < 4; ++step) EXPECT_EQ(Settings::VolSetting(Settings::SoundVol(step)), step);
    EXPECT_EQ(Settings::SoundVol(7), 0.0f);
    for (float other : {0.2f, 0.349f, 0.66f, 1.5f}) EXPECT_EQ(Settings::VolSetting(other), 3) << other;
}

TEST_F(SettingsPanelTest, ALanguageButtonSwitchesTheCaptionsAndStoresTheLanguage) {
    Settings& panel = Open();
    EXPECT_EQ(Chosen(panel, kLanguage), std::vector<int>{game.cm().Language});
    LanguageManager& captions = layouts::SceneLanguage();
    ASSERT_FALSE(captions.images.empty());
    // Each choice differs from the one before, so every press has to change something. Ending on 0
    // is safe to check, because the fallback for a missing key is -1.
    for (int language : {1, 3, 0}) {
        Button(panel, kLanguage, language).spriteChenge();
        EXPECT_EQ(Chosen(panel, kLanguage), std::vector<int>{language});
        EXPECT_EQ(game.store.getInt(SystemConst::Language, -1), language);
        const auto folder = Language::LanguageConst::GetLanguagePath(Language::LanguageConst::ConvertToEnum(language));
        for (const auto& image : captions.images) EXPECT_TRUE(image->sprite->resourcePath().starts_with(folder));
    }
}

TEST_F(SettingsPanelTest, OpeningThePanelAddsNoKeyToTheFirstLaunchSet) {
    // Taken after the launch in the constructor, so it holds what a first launch writes.
    const auto before = game.store.entries();
    Open();
    // Comparing the sets below would miss these three if the launch itself had written them, so
    // they are also asked for by name.
    for (std::string_view key :
         {std::string_view("InputOffset"), std::string_view("KeyNote"), std::string_view("KeyObstacle")})
        EXPECT_FALSE(game.store.hasKey(key)) << key;
    // Only the keys are compared, since opening the panel may write a value again under a key that
    // exists.
    std::vector<std::string> keysBefore, keysAfter;
    for (const auto& entry : before) keysBefore.push_back(entry.key);
    for (const auto& entry : game.store.entries()) keysAfter.push_back(entry.key);
    EXPECT_EQ(keysAfter, keysBefore);
}

TEST_F(SettingsPanelTest, TheStoredLanguageIsChosenWhenThePanelOpens) {
    // Set in the common state alone, which shows that the panel chooses its button from there.
    game.cm().Language = Language::LanguageConst::SIMPLE_CHINESE;
    Settings& panel = Open();
    EXPECT_EQ(Chosen(panel, kLanguage), std::vector<int>{2});
    EXPECT_EQ(panel.langugeset, 2);
}

TEST_F(SettingsPanelTest, TheHomeSettingsButtonOpensAndClosesThePanel) {
    // The real home screen is used here and not the fixture's own scene, so the button, the popup
    // and the captions are connected as the player finds them.
    game.engine.scenes().load(SceneNames::Home);
    Step();
    Step();
    ASSERT_EQ(game.engine.scenes().active().name(), SceneNames::Home);
    EXPECT_EQ(game.engine.find("SettingPanel"), nullptr) << "hidden until asked for";
    bp::Object* button = game.engine.find("settings");
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->get<bp::Button>()->interactable());
    button->get<bp::Button>()->onClick.invoke();
    Step();
    ASSERT_NE(game.engine.find("SettingPanel"), nullptr);
    Settings& panel = *game.engine.find("SettingPanel")->get<Settings>();
    // Were this another manager, the language buttons would leave the home screen's captions as
    // they were.
    EXPECT_EQ(panel.lm.get(), &layouts::SceneLanguage()) << "the panel switches the home screen's own captions";
    for (int i = 0; i < 60; ++i) Step();  // the dim screen is up
    button->get<bp::Button>()->onClick.invoke();
    // Closing takes some frames, and find stops returning the panel when it is hidden. The limit
    // keeps a popup that never closes from hanging the test.
    for (int i = 0; i < 120 && game.engine.find("SettingPanel"); ++i) Step();
    EXPECT_EQ(game.engine.find("SettingPanel"), nullptr);
}

// What Tap Along asks for, its refusal of a run with too few taps, and a
// refused key's notice: each a caption of the player's language on screen.
TEST_F(SettingsPanelPicture, TapAlongAndTheKeyRowsSayWhyInThePlayersLanguage) {
    using Language::LanguageConst;
    // Samples of the drawn screen in one language. The first two are taken over the guide's box
    // and the last two over the notice's, so each pair covers the same place and can be compared.
    struct Shown {
        std::vector<bp::Color32> howTo, tooFew, keyTaken, panel;
    };
    std::map<int, Shown> shown;
    for (const auto language : {LanguageConst::JAPAN, LanguageConst::ENGLISH}) {
        SCOPED_TRACE(language);
        const std::string folder(LanguageConst::GetLanguagePath(language));
        Settings& panel = OpenIn(language);
        bp::Image& guide = Named(panel, "Guide");
        bp::Image& notice = Named(panel, "KeyNotice");
        EXPECT_EQ(guide.sprite->resourcePath(), folder + "tapAlongHint");
        EXPECT_FALSE(notice.object().activeInHierarchy());
        // References into a std::map stay valid when other entries are added, so seen can be
        // filled in step by step.
        Shown& seen = shown[language];
        seen.howTo = Pixels(guide);
        // The notice is still hidden, so this samples the bare panel behind it, the baseline for
        // telling later that the notice is drawn.
        seen.panel = Pixels(notice);
        Save("settings-" + std::to_string(language) + ".png");

        auto& calibration = *panel.object().get<TapCalibration>();
        // Nothing taps during this run, so it must end with the refusal for too few taps.
        calibration.StartCalibration();
        for (int i = 0; i < 600 && calibration.running; ++i) Step();
        ASSERT_FALSE(calibration.running);
        EXPECT_EQ(guide.sprite->resourcePath(), folder + "tooFewTaps");
        // The sprite has changed but the target still holds the earlier picture; one more frame
        // draws the new caption before it is sampled.
        Step();
        seen.tooFew = Pixels(guide);

        // The first row is the tap row, so J, the dodge row's key, must be refused.
        panel.object().getInChildren<KeyRebind>().front()->Listen();
        Press(bp::Key::J);
        ASSERT_TRUE(notice.object().activeInHierarchy());
        EXPECT_EQ(notice.sprite->resourcePath(), folder + "keyTakenByDodge");
        Step();
        seen.keyTaken = Pixels(notice);
        Save("settings-refused-" + std::to_string(language) + ".png");
    }
    const Shown& japanese = shown[LanguageConst::JAPAN];
    const Shown& english = shown[LanguageConst::ENGLISH];
    // A few hundred samples of a caption's letters differ between two texts.
    constexpr int kTextDiffers = 200;
    EXPECT_GT(gametest::Differing(japanese.howTo, japanese.tooFew), kTextDiffers) << "the refusal replaces what to do";
    EXPECT_GT(gametest::Differing(japanese.keyTaken, japanese.panel), kTextDiffers) << "the notice is drawn";
    for (auto part : {&Shown::howTo, &Shown::tooFew, &Shown::keyTaken})
        EXPECT_GT(gametest::Differing(japanese.*part, english.*part), kTextDiffers) << "English is not Japanese";
    // The limit here is 200 / 4 = 50 samples. The bare panel hardly differs between the languages,
    // so the differences above come from the captions and not from a panel that moved.
    EXPECT_LT(gametest::Differing(japanese.panel, english.panel), kTextDiffers / 4) << "the same place, the same panel";
}

}  // namespace
