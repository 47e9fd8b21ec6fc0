// The first scene: the objects that live for the whole run (game state,
// sound, fades), then the logo, which leads to the title.
#include "layouts/LaunchScene.h"

#include "game/audio/SoundManagerObject.h"
#include "game/scenes/FadeManager.h"
#include "game/scenes/LogoScript.h"
#include "game/scenes/SceneNames.h"
#include "game/state/CommonManager.h"
#include "game/state/OffScreen.h"
#include "game/state/SaveOnAway.h"
#include "layouts/SceneData.h"
#include "layouts/Scenes.h"
#include "platform/core/Engine.h"
#include "platform/device/Random.h"
#include "platform/render/Camera.h"

namespace layouts {
namespace {

// Puts the manager on an object of its own and fills it from the "fade" part of the launch data.
// The illustrations of all four languages are set, whatever language is current, so the manager
// has each of them at hand.
void BuildFadeManager(const bp::Document& data) {
    bp::Object& object = bp::Object::create("FadeManager");
    auto& manager = object.add<FadeManager>();
    manager.referenceResolution = data.vec({"launch", "fade", "referenceResolution"});
    manager.fadeBackSprite = Picture(data, {"launch", "fade", "back"});
    manager.fadeSprite_jp = Picture(data, {"launch", "fade", "illustrations", "Japan"});
    manager.fadeSprite_en = Picture(data, {"launch", "fade", "illustrations", "English"});
    manager.fadeSprite_ch_simple = Picture(data, {"launch", "fade", "illustrations", "SimpleChinese"});
    manager.fadeSprite_ch_traditional = Picture(data, {"launch", "fade", "illustrations", "TraditionalChinese"});
    manager.loading = &CentredImage("Loading", object, Picture(data, {"launch", "fade", "loading", "sprite"}),
                                    data.vec({"launch", "fade", "loading", "position"}),
                                    data.vec({"launch", "fade", "loading", "size"}));
    manager.tipCaptions = data.texts({"launch", "fade", "tips", "captions"});
    // Checked before the draw below, which needs at least one entry to choose from.
    if (manager.tipCaptions.empty()) data.fail({"launch", "fade", "tips", "captions"}, "is empty");
    // A new run starts anywhere in the list.
    manager.nextTip = static_cast<std::size_t>(bp::Random::range(0, static_cast<int>(manager.tipCaptions.size())));
    // Starts without a picture, unlike the loading image, because which tip is shown depends on
    // nextTip.
    manager.tip = &CentredImage("Tip", object, nullptr, data.vec({"launch", "fade", "tips", "position"}),
                                data.vec({"launch", "fade", "tips", "size"}));
}

// Creates the camera and the long-lived objects first and the logo's canvas last, so the state,
// sound and fades exist before the logo script is added.
void BuildLaunch(bp::Scene&) {
    const auto data = bp::Document::Load("data/scenes");
    auto& camera = bp::Object::create("Main Camera").add<bp::Camera>();
    // Three numbers used as they stand, not bytes; the alpha is not authored and is fixed at 1.
    const nlohmann::json& background = data.array({"launch", "background"});
    if (background.size() != 3) data.fail({"launch", "background"}, "is not three numbers [r, g, b]");
    camera.backgroundColor = {background[0].get<float>(), background[1].get<float>(), background[2].get<float>(), 1};

    // The game state and the component that saves it share one object, so they live and end
    // together.
    bp::Object& common = bp::Object::create("CommonManager");
    common.add<CommonManager>();
    common.add<SaveOnAway>();
    bp::Object::create("OffScreen").add<OffScreen>();
    CreateSoundManagerObject();
    BuildFadeManager(data);

    bp::Object& canvas = ScreenCanvas(data.vec({"launch", "referenceResolution"}));
    CentredImage("Logo", SafeLayout(canvas), Picture(data, {"launch", "logo", "sprite"}),
                 data.vec({"launch", "logo", "position"}), data.vec({"launch", "logo", "size"}));
    // The logo script sits on the canvas itself and gets its waiting time in whole seconds.
    canvas.add<LogoScript>().second = data.integer({"launch", "logoSeconds"});
}

}  // namespace

// Registers only the function; nothing is built until the scene manager runs it.
void RegisterLaunchScene(bp::SceneManager& scenes) { scenes.registerScene(SceneNames::Launch, {{}, BuildLaunch}); }

}  // namespace layouts
