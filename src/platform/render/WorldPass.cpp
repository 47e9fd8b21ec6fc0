/*
 * Draws the world's sprites in two steps. The first gathers the enabled sprite renderers that have
 * a sprite and some opacity, sums depth and rotation up their parents, and sorts them back to
 * front. The second turns each into a screen rectangle and hands it to the renderer.
 */
#include "platform/render/WorldPass.h"

#include <algorithm>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"

namespace bp {
namespace {

struct Placed {
    SpriteRenderer* renderer;
    float depth;
    float rotation;
};

// Both add up from the object to its root: 30 degrees under a parent turned 15 gives 45.
void totals(const Object& object, float& depth, float& rotation) {
    depth = 0;
    rotation = 0;
    for (const Object* o = &object; o; o = o->parent()) {
        depth += o->transform.depth;
        rotation += o->transform.rotation;
    }
}

}  // namespace

void drawWorld(Renderer& renderer, const Camera& camera) {
    if (!Engine::exists()) return;
    std::vector<Placed> items;
    for (Scene* scene : Engine::current().drawnScenes())
        for (const auto& root : scene->roots())
            for (SpriteRenderer* sr : root->getInChildren<SpriteRenderer>()) {
                if (!sr->enabled || !sr->sprite || sr->color.a <= 0) continue;
                Placed p{sr, 0, 0};
                totals(sr->object(), p.depth, p.rotation);
                items.push_back(p);
            }
    // Stable, so ties in order and depth keep the order of gathering.
    std::stable_sort(items.begin(), items.end(), [](const Placed& a, const Placed& b) {
        if (a.renderer->sortingOrder != b.renderer->sortingOrder)
            return a.renderer->sortingOrder < b.renderer->sortingOrder;
        return a.depth > b.depth;
    });

    const float ppu = camera.pixelsPerUnit();
    const Vec2 screen = renderer.screenSize();
    for (const Placed& p : items) {
        const SpriteRenderer& sr = *p.renderer;
        const Object& object = sr.object();
        const Vec2 size = sr.drawSize();
        const Vec2 pivot = sr.sprite->pivot();
        const Vec2 scale = object.worldScale();
        // The object's position marks the pivot, so the lower left corner lies pivot times size
        // before it: position (3, 5), size 2 x 4 and a central pivot give (2, 3).
        const Vec2 min = camera.worldToScreen(object.worldPosition() - Vec2{pivot.x * size.x, pivot.y * size.y});
        const RectF rect{min.x, min.y, size.x * ppu, size.y * ppu};
        // A rotated sprite is not skipped, since its corners may reach into the picture though the
        // unrotated rectangle lies outside.
        if (p.rotation == 0 && (rect.xMax() < 0 || rect.yMax() < 0 || rect.x > screen.x || rect.y > screen.y)) continue;
        SpriteDrawOptions options;
        // A negative scale mirrors too, so together with flipX the two cancel.
        options.flipX = sr.flipX != (scale.x < 0);
        options.flipY = sr.flipY != (scale.y < 0);
        options.rotation = p.rotation;
        options.rotationPivot = pivot;
        renderer.drawSprite(*sr.sprite, rect, sr.color, options);
    }
}

}  // namespace bp
