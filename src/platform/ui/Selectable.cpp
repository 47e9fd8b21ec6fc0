/*
 * Tracks which pointers are over a control and which press it, reduces that to one state and shows
 * it on a graphic as a tint or a swapped sprite. The pointer handlers change the tracked ids and
 * then call applyState; onUpdate repeats it, so a selection changed elsewhere shows too. Enabled
 * controls are also listed in a shared registry.
 */
#include "platform/ui/Selectable.h"

#include <algorithm>

#include "platform/core/Object.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"

namespace bp {
namespace {

// Built on first use, so it is ready whatever the order of static initialisation. The pointers are
// not owned.
std::vector<Selectable*>& registry() {
    static std::vector<Selectable*> selectables;
    return selectables;
}

Color scaled(Color c, float multiplier) {
    return {c.r * multiplier, c.g * multiplier, c.b * multiplier, c.a * multiplier};
}

}  // namespace

// Covers destruction without a prior onDisable, which would leave a dangling pointer; erasing an
// absent entry does nothing.
Selectable::~Selectable() { std::erase(registry(), this); }

// This is the live list: enabling or disabling a control while iterating over it invalidates the
// iterators.
const std::vector<Selectable*>& Selectable::all() { return registry(); }

void Selectable::setInteractable(bool interactable) {
    interactable_ = interactable;
    // isSelected is true only when a current event system exists, so the pointer needs no test.
    if (!interactable && isSelected()) EventSystem::current()->setSelected(nullptr);
    applyState();
}

bool Selectable::isSelected() const {
    const EventSystem* events = EventSystem::current();
    return events && events->selected() == &object();
}

Selectable::State Selectable::currentState() const {
    if (!interactable_) return State::Disabled;
    // The same pointer must be both down and inside. With finger 1 pressed but slid off and finger
    // 2 inside, the control is not Pressed.
    const bool pressed = std::any_of(pointersDown_.begin(), pointersDown_.end(), [this](int pointer) {
        return std::find(pointersInside_.begin(), pointersInside_.end(), pointer) != pointersInside_.end();
    });
    if (pressed) return State::Pressed;
    // Tested before the hover, so a selected control keeps its selected look under a pointer.
    if (isSelected()) return State::Selected;
    if (!pointersInside_.empty()) return State::Highlighted;
    return State::Normal;
}

Graphic* Selectable::graphic() const {
    if (Graphic* g = targetGraphic.get()) return g;
    return object().get<Graphic>();
}

void Selectable::applyState() {
    Graphic* target = graphic();
    if (!target) return;
    const State state = isRunning() ? currentState() : State::Normal;
    if (transition == Transition::ColorTint) {
        // Indexed by state, so the order must match State's values; the sprite table below depends
        // on it too.
        const Color tints[] = {colors.normalColor, colors.highlightedColor, colors.pressedColor, colors.selectedColor,
                               colors.disabledColor};
        target->setTint(scaled(tints[int(state)], colors.colorMultiplier));
    } else if (transition == Transition::SpriteSwap) {
        if (auto* image = dynamic_cast<Image*>(target)) {
            // A null entry clears the override, and the image shows its own sprite again.
            const std::shared_ptr<const Sprite> sprites[] = {nullptr, spriteState.highlightedSprite,
                                                             spriteState.pressedSprite, spriteState.selectedSprite,
                                                             spriteState.disabledSprite};
            image->overrideSprite = sprites[int(state)];
        }
    }
}

void Selectable::onEnable() {
    if (std::find(registry().begin(), registry().end(), this) == registry().end()) registry().push_back(this);
    applyState();
}

void Selectable::onDisable() {
    std::erase(registry(), this);
    // Forgets held and hovering pointers, so a control enabled again does not start out pressed.
    pointersInside_.clear();
    pointersDown_.clear();
    applyState();
}

void Selectable::onUpdate() { applyState(); }

void Selectable::onPointerDown(PointerEventData& data) {
    if (!interactable_) return;
    if (EventSystem* events = EventSystem::current()) events->setSelected(&object());
    if (std::find(pointersDown_.begin(), pointersDown_.end(), data.pointerId) == pointersDown_.end())
        pointersDown_.push_back(data.pointerId);
    applyState();
}

void Selectable::onPointerUp(PointerEventData& data) {
    // Done even when not interactable, so a press begun before the change does not linger.
    std::erase(pointersDown_, data.pointerId);
    applyState();
}

void Selectable::onPointerEnter(PointerEventData& data) {
    // Hover is recorded even while not interactable, so a control enabled under a resting pointer
    // can highlight at once.
    if (std::find(pointersInside_.begin(), pointersInside_.end(), data.pointerId) == pointersInside_.end())
        pointersInside_.push_back(data.pointerId);
    applyState();
}

void Selectable::onPointerExit(PointerEventData& data) {
    std::erase(pointersInside_, data.pointerId);
    applyState();
}

}  // namespace bp
