#pragma once
// An engine with a settings store in a fresh temporary folder.
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Engine.h"
#include "platform/store/SettingsStore.h"
#include "support/TempFolder.h"

namespace gametest {

class GameTest : public ::testing::Test {
protected:
    GameTest() { engine->setSettings(store.get()); }

    void step(int frames = 1, float delta = 1.0f / 60.0f) {
        for (int i = 0; i < frames; ++i) engine->frame(delta);
    }
    // Opens the store afresh, as a new launch of the game would.
    void relaunch() {
        engine.reset();
        store = std::make_unique<bp::SettingsStore>(folder.path() / "settings.db");
        engine = std::make_unique<bp::Engine>();
        engine->setSettings(store.get());
    }

    TempFolder folder;
    std::unique_ptr<bp::SettingsStore> store = std::make_unique<bp::SettingsStore>(folder.path() / "settings.db");
    std::unique_ptr<bp::Engine> engine = std::make_unique<bp::Engine>();
};

}  // namespace gametest
