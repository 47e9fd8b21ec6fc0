#include "platform/ui/Selectable.h"

#include <algorithm>

#include "platform/core/Object.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"

namespace bp {
namespace {

std::vector<Selectable*>& registry() {
    static std::vector<Selectable*> selectables;
    return selectables;
}

Color scaled(Color c, float multiplier) { return {c.r * multiplier, c.g * multiplier, c.b * multiplier, c.a * multiplier}; }

}  // namespace

Selectable::~Selectable() { std::erase(registry(), this); }

const std::vector<Selectable*>& Selectable::all() { return registry(); }

void Selectable::setInteractable(bool interactable) {
    interactable_ = interactable;
    if (!interactable && isSelected()) EventSystem::current()->setSelected(nullptr);
    applyState();
}

bool Selectable::isSelected() const {
    const EventSystem* events = EventSystem::current();
    return events && events->selected() == &object();
}

Selectable::State Selectable::currentState() const {
    if (!interactable_) return State::Disabled;
    if (pointerDown_ && pointerInside_) return State::Pressed;
    if (isSelected()) return State::Selected;
    if (pointerInside_) return State::Highlighted;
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
        const Color tints[] = {colors.normalColor, colors.highlightedColor, colors.pressedColor, colors.selectedColor,
                               colors.disabledColor};
        target->setTint(scaled(tints[int(state)], colors.colorMultiplier));
    } else if (transition == Transition::SpriteSwap) {
        if (auto* image = dynamic_cast<Image*>(target)) {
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
    pointerInside_ = pointerDown_ = false;
    applyState();
}

void Selectable::onUpdate() { applyState(); }

void Selectable::onPointerDown(PointerEventData&) {
    if (!interactable_) return;
    if (EventSystem* events = EventSystem::current()) events->setSelected(&object());
    pointerDown_ = true;
    applyState();
}

void Selectable::onPointerUp(PointerEventData&) {
    pointerDown_ = false;
    applyState();
}

void Selectable::onPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    applyState();
}

void Selectable::onPointerExit(PointerEventData&) {
    pointerInside_ = false;
    applyState();
}

}  // namespace bp
