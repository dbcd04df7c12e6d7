/*
 * Supplies what sets subtraction apart in a quiz that the base class runs: the sign picture, the
 * order of the operands and the three answers.
 */
#pragma once

#include "quiz/ArithmeticQuizScreen.h"

namespace tovaro {

/// The subtraction quiz. The difference is never negative.
class Subtraction_Screen_SiglePlayer final : public ArithmeticQuizScreen {
public:
    Subtraction_Screen_SiglePlayer() : ArithmeticQuizScreen(GameCode::Subtraction) {}

private:
    Node& addSign(Node& panel) override { return panel.add<Sprite>({290, 610}, "Sub_sign.png"); }
    bool largerFirst() const override { return true; }
    // For 9 and 4 the answers are 5, 4 and 7; equal operands give 0, -1 and 2.
    Answers answersFor(int a, int b) const override { return wholeNumbers(a - b, a - b - 1, a - b + 2); }
};

} // namespace tovaro
