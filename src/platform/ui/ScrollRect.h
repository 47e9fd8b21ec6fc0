#pragma once
// A scroll view: its content moves under a drag within the viewport, which
// clips it. Elastic movement lets the content be pulled past its ends and
// springs back; clamped movement stops it at them; with inertia the content
// glides on after the drag and slows by decelerationRate each second.
// Normalised position: 0 shows the content's left or bottom end, 1 its
// right or top end. Moves in real (unscaled) time.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/Rect.h"
#include "platform/ui/Event.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/RectTransform.h"

namespace bp {

class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    // The scroll view's own rectangle when empty.
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    // Seconds the spring takes to pull the content back.
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    // Raised with the normalised position in frames in which the content moved.
    Event<Vec2> onValueChanged;

    // Content units per second.
    Vec2 velocity() const { return velocity_; }
    void setVelocity(Vec2 velocity) { velocity_ = velocity; }
    bool dragging() const { return dragging_; }

    Vec2 normalizedPosition() const;
    void setNormalizedPosition(Vec2 position);
    float horizontalNormalizedPosition() const;
    void setHorizontalNormalizedPosition(float position);
    float verticalNormalizedPosition() const;
    void setVerticalNormalizedPosition(float position);

    // The viewport's rectangle in canvas space.
    RectF viewRectInCanvas() const;

    void onInitializePotentialDrag(PointerEventData& data) override;
    void onBeginDrag(PointerEventData& data) override;
    void onDrag(PointerEventData& data) override;
    void onEndDrag(PointerEventData& data) override;
    void onUpdate() override;
    void onDisable() override;

private:
    struct Bounds {
        Vec2 min, max;
        Vec2 size() const { return max - min; }
    };
    Bounds viewBounds() const;
    Bounds contentBounds() const;
    // How far the content, moved by delta (canvas units), lies past the view.
    Vec2 offsetPastView(Vec2 delta) const;
    // Canvas units per content unit.
    Vec2 contentScale() const;
    // A view scaled to nothing (a popup opening from zero) cannot move.
    bool shrunkToNothing() const;
    float normalizedPosition(int axis) const;
    void setNormalizedPosition(float position, int axis);
    void moveContentTo(Vec2 position);
    Vec2 cursorInCanvas(const PointerEventData& data) const;

    Vec2 velocity_;
    bool dragging_ = false;
    Vec2 cursorStart_;
    Vec2 contentStart_;
    Vec2 previousPosition_;
    bool hasPrevious_ = false;
};

}  // namespace bp
