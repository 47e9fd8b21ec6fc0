/*
 * Turns input events into calls on the handlers of UI objects. Events are delivered one by one in
 * order: pointer events are routed by a raycast through the canvases, key events to the focused
 * input field or else to buttons with a matching shortcut. A pointer's state lasts from press to
 * release: the press records who takes the press, click and drag, a move may turn it into a drag,
 * and the release settles it. Key presses use the same handler interfaces but wait in a list of
 * their own until key up.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventDispatch.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectFrame.h"

namespace bp {
namespace {

EventSystem* g_current = nullptr;

// A shortcut key presses its button as a pointer of its own.
int keyPointer(Key key) { return -1 - int(key); }

float distance(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Ordered from the target up to its root; updateHover relies on this order.
std::vector<Ref<Object>> ancestry(Object* target) {
    std::vector<Ref<Object>> out;
    for (Object* o = target; o; o = o->parent()) out.push_back(o->ref());
    return out;
}

bool contains(const std::vector<Ref<Object>>& list, const Ref<Object>& object) {
    return std::find(list.begin(), list.end(), object) != list.end();
}

}  // namespace

EventSystem::EventSystem() { g_current = this; }

// The newest system is the current one, so destroying an older one must leave the pointer alone.
EventSystem::~EventSystem() {
    if (g_current == this) g_current = nullptr;
}

EventSystem* EventSystem::current() { return g_current; }

Object* EventSystem::raycast(Vec2 screenPosition) {
    const auto canvases = Canvas::inDrawOrder();
    // Draw order is bottom first, so walking it backwards lets the topmost canvas win. A canvas
    // without a raycaster lets the pointer through to those below.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
        if (const auto* raycaster = (*it)->object().get<GraphicRaycaster>())
            if (Object* hit = raycaster->raycast(screenPosition)) return hit;
    return nullptr;
}

void EventSystem::processInput() {
    // A copy, so the loop does not depend on what handlers do to the input queue.
    const std::vector<InputEvent> events = Input::events();
    // Between two scenes nothing is there to take input.
    if (Engine::current().activating()) return;
    for (const InputEvent& event : events) {
        EventTimeScope scope(event.timestamp);
        deliver(event);
    }
}

void EventSystem::deliver(const InputEvent& event) {
    using Kind = InputEvent::Kind;
    switch (event.kind) {
        case Kind::PointerDown: pointerDown(pointerOf(event.pointer), event.position); break;
        case Kind::PointerMove: pointerMove(pointerOf(event.pointer), event.position); break;
        case Kind::PointerUp:
            pointerUp(pointerOf(event.pointer), event.position);
            // A lifted finger is gone; the mouse stays where it is.
            if (event.pointer != Input::mousePointer) {
                // The exit handlers have to run before the erase, which destroys this pointer and
                // its hovered list.
                updateHover(pointerOf(event.pointer), nullptr);
                pointers_.erase(event.pointer);
            }
            break;
        case Kind::KeyDown: keyDown(event); break;
        case Kind::KeyUp: keyUp(event); break;
        case Kind::Text:
        case Kind::Composition:
            if (InputField* field = focusedField()) field->processEvent(event);
            break;
        case Kind::FocusLost:
        case Kind::FocusGained: break;
    }
}

void EventSystem::setSelected(Object* object) {
    const Ref<Object> next = object ? object->ref() : Ref<Object>();
    if (next == selected_) return;
    Object* previous = selected_.get();
    // Stored before any handler runs. If onDeselect selects yet another object, the check below
    // sees that the selection has moved on and skips the outdated onSelect.
    selected_ = next;
    events::execute<IDeselectHandler>(previous, [](IDeselectHandler& h) { h.onDeselect(); });
    if (selected_ == next) events::execute<ISelectHandler>(object, [](ISelectHandler& h) { h.onSelect(); });
}

InputField* EventSystem::focusedField() const {
    Object* object = selected_.get();
    InputField* field = object ? object->get<InputField>() : nullptr;
    return field && field->isFocused() ? field : nullptr;
}

// Objects in both ancestries get no call: moving from button A to button B in one panel exits A
// and enters B, while the panel stays hovered. Exits run from the innermost object outward, enters
// from the outermost inward.
void EventSystem::updateHover(Pointer& pointer, Object* target) {
    const auto now = ancestry(target);
    const auto before = pointer.hovered;
    pointer.hovered = now;
    PointerEventData& data = pointer.data;
    data.pointerEnter = target ? target->ref() : Ref<Object>();
    for (const auto& o : before)
        if (!contains(now, o)) events::execute<IPointerExitHandler>(o.get(), [&](auto& h) { h.onPointerExit(data); });
    for (auto it = now.rbegin(); it != now.rend(); ++it)
        if (!contains(before, *it))
            events::execute<IPointerEnterHandler>(it->get(), [&](auto& h) { h.onPointerEnter(data); });
}

EventSystem::Pointer& EventSystem::pointerOf(int id) {
    auto [entry, added] = pointers_.try_emplace(id);
    if (added) entry->second.data.pointerId = id;
    return entry->second;
}

// Compares pointers by address, so it must be given the entry stored in pointers_, not a copy.
bool EventSystem::draggedByAnother(const Pointer& pointer, Object* drag) const {
    return std::any_of(pointers_.begin(), pointers_.end(), [&](const auto& entry) {
        const Pointer& other = entry.second;
        return &other != &pointer && other.held && drag && other.data.pointerDrag.get() == drag;
    });
}

void EventSystem::pointerDown(Pointer& pointer, Vec2 position) {
    PointerEventData& data = pointer.data;
    const int id = data.pointerId;
    // Drops what the last press left behind; only the id survives.
    data = PointerEventData{};
    data.pointerId = id;
    data.position = data.pressPosition = position;
    pointer.held = true;
    Object* hit = raycast(position);
    updateHover(pointer, hit);

    // Pressing outside the selected object deselects it. Nothing is selected here, and a press on
    // the selected object or its children keeps it.
    if (events::findHandler<ISelectHandler>(hit) != selected()) setSelected(nullptr);

    Object* press = events::findHandler<IPointerDownHandler>(hit);
    events::execute<IPointerDownHandler>(press, [&](auto& h) { h.onPointerDown(data); });
    Object* click = events::findHandler<IPointerClickHandler>(hit);
    // An object that takes clicks but not presses still counts as pressed, so it can receive
    // onPointerUp.
    if (!press) press = click;
    data.pointerPress = press;
    data.pointerClick = click;
    data.eligibleForClick = true;

    Object* drag = events::findHandler<IDragHandler>(hit);
    // A second finger on a scroll view already held by the first gets no drag, but can still click
    // a button inside it.
    if (draggedByAnother(pointer, drag)) drag = nullptr;
    data.pointerDrag = drag;
    events::execute<IInitializePotentialDragHandler>(drag, [&](auto& h) { h.onInitializePotentialDrag(data); });
}

void EventSystem::pointerMove(Pointer& pointer, Vec2 position) {
    PointerEventData& data = pointer.data;
    data.delta = position - data.position;
    data.position = position;
    updateHover(pointer, raycast(position));
    if (!pointer.held) return;

    Object* drag = data.pointerDrag.get();
    if (!drag) return;
    // With a threshold of 10, a press at (0, 0) moved to (6, 8) is exactly 10 away and starts the
    // drag. Without the threshold any move starts it.
    if (!data.dragging && (!data.useDragThreshold || distance(position, data.pressPosition) >= dragThreshold)) {
        events::execute<IBeginDragHandler>(drag, [&](auto& h) { h.onBeginDrag(data); });
        data.dragging = true;
        // The drag takes over: the pressed control is released without a click.
        if (Object* press = data.pointerPress.get(); press && press != drag) {
            events::execute<IPointerUpHandler>(press, [&](auto& h) { h.onPointerUp(data); });
            // Cleared so that pointerUp neither releases this control a second time nor clicks it.
            // An object that takes both the press and the drag keeps its press.
            data.pointerPress = nullptr;
            data.pointerClick = nullptr;
            data.eligibleForClick = false;
        }
    }
    // The move that begins a drag also delivers its first onDrag.
    if (data.dragging) events::execute<IDragHandler>(drag, [&](auto& h) { h.onDrag(data); });
}

void EventSystem::pointerUp(Pointer& pointer, Vec2 position) {
    PointerEventData& data = pointer.data;
    // The last stretch counts as a move, which can still begin a drag and cancel the click. It
    // must come before held is cleared, as pointerMove stops early for a pointer that is not held.
    if (position != data.position) pointerMove(pointer, position);
    pointer.held = false;
    Object* press = data.pointerPress.get();
    events::execute<IPointerUpHandler>(press, [&](auto& h) { h.onPointerUp(data); });

    // Cast after onPointerUp, so a button hidden by that handler gets no click. Releasing over a
    // child counts, since the search climbs to the parent.
    Object* releasedOver = events::findHandler<IPointerClickHandler>(raycast(position));
    Object* click = data.pointerClick.get();
    if (data.eligibleForClick && click && click == releasedOver)
        events::execute<IPointerClickHandler>(click, [&](auto& h) { h.onPointerClick(data); });

    // onEndDrag comes after the release and click, while pointerDrag still names the object.
    if (data.dragging) events::execute<IEndDragHandler>(data.pointerDrag.get(), [&](auto& h) { h.onEndDrag(data); });
    data.pointerPress = data.pointerClick = data.pointerDrag = nullptr;
    data.dragging = false;
    data.eligibleForClick = false;
}

void EventSystem::keyDown(const InputEvent& event) {
    // A focused field takes the key, repeats included, so typing does not trigger shortcuts.
    if (InputField* field = focusedField()) {
        field->processEvent(event);
        return;
    }
    // Holding a key would otherwise add a press per repeat, and key up would click once for each.
    if (event.repeat) return;
    const std::vector<Selectable*> selectables = Selectable::all();
    for (Selectable* selectable : selectables) {
        auto* button = dynamic_cast<Button*>(selectable);
        if (!button || !button->isRunning() || !button->interactable()) continue;
        const auto& keys = button->shortcutKeys;
        if (std::find(keys.begin(), keys.end(), event.key) == keys.end()) continue;

        Object& target = button->object();
        if (!Canvas::rootOf(target)) continue;
        const Vec2 centre = screenRectOf(target).center();
        // The press must resolve to this very button at its centre; anything on top that resolves
        // elsewhere blocks the key.
        if (events::findHandler<IPointerDownHandler>(raycast(centre)) != &target) continue;

        KeyPress press{event.key, target.ref(), {}};
        // Key value 4 gives pointer id -5.
        press.data.pointerId = keyPointer(event.key);
        press.data.position = press.data.pressPosition = centre;
        press.data.pointerPress = press.data.pointerClick = target.ref();
        press.data.eligibleForClick = true;
        events::execute<IPointerEnterHandler>(&target, [&](auto& h) { h.onPointerEnter(press.data); });
        events::execute<IPointerDownHandler>(&target, [&](auto& h) { h.onPointerDown(press.data); });
        keyPresses_.push_back(press);
    }
}

void EventSystem::keyUp(const InputEvent& event) {
    // Matching presses are moved out before any handler runs, so a handler cannot disturb the list
    // being walked. Focus is not checked, so a button pressed before a field gained focus is still
    // released.
    std::vector<KeyPress> released;
    std::erase_if(keyPresses_, [&](KeyPress& press) {
        if (press.key != event.key) return false;
        released.push_back(press);
        return true;
    });
    for (KeyPress& press : released) {
        Object* target = press.target.get();
        events::execute<IPointerUpHandler>(target, [&](auto& h) { h.onPointerUp(press.data); });
        events::execute<IPointerClickHandler>(target, [&](auto& h) { h.onPointerClick(press.data); });
        events::execute<IPointerExitHandler>(target, [&](auto& h) { h.onPointerExit(press.data); });
    }
}

}  // namespace bp
