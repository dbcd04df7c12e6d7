#pragma once

#include "app/InterfaceJNI.h"
#include "app/NumberText.h"
#include "app/SceneManager.h"
#include "quiz/ArithmeticQuizScreen.h"

namespace tovaro {

/// The division quiz. The quotient is at least 1 and is shown to one decimal place.
class Division_Screen_SiglePlayer final : public ArithmeticQuizScreen {
public:
    Division_Screen_SiglePlayer() : ArithmeticQuizScreen(GameCode::Division) {}

private:
    Node& addSign(Node& panel) override { return addSignLabel(panel, "/", 35); }
    bool largerFirst() const override { return true; }

    Answers answersFor(int a, int b) const override {
        const float quotient = static_cast<float>(a) / static_cast<float>(b);
        return {oneDecimal(quotient), oneDecimal(quotient + 1), oneDecimal(quotient - 1)};
    }

    /// Unlike in the other games, the host hears of the advert after the topic grid's own request.
    void OnAlert_Home() override {
        SceneManager::OnLevel_Screen();
        InterfaceJNI::IntertialCall();
    }
};

} // namespace tovaro
