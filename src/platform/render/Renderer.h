#pragma once
// Draws a frame: the letterbox, the world through the main camera (every
// enabled SpriteRenderer), then the overlays (UI canvases, fades) in order.
// All positions are screen pixels of the game's picture, origin at its
// bottom left, y upward. Drawing calls are only valid inside draw(), from an
// overlay or a world pass. Those calls are noted and queued while the layers
// run, then painted, unless the frame would show exactly what the last one
// showed: then nothing is painted. Calls under an opaque cover of the whole
// picture (a loading screen) are not painted; what they draw is readied
// instead (uploads, prepared copies, text), a few milliseconds a frame.
#include <functional>
#include <memory>
#include <string_view>

#include "platform/core/Engine.h"
#include "platform/render/Color.h"
#include "platform/render/Rect.h"
#include "platform/render/Sprite.h"
#include "platform/render/TextStyle.h"

struct SDL_Renderer;

namespace bp {

enum class FillMethod { None, Horizontal, Vertical };

struct SpriteDrawOptions {
    bool flipX = false;
    bool flipY = false;
    bool preserveAspect = false;  // fit inside the rect, centred
    bool sliced = false;          // keep the sprite's border unscaled
    FillMethod fill = FillMethod::None;
    float fillAmount = 1;            // 0..1 of the rect shown, from the left or bottom
    float rotation = 0;              // degrees counter-clockwise
    Vec2 rotationPivot{0.5f, 0.5f};  // 0..1 within the rect, from its bottom left
};

// Something drawn over the world, such as a UI canvas.
class CanvasDrawer {
public:
    virtual ~CanvasDrawer() = default;
    virtual void drawCanvas(class Renderer& renderer) = 0;
};

class Renderer : public EngineSystem {
public:
    // Draws onto output, which the caller owns and keeps alive.
    explicit Renderer(SDL_Renderer* output);
    ~Renderer() override;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // The newest renderer alive; nullptr when none.
    static Renderer* current();

    // Where the game's picture goes in the output, in output pixels from the
    // top left; the rest is letterbox. Sets Screen's size.
    void setViewport(RectI outputPixels);
    RectI viewport() const { return viewport_; }
    Vec2 screenSize() const;

    void draw() override;
    // False when the last draw() left the picture as it was.
    bool drewLastFrame() const;
    // The last draw() could not ready all that its cover hid.
    bool preparing() const override;
    // The next draw() draws even if nothing changed (the output lost its pixels).
    void invalidate();

    // Overlays draw in ascending order, equal orders in the order added.
    using OverlayId = int;
    OverlayId addOverlay(int order, std::function<void(Renderer&)> drawFn);
    OverlayId addOverlay(int order, CanvasDrawer& drawer);
    void removeOverlay(OverlayId id);

    void drawRect(RectF rect, Color color);
    void drawSprite(const Sprite& sprite, RectF rect, Color tint = Color::white(),
                    const SpriteDrawOptions& options = {});
    void drawText(std::string_view utf8, RectF box, const TextStyle& style, Color color);

    // Clipping for scroll views; nested clips intersect.
    void pushClip(RectF rect);
    void popClip();

    // Strings rendered to textures, kept while they are drawn.
    std::size_t cachedTextCount() const;
    // Pictures uploaded for drawing; freed once their texture is released.
    std::size_t uploadedTextureCount() const;

private:
    void drawLayers();
    void paintRect(RectF rect, Color color);
    void noteCover(RectF rect);
    void paintSprite(const Sprite& sprite, RectF rect, Color tint, const SpriteDrawOptions& options);
    void prepareSprite(const Sprite& sprite, RectF rect, Color tint, const SpriteDrawOptions& options);
    void paintText(std::string_view utf8, RectF box, const TextStyle& style, Color color);
    void prepareText(std::string_view utf8, RectF box, const TextStyle& style);
    void paintPushClip(RectF rect);
    void paintPopClip();

    struct Impl;
    std::unique_ptr<Impl> impl_;
    RectI viewport_;
};

}  // namespace bp
