#pragma once
// A surface of UI drawn over the world. Its children are drawn in order, so
// later siblings lie on top. Root canvases are drawn and hit-tested by
// sorting order: camera canvases below overlay canvases, then ascending
// sortingOrder, then the order in which they were switched on. A canvas
// under another canvas is part of that one. Its size is the screen's in
// canvas units: screen pixels divided by the CanvasScaler's scale (1
// without a scaler); screen and canvas share their origin, bottom left.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"

namespace bp {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

class Canvas : public Behaviour, public CanvasDrawer {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera;
    int sortingOrder = 0;
    // Kept with the layouts; with one orthographic camera it changes nothing.
    float planeDistance = 100;

    ~Canvas() override;

    // Screen pixels per canvas unit.
    float scaleFactor() const;
    Vec2 size() const;
    Vec2 screenToCanvas(Vec2 screen) const;
    RectF canvasToScreen(RectF rect) const;

    bool isRootCanvas() const;
    // The root canvas above or on an object, or nullptr.
    static Canvas* rootOf(const Object& object);
    // Running root canvases, bottom first.
    static std::vector<Canvas*> inDrawOrder();

    void drawCanvas(Renderer& renderer) override;

    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;

private:
    void show();
    void hide();

    Renderer* renderer_ = nullptr;
    Renderer::OverlayId overlay_ = 0;
    int overlayOrder_ = 0;
    long serial_ = 0;
};

}  // namespace bp
