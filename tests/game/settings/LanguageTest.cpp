// Captions follow the chosen language: every caption a scene places is
// reloaded from the new language's folder, the choice is stored and the
// scenes after it show it; a caption the folder lacks keeps its picture.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/scenes/FadeManager.h"
#include "game/settings/ChangeLanguageScript.h"
#include "game/settings/LanguageManager.h"
#include "game/state/StoreKeys.h"
#include "game/support/HeadlessGame.h"
#include "platform/core/Log.h"
#include "platform/render/Screen.h"
#include "platform/render/Sprite.h"
#include "platform/res/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "support/ContentRoot.h"

namespace {

using Language::LanguageConst;
using L = LanguageConst::LanguageEnum;

// Launches a whole game for each test. Open moves it from scene to scene and hands out that
// scene's own LanguageManager, and Folders shows where the manager's captions come from at that
// moment.
class LanguageTest : public ::testing::Test {
protected:
    LanguageTest() {
        bp::Screen::setSize(1080, 1920);
        bp::Log::startCapture();
        game.launch();
    }
    // Loads a scene and runs until its behaviours have started.
    LanguageManager& Open(const char* scene) {
        game.engine.scenes().load(scene);
        game.engine.frame(HeadlessGame::kFrame);
        game.engine.frame(HeadlessGame::kFrame);
        // Confirms that the load took effect; otherwise the manager found below could belong to
        // the scene before.
        EXPECT_EQ(game.engine.scenes().active().name(), scene);
        bp::Object* holder = game.engine.find("LanguageManager");
        EXPECT_NE(holder, nullptr) << scene;
        return *holder->get<LanguageManager>();
    }

    // The folders the registered captions come from now (an image that shows
    // nothing yet, such as a comic line before a month opens, has none).
    static std::vector<std::string> Folders(const LanguageManager& manager) {
        std::vector<std::string> folders;
        for (const auto& image : manager.images) {
            if (!image->sprite) continue;
            const std::string& path = image->sprite->resourcePath();
            // Cutting the caption's name off the end leaves the folder with its slash:
            // "TextImage/English/go" loses the two letters of "go" and becomes
            // "TextImage/English/", the form GetLanguagePath returns.
            folders.push_back(path.substr(0, path.size() - LanguageManager::CaptionName(*image->sprite).size()));
        }
        return folders;
    }

    // Declared before the game, so the content root is set before the launch and lasts until the
    // game is gone.
    ContentRoot content;
    HeadlessGame game;
};

TEST_F(LanguageTest, EachLanguageReloadsEveryCaptionOfTheSceneFromItsFolderAndIsStored) {
    LanguageManager& title = Open(SceneNames::Title);
    ASSERT_FALSE(title.images.empty());
    // Switched explicitly, so that the picture kept for comparison is the Japanese one whatever
    // language the launch chose.
    title.ChangeLanguage(LanguageConst::JAPAN);
    bp::Image& caption = *title.images.front();
    const auto japanese = caption.sprite;

    // The round ends with Japanese twice, so choosing the language already in use must also keep
    // the folder, the store and the common state in agreement.
    for (L language : {L::ENGLISH, L::SIMPLE_CHINESE, L::TRADITIONAL_CHINESE, L::JAPAN, L::JAPAN}) {
        SCOPED_TRACE(language);
        title.ChangeLanguage(language);
        const std::string folder(LanguageConst::GetLanguagePath(language));
        for (const auto& shown : Folders(title)) EXPECT_EQ(shown, folder);
        // The fallback of -1 is no language's number, so a missing key cannot pass for a stored
        // choice.
        EXPECT_EQ(game.store.getInt(Common::SystemConst::Language, -1), language);
        EXPECT_EQ(game.cm().Language, language);
    }
    EXPECT_EQ(caption.sprite, japanese) << "the same picture comes back after a round of every language";

    title.ChangeLanguage(LanguageConst::ENGLISH);
    EXPECT_NE(caption.sprite->texture().pixels(), japanese->texture().pixels())
        << "the English caption is drawn differently from the Japanese one";
}

TEST_F(LanguageTest, ALanguageChosenInOneSceneShowsInEveryLaterOne) {
    // The scenes are loaded directly, with no song picked on the way, so one is set here
    // beforehand.
    game.cm().MusicNum = MusicNum::MusicNumber::IndexConvetToMusicFlag(0);
    // The language is changed once, through the title's manager. The scenes below have managers of
    // their own, which must pick the choice up without being told; Title comes last to show that
    // it holds there after a reload too.
    Open(SceneNames::Title).ChangeLanguage(LanguageConst::ENGLISH);
    for (const char* scene :
         {SceneNames::Home, SceneNames::Playgame, SceneNames::Bonusgame, SceneNames::Comic, SceneNames::Title}) {
        SCOPED_TRACE(scene);
        LanguageManager& manager = Open(scene);
        EXPECT_FALSE(manager.images.empty());
        for (const auto& shown : Folders(manager)) EXPECT_EQ(shown, LanguageConst::ENGLISH_PATH);
    }
    EXPECT_EQ(game.store.getInt(Common::SystemConst::Language, -1), LanguageConst::ENGLISH);

    FadeManager& fade = *FadeManager::Instance();
    // No frame runs before the check, so the English picture has to be in place by the time
    // FadeStart returns.
    fade.FadeStart(SceneNames::Home);
    EXPECT_EQ(fade.fadeImg->sprite->resourcePath(), "TextImage/English/loadingIllustration")
        << "the loading picture is the English one too";
}

TEST_F(LanguageTest, ADialogOpenedLaterFollowsTheSwitchToo) {
    LanguageManager& home = Open(SceneNames::Home);
    const std::size_t before = home.images.size();
    game.engine.find("ranking")->get<bp::Button>()->onClick.invoke();
    game.engine.frame(HeadlessGame::kFrame);
    // The count has to grow, or the folder check below would cover only the captions the home
    // screen had from the start.
    ASSERT_GT(home.images.size(), before) << "the ranking dialog's captions joined the home screen's";
    home.ChangeLanguage(LanguageConst::SIMPLE_CHINESE);
    for (const auto& shown : Folders(home)) EXPECT_EQ(shown, LanguageConst::SIMPLE_CHINESE_PATH);
}

TEST_F(LanguageTest, AButtonChoosesItsLanguageThroughTheScenesSwitcher) {
    LanguageManager& title = Open(SceneNames::Title);
    auto& button = bp::Object::create("English").add<ChangeLanguageScript>();
    button.Language = LanguageConst::TRADITIONAL_CHINESE;
    // The button was never given a manager and no frame has run since it was added, so it must
    // find the scene's manager without waiting for a start.
    button.OnClick();
    for (const auto& shown : Folders(title)) EXPECT_EQ(shown, LanguageConst::TRADITIONAL_CHINESE_PATH);
    EXPECT_EQ(game.store.getInt(Common::SystemConst::Language, -1), LanguageConst::TRADITIONAL_CHINESE);
}

// A caption set with one picture the English folder lacks.
class MissingCaptionTest : public ::testing::Test {
protected:
    // The members exist before this body runs: the content root already points at the temporary
    // folder, which is filled only now. The copied list leaves out the English "tap", so loading
    // that one picture fails while "go" exists in all three languages.
    MissingCaptionTest() {
        auto copy = [&](const std::string& path) {
            std::filesystem::create_directories((assets / path).parent_path());
            std::filesystem::copy_file(kGameAssets / path, assets / path);
        };
        for (const char* path : {"TextImage/Japan/tap.png", "TextImage/Japan/go.png", "TextImage/English/go.png",
                                 "TextImage/SimpleChinese/tap.png", "TextImage/SimpleChinese/go.png"})
            copy(path);
        engine.setSettings(&store);
        bp::Object::create("CommonManager").add<CommonManager>();
        bp::Log::startCapture();
    }
    // Loads a picture and puts its image in the manager's list by hand, which is what makes
    // ChangeLanguage replace it.
    bp::Image& Caption(const char* path) {
        auto& image = bp::Object::create(path).add<bp::Image>();
        image.sprite = bp::Resources::load<bp::Sprite>(path);
        manager.images.push_back(&image);
        return image;
    }

    TempFolder assets, data;
    ContentRoot content{assets.path()};
    bp::SettingsStore store{data / "settings.db"};
    // The engine comes before the manager, whose object is created in it, and after the store it
    // is given, so it is destroyed before the store.
    bp::Engine engine;
    LanguageManager& manager = bp::Object::create("LanguageManager").add<LanguageManager>();
};

TEST_F(MissingCaptionTest, KeepsItsPictureAndItsNameForTheNextSwitch) {
    bp::Image& tap = Caption("TextImage/Japan/tap");
    bp::Image& go = Caption("TextImage/Japan/go");
    const auto japaneseTap = tap.sprite;
    engine.frame(1.0f / 60);

    manager.ChangeLanguage(LanguageConst::ENGLISH);
    EXPECT_EQ(tap.sprite, japaneseTap);
    EXPECT_EQ(go.sprite->resourcePath(), "TextImage/English/go");
    // The missing picture is skipped but not silently: its path must appear in the log captured
    // since the constructor.
    EXPECT_TRUE(bp::Log::contains("TextImage/English/tap"));
    EXPECT_EQ(store.getInt(Common::SystemConst::Language, -1), LanguageConst::ENGLISH);

    // The two images now come from different folders, "tap" still from Japan and "go" from
    // English. Both reach the new folder, because the name is taken from each picture's own path
    // and not from the language last chosen.
    manager.ChangeLanguage(LanguageConst::SIMPLE_CHINESE);
    EXPECT_EQ(tap.sprite->resourcePath(), "TextImage/SimpleChinese/tap");
    EXPECT_EQ(go.sprite->resourcePath(), "TextImage/SimpleChinese/go");
}

// The Chinese "go" exists in the folder, so this picture would change if the manager reached
// beyond the images in its list.
TEST_F(MissingCaptionTest, AnImageNotRegisteredKeepsItsPicture) {
    auto& other = bp::Object::create("Other").add<bp::Image>();
    other.sprite = bp::Resources::load<bp::Sprite>("TextImage/Japan/go");
    const auto before = other.sprite;
    manager.ChangeLanguage(LanguageConst::SIMPLE_CHINESE);
    EXPECT_EQ(other.sprite, before);
}

}  // namespace
