/*
 * Finds the topmost raycast target of one canvas by walking its object tree depth first in drawing
 * order, parents before children. The screen point is converted to canvas units once, and each
 * object's frame is derived from its parent's on the way down. Inactive children are skipped with
 * everything below them.
 */
#include "platform/ui/GraphicRaycaster.h"

#include <optional>

#include "platform/core/Object.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectFrame.h"
#include "platform/ui/ScrollRect.h"

namespace bp {
namespace {

// Later in drawing order is on top, so the last hit wins.
void hitTree(Object& object, const RectFrame& frame, Vec2 point, bool clippedOut, Object*& hit) {
    if (!clippedOut && frame.canvasRect().contains(point)) {
        for (const auto& component : object.components()) {
            auto* graphic = dynamic_cast<const Graphic*>(component.get());
            if (graphic && graphic->raycastTarget && graphic->isRunning() && graphic->hits(point)) {
                hit = &object;
                break;
            }
        }
    }
    // This comes after the object's own graphics were tested, so the view clips only its
    // descendants. A nested view can narrow the clip but not lift it.
    if (const auto* scroll = object.get<ScrollRect>(); scroll && scroll->isRunning())
        clippedOut = clippedOut || !scroll->viewRectInCanvas().contains(point);
    for (const auto& child : object.children())
        if (child->activeInHierarchy()) hitTree(*child, frame.child(*child), point, clippedOut, hit);
}

}  // namespace

Object* GraphicRaycaster::raycast(Vec2 screenPosition) const {
    const Canvas* canvas = object().get<Canvas>();
    if (!canvas || !canvas->isRunning()) return nullptr;
    Object* hit = nullptr;
    hitTree(object(), RectFrame::ofCanvas(canvas->size()), canvas->screenToCanvas(screenPosition), false, hit);
    return hit;
}

}  // namespace bp
