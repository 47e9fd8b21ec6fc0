/*
 * Listens for the loss of focus from creation to destruction and checkpoints the settings store
 * each time it comes.
 */
#include "game/state/SaveOnAway.h"

#include <stdexcept>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/store/SettingsStore.h"

void SaveOnAway::onCreate() {
    bp::Ref<SaveOnAway> self(this);
    listener_ = bp::Input::addListener([self](const bp::InputEvent& event) {
        // The reference is tested before use, so an event that arrives after this behaviour is
        // gone does nothing.
        if (!self || !self->isRunning() || event.kind != bp::InputEvent::Kind::FocusLost) return;
        // Every write is durable already; a checkpoint that fails loses nothing.
        try {
            bp::Engine::current().settings().checkpoint();
        } catch (const std::runtime_error& error) {
            bp::Log::error(std::string("the save was not checkpointed: ") + error.what());
        }
    });
}

// Uses the id kept from onCreate; without this the listener would stay registered after the
// behaviour.
void SaveOnAway::onDestroy() { bp::Input::removeListener(listener_); }
