/*
 * Does the plane geometry of the node tree. A transform holds the images of the two unit vectors
 * and of the origin, so composing, reversing and reading back scale or angle are all arithmetic on
 * these three.
 */
#include "engine/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float radiansPerDegree = std::numbers::pi_v<float> / 180;

} // namespace

bool Rect::contains(Vec2 point) const {
    // The area is tested first, because `intersects` counts touching edges and would accept points
    // on a flat rectangle.
    return min.x < max.x && min.y < max.y && intersects({point, point});
}

bool Rect::intersects(const Rect& other) const {
    return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
}

Transform Transform::of(Vec2 position, float degrees, Vec2 scale) {
    const float cosine = std::cos(degrees * radiansPerDegree);
    const float sine = std::sin(degrees * radiansPerDegree);
    // At 90 degrees the x axis becomes (0, -1): it points down, which is clockwise with y upwards.
    return {Vec2{cosine, -sine} * scale.x, Vec2{sine, cosine} * scale.y, position};
}

Transform Transform::operator*(const Transform& inner) const {
    // Axes are directions, so they are mapped without the origin, which would shift them.
    const Transform linear{xAxis, yAxis, {}};
    return {linear(inner.xAxis), linear(inner.yAxis), (*this)(inner.origin)};
}

std::optional<Vec2> Transform::reverse(Vec2 point) const {
    // Cramer's rule: axes (2, 0) and (0, 4) with an offset of (6, 8) give 8 here, and then the
    // point (3, 2).
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (determinant == 0) {
        return std::nullopt;
    }
    const Vec2 offset = point - origin;
    return Vec2{(offset.x * yAxis.y - offset.y * yAxis.x) / determinant,
                (offset.y * xAxis.x - offset.x * xAxis.y) / determinant};
}

Rect Transform::boundsOf(Size size) const {
    Rect box{origin, origin};
    for (const Vec2 corner : {Vec2{size.width, 0}, Vec2{0, size.height}, Vec2{size.width, size.height}}) {
        const Vec2 point = (*this)(corner);
        box.min = {std::min(box.min.x, point.x), std::min(box.min.y, point.y)};
        box.max = {std::max(box.max.x, point.x), std::max(box.max.y, point.y)};
    }
    return box;
}

Vec2 Transform::scale() const {
    return {std::hypot(xAxis.x, xAxis.y), std::hypot(yAxis.x, yAxis.y)};
}

float Transform::degrees() const {
    return std::atan2(-xAxis.y, xAxis.x) / radiansPerDegree;
}

} // namespace engine
