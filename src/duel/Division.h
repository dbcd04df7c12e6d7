#pragma once

#include "app/InterfaceJNI.h"
#include "app/NumberText.h"
#include "duel/DuelScreen.h"

#include <algorithm>

namespace tovaro {

/// The division duel: the larger number by the smaller, to one decimal place. It is the only duel with an advert.
class Division final : public DuelScreen {
private:
    DuelQuestion drawQuestion() const override {
        const auto operand1 = static_cast<float>(std::max(drawOperand(), 1));
        const auto operand2 = static_cast<float>(std::max(drawOperand(), 1));
        const auto [smaller, larger] = std::minmax(operand1, operand2);
        const float quotient = larger / smaller;
        return {.text = oneDecimal(larger) + " / " + oneDecimal(smaller),
                .answers = {oneDecimal(quotient), oneDecimal(quotient - 1), oneDecimal(quotient + 2)},
                .textSize = 80};
    }

    void OnAlert_Home() override {
        DuelScreen::OnAlert_Home();
        InterfaceJNI::IntertialCall();
    }
};

} // namespace tovaro
