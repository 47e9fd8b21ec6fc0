/*
 * Fades one dim image behind a popup in and out with two coroutines that share alpha and
 * fadeDeltaTime. They add the unscaled frame time to alpha or take it away, so a full fade between
 * 0 and 0.7 takes about 0.7 seconds. Opening calls Pauser::Pause, while PopupOff calls
 * Pauser::Resume itself without waiting for its fade. The closing fade ends by hiding the dim
 * screen and the popup panel together.
 */
#include "game/widgets/Popup.h"

#include "game/widgets/Pauser.h"
#include "platform/anim/Animator.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"

namespace {

constexpr float kDimAlpha = 0.7f;

bool Closing(const std::string& clip) { return clip == "popupdown" || clip == "popup"; }

std::string ClipOf(const bp::Ref<bp::Animator>& animator) {
    return animator ? animator->currentClipName() : std::string();
}

}  // namespace

void Popup::onStart() {
    if (Panel) Panel->setActive(false);
}

void Popup::PopupOn() {
    fadeDeltaTime = 0;
    startTask(OpeningFade());
}

void Popup::PopupOff(bp::Object& popupPanel) {
    fadeDeltaTime = 0;
    popuppanel = &popupPanel;
    startTask(ClosingFade());
    Pauser::Resume();
}

bp::Task Popup::OpeningFade() {
    Pauser::Pause();
    if (Panel) Panel->setActive(true);
    const bp::Color color = panel ? panel->color : bp::Color::black();
    if (panel) panel->raycastTarget = true;
    co_await bp::nextFrame();
    while (true) {
        const float delta = bp::Time::unscaledDeltaTime();
        fadeDeltaTime += delta;
        alpha += delta;
        if (alpha >= kDimAlpha) {
            alpha = kDimAlpha;
            co_return;
        }
        if (panel) panel->color = color.withAlpha(alpha);
        if (fadeDeltaTime > fadeTime) {
            alpha = kDimAlpha;
            co_return;
        }
        co_await bp::nextFrame();
    }
}

bp::Task Popup::ClosingFade() {
    const bp::Color color = panel ? panel->color : bp::Color::black();
    const bp::Ref<bp::Animator> animator = popuppanel ? popuppanel->get<bp::Animator>() : nullptr;
    co_await bp::nextFrame();
    while (true) {
        // The clip is read again on each pass, because the fade goes on only while a closing clip
        // plays. Without an animator the name is empty, so the first pass ends the loop and both
        // objects are hidden.
        const std::string clip = ClipOf(animator);
        const float delta = bp::Time::unscaledDeltaTime();
        fadeDeltaTime += delta;
        if (!Closing(clip)) break;
        alpha -= delta;
        if (alpha < 0) {
            alpha = 0;
            if (panel) panel->raycastTarget = false;
            break;
        }
        if (panel) panel->color = color.withAlpha(alpha);
        if (fadeDeltaTime > fadeTime) break;
        co_await bp::nextFrame();
    }
    if (Panel) Panel->setActive(false);
    alpha = 0;
    if (popuppanel) popuppanel->setActive(false);
}
