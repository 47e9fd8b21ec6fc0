// The home screen: the home frame with the outfit and house shops, the song
// list, the home music button and the ways to the tutorial, the comics, the
// ranking and the settings.
#include "layouts/HomeScene.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "game/audio/ButtonSE.h"
#include "game/audio/HomeBgmManager.h"
#include "game/home/HomeViewManager.h"
#include "game/play/TutorialButton.h"
#include "game/scenes/LoadSceneScript.h"
#include "game/scenes/SceneNames.h"
#include "game/shop/HouseManager.h"
#include "game/state/CommonManager.h"
#include "game/state/ResourcePaths.h"
#include "game/widgets/PopUpButton.h"
#include "layouts/HomeMusicView.h"
#include "layouts/HomeShopViews.h"
#include "layouts/LayoutWidgets.h"
#include "layouts/SceneData.h"
#include "layouts/SettingsPanel.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Camera.h"
#include "platform/res/Document.h"
#include "platform/res/Resources.h"

namespace layouts {
namespace {

namespace SystemConst = Common::SystemConst;

// An icon button of the menu with its caption below; it makes the press sound.
bp::Button& AddMenuButton(bp::Object& parent, const LayoutData& data, const char* name) {
    bp::Button& button = AddButton(name, parent, data.box({"menu", name}), data.sprite({"ui", "icons", name}), nullptr);
    AddImage("Caption", button.object(), data.box({"menu", "caption"}), data.caption(name));
    auto& sound = button.object().add<ButtonSE>();
    button.onClick.add([ref = bp::Ref<ButtonSE>(&sound)] {
        if (ref) ref->StringSE();
    });
    return button;
}

// The settings panel lies over the whole of `fullScreen`.
void BuildMenu(bp::Object& parent, bp::Object& fullScreen, const LayoutData& data) {
    bp::Button& tutorial = AddMenuButton(parent, data, "tutorial");
    auto& starter = tutorial.object().add<TutorialButton>();
    tutorial.onClick.add([ref = bp::Ref<TutorialButton>(&starter)] {
        if (ref) ref->Tutorial();
    });
    bp::Button& ranking = AddMenuButton(parent, data, "ranking");
    auto& rankingDialog = ranking.object().add<PopUpButton>();
    ranking.onClick.add([ref = bp::Ref<PopUpButton>(&rankingDialog)] {
        if (ref) ref->ShowDialogRanking();
    });
    bp::Button& comic = AddMenuButton(parent, data, "comic");
    auto& toComic = comic.object().add<LoadSceneScript>();
    toComic.sceneName = SceneNames::Comic;
    comic.onClick.add([ref = bp::Ref<LoadSceneScript>(&toComic)] {
        if (ref) ref->LoadScene();
    });
    bp::Button& settings = AddMenuButton(parent, data, "settings");
    settings.onClick.add([panel = bp::Ref<PopUpButton>(&BuildSettingsPanel(fullScreen))] {
        if (panel) panel->PopUpActive();
    });
}

// The home music: the stored choice of home clip, or a random one. The song
// list finds it as it is built.
HomeBgmManager& BuildHomeMusic(const LayoutData& data) {
    auto& manager = bp::Object::create("HomeBgmManager").add<HomeBgmManager>();
    for (const std::string& name : data.audio.texts({"homeBgmName"}))
        manager.homeBgmName.push_back(bp::Resources::load<bp::AudioClip>(std::string(SystemConst::BGM_PATH) + name));
    manager.object().add<HomeBGM>().HomeBgmManager = &manager;
    return manager;
}

// The button that steps the home music's choice, with the caption naming it.
void AddHomeMusicButton(bp::Object& parent, const LayoutData& data, HomeBgmManager& manager) {
    bp::Button& button = AddButton("HomeMusic", parent, data.box({"homeMusic", "button"}),
                                   data.sprite({"ui", "buttons", "yellow"}), nullptr);
    AddButtonCaption(button, data.pair({"homeMusic", "caption", "size"}), data.caption("homeMusic"));
    manager.homeBGMNameText =
        &AddImage("Name", button.object(), data.box({"homeMusic", "name"}), data.caption("homeMusicRandom"));
    button.onClick.add([ref = bp::Ref<HomeBgmManager>(&manager)] {
        if (ref) ref->TapHomeBGMChange();
    });
}

// Built in three steps, a frame apart when the change is staged: the frame
// and its views, the song list, then the menu and its panels.
void BuildHome(bp::Scene&) {
    auto data = std::make_shared<const LayoutData>(LayoutData::Read("data/home"));
    bp::Object::create("Main Camera").add<bp::Camera>();
    bp::Object& canvas = ScreenCanvas(data->vec({"canvas", "referenceResolution"}));
    bp::Ref<HomeBgmManager> music = &BuildHomeMusic(*data);
    bp::Ref<HomeViewManager> views = &BuildHomeViews(canvas);
    auto& scenes = bp::Engine::current().scenes();
    scenes.buildNext([&scenes, data, canvas = canvas.ref(), music, views] {
        views->musicView = BuildMusicView(*canvas, *views).ref();
        // The home music button and the menu belong to the home frame and hide with it.
        scenes.buildNext([data, music, views] {
            bp::Object& menu = SafeLayout(*views->homeView);
            AddHomeMusicButton(menu, *data, *music);
            BuildMenu(menu, *views->homeView, *data);
        });
    });
}

// The pictures of the home screen, decoded in the background while the
// loading picture shows: the interface, the girl's home looks, the song
// covers and the shop tiles.
std::vector<std::string> HomeAssets() {
    return SpriteAssets(
        bp::Document::Load("data/sprites"),
        {{"ui"}, {"character", "homeGrades"}, {"covers"}, {"ranking", "costumes"}, {"ranking", "houses"}}, {});
}

// The home music's files.
std::vector<std::string> HomeMusicFiles() {
    std::vector<std::string> files;
    for (const std::string& name : bp::Document::Load("data/audio").texts({"homeBgmName"}))
        files.push_back(std::string(SystemConst::BGM_PATH) + name + ".ogg");
    return files;
}

// The backdrop of the house she lives in, the largest picture of the screen.
std::vector<std::string> ChosenHouseAssets() {
    auto* common = CommonManager::Instance();
    if (!common) return {};
    return {HouseManager::BackdropPath(common->HouseSelectedFlag) + ".png"};
}

}  // namespace

void RegisterHomeScene(bp::SceneManager& scenes) {
    scenes.registerScene(SceneNames::Home, {HomeAssets(), BuildHome, ChosenHouseAssets, HomeMusicFiles});
}

}  // namespace layouts
