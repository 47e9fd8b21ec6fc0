#pragma once
// Base of the controls a touch can press: buttons and input fields. Its
// target graphic shows its state by a colour tint or by a sprite swap.
// States, strongest first: disabled (not interactable), pressed (held down
// by a pointer that is over it), selected, highlighted (a pointer over it),
// normal. Each pointer (mouse, finger, shortcut key) counts on its own.
#include <memory>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/Color.h"
#include "platform/render/Sprite.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Graphic.h"

namespace bp {

struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;
};

// Sprites shown per state; an empty one shows the image's own sprite.
struct SpriteState {
    std::shared_ptr<const Sprite> highlightedSprite;
    std::shared_ptr<const Sprite> pressedSprite;
    std::shared_ptr<const Sprite> selectedSprite;
    std::shared_ptr<const Sprite> disabledSprite;
};

class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class Transition { None, ColorTint, SpriteSwap };
    enum class State { Normal, Highlighted, Pressed, Selected, Disabled };

    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    SpriteState spriteState;
    // The graphic on the same object when empty.
    Ref<Graphic> targetGraphic;

    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable);
    State currentState() const;
    bool isSelected() const;

    // Running selectables, in the order they started running.
    static const std::vector<Selectable*>& all();

    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;

    void onPointerDown(PointerEventData& data) override;
    void onPointerUp(PointerEventData& data) override;
    void onPointerEnter(PointerEventData& data) override;
    void onPointerExit(PointerEventData& data) override;
    void onSelect() override {}
    void onDeselect() override {}

    ~Selectable() override;

protected:
    // Shows the current state on the target graphic.
    void applyState();

private:
    Graphic* graphic() const;

    bool interactable_ = true;
    std::vector<int> pointersInside_;
    std::vector<int> pointersDown_;
};

}  // namespace bp
