#pragma once
// Where the laid-out pieces of a panel fall on the screen, for the picture
// tests: rectangles of laid-out objects, whether one lies inside another, the
// buttons that cross their panel's border, and the bands a panel's picture
// draws between its lines.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/render/Rect.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace panelgeometry {

inline bp::RectF ScreenRect(const bp::Object& object) { return object.get<bp::RectTransform>()->screenRect(); }

// Inside to within half a pixel (the layout's numbers are whole canvas units, the screen's are scaled).
inline bool Inside(const bp::RectF& inner, const bp::RectF& outer) {
    constexpr float kSlack = 0.5f;
    return inner.x >= outer.x - kSlack && inner.xMax() <= outer.xMax() + kSlack && inner.y >= outer.y - kSlack &&
           inner.yMax() <= outer.yMax() + kSlack;
}

inline bool Overlap(const bp::RectF& a, const bp::RectF& b) { return !a.intersect(b).empty(); }

// The path of an object from its root, for messages.
inline std::string PathOf(const bp::Object& object) {
    return object.parent() ? PathOf(*object.parent()) + "/" + object.name : object.name;
}

// The border a panel's picture shows on the screen: what its opaque pixels
// cover along its middle row and its middle column (its shadow and clear
// margins left out), for a picture stretched over the panel's rectangle.
inline bp::RectF PanelBorder(const bp::Object& panel) {
    const bp::Sprite& sprite = *panel.get<bp::Image>()->sprite;
    const bp::RectI rect = sprite.rect();
    const auto opaque = [&](int x, int y) { return sprite.texture().pixel(rect.x + x, rect.y + y).a == 255; };
    int left = 0, right = rect.width - 1, top = 0, bottom = rect.height - 1;
    while (left < right && !opaque(left, rect.height / 2)) ++left;
    while (right > left && !opaque(right, rect.height / 2)) --right;
    while (top < bottom && !opaque(rect.width / 2, top)) ++top;
    while (bottom > top && !opaque(rect.width / 2, bottom)) --bottom;
    const bp::RectF drawn = ScreenRect(panel);
    const float sx = drawn.width / static_cast<float>(rect.width), sy = drawn.height / static_cast<float>(rect.height);
    return {drawn.x + static_cast<float>(left) * sx, drawn.yMax() - static_cast<float>(bottom + 1) * sy,
            static_cast<float>(right + 1 - left) * sx, static_cast<float>(bottom + 1 - top) * sy};
}

// The shown buttons below `panel` whose rectangles are not inside its
// picture's border. A button in a scrolling view shows only through the
// view, so the view stands for it.
inline std::vector<std::string> ButtonsOver(const bp::Object& panel) {
    const bp::RectF border = PanelBorder(panel);
    std::vector<std::string> over;
    for (const bp::Button* button : panel.getInChildren<bp::Button>()) {
        const bp::Object* shown = &button->object();
        for (const bp::Object* up = shown->parent(); up && up != &panel; up = up->parent())
            if (up->get<bp::ScrollRect>()) shown = up;
        const std::string path = PathOf(*shown);
        if (!Inside(ScreenRect(*shown), border) && std::find(over.begin(), over.end(), path) == over.end())
            over.push_back(path);
    }
    return over;
}

// The shown panels: images stretched with one of the panel pictures.
inline std::vector<const bp::Object*> ShownPanels(const bp::Engine& engine,
                                                  const std::vector<std::shared_ptr<const bp::Sprite>>& pictures) {
    std::vector<const bp::Object*> panels;
    for (const bp::Scene* scene : engine.loadedScenes())
        for (const auto& root : scene->roots())
            for (const bp::Image* image : root->getInChildren<bp::Image>())
                if (!image->preserveAspect && image->isRunning() &&
                    std::find(pictures.begin(), pictures.end(), image->sprite) != pictures.end())
                    panels.push_back(&image->object());
    return panels;
}

// The white bands a picture draws in the column at `column` (0..1 of its
// width), top first, as fractions of its height from the top: the rows its
// lines part. Runs shorter than `shortest` (a fraction) are not bands.
struct Band {
    float top = 0, bottom = 0;
};
inline std::vector<Band> WhiteBands(const bp::Sprite& sprite, float column, float shortest) {
    const bp::RectI rect = sprite.rect();
    const int x = rect.x + static_cast<int>(column * static_cast<float>(rect.width));
    std::vector<Band> bands;
    int runStart = -1;
    for (int y = 0; y <= rect.height; ++y) {
        const bool white = y < rect.height && [&] {
            const bp::Color32 c = sprite.texture().pixel(x, rect.y + y);
            return c.a == 255 && c.r == 255 && c.g == 255 && c.b == 255;
        }();
        if (white && runStart < 0) runStart = y;
        if (!white && runStart >= 0) {
            const float h = static_cast<float>(rect.height);
            if (static_cast<float>(y - runStart) >= shortest * h)
                bands.push_back({static_cast<float>(runStart) / h, static_cast<float>(y) / h});
            runStart = -1;
        }
    }
    return bands;
}

// A band of a picture drawn stretched over `drawn` (screen, y up), as a screen rectangle
// spanning the picture's width.
inline bp::RectF BandOnScreen(const Band& band, const bp::RectF& drawn) {
    return {drawn.x, drawn.yMax() - band.bottom * drawn.height, drawn.width, (band.bottom - band.top) * drawn.height};
}

}  // namespace panelgeometry
