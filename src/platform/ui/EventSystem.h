#pragma once
// Delivers the frame's input to the UI: presses, drags, releases and clicks
// of the pointer go to the topmost raycast target (canvases with a
// GraphicRaycaster, topmost first), so a full-screen target such as a dim
// screen or a fade overlay takes every touch; keys press the buttons they
// are shortcuts of and edit the focused input field. Each event is
// delivered inside an EventTimeScope with its timestamp. Add it to the
// engine after Input. Only the last one made is current.
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Ref.h"
#include "platform/input/InputEvent.h"
#include "platform/ui/PointerEventData.h"

namespace bp {

class EventSystem : public EngineSystem {
public:
    EventSystem();
    ~EventSystem() override;
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    static EventSystem* current();

    // Screen pixels the pointer must move from the press before a drag begins.
    float dragThreshold = 10;

    void processInput() override;

    Object* selected() const { return selected_.get(); }
    void setSelected(Object* object);

    // The topmost raycast target at a screen position, or nullptr.
    static Object* raycast(Vec2 screenPosition);

private:
    void deliver(const InputEvent& event);
    void pointerDown(Vec2 position);
    void pointerMove(Vec2 position);
    void pointerUp(Vec2 position);
    void updateHover(Object* target);
    void keyDown(const InputEvent& event);
    void keyUp(const InputEvent& event);
    class InputField* focusedField() const;

    struct KeyPress {
        Key key;
        Ref<Object> target;
        PointerEventData data;
    };

    PointerEventData pointer_;
    bool pointerHeld_ = false;
    std::vector<Ref<Object>> hovered_;
    Ref<Object> selected_;
    std::vector<KeyPress> keyPresses_;
};

}  // namespace bp
