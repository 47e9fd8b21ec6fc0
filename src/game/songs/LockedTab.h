#pragma once
// Shows a lock over a difficulty tab while the tab cannot be pressed; a tap
// on the locked tab shows for a while why it is locked.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace bp {
class Button;
class Object;
}  // namespace bp

class LockedTab : public bp::Behaviour {
public:
    bp::Ref<bp::Button> btn;
    // Shown while locked; it catches the taps the tab no longer takes.
    bp::Ref<bp::Object> lockMark;
    // The notice saying what unlocks the tab, shared by the tabs.
    bp::Ref<bp::Object> hint;
    float hintSeconds = 0;

    void onStart() override;
    void onUpdate() override;
    void ShowHint();

private:
    float hintLeft_ = 0;
};
