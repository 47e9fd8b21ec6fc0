#pragma once
// A control that raises onClick when pressed and released over it while it
// is interactable. Each shortcut key presses it exactly like a tap on its
// centre: key down presses, key up releases and clicks, at the key
// event's time; a screen over it blocks the key as it blocks the tap.
#include <vector>

#include "platform/input/Key.h"
#include "platform/ui/Event.h"
#include "platform/ui/Selectable.h"

namespace bp {

class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> onClick;
    std::vector<Key> shortcutKeys;

    void onPointerClick(PointerEventData& data) override;
};

}  // namespace bp
