#pragma once
// An invisible area that takes taps: draws nothing, stays a touch target.
#include "platform/ui/Graphic.h"

class ButtonScript : public bp::Graphic {
public:
    void draw(bp::Renderer&, bp::RectF, float) const override {}
};
