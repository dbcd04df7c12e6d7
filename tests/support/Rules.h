#pragma once

#include "support/Testing.h"

#include <set>

namespace support {

/// How many games a rule of the questions is checked over, for each kind of game and difficulty.
inline constexpr unsigned seededGames = 40;

template <class Value>
bool allDifferent(const std::vector<Value>& values) {
    return std::set(values.begin(), values.end()).size() == values.size();
}

/// Whether no value comes twice within any of the blocks that `values` falls into.
inline bool differWithinBlocks(const std::vector<int>& values, std::size_t blockSize) {
    std::vector<std::pair<std::size_t, int>> byBlock;
    for (std::size_t i = 0; i < values.size(); ++i) {
        byBlock.emplace_back(i / blockSize, values[i]);
    }
    return allDifferent(byBlock);
}

/// In reading order, from 0.
inline int placeOf(const Tile& tile, const Tiles& tiles) {
    return static_cast<int>(std::ranges::find(tiles, tile.centre, &Tile::centre) - tiles.begin());
}

/// Matches a set that has exactly the numbers from `lowest` to `highest`.
inline auto Spans(int lowest, int highest) {
    std::set<int> all;
    for (int number = lowest; number <= highest; ++number) {
        all.insert(number);
    }
    return testing::ContainerEq(all);
}

} // namespace support
