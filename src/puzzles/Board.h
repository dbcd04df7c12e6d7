#pragma once

#include "engine/Geometry.h"

#include <vector>

namespace tovaro {

/// Where a puzzle's tiles can stand on the question panel.
struct Board {
    std::vector<engine::Vec2> places;
    /// For each layout, the number of the tile on each place.
    std::vector<std::vector<std::size_t>> layouts;
    float tileScale = 1;

    /// Two tiles above and one below, unless other places are given.
    static Board threeTiles(std::vector<engine::Vec2> places = {{165, 330}, {415, 330}, {290, 140}});
    /// Two rows of three. In layout k the first tile stands on place k and the others follow it round.
    static Board sixTiles();
};

} // namespace tovaro
