#include "game/online/RankingItem.h"

#include "game/state/SaveEvent.h"
#include "game/state/StoreKeys.h"
#include "platform/core/Engine.h"
#include "platform/store/SettingsStore.h"
#include "rules/PlayerName.h"

void RankingItem::ChangeUserName() {
    const std::string name = rules::FitPlayerName(myName->text());
    // The field shows what is kept, and comes back here with it.
    if (name != myName->text()) return myName->setText(name);
    SaveEvent::Run("the player's name",
                   [&] { bp::Engine::current().settings().setString(Common::SystemConst::USER_NAME, name); });
}
