// The bonus coin stage: money flies up in waves over the stage's
// background, the girl moves while the finger sweeps, and the result panel
// shows the money paid.
#include "layouts/BonusgameScene.h"

#include <memory>

#include "game/bonus/AwayHold.h"
#include "game/bonus/BonusManager.h"
#include "game/bonus/DragEffects.h"
#include "game/online/Database.h"
#include "game/scenes/SceneNames.h"
#include "game/state/MoneyScript.h"
#include "game/state/ResourcePaths.h"
#include "layouts/BonusgameParts.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/res/Resources.h"

namespace layouts {
namespace {

BonusManager::Clip Music(const bonusgame::Data& data, const char* key) {
    return bp::Resources::load<bp::AudioClip>(std::string(Common::SystemConst::BGM_PATH) + data.audio.text({key}));
}

// Built in two steps, a frame apart when the change is staged: the stage's
// world, then its screen.
void BuildBonusgame(bp::Scene&) {
    auto data = std::make_shared<const bonusgame::Data>(LayoutData::Read("data/bonusgame"));
    bonusgame::ApplyPhysics(*data);

    bp::Object& wallet = bp::Object::create("MoneyScript");
    auto& money = wallet.add<MoneyScript>();
    bp::Object& trailHolder = bp::Object::create("DragEffects");
    auto& trail = trailHolder.add<DragEffects>();

    bp::Object& controller = bp::Object::create("BonusManager");
    auto& stage = controller.add<BonusManager>();
    controller.add<Database>();
    controller.add<AwayHold>();
    stage.ms = &money;
    stage.DE = &trail;
    stage.clothRate = data->rateList("clothRate");
    stage.backgroundRate = data->rateList("backgroundRate");
    stage.BonusBGMClip = Music(*data, "BonusBGMClip");
    stage.BonusBGMFinishClip = Music(*data, "BonusBGMFinishClip");

    bonusgame::BuildWorld(*data, stage, trail);
    bp::Engine::current().scenes().buildNext(
        [data, stage = bp::Ref<BonusManager>(&stage)] { bonusgame::BuildScreen(*data, *stage); });
}

}  // namespace

void RegisterBonusgameScene(bp::SceneManager& scenes) {
    // Assets is called here, so its data files are read at registration, while BuildBonusgame
    // reads the layout each time it runs.
    scenes.registerScene(SceneNames::Bonusgame, {bonusgame::Assets(), BuildBonusgame});
}

}  // namespace layouts
