#pragma once
// Placement of a scene object relative to its parent.
namespace bp {

struct Vec2 {
    float x = 0, y = 0;
    Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    Vec2 operator*(float s) const { return {x * s, y * s}; }
    bool operator==(const Vec2&) const = default;
};

struct Transform {
    Vec2 position;    // local, in world units (UI objects: canvas pixels)
    float depth = 0;  // larger is farther back
    Vec2 scale{1, 1};
    float rotation = 0;  // degrees, counter-clockwise
};

}  // namespace bp
