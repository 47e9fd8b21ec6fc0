#pragma once
// What an off-screen target drew over a screen rectangle, sampled on a grid,
// and how many samples of two such drawings clearly differ.
#include <cstdlib>
#include <vector>

#include "platform/app/OffscreenTarget.h"

namespace gametest {

inline std::vector<bp::Color32> DrawnOver(const bp::OffscreenTarget& target, bp::RectF box, float step = 2) {
    std::vector<bp::Color32> pixels;
    for (float x = box.x + 1; x < box.xMax(); x += step)
        for (float y = box.y + 1; y < box.yMax(); y += step) pixels.push_back(target.pixelAtScreen({x, y}));
    return pixels;
}

// Samples whose channels differ by more than 60 in all.
inline int Differing(const std::vector<bp::Color32>& a, const std::vector<bp::Color32>& b) {
    int n = 0;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        n += std::abs(a[i].r - b[i].r) + std::abs(a[i].g - b[i].g) + std::abs(a[i].b - b[i].b) > 60;
    return n;
}

}  // namespace gametest
