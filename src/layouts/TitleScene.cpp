/*
 * Registers the title scene as two parts: a list of files to decode ahead and a function that
 * builds the screen. Both read the "title" section and have to agree on its keys and on the
 * default caption, or the list no longer covers what the screen shows. The list is made once, at
 * registration, while BuildTitle reads the data again whenever it runs. The list carries file
 * extensions; the builder's paths do not.
 */
#include "layouts/TitleScene.h"

#include <string>
#include <vector>

#include "game/play/TutorialButton.h"
#include "game/scenes/Title.h"
#include "game/state/CommonManager.h"
#include "game/state/LanguageConst.h"
#include "layouts/SceneData.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/res/Resources.h"
#include "platform/ui/Button.h"
#include "game/scenes/SceneNames.h"

namespace layouts {
namespace {

using Language::LanguageConst;

std::string CaptionPath(const std::string& caption) {
    auto* common = bp::Engine::current().find("CommonManager");
    // Without a CommonManager object the caption is Japanese. An object of that name must carry
    // the component, since it is used without a test.
    const auto language = common ? common->get<CommonManager>()->Language : LanguageConst::JAPAN;
    std::string folder(LanguageConst::GetLanguagePath(language));
    // A language with no folder of its own also falls back to Japanese. The folder and the caption
    // are joined as they are, with no separator added.
    if (folder.empty()) folder = LanguageConst::JAPAN_PATH;
    return folder + caption;
}

void BuildStart(bp::Object& canvas, const nlohmann::json& start) {
    bp::Image& plate = CentredImage("start", canvas, SpriteAt(start.value("sprite", nlohmann::json())),
                                    VecAt(start.value("position", nlohmann::json())),
                                    VecAt(start.value("size", nlohmann::json()), {630, 210}));
    // CentredImage keeps the picture's proportions; the plate is meant to fill its whole size
    // instead.
    plate.preserveAspect = false;
    bp::Object& control = plate.object();
    auto& tutorial = control.add<TutorialButton>();
    auto& button = control.add<bp::Button>();
    button.onClick.add([ref = bp::Ref<TutorialButton>(&tutorial)] {
        if (ref) ref->FirstTutorial();
    });
    // The empty position centres the caption on the plate, which is its parent.
    bp::Image& caption = CentredImage("Caption", control, SpriteAt(CaptionPath(start.value("caption", "tapToStart"))), {},
                                      VecAt(start.value("captionSize", nlohmann::json()), {574, 112}));
    // The caption lies over the plate, so it must not catch the touch that is meant for the
    // plate's button.
    caption.raycastTarget = false;
}

void BuildTitle(bp::Scene&) {
    const auto data = SceneData("title");
    bp::Object::create("Main Camera").add<bp::Camera>();
    bp::Object& canvas = ScreenCanvas(VecAt(data.value("referenceResolution", nlohmann::json()), {1080, 1920}));
    StretchedImage("Background", canvas, SpriteAt(data.value("background", nlohmann::json())));
    BuildStart(canvas, data.value("start", nlohmann::json::object()));

    auto& title = bp::Object::create("Title").add<Title>();
    const auto bgm = data.value("bgm", nlohmann::json());
    if (bgm.is_string()) title.bgm = bp::Resources::load<bp::AudioClip>(bgm.get<std::string>());
}

// The files the title shows and plays, decoded while the loading picture is up.
std::vector<std::string> TitleAssets() {
    const auto data = SceneData("title");
    std::vector<std::string> assets;
    // Entries that are missing or not strings add nothing to the list.
    auto picture = [&](const nlohmann::json& path) {
        if (path.is_string()) assets.push_back(path.get<std::string>() + ".png");
    };
    picture(data.value("background", nlohmann::json()));
    const auto start = data.value("start", nlohmann::json::object());
    picture(start.value("sprite", nlohmann::json()));
    const std::string caption = start.value("caption", "tapToStart");
    // The language is chosen only when the screen is built, after this list is made, so the
    // caption is listed for all four folders.
    for (auto folder : {LanguageConst::JAPAN_PATH, LanguageConst::ENGLISH_PATH, LanguageConst::SIMPLE_CHINESE_PATH,
                        LanguageConst::TRADITIONAL_CHINESE_PATH})
        assets.push_back(std::string(folder) + caption + ".png");
    const auto bgm = data.value("bgm", nlohmann::json());
    if (bgm.is_string()) assets.push_back(bgm.get<std::string>() + ".ogg");
    return assets;
}

}  // namespace

// TitleAssets runs right here, so the resource root has to be set before the scenes are
// registered.
void RegisterTitleScene(bp::SceneManager& scenes) { scenes.registerScene(SceneNames::Title, {TitleAssets(), BuildTitle}); }

}  // namespace layouts
