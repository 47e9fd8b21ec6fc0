/*
 * Registers the title scene: the files to load ahead, the builder, and a function giving the
 * caption folder. The builder makes a camera, a canvas with the background over the full screen,
 * the start button inside the safe layout, and a Title object holding the music. The asset list
 * and the builder both read data/scenes, and each file is listed with the extension that the load
 * calls leave out, so a picture or sound added to the scene needs an entry in both.
 */
#include "layouts/TitleScene.h"

#include <string>
#include <vector>

#include "game/play/TutorialButton.h"
#include "game/scenes/SceneNames.h"
#include "game/scenes/Title.h"
#include "game/settings/LanguageManager.h"
#include "game/state/CommonManager.h"
#include "game/state/LanguageConst.h"
#include "layouts/SceneData.h"
#include "platform/audio/AudioClip.h"
#include "platform/render/Camera.h"
#include "platform/res/Resources.h"
#include "platform/ui/Button.h"

namespace layouts {
namespace {

using Language::LanguageConst;

// Falls back twice to Japanese: when there is no CommonManager yet, and when the language has no
// path. The parts are joined as they are, so a folder path must bring its own separator.
std::string CaptionPath(const std::string& caption) {
    const auto* common = CommonManager::Instance();
    const auto language = common ? common->Language : LanguageConst::JAPAN;
    std::string folder(LanguageConst::GetLanguagePath(language));
    if (folder.empty()) folder = LanguageConst::JAPAN_PATH;
    return folder + caption;
}

void BuildStart(bp::Object& canvas, const bp::Document& data) {
    bp::Image& plate = CentredImage("start", canvas, Picture(data, {"title", "start", "sprite"}),
                                    data.vec({"title", "start", "position"}), data.vec({"title", "start", "size"}));
    // CentredImage keeps the picture's proportions; the plate fills its authored size instead.
    plate.preserveAspect = false;
    bp::Object& control = plate.object();
    auto& tutorial = control.add<TutorialButton>();
    auto& button = control.add<bp::Button>();
    button.onClick.add([ref = bp::Ref<TutorialButton>(&tutorial)] {
        if (ref) ref->FirstTutorial();
    });
    // The empty position centres the caption on the plate.
    bp::Image& caption = CentredImage(
        "Caption", control, bp::Resources::load<bp::Sprite>(CaptionPath(data.text({"title", "start", "caption"}))), {},
        data.vec({"title", "start", "captionSize"}));
    // Lets taps on the caption through to the plate, which carries the button.
    caption.raycastTarget = false;
}

void BuildTitle(bp::Scene&) {
    const auto data = bp::Document::Load("data/scenes");
    bp::Object::create("Main Camera").add<bp::Camera>();
    bp::Object& canvas = ScreenCanvas(data.vec({"title", "referenceResolution"}));
    StretchedImage("Background", canvas, Picture(data, {"title", "background"}));
    BuildStart(SafeLayout(canvas), data);

    auto& title = bp::Object::create("Title").add<Title>();
    title.bgm = bp::Resources::load<bp::AudioClip>(data.text({"title", "bgm"}));
}

// The files the title shows and plays, decoded while the loading picture is up.
std::vector<std::string> TitleAssets() {
    const auto data = bp::Document::Load("data/scenes");
    std::vector<std::string> assets{data.text({"title", "background"}) + ".png",
                                    data.text({"title", "start", "sprite"}) + ".png"};
    const std::string caption = data.text({"title", "start", "caption"});
    // The list is made once, at registration, before the language in use at display time is known,
    // so it names the caption of all four languages.
    for (auto folder : {LanguageConst::JAPAN_PATH, LanguageConst::ENGLISH_PATH, LanguageConst::SIMPLE_CHINESE_PATH,
                        LanguageConst::TRADITIONAL_CHINESE_PATH})
        assets.push_back(std::string(folder) + caption + ".png");
    assets.push_back(data.text({"title", "bgm"}) + ".ogg");
    return assets;
}

}  // namespace

void RegisterTitleScene(bp::SceneManager& scenes) {
    // TitleAssets runs right here, so data/scenes must be readable at registration. BuildTitle and
    // the last function are only passed on, so the caption folder is looked up when it is asked
    // for and follows the language of that moment.
    scenes.registerScene(SceneNames::Title, {TitleAssets(), BuildTitle, {}, [] {
                                                 return std::vector<std::string>{LanguageManager::CaptionFolder()};
                                             }});
}

}  // namespace layouts
