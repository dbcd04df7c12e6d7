#pragma once

#include "quiz/ArithmeticQuizScreen.h"

namespace tovaro {

/// The addition quiz. Its operands come from a pool drawn at the start, so no number turns up twice in a game.
class Addition_Screen_SiglePlayer final : public ArithmeticQuizScreen {
public:
    Addition_Screen_SiglePlayer() : ArithmeticQuizScreen(GameCode::Addition) {}

private:
    static constexpr std::size_t poolSize = 31;

    Node& addSign(Node& panel) override { return addSignLabel(panel, "+"); }

    Answers answersFor(int a, int b) const override {
        const int above = randomUpTo(10);
        const int below = randomUpTo(10);
        return wholeNumbers(a + b, a + b + above, a + b - below);
    }

    void startGame() override { Call_FirstTime(); }
    int drawFirstOperand() override { return poolEntry(questionNumber - 1); }
    int drawSecondOperand() override { return poolEntry(questionNumber - 1 + questionsPerGame); }
    int poolEntry(int index) const { return operandPool.at(static_cast<std::size_t>(index)); }

    void Call_FirstTime() {
        operandPool.clear();
        while (operandPool.size() < poolSize) {
            drawNew(operandPool, drawOperand);
        }
        Random_Value_Call_1();
    }

    std::vector<int> operandPool;
};

} // namespace tovaro
