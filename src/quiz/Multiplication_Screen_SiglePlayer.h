#pragma once

#include "quiz/ArithmeticQuizScreen.h"

namespace tovaro {

/// The multiplication quiz. The wrong answers lie 3 to 5 on either side of the product.
class Multiplication_Screen_SiglePlayer final : public ArithmeticQuizScreen {
public:
    Multiplication_Screen_SiglePlayer() : ArithmeticQuizScreen(GameCode::Multiplication) {}

private:
    Node& addSign(Node& panel) override { return addSignLabel(panel, "*"); }

    Answers answersFor(int a, int b) const override {
        const int above = 3 + randomBelow(3);
        const int below = (randomBelow(5) + 7) / 2;
        return wholeNumbers(a * b, a * b + above, a * b - below);
    }
};

} // namespace tovaro
