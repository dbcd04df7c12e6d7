#pragma once

#include "duel/DuelScreen.h"

namespace tovaro {

/// The subtraction duel. The difference is at least 1; the wrong answers are any other numbers of the range.
class Subtraction_Screen final : public DuelScreen {
private:
    DuelQuestion drawQuestion() const override { return GetTwo_Value(); }

    static DuelQuestion GetTwo_Value() {
        int operand1 = 0;
        int operand2 = 0;
        while (operand1 <= operand2) {
            operand1 = drawOperand();
            operand2 = drawOperand();
        }
        return wholeNumbers(operand1, '-', operand2, Wrong_Answer(operand1 - operand2));
    }

    /// The two wrong answers may be equal.
    static std::array<int, 3> Wrong_Answer(int rightValue) {
        int wrongValue1 = rightValue;
        int wrongValue2 = rightValue;
        while (wrongValue1 == rightValue || wrongValue2 == rightValue) {
            wrongValue1 = drawOperand();
            wrongValue2 = drawOperand();
        }
        return {rightValue, wrongValue1, wrongValue2};
    }
};

} // namespace tovaro
