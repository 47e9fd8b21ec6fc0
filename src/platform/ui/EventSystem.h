#pragma once
// Delivers the frame's input to the UI: presses, drags, releases and clicks
// of each pointer go to the topmost raycast target under it (canvases with a
// GraphicRaycaster, topmost first), so a full-screen target such as a dim
// screen or a fade overlay takes every touch. Every pointer (the mouse, each
// finger) has its own press: a click belongs to the pointer that pressed,
// and a drag target follows one pointer at a time. Keys press the buttons they
// are shortcuts of and edit the focused input field. Each event is
// delivered inside an EventTimeScope with its timestamp. Add it to the
// engine after Input. Only the last one made is current.
#include <map>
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
    struct Pointer {
        PointerEventData data;
        bool held = false;
        std::vector<Ref<Object>> hovered;
    };

    void deliver(const InputEvent& event);
    Pointer& pointerOf(int id);
    void pointerDown(Pointer& pointer, Vec2 position);
    void pointerMove(Pointer& pointer, Vec2 position);
    void pointerUp(Pointer& pointer, Vec2 position);
    static void updateHover(Pointer& pointer, Object* target);
    bool draggedByAnother(const Pointer& pointer, Object* drag) const;
    void keyDown(const InputEvent& event);
    void keyUp(const InputEvent& event);
    class InputField* focusedField() const;

    struct KeyPress {
        Key key;
        Ref<Object> target;
        PointerEventData data;
    };

    // The mouse always; a finger from its press to its lift.
    std::map<int, Pointer> pointers_;
    Ref<Object> selected_;
    std::vector<KeyPress> keyPresses_;
};

}  // namespace bp
