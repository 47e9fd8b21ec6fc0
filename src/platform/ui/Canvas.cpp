/*
 * Registers root canvases with the current Renderer and draws their object trees. Enabling a
 * canvas calls show(), which puts it in a shared registry and adds an overlay; drawCanvas() then
 * walks the tree from the canvas's own rectangle, parent before child. onUpdate() registers again
 * when the renderer or the order changes, and hide() undoes show(). inDrawOrder() sorts the same
 * registry by the same order value that the overlay was given.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/core/Object.h"
#include "platform/render/Screen.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectFrame.h"
#include "platform/ui/ScrollRect.h"

namespace bp {
namespace {

constexpr int kOverlayBase = 1 << 16;

std::vector<Canvas*>& registry() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

long nextSerial() {
    static long serial = 0;
    return ++serial;
}

// An overlay canvas with sortingOrder 0 gets 65536 and a camera canvas with 10 gets 10, so
// overlays sort above as long as sorting orders stay well inside 65536.
int orderOf(const Canvas& canvas) {
    return (canvas.renderMode == RenderMode::ScreenSpaceOverlay ? kOverlayBase : 0) + canvas.sortingOrder;
}

// clip: the screen area drawing can reach; graphics wholly outside it are skipped.
void drawTree(const Object& object, const RectFrame& frame, const Canvas& canvas, Renderer& renderer, RectF clip) {
    const float pixelsPerUnit = canvas.scaleFactor() * frame.scale.y;
    const RectF onScreen = canvas.canvasToScreen(frame.canvasRect());
    // Only this object's own graphics are skipped; its children are still visited, as they may
    // reach outside their parent's rectangle.
    if (!onScreen.intersect(clip).empty())
        for (const auto& component : object.components())
            if (auto* graphic = dynamic_cast<const Graphic*>(component.get()); graphic && graphic->isRunning())
                graphic->draw(renderer, onScreen, pixelsPerUnit);

    const auto* scroll = object.get<ScrollRect>();
    const bool clips = scroll && scroll->isRunning();
    if (clips) {
        const RectF view = canvas.canvasToScreen(scroll->viewRectInCanvas());
        renderer.pushClip(view);
        // pushClip limits what the renderer draws, while this narrowed copy lets the children be
        // culled; nested views shrink it further.
        clip = clip.intersect(view);
    }
    for (const auto& child : object.children())
        if (child->activeInHierarchy()) drawTree(*child, frame.child(*child), canvas, renderer, clip);
    if (clips) renderer.popClip();
}

}  // namespace

Canvas::~Canvas() { hide(); }

float Canvas::scaleFactor() const {
    const auto* scaler = object().get<CanvasScaler>();
    return scaler ? scaler->scaleFor(Screen::size()) : 1.0f;
}

Vec2 Canvas::size() const { return Screen::size() * (1.0f / scaleFactor()); }

Vec2 Canvas::screenToCanvas(Vec2 screen) const { return screen * (1.0f / scaleFactor()); }

RectF Canvas::canvasToScreen(RectF rect) const {
    const float s = scaleFactor();
    return {rect.x * s, rect.y * s, rect.width * s, rect.height * s};
}

bool Canvas::isRootCanvas() const {
    for (const Object* o = object().parent(); o; o = o->parent())
        if (o->get<Canvas>()) return false;
    return true;
}

Canvas* Canvas::rootOf(const Object& object) {
    Canvas* root = nullptr;
    // Overwritten at each canvas on the way up, so the topmost one wins.
    for (const Object* o = &object; o; o = o->parent())
        if (auto* c = o->get<Canvas>()) root = c;
    return root;
}

std::vector<Canvas*> Canvas::inDrawOrder() {
    std::vector<Canvas*> out;
    for (Canvas* c : registry())
        if (c->isRunning()) out.push_back(c);
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        if (orderOf(*a) != orderOf(*b)) return orderOf(*a) < orderOf(*b);
        return a->serial_ < b->serial_;
    });
    return out;
}

void Canvas::drawCanvas(Renderer& renderer) {
    if (!isRunning()) return;
    const Vec2 screen = Screen::size();
    drawTree(object(), RectFrame::ofCanvas(size()), *this, renderer, {0, 0, screen.x, screen.y});
}

void Canvas::onEnable() { show(); }
void Canvas::onDisable() { hide(); }

void Canvas::onUpdate() {
    if (!isRootCanvas()) return;
    if (renderer_ != Renderer::current() || overlayOrder_ != orderOf(*this)) {
        hide();
        show();
    }
}

void Canvas::show() {
    if (!isRootCanvas()) return;
    // A fresh serial puts the canvas above others of equal order, also when onUpdate() shows it
    // again after a change.
    serial_ = nextSerial();
    if (std::find(registry().begin(), registry().end(), this) == registry().end()) registry().push_back(this);
    renderer_ = Renderer::current();
    overlayOrder_ = orderOf(*this);
    if (renderer_) overlay_ = renderer_->addOverlay(overlayOrder_, *this);
}

void Canvas::hide() {
    std::erase(registry(), this);
    // renderer_ is dereferenced only while it is still the current one; after a switch the old
    // pointer is just dropped.
    if (renderer_ && renderer_ == Renderer::current()) renderer_->removeOverlay(overlay_);
    renderer_ = nullptr;
}

}  // namespace bp
