/*
 * Declares the comparison puzzle, which keeps a pair of numbers and a sign sprite for each tile.
 */
#pragma once

#include "puzzles/PuzzleScreen.h"

namespace tovaro {

/// Pick the sign that belongs between two numbers.
class Compaire_Screen final : public PuzzleScreen {
public:
    Compaire_Screen();

private:
    void addContents() override;
    void askQuestion() override { Random_Value_Nearest(); }

    void Random_Value_Nearest();
    void Random_Value_Call_2();

    int Left_Value = 0;
    int Right_Value = 0;
    // Kept apart from Asked_List, so a right number can match a left one and the equal sign can be
    // the answer.
    std::vector<int> Right_List;
    Label* leftLabel = nullptr;
    Label* rightLabel = nullptr;
    std::vector<Sprite*> tileSigns;
};

} // namespace tovaro
