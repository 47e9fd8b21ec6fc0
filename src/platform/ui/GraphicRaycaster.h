#pragma once
// The hit tester for touches of a canvas: without one, a canvas lets every
// touch through. The topmost running graphic with raycastTarget set whose
// rectangle holds the point is hit; scroll views clip their content.
#include "platform/core/Component.h"
#include "platform/core/Transform.h"

namespace bp {

class Object;

class GraphicRaycaster : public Component {
public:
    // The object of the graphic hit at a screen position, or nullptr.
    Object* raycast(Vec2 screenPosition) const;
};

}  // namespace bp
