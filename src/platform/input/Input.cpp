/*
 * Collects input as queued events and turns them into per-frame state. The inject calls stamp and
 * queue events on the current Input; processInput clears last frame's edges, then takes the queue
 * in order, applying each event before handing it to the listeners. The static queries read the
 * resulting state. Two sets of state run side by side: the queued one, advanced at injection,
 * decides what kind of event a call becomes, and the applied one, advanced in processInput, is
 * what the queries see.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <array>

#include "platform/core/Clock.h"
#include "platform/render/Screen.h"

namespace bp {
namespace {

// Live inputs, newest last; the newest is current.
std::vector<Input*>& liveInputs() {
    static std::vector<Input*> live;
    return live;
}

constexpr std::size_t kKeyCount = std::size_t(Key::Count);

// A negative value turns into a huge std::size_t and fails too; Key::Unknown is 0 and passes.
bool validKey(Key key) { return std::size_t(key) < kKeyCount; }

}  // namespace

struct Input::State {
    std::vector<InputEvent> queue;
    std::vector<InputEvent> events;
    bool held = false, pressed = false, released = false;
    int primary = mousePointer;
    // Whether the mouse is held and which fingers are down (with their
    // pointers) once the queue is applied, so injections made before the
    // next frame pair up.
    bool queuedHeld = false;
    std::vector<std::pair<std::int64_t, int>> queuedFingers;
    bool focused = true, queuedFocused = true;
    Vec2 position;
    double pointerTime = 0;
    std::array<bool, kKeyCount> keysHeld{}, keysPressed{}, keysReleased{};
    std::string text, composition;
    std::vector<std::pair<ListenerId, Listener>> listeners;
    ListenerId nextListener = 1;
    bool textInput = false;
    TextInputHook textInputHook;
};

Input::Input() : state_(std::make_unique<State>()) { liveInputs().push_back(this); }

// Erases by value, so Inputs may go in any order; if the current one goes, the newest left takes
// over.
Input::~Input() { std::erase(liveInputs(), this); }

Input* Input::current() { return liveInputs().empty() ? nullptr : liveInputs().back(); }

Input::State* Input::currentState() {
    Input* input = current();
    return input ? input->state_.get() : nullptr;
}

// With no Input alive the event is dropped.
void Input::enqueue(InputEvent event) {
    if (State* s = currentState()) s->queue.push_back(std::move(event));
}

void Input::processInput() {
    State& s = *state_;
    s.pressed = s.released = false;
    s.keysPressed.fill(false);
    s.keysReleased.fill(false);
    s.text.clear();
    s.events.clear();
    // Moved out first, so an event injected by a listener lands in a queue that is not being
    // walked and waits for the next call.
    const auto queued = std::move(s.queue);
    s.queue.clear();
    for (const InputEvent& event : queued) {
        apply(event);
        s.events.push_back(event);
        EventTimeScope scope(event.timestamp);
        // A copy, so a listener may add or remove listeners during the call. One removed midway
        // still gets this event; one added starts with the next event.
        const auto listeners = s.listeners;
        for (const auto& [id, listener] : listeners) listener(event);
    }
}

void Input::apply(const InputEvent& e) {
    State& s = *state_;
    const auto k = std::size_t(e.key);
    switch (e.kind) {
        case InputEvent::Kind::PointerDown:
            // A second finger going down changes nothing here, not even the position, though
            // processInput still records the event and passes it on.
            if (s.held) return;
            s.primary = e.pointer;
            s.held = s.pressed = true;
            break;
        case InputEvent::Kind::PointerUp:
            if (!s.held || e.pointer != s.primary) return;
            s.held = false;
            s.released = true;
            // Back to the mouse, so its moves count again. If finger 1 lifts while finger 2 stays
            // down, finger 2's moves and lift no longer match and are ignored here.
            s.primary = mousePointer;
            break;
        case InputEvent::Kind::PointerMove:
            if (e.pointer != s.primary) return;
            break;
        case InputEvent::Kind::KeyDown:
            // A repeat finds the key held already, so it does not count as a new press.
            if (validKey(e.key) && !s.keysHeld[k]) s.keysHeld[k] = s.keysPressed[k] = true;
            return;
        case InputEvent::Kind::KeyUp:
            if (validKey(e.key) && s.keysHeld[k]) {
                s.keysHeld[k] = false;
                s.keysReleased[k] = true;
            }
            return;
        case InputEvent::Kind::Text:
            s.text += e.text;
            s.composition.clear();
            return;
        case InputEvent::Kind::Composition: s.composition = e.text; return;
        case InputEvent::Kind::FocusLost:
        case InputEvent::Kind::FocusGained: s.focused = e.kind == InputEvent::Kind::FocusGained; return;
    }
    // Reached by the primary pointer's events alone; the other kinds and pointers returned above.
    s.position = e.position;
    s.pointerTime = e.timestamp;
}

bool Input::pointerHeld() { return currentState() && currentState()->held; }
bool Input::pointerPressed() { return currentState() && currentState()->pressed; }
bool Input::pointerReleased() { return currentState() && currentState()->released; }
Vec2 Input::pointerPosition() { return currentState() ? currentState()->position : Vec2{}; }
Vec2 Input::pointerReferencePosition() { return Screen::toReference(pointerPosition()); }
double Input::pointerEventTime() { return currentState() ? currentState()->pointerTime : 0.0; }
bool Input::appFocused() { return !currentState() || currentState()->focused; }

bool Input::keyHeld(Key key) { return validKey(key) && currentState() && currentState()->keysHeld[std::size_t(key)]; }
bool Input::keyPressed(Key key) {
    return validKey(key) && currentState() && currentState()->keysPressed[std::size_t(key)];
}
bool Input::keyReleased(Key key) {
    return validKey(key) && currentState() && currentState()->keysReleased[std::size_t(key)];
}

const std::string& Input::textThisFrame() {
    static const std::string empty;
    return currentState() ? currentState()->text : empty;
}

const std::string& Input::composition() {
    static const std::string empty;
    return currentState() ? currentState()->composition : empty;
}

const std::vector<InputEvent>& Input::events() {
    static const std::vector<InputEvent> none;
    return currentState() ? currentState()->events : none;
}

Input::ListenerId Input::addListener(Listener listener) {
    State* s = currentState();
    // Ids start at 1, so 0 tells the caller that nothing was registered.
    if (!s) return 0;
    const ListenerId id = s->nextListener++;
    s->listeners.emplace_back(id, std::move(listener));
    return id;
}

void Input::removeListener(ListenerId id) {
    if (State* s = currentState()) std::erase_if(s->listeners, [id](const auto& l) { return l.first == id; });
}

void Input::startTextInput(RectF area) {
    State* s = currentState();
    if (!s) return;
    s->textInput = true;
    // Called even when text input is already on, so a changed area reaches the backend.
    if (s->textInputHook) s->textInputHook(true, area);
}

void Input::stopTextInput() {
    State* s = currentState();
    // Stopping twice calls the hook once.
    if (!s || !s->textInput) return;
    s->textInput = false;
    s->composition.clear();
    if (s->textInputHook) s->textInputHook(false, {});
}

bool Input::textInputActive() { return currentState() && currentState()->textInput; }

void Input::setTextInputHook(TextInputHook hook) {
    if (State* s = currentState()) s->textInputHook = std::move(hook);
}

void Input::injectPointer(Vec2 screenPosition, bool down, double timestamp) {
    State* s = currentState();
    if (!s) return;
    InputEvent e;
    // Compared with queuedHeld, because held only changes in processInput. A press and a release
    // injected before the next frame become PointerDown and PointerUp; against held, the release
    // would look like no change and turn into a move.
    e.kind = down == s->queuedHeld ? InputEvent::Kind::PointerMove
             : down                ? InputEvent::Kind::PointerDown
                                   : InputEvent::Kind::PointerUp;
    e.position = screenPosition;
    e.timestamp = timestamp;
    s->queuedHeld = down;
    enqueue(std::move(e));
}

void Input::injectFinger(std::int64_t finger, Vec2 screenPosition, bool down, double timestamp) {
    State* s = currentState();
    if (!s) return;
    auto& fingers = s->queuedFingers;
    const auto known =
        std::find_if(fingers.begin(), fingers.end(), [finger](const auto& f) { return f.first == finger; });
    InputEvent e;
    if (known != fingers.end()) {
        // Read before the erase below, which invalidates known.
        e.pointer = known->second;
        e.kind = down ? InputEvent::Kind::PointerMove : InputEvent::Kind::PointerUp;
        if (!down) fingers.erase(known);
    } else {
        if (!down) return;
        // Takes the lowest number not in use: with 1 and 3 down, the new finger becomes 2. Numbers
        // start above the mouse's.
        e.pointer = mousePointer + 1;
        while (std::any_of(fingers.begin(), fingers.end(), [&](const auto& f) { return f.second == e.pointer; }))
            ++e.pointer;
        e.kind = InputEvent::Kind::PointerDown;
        fingers.emplace_back(finger, e.pointer);
    }
    e.position = screenPosition;
    e.timestamp = timestamp;
    enqueue(std::move(e));
}

void Input::injectFocus(bool focused, double timestamp) {
    State* s = currentState();
    // Measured against the last queued change, not the applied one, so a loss and a gain within
    // one frame both get through. The state starts as focused, so a first gain is dropped.
    if (!s || focused == s->queuedFocused) return;
    s->queuedFocused = focused;
    InputEvent e;
    e.kind = focused ? InputEvent::Kind::FocusGained : InputEvent::Kind::FocusLost;
    e.timestamp = timestamp;
    enqueue(std::move(e));
}

void Input::injectKey(Key key, bool down, double timestamp, bool repeat) {
    InputEvent e;
    e.kind = down ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp;
    e.key = key;
    // A release never carries the repeat flag.
    e.repeat = repeat && down;
    e.timestamp = timestamp;
    enqueue(std::move(e));
}

void Input::injectText(std::string utf8, double timestamp) {
    InputEvent e;
    e.kind = InputEvent::Kind::Text;
    e.text = std::move(utf8);
    e.timestamp = timestamp;
    enqueue(std::move(e));
}

void Input::injectComposition(std::string utf8, int cursor, double timestamp) {
    InputEvent e;
    e.kind = InputEvent::Kind::Composition;
    e.text = std::move(utf8);
    e.cursor = cursor;
    e.timestamp = timestamp;
    enqueue(std::move(e));
}

}  // namespace bp
