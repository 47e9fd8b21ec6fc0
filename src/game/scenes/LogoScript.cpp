/*
 * Counts physics ticks and asks once for the fade to the title when enough have passed; flag
 * leaves 0 then, which ends the checks.
 */
#include "game/scenes/LogoScript.h"

#include "game/scenes/FadeManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "game/scenes/SceneNames.h"

namespace {
constexpr int kPhysicsTicksPerSecond = 50;
}

void LogoScript::onStart() {
    fadeManager = bp::Engine::current().find("FadeManager");
    if (fadeManager)
        if (auto* fade = fadeManager->get<FadeManager>()) fade->FADE_TIME = 0.5f;
    bp::Time::setTargetFrameRate(60);
}

void LogoScript::onFixedUpdate() { ++count; }

void LogoScript::onUpdate() {
    // With second at 2, the wait lasts until count reaches 100.
    if (flag != 0 || count < second * kPhysicsTicksPerSecond) return;
    if (fadeManager)
        if (auto* fade = fadeManager->get<FadeManager>()) fade->FadeStart(SceneNames::Title);
    flag = 2;
}
