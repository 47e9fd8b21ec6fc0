/*
 * Keeps the pay of a cleared performance under one stored key. The key's presence alone means that
 * something is owed, so a pay of 0 still counts as waiting and still queues its record.
 */
#include "game/play/PendingPerformance.h"

#include <string>

#include "game/online/Database.h"
#include "game/state/CommonManager.h"
#include "game/state/MoneyScript.h"
#include "game/state/SaveEvent.h"
#include "game/state/StoreKeys.h"
#include "game/state/StoredChoice.h"
#include "platform/core/Log.h"
#include "platform/store/SettingsStore.h"

namespace PendingPerformance {

void Keep(std::int64_t pay) { bp::Engine::current().settings().setInt(Key, pay); }

void Settled() { bp::Engine::current().settings().remove(Key); }

std::optional<std::int64_t> Waiting() {
    const auto& store = bp::Engine::current().settings();
    if (!store.hasKey(Key)) return std::nullopt;
    return StoredChoice::Bounded(store, Key, 0, StoredChoice::MoneyMax, 0);
}

void SettleLeftOver(CommonManager& state) {
    const auto pay = Waiting();
    if (!pay) return;
    bp::Log::info("a cleared performance whose bonus stage did not end pays " + std::to_string(*pay) +
                  " and its record is owed");
    // The key goes in the same event that adds the pay and queues the record. Left behind, it
    // would make the next call pay the same performance again.
    SaveEvent::Run("the pay of a performance left before its bonus stage ended", [&] {
        bp::Engine::current().settings().setInt(Common::SystemConst::Bonusstage, 0);
        MoneyScript::AddTo(state, *pay);
        Database::QueueRecord(&state);
        Settled();
    });
}

}  // namespace PendingPerformance
