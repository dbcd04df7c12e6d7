#pragma once

#include "app/GameCode.h"
#include "app/GameState.h"
#include "app/Screen.h"
#include "quiz/ResultPopup.h"

#include <optional>
#include <vector>

namespace tovaro {

/// The frame of every single-player game, quiz or puzzle: fifteen questions against a clock, a header, answer tiles
/// that blink their verdict, and a result popup that stores the game's row.
class SoloRound : public Screen {
protected:
    static constexpr int standardSeconds = 90;
    static constexpr const char* plainTile = "Ans1.png";

    SoloRound(GameCode code, int seconds) : gameCode(code), gameSeconds(seconds) {}

    /// Lays out the next question, or calls `Alert_Call` after the last.
    virtual void nextQuestion() = 0;
    virtual void OnBack() = 0;
    virtual void OnSkip();
    /// Called when the touch is not on the back or skip button and the question is still open.
    virtual void touchTiles();

    /// Ends the game, unless it has ended: stores its row and opens the popup.
    virtual void Alert_Call();
    virtual int secondsOnPopup() const;
    virtual void OnAlert_Home();
    virtual void OnAlert_Next() = 0;
    /// `chosen` has just been tapped and counted.
    virtual void onAnswered(std::size_t /*chosen*/) {}

    /// Adds backdrop and header, and listens for the back key.
    void addFrame(const std::string& backdrop);
    void addPopup(const ResultPopup::Style& style);
    void resetGame();
    /// Counts the new question, opens it for an answer and gives the clock a whole second until its next tick.
    void openQuestion();
    void advanceAfter(Seconds delay);
    std::optional<std::size_t> touchedTile() const;
    /// Stops what the node is doing and lets it grow from nothing.
    static void growIn(Node& node, float fullScale, Seconds delay = 0s);

    Sprite* header = nullptr;
    Sprite* levelPlate = nullptr;
    Sprite* skipButton = nullptr;
    /// The first tile always carries the right answer. What changes is where it stands.
    std::vector<Sprite*> tiles;
    std::vector<Label*> tileLabels;

    int questionNumber = 0;
    bool answerLocked = false;
    /// What the clock shows; -1 once it has stopped itself.
    int timeLeft = 0;

private:
    void TouchOnSprite() final;
    void touchPopup();
    void answer(std::size_t chosen);
    void TimerCall();

    const GameCode gameCode;
    const int gameSeconds;
    Sprite* backButton = nullptr;
    Label* counterLabel = nullptr;
    Label* clockLabel = nullptr;
    ResultPopup* popup = nullptr;
    Timer clock{*this};
    Timer timeOut{*this};
    Timer advance{*this};
};

} // namespace tovaro
