#pragma once

#include "app/Random.h"
#include "quiz/SoloRound.h"

#include <array>

namespace tovaro {

/// A single-player arithmetic quiz: an equation over three tiles, and a footer with the running score. A subclass
/// gives the sign and the answers.
class ArithmeticQuizScreen : public SoloRound {
protected:
    /// The right answer, then two wrong ones.
    using Answers = std::array<std::string, 3>;

    explicit ArithmeticQuizScreen(GameCode code) : SoloRound(code, standardSeconds) {}

    /// Adds the equation's sign to the panel, at the scale that it is to rest at.
    virtual Node& addSign(Node& panel) = 0;
    virtual Answers answersFor(int a, int b) const = 0;
    /// Whether the larger operand is always shown first.
    virtual bool largerFirst() const { return false; }

    virtual void startGame() { Random_Value_Call_1(); }
    virtual int drawFirstOperand() { return drawNew(firstOperands, drawOperand); }
    virtual int drawSecondOperand() { return drawNew(secondOperands, drawOperand); }

    /// From the range of the chosen difficulty.
    static int drawOperand();
    static Label& addEquationLabel(Node& panel, Vec2 position, const std::string& text, float fontSize = 45);
    static Label& addSignLabel(Node& panel, const std::string& sign, float fontSize = 45);
    static Answers wholeNumbers(int right, int wrong1, int wrong2);

    /// The next question, or the end of the game. It starts the chain of four steps that lays a question out.
    void Random_Value_Call_1();

private:
    void build() final;
    void addQuestionPanel();
    void addFooter();
    void newGame();

    void Random_Value_Call_2();
    void Random_Answer_Call_3();
    void AddItem();
    void showCounts();

    void nextQuestion() final { Random_Value_Call_1(); }
    void onAnswered(std::size_t chosen) final;
    void OnSkip() final;
    void OnBack() final;
    void OnAlert_Next() final { newGame(); }

    int operand1 = 0;
    int operand2 = 0;
    /// As drawn, before any swap.
    std::vector<int> firstOperands;
    std::vector<int> secondOperands;
    std::vector<int> usedArrangements;

    Label* levelLabel = nullptr;
    Label* operand1Label = nullptr;
    Node* signNode = nullptr;
    float signScale = 1;
    Label* operand2Label = nullptr;
    Label* equalsLabel = nullptr;
    Label* resultLabel = nullptr;
    Label* rightCountLabel = nullptr;
    Label* wrongCountLabel = nullptr;
};

} // namespace tovaro
