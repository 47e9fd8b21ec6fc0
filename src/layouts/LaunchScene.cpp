// The first scene: the objects that live for the whole run (game state,
// sound, fades), then the logo, which leads to the title.
#include "layouts/LaunchScene.h"

#include "game/audio/SoundManagerObject.h"
#include "game/scenes/FadeManager.h"
#include "game/scenes/LogoScript.h"
#include "game/state/CommonManager.h"
#include "game/state/OffScreen.h"
#include "game/state/SaveOnAway.h"
#include "layouts/SceneData.h"
#include "layouts/Scenes.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "game/scenes/SceneNames.h"

namespace layouts {
namespace {

// Fills a FadeManager from the "fade" section of the launch data: the backdrop, one illustration
// for each of four languages, and the loading picture, which is made as a child of the manager's
// own object.
void BuildFadeManager(const nlohmann::json& fade) {
    bp::Object& object = bp::Object::create("FadeManager");
    auto& manager = object.add<FadeManager>();
    // The manager's present resolution is passed as the fallback for data without the entry.
    manager.referenceResolution = VecAt(fade.value("referenceResolution", nlohmann::json()), manager.referenceResolution);
    manager.fadeBackSprite = SpriteAt(fade.value("back", nlohmann::json()));
    // The default here is an empty object rather than null because value() throws when called on a
    // JSON null; with it, absent illustrations just hand null to SpriteAt. The same holds for
    // "loading" below.
    const auto illustrations = fade.value("illustrations", nlohmann::json::object());
    manager.fadeSprite_jp = SpriteAt(illustrations.value("Japan", nlohmann::json()));
    manager.fadeSprite_en = SpriteAt(illustrations.value("English", nlohmann::json()));
    manager.fadeSprite_ch_simple = SpriteAt(illustrations.value("SimpleChinese", nlohmann::json()));
    manager.fadeSprite_ch_traditional = SpriteAt(illustrations.value("TraditionalChinese", nlohmann::json()));
    const auto loading = fade.value("loading", nlohmann::json::object());
    manager.loading = &CentredImage("Loading", object, SpriteAt(loading.value("sprite", nlohmann::json())),
                                    VecAt(loading.value("position", nlohmann::json())),
                                    VecAt(loading.value("size", nlohmann::json()), {600, 150}));
}

// Creates the camera, then the long-lived objects, then the canvas with the logo. The canvas also
// carries the LogoScript, whose time is 2 when the data gives none.
void BuildLaunch(bp::Scene&) {
    const auto data = SceneData("launch");
    auto& camera = bp::Object::create("Main Camera").add<bp::Camera>();
    const auto background = data.value("background", nlohmann::json::array({1, 1, 1}));
    // Just an array of exactly three numbers is taken, with alpha set to 1; another shape leaves
    // the camera's own colour. Data without the entry gives white through the default above.
    if (background.is_array() && background.size() == 3)
        camera.backgroundColor = {background[0].get<float>(), background[1].get<float>(), background[2].get<float>(), 1};

    // Other code finds this object by its name: LayoutData::Read takes the language from it and
    // SongAssets the chosen song. Under another name, the first would stay with Japanese and the
    // second would return an empty list.
    bp::Object& common = bp::Object::create("CommonManager");
    common.add<CommonManager>();
    common.add<SaveOnAway>();
    bp::Object::create("OffScreen").add<OffScreen>();
    CreateSoundManagerObject();
    BuildFadeManager(data.value("fade", nlohmann::json::object()));

    bp::Object& canvas = ScreenCanvas(VecAt(data.value("referenceResolution", nlohmann::json()), {1080, 1920}));
    const auto logo = data.value("logo", nlohmann::json::object());
    CentredImage("Logo", canvas, SpriteAt(logo.value("sprite", nlohmann::json())),
                 VecAt(logo.value("position", nlohmann::json())), VecAt(logo.value("size", nlohmann::json()), {800, 400}));
    canvas.add<LogoScript>().second = data.value("logoSeconds", 2);
}

}  // namespace

// Hands the builder over under SceneNames::Launch and leaves the first member of the entry empty.
void RegisterLaunchScene(bp::SceneManager& scenes) { scenes.registerScene(SceneNames::Launch, {{}, BuildLaunch}); }

}  // namespace layouts
