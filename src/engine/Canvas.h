#pragma once

#include "engine/View.h"

#include <vector>

namespace engine {

/// What a node paints on: the frame's list of quads, seen from the node's own coordinates.
class Canvas final {
public:
    Canvas(std::vector<Quad>& quads, float zoom) : quads_(quads), restingZoom_{zoom, zoom} {}

    /// The canvas of a child node, whose scale will be `restingScale` once its actions have run.
    Canvas within(const Transform& toParent, Vec2 restingScale) const;

    /// Takes a quad in the node's coordinates.
    void draw(Quad quad) const;

    bool isCollapsed() const;
    /// Display pixels per unit of the node when it has come to rest.
    float restingZoom() const;

private:
    std::vector<Quad>& quads_;
    Transform toFrame_;
    Vec2 restingZoom_;
};

} // namespace engine
