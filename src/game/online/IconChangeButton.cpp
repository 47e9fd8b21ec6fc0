/*
 * Turns a tap on an icon into a stored choice. SetInitialize must run before a tap, since
 * OnTapIcon needs its index and dialog.
 */
#include "game/online/IconChangeButton.h"

#include "game/online/DialogRanking.h"
#include "game/state/SaveEvent.h"
#include "game/state/StoreKeys.h"
#include "platform/core/Engine.h"
#include "platform/store/SettingsStore.h"

void IconChangeButton::SetInitialize(int index, DialogRanking& dialog) {
    iconIndex = index;
    dialogRanking = &dialog;
    iconImage->sprite = rankingIconList->At(index);
}

void IconChangeButton::OnTapIcon() {
    SaveEvent::Run("the ranking icon",
                   [this] { bp::Engine::current().settings().setInt(Common::SystemConst::ICON_ID_KEY, iconIndex); });
    // Follows the save because the dialog shows the stored icon.
    dialogRanking->UpdateUserIcon();
}
