/*
 * Supplies the tile places and the arrangements a puzzle draws from, so that the answer, tile 0,
 * moves about between questions.
 */
#include "puzzles/Board.h"

namespace tovaro {

Board Board::threeTiles(std::vector<engine::Vec2> places) {
    // A row lists tiles by place: {1, 2, 0} puts tile 1 on place 0 and tile 0 on place 2. Over the
    // three rows tile 0 stands once on each place, also when the caller gives its own places.
    return {.places = std::move(places), .layouts = {{0, 1, 2}, {1, 2, 0}, {2, 0, 1}}};
}

Board Board::sixTiles() {
    return {.places = {{105, 350}, {290, 350}, {475, 350}, {105, 180}, {290, 180}, {475, 180}},
            .layouts = {{0, 1, 2, 3, 4, 5},
                        {5, 0, 1, 2, 3, 4},
                        {4, 5, 0, 1, 2, 3},
                        {3, 4, 5, 0, 1, 2},
                        {2, 3, 4, 5, 0, 1},
                        {1, 2, 3, 4, 5, 0}}};
}

} // namespace tovaro
