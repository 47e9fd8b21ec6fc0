/*
 * Holds one size and safe area for the whole process, shared by the queries and conversions here.
 * The state starts at the reference size and refuses sizes of zero or less, so the conversions
 * have a positive divisor from the first call.
 */
#include "platform/render/Screen.h"

namespace bp {
namespace {

struct ScreenState {
    int width = int(Screen::kReferenceSize.x);
    int height = int(Screen::kReferenceSize.y);
    RectF safeArea{0, 0, Screen::kReferenceSize.x, Screen::kReferenceSize.y};
};

ScreenState& state() {
    static ScreenState s;
    return s;
}

}  // namespace

int Screen::width() { return state().width; }
int Screen::height() { return state().height; }
Vec2 Screen::size() { return {float(state().width), float(state().height)}; }
RectF Screen::safeArea() { return state().safeArea; }

Vec2 Screen::toReference(Vec2 screen) {
    // On a 540 by 960 picture, (270, 480) becomes (540, 960).
    return {screen.x * kReferenceSize.x / float(width()), screen.y * kReferenceSize.y / float(height())};
}

Vec2 Screen::fromReference(Vec2 reference) {
    return {reference.x * float(width()) / kReferenceSize.x, reference.y * float(height()) / kReferenceSize.y};
}

void Screen::setSize(int width, int height) {
    auto& s = state();
    // An unchanged size returns early, which also keeps a safe area given through setSafeArea.
    if (width <= 0 || height <= 0 || (width == s.width && height == s.height)) return;
    s.width = width;
    s.height = height;
    s.safeArea = {0, 0, float(width), float(height)};
}

void Screen::setSafeArea(RectF area) { state().safeArea = area; }

}  // namespace bp
