#include "game/bonus/MoveCoin.h"

#include "game/bonus/BonusManager.h"
#include "game/state/RequiredReference.h"
#include "game/state/Tuning.h"
#include "platform/core/Object.h"
#include "platform/device/Random.h"

namespace SystemConst = Common::SystemConst;

void MoveCoin::SetBonusManager(BonusManager& stage) { bonusManager = &stage; }

void MoveCoin::onStart() {
    boxCollider = object().get<bp::BoxCollider2D>();
    rb2D = object().get<bp::Rigidbody2D>();
    // Without its body the coin cannot move: it stops, and the fixture that met it fails.
    if (!RequiredReference::Check(static_cast<bool>(rb2D), "MoveCoin", "rb2D")) {
        setEnabled(false);
        return;
    }
    const float x = bp::Random::range(-0.8f, 0.8f);
    const float y = bp::Random::range(7.0f, 8.5f);
    force = {x, y};
    rb2D->addImpulse(force);
}

void MoveCoin::onFixedUpdate() {
    const bp::Vec2 at = object().worldPosition();
    pos = {at.x, at.y, object().transform.depth};
    if (pos.y <= -BandLimit || pos.y >= BandLimit) {
        // Checked here too, so a stage whose last pieces fall away uncaught still ends.
        if (bonusManager) {
            bonusManager->SetNullDestroy(object());
            bonusManager->CheckMoneyCount();
        }
        return;
    }
    const float vy = rb2D->velocity().y;
    if (vy < -LayerSpeed) object().layer = SystemConst::ITEM_LAYER;
    else if (vy > LayerSpeed) object().layer = SystemConst::CASH_LAYER;
}
