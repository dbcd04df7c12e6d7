#pragma once

#include "duel/DuelScreen.h"

namespace tovaro {

/// The multiplication duel. Its answers get a smaller font when one of them has four digits.
class Multiplication final : public DuelScreen {
private:
    DuelQuestion drawQuestion() const override {
        const int operand1 = drawOperand();
        const int operand2 = drawOperand();
        const int product = operand1 * operand2;
        DuelQuestion drawn = wholeNumbers(operand1, '*', operand2, {product, product - 1, product + 2});
        if (product + 2 >= 1000) {
            drawn.answerSize = 65;
        }
        return drawn;
    }
};

} // namespace tovaro
