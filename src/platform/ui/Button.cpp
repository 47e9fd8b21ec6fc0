/*
 * Turns a delivered click into onClick, unless the button is stopped or not interactable.
 */
#include "platform/ui/Button.h"

namespace bp {

void Button::onPointerClick(PointerEventData&) {
    if (isRunning() && interactable()) onClick.invoke();
}

}  // namespace bp
