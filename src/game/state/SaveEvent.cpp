/*
 * Runs a caller's writes inside one store transaction and turns a failed write into a false
 * result, a log line and a banner. Only WriteFailed is handled; other exceptions reach the caller.
 */
#include "game/state/SaveEvent.h"

#include <string>

#include "game/state/CommonManager.h"
#include "game/state/SaveTrouble.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/store/SettingsStore.h"

namespace SaveEvent {

bool Run(std::string_view what, const std::function<void()>& writes) {
    auto& store = bp::Engine::current().settings();
    // Part of a larger event: that one keeps or drops these writes with its own.
    if (store.inTransaction()) {
        // True means only that the writes ran; a WriteFailed thrown here is left for the outer
        // event to catch.
        writes();
        return true;
    }
    try {
        bp::SettingsStore::Transaction event(store);
        writes();
        event.commit();
        return true;
    } catch (const bp::SettingsStore::WriteFailed& failed) {
        bp::Log::error("progress cannot be saved: " + std::string(what) + " was not kept: " + failed.what());
        // Unwinding has already ended the uncommitted transaction, so the read-back replaces
        // whatever the writes changed in memory.
        if (bp::Object* holder = bp::Engine::current().find("CommonManager"))
            if (auto* state = holder->get<CommonManager>()) state->ReadBackStoredState();
        SaveTrouble::Tell(SaveTrouble::Kind::CannotSave);
        return false;
    }
}

}  // namespace SaveEvent
