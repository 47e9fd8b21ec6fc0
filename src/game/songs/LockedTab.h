#pragma once
// Shows a lock over a difficulty tab while the tab cannot be pressed.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace bp {
class Button;
class Object;
}  // namespace bp

class LockedTab : public bp::Behaviour {
public:
    bp::Ref<bp::Button> btn;
    bp::Ref<bp::Object> lockMark;

    void onStart() override;
    void onUpdate() override;
};
