// The real home screen as the game registers it: everything the shops and
// views need is wired, and the way from an outfit to the song list and back.
#include <gtest/gtest.h>

#include <cstdlib>

#include "game/home/HomeViewManager.h"
#include "game/songs/MusicManager.h"
#include "game/state/LanguageConst.h"
#include "game/support/HeadlessGame.h"
#include "platform/app/OffscreenTarget.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/render/Sprite.h"
#include "platform/res/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/ContentRoot.h"

namespace {

class HomeScene : public ::testing::Test, public HeadlessGame {
protected:
    // Log capture starts before the launch, so Errors() also covers what is logged while the game
    // starts. The owned outfits are set before the home scene loads, so its tiles start from them:
    // 1 | 512 sets bits 0 and 9, and bit 9 is the chef outfit.
    HomeScene() {
        bp::Screen::setSize(1080, 1920);
        engine.addSystem(&target.renderer());
        bp::Log::startCapture();
        launch({SceneNames::Title, SceneNames::Playgame, SceneNames::Bonusgame});
        cm().ClothPurchasedFlag = ClothFlag::ClothPurchased::ConvertToEnum(1 | 512);
        engine.scenes().load(SceneNames::Home);
        // Loading takes effect over later frames, so the loop waits for the scene to become
        // active, but for 20 frames at most. If it never does, the test fails afterwards when it
        // looks for the scene's objects.
        for (int i = 0; i < 20 && engine.scenes().active().name() != SceneNames::Home; ++i) engine.frame(kFrame);
        Frames(30);
    }
    // The target is a member and the engine belongs to the base class, so the target is destroyed
    // first. The renderer must be taken out while both exist.
    ~HomeScene() override { engine.removeSystem(&target.renderer()); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.frame(kFrame);
    }
    // A missing object throws, which GoogleTest reports as a failure with the name in it, instead
    // of a null pointer being followed.
    bp::Object& Find(std::string_view name) {
        bp::Object* found = engine.find(name);
        if (!found) throw std::runtime_error("nothing named " + std::string(name));
        return *found;
    }
    HomeViewManager& Views() { return *Find("HomeViewManager").get<HomeViewManager>(); }
    // The first match in the search order is returned, so the name should be unique below the
    // parent.
    static bp::Object& Under(const bp::Object& parent, std::string_view name) {
        for (auto* rect : parent.getInChildren<bp::RectTransform>())
            if (rect->object().name == name) return rect->object();
        throw std::runtime_error("nothing named " + std::string(name) + " under " + parent.name);
    }
    // The point is read once, so press and release land on the same place even if the object moves
    // in between. The first tap presses at 10 and releases at 10.05, and the next one starts at
    // 10.55. The 40 frames after the release give the tap's effects time to play out.
    void Tap(const bp::Object& object) {
        const bp::Vec2 at = object.get<bp::RectTransform>()->screenRect().center();
        bp::Input::injectPointer(at, true, clock);
        Frames(1);
        bp::Input::injectPointer(at, false, clock += 0.05);
        Frames(40);
        clock += 0.5;
    }
    // Keeps the picture in the folder BEATPURSE_SHOTS names, when set.
    void save(const char* name) {
        if (const char* folder = std::getenv("BEATPURSE_SHOTS")) target.savePng(std::filesystem::path(folder) / name);
    }
    // Only lines of level Error count, so warnings and plain messages do not fail a test.
    std::vector<std::string> Errors() const {
        std::vector<std::string> out;
        for (const auto& line : bp::Log::captured())
            if (line.level == bp::Log::Level::Error) out.push_back(line.text);
        return out;
    }

    bp::OffscreenTarget target{1080, 1920};
    ContentRoot content;
    // This is the time given to the injected pointer events. It only moves forward in Tap() and in
    // the hand-made tap below, apart from the frames the engine runs.
    double clock = 10;
};

TEST_F(HomeScene, OpensOnTheOutfitViewWithEveryReferenceWired) {
    save("home-scene.png");
    EXPECT_EQ(Errors(), std::vector<std::string>{});
    EXPECT_TRUE(Views().clothView->activeInHierarchy());
    EXPECT_FALSE(Views().musicView->activeSelf());
}

TEST_F(HomeScene, AnOutfitLeadsToTheSongListWhoseBackButtonReturnsWithNoSongChosen) {
    HomeViewManager& views = Views();
    // The chef outfit is among those owned in the constructor, so the tap chooses it instead of
    // offering it for sale.
    Tap(Under(*views.clothView, "chef"));
    Tap(Under(*views.clothView, "Decision"));
    ASSERT_TRUE(views.musicView->activeInHierarchy());
    EXPECT_FALSE(views.homeView->activeSelf());
    auto& songs = *Find("MusicManager").get<MusicManager>();
    Tap(*songs.ScrollContent->children().front());
    ASSERT_TRUE(songs.selectedName.has_value());
    save("music-scene.png");

    Tap(Under(*views.musicView, "Back"));
    EXPECT_TRUE(views.clothView->activeInHierarchy());
    EXPECT_FALSE(views.musicView->activeSelf());
    // Going back must drop the song and turn its decision button off, so that a later visit does
    // not start with an old choice. The outfit, number 9, stays.
    EXPECT_FALSE(songs.selectedName.has_value());
    EXPECT_FALSE(songs.DecisionBtn->interactable());
    EXPECT_EQ(cm().ClothNum, 9);
}

// A new game's Normal tab is locked: a tap on it shows, in the player's
// language, what unlocks it, and the notice goes by itself.
TEST_F(HomeScene, ALockedTabSaysWhatUnlocksItAndTheNoticeGoesByItself) {
    HomeViewManager& views = Views();
    Tap(Under(*views.clothView, "Decision"));
    ASSERT_TRUE(views.musicView->activeInHierarchy()) << "the outfit in use opens the songs at once";
    auto& songs = *Find("MusicManager").get<MusicManager>();
    ASSERT_FALSE(songs.NormalButton->interactable());
    bp::Object* hint = nullptr;
    // The notice is still hidden here, so the search passes true to include inactive objects,
    // which Under() does not do.
    for (auto* rect : views.musicView->getInChildren<bp::RectTransform>(true))
        if (rect->object().name == "UnlockHint") hint = &rect->object();
    ASSERT_NE(hint, nullptr);
    EXPECT_FALSE(hint->activeSelf());

    // The tap is made by hand because Tap() runs 40 frames after the release, while the notice is
    // to be seen just 2 frames after it.
    bp::Input::injectPointer(songs.NormalButton->object().get<bp::RectTransform>()->screenRect().center(), true, clock);
    Frames(1);
    bp::Input::injectPointer(songs.NormalButton->object().get<bp::RectTransform>()->screenRect().center(), false,
                             clock += 0.05);
    Frames(2);
    ASSERT_TRUE(hint->activeInHierarchy());
    save("unlock-hint.png");
    const auto& caption = *Under(*hint, "Caption").get<bp::Image>();
    // The caption's path is the folder of the current language followed by unlockHint. A caption
    // without a sprite compares as an empty path, so it fails here instead of crashing.
    EXPECT_EQ(caption.sprite ? caption.sprite->resourcePath() : "",
              std::string(Language::LanguageConst::GetLanguagePath(cm().Language)) + "unlockHint");
    EXPECT_FALSE(songs.NormalButton->interactable()) << "the tab stays locked";
    // No input is given during these 240 frames, so the notice has to hide itself.
    Frames(60 * 4);
    EXPECT_FALSE(hint->activeSelf());
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
