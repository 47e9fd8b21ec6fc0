#include "platform/ui/Graphic.h"

#include "platform/core/Object.h"
#include "platform/ui/RectFrame.h"
#include "platform/ui/RectTransform.h"

namespace bp {

RectTransform* Graphic::rectTransform() const { return object().get<RectTransform>(); }
RectF Graphic::canvasRect() const { return frameOf(object()).canvasRect(); }

}  // namespace bp
