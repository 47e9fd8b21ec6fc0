#include "game/online/RankingItem.h"

#include "game/state/StoreKeys.h"
#include "platform/core/Engine.h"
#include "platform/store/SettingsStore.h"

void RankingItem::ChangeUserName() {
    bp::Engine::current().settings().setString(Common::SystemConst::USER_NAME, myName->text());
}
