#pragma once
// One screen's dim screen behind its popups: fades it in (and pauses every
// pause point) when a popup opens, and out when it closes. Fades count
// real time, so they run while game time is stopped.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"

class Popup : public bp::Behaviour {
public:
    bp::Ref<bp::Object> Panel;
    bp::Ref<bp::Object> popuppanel;
    bp::Ref<bp::Image> panel;
    float alpha = 0;
    float fadeTime = 20;
    float fadeDeltaTime = 0;

    void onStart() override;

    void PopupOn();
    void PopupOff(bp::Object& popupPanel);

private:
    bp::Task OpeningFade();
    bp::Task ClosingFade();
};
