#pragma once
// Darkens or brightens one screen through a black panel laid over it,
// without changing scene. Both fades count real time and share one clock.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"

class FadeView : public bp::Behaviour {
public:
    bp::Ref<bp::Object> PanelObj;
    bp::Ref<bp::Image> FadePanel;
    float fadeTime = 1.0f;
    float fadeDeltaTime = 0;

    void FadeIn();
    void FadeOut();
    // From black to clear; the panel stays active and clear.
    bp::Task FadeInTask();
    // From clear to black, then the panel is hidden.
    bp::Task FadeOutTask();

private:
    void SetPanelColor(bp::Color color);
};
