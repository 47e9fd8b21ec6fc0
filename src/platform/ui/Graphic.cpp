/*
 * Recomputes the object's layout from its canvas down on each call.
 */
#include "platform/ui/Graphic.h"

#include "platform/core/Object.h"
#include "platform/ui/RectFrame.h"

namespace bp {

RectF Graphic::canvasRect() const { return frameOf(object()).canvasRect(); }

}  // namespace bp
