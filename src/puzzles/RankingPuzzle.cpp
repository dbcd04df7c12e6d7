/*
 * Draws six different numbers through a chain of steps that share the values list, then sorts them
 * and hands them to the tiles.
 */
#include "puzzles/RankingPuzzle.h"

#include "app/Random.h"

namespace tovaro {

void RankingPuzzle::askQuestion() {
    questionLabel->setText(isEvenLayout() ? fallingText : risingText);
    // Starts the list afresh; only this first draw is also checked against Asked_List, so the
    // other five may come back in later questions.
    values = {drawNew(Asked_List, drawFromRange)};
    Random_Value_Call_2();
}

void RankingPuzzle::Random_Value_Call_2() {
    drawNew(values, drawFromRange);
    drawNew(values, drawFromRange);
    Random_Value_Call_4();
}

void RankingPuzzle::Random_Value_Call_4() {
    drawNew(values, drawFromRange);
    drawNew(values, drawFromRange);
    Random_Value_Call_6();
}

void RankingPuzzle::Random_Value_Call_6() {
    drawNew(values, drawFromRange);
    std::ranges::sort(values);
    if (isEvenLayout()) {
        std::ranges::reverse(values);
    }
    showOnTiles(values);
}

} // namespace tovaro
