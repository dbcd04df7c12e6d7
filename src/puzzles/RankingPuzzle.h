#pragma once

#include "puzzles/PuzzleScreen.h"

namespace tovaro {

/// A puzzle about six different numbers, dealt to the tiles in order: falling in the even layouts and rising in the
/// odd ones. No two questions of a game start from the same first draw.
class RankingPuzzle : public PuzzleScreen {
protected:
    RankingPuzzle(Setup puzzle, const char* fallingQuestion, const char* risingQuestion)
        : PuzzleScreen(std::move(puzzle)), fallingText(fallingQuestion), risingText(risingQuestion) {}

    void askQuestion() override;

private:
    void Random_Value_Call_2();
    void Random_Value_Call_4();
    void Random_Value_Call_6();

    const char* fallingText;
    const char* risingText;
    std::vector<int> values;
};

} // namespace tovaro
