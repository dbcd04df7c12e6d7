#pragma once

#include "app/GameState.h"
#include "duel/DuelHalf.h"

namespace tovaro {

/// Two players face to face on one device. Both get the same fifteen questions, and the first right tap takes the
/// point. A subclass gives the question rule.
class DuelScreen : public Screen {
protected:
    DuelScreen() : Screen(tabletDesign) {}

    virtual DuelQuestion drawQuestion() const = 0;
    virtual void OnAlert_Home();

    /// From 0 to just below 20, 50 or 100, by difficulty.
    static int drawOperand();
    static DuelQuestion wholeNumbers(int operand1, char sign, int operand2, std::array<int, 3> answers);

private:
    struct Player {
        int& rightCount;
        int& wrongCount;
        DuelHalf* half = nullptr;
        /// Out of this question: the player was wrong, or somebody was right.
        bool answered = false;
    };

    void build() final;
    void AddItem();
    void addPauseBox();

    void TouchOnSprite() final;
    void answerRight(Player& player);
    void answerWrong(Player& player, const Player& other, std::size_t box);
    void setAnswered(bool answered);
    void closeQuestionAfter(Seconds delay);
    void OnSkip();

    /// Closes the question and queues the next.
    void CallAllUpdate();
    /// Marks the question's star in both halves.
    void TakePlayerName();
    /// Shows the scores.
    void CheckUpdate();
    /// Draws up a question and opens it to both players.
    void AllUpdate();
    /// The end check.
    void RemoveExtraSpace();
    void showQuestion();

    void OnPauseButton();
    void CallAlert();
    void OnAlert_Play();

    Player player1{state.CurrectAns_1, state.WrongAns_1};
    Player player2{state.CurrectAns_2, state.WrongAns_2};
    DuelQuestion question;
    int arrangement = 0;
    int questionIndex = 1;
    bool skipFlag = false;

    Button* pauseItem = nullptr;
    Button* skipItem = nullptr;
    Sprite* pauseBox = nullptr;
    Button* pausePlayItem = nullptr;
    Button* pauseHomeItem = nullptr;
    Timer endCheck{*this};
};

} // namespace tovaro
