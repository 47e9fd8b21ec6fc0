/*
 * Puts the worn outfit's sprite on whichever targets are set; an outfit number outside the list
 * changes nothing.
 */
#include "game/play/ChangeSprite.h"

#include "game/state/CommonManager.h"

void ChangeSprite::onStart() {
    CM = CommonManager::Instance();
    const int outfit = CM ? CM->ClothNum : 0;
    if (outfit < 0 || outfit >= static_cast<int>(model.size())) return;
    if (cloth) cloth->sprite = model[outfit];
    if (background) background->sprite = model[outfit];
}
