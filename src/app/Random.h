#pragma once

#include <algorithm>
#include <vector>

namespace tovaro {

/// From 0 to `count` - 1.
int randomBelow(int count);
/// From 1 to `count`.
int randomUpTo(int count);

/// Draws until a value turns up that is not in `drawn`, appends it and returns it. There must be one.
int drawNew(std::vector<int>& drawn, auto draw) {
    int value = draw();
    while (std::ranges::find(drawn, value) != drawn.end()) {
        value = draw();
    }
    drawn.push_back(value);
    return value;
}

/// From 0 to `count` - 1, so that every block of `count` draws has each value once. `block` keeps track.
int drawInBlocks(std::vector<int>& block, int count);

} // namespace tovaro
