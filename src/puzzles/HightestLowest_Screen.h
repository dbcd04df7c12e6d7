#pragma once

#include "app/SceneManager.h"
#include "puzzles/RankingPuzzle.h"

namespace tovaro {

/// Find the highest or the lowest of six numbers.
class HightestLowest_Screen final : public RankingPuzzle {
public:
    HightestLowest_Screen()
        : RankingPuzzle({.code = GameCode::HighestLowest,
                         .board = Board::sixTiles(),
                         .questionSize = 60,
                         .questionY = 630,
                         .openNext = SceneManager::OnCompaire_Screen},
                        "Find Highest\nNumber", "Find Lowest\nNumber") {}
};

} // namespace tovaro
