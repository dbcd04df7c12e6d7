/*
 * Carries quads from a node's coordinates into the frame's, through one composed transform per
 * level of the tree.
 */
#include "engine/Canvas.h"

#include <algorithm>

namespace engine {

Canvas Canvas::within(const Transform& toParent, Vec2 restingScale) const {
    Canvas inner = *this;
    inner.toFrame_ = toFrame_ * toParent;
    inner.restingZoom_ = restingZoom_ * restingScale;
    return inner;
}

void Canvas::draw(Quad quad) const {
    if (quad.opacity == 0) {
        return;
    }
    const Vec2 scale = toFrame_.scale();
    // Must come before `size` is overwritten below, since it needs the node's own units: 10 wide
    // at a resting zoom of 2 gives 20 pixels.
    quad.restingPixels = {quad.size.width * restingZoom_.x, quad.size.height * restingZoom_.y};
    quad.centre = toFrame_(quad.centre);
    quad.size = {quad.size.width * scale.x, quad.size.height * scale.y};
    quad.degrees += toFrame_.degrees();
    quads_.push_back(std::move(quad));
}

bool Canvas::isCollapsed() const {
    return toFrame_.xAxis == Vec2{} || toFrame_.yAxis == Vec2{};
}

float Canvas::restingZoom() const {
    return std::max(restingZoom_.x, restingZoom_.y);
}

} // namespace engine
