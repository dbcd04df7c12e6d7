#pragma once

#include "puzzles/PuzzleScreen.h"

namespace tovaro {

/// Find the one even number among five odd ones, or the other way round.
class EvenOdd_Screen final : public PuzzleScreen {
public:
    EvenOdd_Screen();

private:
    void askQuestion() override;
    void Alert_Call() override;

    void Random_Value_Call_1();
    void Random_Value_Call_2();
    void Random_Value_Call_4();
    void Random_Value_Call_6();
    void addDistractors(int count);
    /// May step one past the range to get to the parity.
    static int drawWithParity(bool even);

    /// The answer, then the distractors.
    std::vector<int> numbers;
};

} // namespace tovaro
