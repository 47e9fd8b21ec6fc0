// The play screen: notes flying to the beat point over the girl, the two
// play buttons, the score gauge, signs and combo pop-up, the result panel,
// the pause pop-up and the tutorial panel.
#include "layouts/PlaygameScene.h"

#include <memory>

#include "game/online/Database.h"
#include "game/play/PauseManager.h"
#include "game/play/PlayEffects.h"
#include "game/play/PlayKeys.h"
#include "game/play/PlayManager.h"
#include "game/scenes/SceneNames.h"
#include "game/state/MoneyScript.h"
#include "layouts/PlaygameParts.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"

namespace layouts {
namespace {

// Built in three steps, a frame apart when the change is staged: the world,
// the HUD and result panel, then the pause, tutorial and notice panels.
void BuildPlaygame(bp::Scene&) {
    using namespace playgame;
    auto data = std::make_shared<const Data>(LayoutData::Read("data/playgame"));

    bp::Object& controller = bp::Object::create("PlayManager");
    auto& play = controller.add<PlayManager>();
    controller.add<Database>();
    play.effects = &controller.add<PlayEffects>();
    play.score.outfitRates = data->rateList("clothRate");
    play.score.houseRates = data->rateList("backgroundRate");
    play.wallet = &bp::Object::create("MoneyScript").add<MoneyScript>();

    bp::Object& pauseRoot = bp::Object::create("PauseRoot");
    play.pauser = &pauseRoot.add<PauseManager>();
    BuildWorld(*data, play, *play.pauser);

    auto& scenes = bp::Engine::current().scenes();
    scenes.buildNext([&scenes, data, play = bp::Ref<PlayManager>(&play)] {
        bp::Ref<bp::Object> canvas = &BuildHud(*data, *play);
        BuildResult(*data, *play, *canvas);
        scenes.buildNext([data, play, canvas] {
            BuildPausePopup(*data, *play, *canvas);
            bp::Object::create("PlayKeys").add<PlayKeys>().play = play.get();
            BuildTutorial(*data, *play, *canvas);
            BuildContentNotice(*data, *play, *canvas);
        });
    });
}

}  // namespace

void RegisterPlaygameScene(bp::SceneManager& scenes) {
    scenes.registerScene(SceneNames::Playgame,
                         {playgame::Assets(), BuildPlaygame, playgame::SongAssets, playgame::Content});
}

}  // namespace layouts
