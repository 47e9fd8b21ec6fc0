/*
 * Turns the safe area from pixels into anchor fractions of the screen: at a height of 1000, an
 * area from y 50 with height 900 gives 0.05 and 0.95.
 */
#include "game/widgets/SafeAreaPanel.h"

#include "game/state/RequiredReference.h"
#include "platform/render/Screen.h"

void SafeAreaPanel::ApplySafeArea() {
    if (!RequiredReference::Check(static_cast<bool>(safePanel), "SafeAreaPanel", "safePanel")) return;
    const bp::RectF area = bp::Screen::safeArea();
    const float width = static_cast<float>(bp::Screen::width());
    const float height = static_cast<float>(bp::Screen::height());
    safePanel->anchorMin = {area.x / width, area.y / height};
    safePanel->anchorMax = {(area.x + area.width) / width, (area.y + area.height) / height};
}
