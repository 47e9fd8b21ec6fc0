#pragma once
// The pointers (the mouse, and each finger on the screen as a pointer of its
// own), the keyboard, text input and the app's focus. Backends and tests
// feed events through the inject calls; at the input step of each frame the
// queued events are applied in order, so pressed/released hold for exactly
// the frame that follows them, and each is delivered to the listeners inside
// an EventTimeScope with its timestamp.
//
// One Input is current at a time (the newest one alive); the static queries
// read it and answer "nothing" when there is none.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/input/InputEvent.h"
#include "platform/input/Key.h"
#include "platform/render/Rect.h"

namespace bp {

class Input : public EngineSystem {
public:
    Input();
    ~Input() override;
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    static Input* current();

    void processInput() override;

    // The single-pointer queries follow the primary pointer: the one that
    // went down while none was held (the mouse, or the first finger down),
    // until it lifts; between presses, the mouse. The events carry every
    // pointer. Held now, pressed or released during this frame's events:
    static bool pointerHeld();
    static bool pointerPressed();
    static bool pointerReleased();
    // Screen pixels (origin bottom left) and the same in the reference space.
    static Vec2 pointerPosition();
    static Vec2 pointerReferencePosition();
    // Timestamp of the primary pointer's last event applied.
    static double pointerEventTime();

    // False from a FocusLost event until the FocusGained that follows it.
    static bool appFocused();

    static bool keyHeld(Key key);
    static bool keyPressed(Key key);
    static bool keyReleased(Key key);

    // Committed text of this frame, and the IME text being composed.
    static const std::string& textThisFrame();
    static const std::string& composition();
    // The events applied this frame, in order.
    static const std::vector<InputEvent>& events();

    // Called for each event as it is applied, inside its EventTimeScope.
    using Listener = std::function<void(const InputEvent&)>;
    using ListenerId = int;
    static ListenerId addListener(Listener listener);
    static void removeListener(ListenerId id);

    // Text fields ask for text input (and the IME) while they have focus;
    // area is where the text is edited, for placing the IME's window.
    static void startTextInput(RectF area);
    static void stopTextInput();
    static bool textInputActive();

    static constexpr int mousePointer = 0;

    // Feeding events. down == held keeps the button and moves the pointer.
    static void injectPointer(Vec2 screenPosition, bool down, double timestamp);
    // A finger, by the platform's id for it: while it stays down it is one
    // pointer, numbered from 1 with the lowest number free. An up for a
    // finger that is not down is dropped.
    static void injectFinger(std::int64_t finger, Vec2 screenPosition, bool down, double timestamp);
    // Only changes of focus are queued.
    static void injectFocus(bool focused, double timestamp);
    static void injectKey(Key key, bool down, double timestamp, bool repeat = false);
    static void injectText(std::string utf8, double timestamp);
    static void injectComposition(std::string utf8, int cursor, double timestamp);

    // A backend's hook for turning the platform's text input on and off.
    using TextInputHook = std::function<void(bool active, RectF area)>;
    static void setTextInputHook(TextInputHook hook);

private:
    struct State;
    static State* currentState();
    static void enqueue(InputEvent event);
    void apply(const InputEvent& event);
    std::unique_ptr<State> state_;
};

}  // namespace bp
