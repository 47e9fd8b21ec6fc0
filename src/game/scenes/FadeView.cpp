/*
 * Each fade is a task that adds the frame time to fadeDeltaTime and derives the panel's alpha from
 * its share of fadeTime. Starting either fade sets that clock back to 0.
 */
#include "game/scenes/FadeView.h"

#include <algorithm>

#include "platform/core/Object.h"
#include "platform/core/Time.h"

void FadeView::FadeIn() { startTask(FadeInTask()); }

void FadeView::FadeOut() { startTask(FadeOutTask()); }

bp::Task FadeView::FadeInTask() {
    bp::Color color = bp::Color::black();
    fadeDeltaTime = 0;
    SetPanelColor(color);
    while (true) {
        if (PanelObj) PanelObj->setActive(true);
        co_await bp::nextFrame();
        fadeDeltaTime += bp::Time::unscaledDeltaTime();
        // With fadeTime 1 and 0.25 s gone, alpha is 0.75. The last frame overshoots fadeTime, and
        // the limit keeps it at 0.
        color.a = std::max(0.0f, 1.0f - fadeDeltaTime / fadeTime);
        SetPanelColor(color);
        if (fadeDeltaTime > fadeTime) co_return;
    }
}

bp::Task FadeView::FadeOutTask() {
    bp::Color color = bp::Color::black().withAlpha(0);
    fadeDeltaTime = 0;
    SetPanelColor(color);
    while (true) {
        // Nothing here activates PanelObj, so it must already be active for the darkening to show.
        co_await bp::nextFrame();
        fadeDeltaTime += bp::Time::unscaledDeltaTime();
        color.a = std::min(1.0f, fadeDeltaTime / fadeTime);
        SetPanelColor(color);
        if (fadeDeltaTime > fadeTime) {
            if (PanelObj) PanelObj->setActive(false);
            co_return;
        }
    }
}

void FadeView::SetPanelColor(bp::Color color) {
    if (FadePanel) FadePanel->color = color;
}
