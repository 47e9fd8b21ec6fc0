// The home screen: the home frame with the outfit and house shops, the song
// list, the home music button and the ways to the tutorial, the comics, the
// ranking and the settings.
#include "layouts/HomeScene.h"

#include <string>

#include "game/audio/ButtonSE.h"
#include "game/audio/HomeBgmManager.h"
#include "game/play/TutorialButton.h"
#include "game/scenes/LoadSceneScript.h"
#include "game/scenes/SceneNames.h"
#include "game/state/SystemConst.h"
#include "game/widgets/PopUpButton.h"
#include "layouts/LayoutWidgets.h"
#include "layouts/SceneData.h"
#include "layouts/SettingsPanel.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Camera.h"
#include "platform/res/Resources.h"

namespace layouts {
namespace {

using Common::SystemConst;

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

void BuildMenu(bp::Object& parent, const LayoutData& data) {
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
    settings.onClick.add([panel = bp::Ref<PopUpButton>(&BuildSettingsPanel(parent))] {
        if (panel) panel->PopUpActive();
    });
}

// The home music: the stored choice of home clip, stepped by its button,
// whose text names the clip playing.
HomeBgmManager& BuildHomeMusic(bp::Object& parent, const LayoutData& data) {
    auto& manager = bp::Object::create("HomeBgmManager").add<HomeBgmManager>();
    for (const Json& name : At(data.audio, {"homeBgmName"}))
        if (name.is_string())
            manager.homeBgmName.push_back(bp::Resources::load<bp::AudioClip>(std::string(SystemConst::BGM_PATH) + name.get<std::string>()));

    bp::Button& button = AddButton("HomeMusic", parent, data.box({"homeMusic", "button"}), data.sprite({"ui", "buttons", "yellow"}), nullptr);
    AddButtonCaption(button, data.box({"homeMusic", "caption", "size"}), data.caption("homeMusic"));
    manager.homeBGMNameText = &AddText("Name", button.object(), data.box({"homeMusic", "name"}),
                                       data.number({"homeMusic", "fontSize"}, 34), data);
    button.onClick.add([ref = bp::Ref<HomeBgmManager>(&manager)] {
        if (ref) ref->TapHomeBGMChange();
    });
    manager.object().add<HomeBGM>().HomeBgmManager = &manager;
    return manager;
}

void BuildHome(bp::Scene&) {
    const auto data = LayoutData::Read("data/home");
    bp::Object::create("Main Camera").add<bp::Camera>();
    bp::Object& canvas = ScreenCanvas(data.vec({"canvas", "referenceResolution"}, {1080, 1920}));
    BuildHomeMusic(canvas, data);
    BuildMenu(canvas, data);
}

}  // namespace

void RegisterHomeScene(bp::SceneManager& scenes) { scenes.registerScene(SceneNames::Home, {{}, BuildHome}); }

}  // namespace layouts
