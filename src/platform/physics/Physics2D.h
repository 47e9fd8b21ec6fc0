#pragma once
// Settings and queries of the current PhysicsWorld. Without a world, the
// setters do nothing and the queries find nothing.
#include <cstdint>
#include <vector>

#include "platform/core/Transform.h"

namespace bp {

class BoxCollider2D;

class Physics2D {
public:
    static constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;
    static constexpr int kLayerCount = 32;

    static Vec2 gravity();
    static void setGravity(Vec2 gravity);

    // Whether bodies on layers a and b collide; every pair does at first.
    static bool layersCollide(int a, int b);
    static void setLayersCollide(int a, int b, bool collide);

    // Every collider under the point whose object is active, not about to be
    // destroyed and on a layer in the mask: nearest first (smallest world
    // depth), then in the order the colliders were made. Triggers included.
    // The pointers are good until the end of the frame.
    static std::vector<BoxCollider2D*> overlapPointAll(Vec2 worldPoint, std::uint32_t layerMask = kAllLayers);
};

}  // namespace bp
