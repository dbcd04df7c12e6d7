/*
 * Asks for the sum of two drawn operands, with wrong answers one below and two above it: 7 + 5
 * offers 12, 11 and 14.
 */
#pragma once

#include "duel/DuelScreen.h"

namespace tovaro {

/// The addition duel.
class Addition_Screen final : public DuelScreen {
private:
    DuelQuestion drawQuestion() const override {
        const int operand1 = drawOperand();
        const int operand2 = drawOperand();
        const int sum = operand1 + operand2;
        return wholeNumbers(operand1, '+', operand2, {sum, sum - 1, sum + 2});
    }
};

} // namespace tovaro
