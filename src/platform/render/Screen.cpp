#include "platform/render/Screen.h"

#include <algorithm>
#include <cmath>

namespace bp {
namespace {

struct ScreenState {
    int width = int(Screen::kReferenceSize.x);
    int height = int(Screen::kReferenceSize.y);
    ScreenInsets insets;
};

ScreenState& state() {
    static ScreenState s;
    return s;
}

// How far from the top or bottom edge a corner of the safe area must lie to
// be inside a rounded corner of this radius, when it lies `side` from the
// left or right edge.
float cornerClearance(float radius, float side) {
    if (side >= radius) return 0;
    const float across = radius - side;
    return radius - std::sqrt(radius * radius - across * across);
}

}  // namespace

int Screen::width() { return state().width; }
int Screen::height() { return state().height; }
Vec2 Screen::size() { return {float(state().width), float(state().height)}; }

RectF Screen::safeArea() {
    const auto& s = state();
    const ScreenInsets& in = s.insets;
    const float side = std::min(in.left, in.right);
    const float clearance = cornerClearance(in.cornerRadius, side);
    const float bottom = std::max(in.bottom, clearance);
    const float top = std::max(in.top, clearance);
    const float width = std::max(0.0f, float(s.width) - in.left - in.right);
    const float height = std::max(0.0f, float(s.height) - bottom - top);
    return {in.left, bottom, width, height};
}

Vec2 Screen::toReference(Vec2 screen) {
    // On a 540 by 960 picture, (270, 480) becomes (540, 960).
    return {screen.x * kReferenceSize.x / float(width()), screen.y * kReferenceSize.y / float(height())};
}

Vec2 Screen::fromReference(Vec2 reference) {
    return {reference.x * float(width()) / kReferenceSize.x, reference.y * float(height()) / kReferenceSize.y};
}

void Screen::setSize(int width, int height) {
    auto& s = state();
    if (width <= 0 || height <= 0 || (width == s.width && height == s.height)) return;
    s.width = width;
    s.height = height;
}

void Screen::setInsets(ScreenInsets insets) { state().insets = insets; }

}  // namespace bp
