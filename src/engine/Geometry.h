#pragma once

#include <optional>

namespace engine {

/// A point or a pair of factors. In the node tree the origin is at the bottom left and y grows upwards.
struct Vec2 {
    float x = 0;
    float y = 0;

    friend bool operator==(Vec2, Vec2) = default;
    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
};

struct Size {
    float width = 0;
    float height = 0;

    friend bool operator==(Size, Size) = default;
    constexpr Vec2 centre() const { return {width / 2, height / 2}; }
};

/// An upright rectangle. Its edges belong to it, but one without area contains nothing.
struct Rect {
    Vec2 min;
    Vec2 max;

    bool contains(Vec2 point) const;
    bool intersects(const Rect& other) const;
};

/// Maps points of one coordinate space into another.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales, then turns clockwise, then moves.
    static Transform of(Vec2 position, float degrees = 0, Vec2 scale = {1, 1});

    Vec2 operator()(Vec2 point) const { return xAxis * point.x + yAxis * point.y + origin; }
    /// `inner` first, then this.
    Transform operator*(const Transform& inner) const;
    /// The point that maps to `point`; none when a scale of zero has collapsed the space.
    std::optional<Vec2> reverse(Vec2 point) const;
    /// The upright box around a rectangle of `size` that has its bottom left corner at the origin.
    Rect boundsOf(Size size) const;

    Vec2 scale() const;
    float degrees() const;
};

} // namespace engine
