/*
 * Gives the cloth and the background the sprite of the outfit worn, or of outfit 0 without a
 * CommonManager; a number outside model changes nothing.
 */
#include "game/play/ChangeSprite.h"

#include "game/state/CommonManager.h"
#include "platform/core/Engine.h"

void ChangeSprite::onStart() {
    if (bp::Object* common = bp::Engine::current().find("CommonManager")) CM = common->get<CommonManager>();
    const int outfit = CM ? CM->ClothNum : 0;
    if (outfit < 0 || outfit >= static_cast<int>(model.size())) return;
    if (cloth) cloth->sprite = model[outfit];
    if (background) background->sprite = model[outfit];
}
