/*
 * Counts physics ticks and, when enough have passed, asks FadeManager for the title scene once.
 */
#include "game/scenes/LogoScript.h"

#include "game/scenes/FadeManager.h"
#include "game/scenes/SceneNames.h"
#include "platform/core/Time.h"

namespace {
constexpr int kPhysicsTicksPerSecond = 50;
}

void LogoScript::onStart() {
    auto* fade = FadeManager::Instance();
    fadeManager = fade ? &fade->object() : nullptr;
    if (fade) fade->FADE_TIME = 0.5f;
    bp::Time::setTargetFrameRate(60);
}

void LogoScript::onFixedUpdate() { ++count; }

void LogoScript::onUpdate() {
    // With second = 2 the fade starts once count reaches 100; flag then becomes 2 and blocks a
    // repeat.
    if (flag != 0 || count < second * kPhysicsTicksPerSecond) return;
    if (auto* fade = FadeManager::Instance()) fade->FadeStart(SceneNames::Title);
    flag = 2;
}
