/*
 * Reads and writes one float in the settings store, behind an in-memory override that wins while
 * it is set.
 */
#include "game/settings/InputOffset.h"

#include "game/state/SaveEvent.h"
#include "platform/core/Engine.h"
#include "platform/store/SettingsStore.h"

float InputOffset::Current() {
    if (override_) return *override_;
    return bp::Engine::current().settings().getFloat(InputOffsetKey, 0.0f);
}

void InputOffset::Store(float ms) {
    SaveEvent::Run("the tap timing offset", [ms] { bp::Engine::current().settings().setFloat(InputOffsetKey, ms); });
}

// An empty optional makes Current read the store again.
void InputOffset::OverrideForRun(std::optional<float> ms) { override_ = ms; }
