/*
 * Drives a game from question to question. openQuestion unlocks the tiles and restarts the clock's
 * ticks, TouchOnSprite passes a touch to the popup, a button or the tiles, and answer locks the
 * question, counts it and sets the advance timer that calls nextQuestion. The game ends in
 * Alert_Call, which the timeOut timer also calls. A subclass has to add the frame, popup and skip
 * button before touches arrive.
 */
#include "quiz/SoloRound.h"

#include "app/Fonts.h"
#include "app/InterfaceJNI.h"
#include "app/NumberText.h"
#include "app/SceneManager.h"
#include "history/ResultsTable.h"

#include <algorithm>

namespace tovaro {
namespace {

constexpr Seconds feedbackTime = 2.0s;
constexpr Seconds revealDelay = 0.7s;

constexpr TextStyle counterStyle{fonts::bold, 40, engine::white, {500, 50}};
constexpr TextStyle clockStyle{fonts::numbers, 23, questionRed, {500, 50}};

} // namespace

void SoloRound::addFrame(const std::string& backdrop) {
    onBackKey(SceneManager::OnLevel_Screen);
    addBackdrop(backdrop);
    header = &addBar({320, 1057}, "Headet.png");
    backButton = &header->add<Sprite>({40, 77}, "BT_back.png");
    levelPlate = &header->add<Sprite>({320, 110}, "Level_dash.png");
    counterLabel = &levelPlate->add<Label>({116, 25}, counterStyle);
    clockLabel = &header->add<Sprite>({320, 42}, "Timer.png").add<Label>({105, 18}, clockStyle);
}

void SoloRound::addPopup(const ResultPopup::Style& style) {
    popup = &add<ResultPopup>({}, style, designScale, minScale);
}

void SoloRound::resetGame() {
    state.CurrectAns = 0;
    state.WrongAns = 0;
    questionNumber = 0;
    timeLeft = gameSeconds;
    clockLabel->setText(minutesAndSeconds(timeLeft));
    // A time-out still pending from the last game would end the new one.
    timeOut.cancel();
}

void SoloRound::openQuestion() {
    // An advance still pending from the last question would pass over the new one.
    advance.cancel();
    answerLocked = false;
    counterLabel->setText(std::to_string(++questionNumber) + "/15");
    // At -1 the clock has stopped itself and the game is about to end, so it must not start again.
    if (timeLeft >= 0) {
        clock.every(1.0s, [this] { TimerCall(); });
    }
}

void SoloRound::advanceAfter(Seconds delay) {
    advance.once(delay, [this] { nextQuestion(); });
}

void SoloRound::growIn(Node& node, float fullScale, Seconds delay) {
    node.stopActions();
    node.setScale(0);
    node.run(Action().wait(delay).scaleTo(fullScale, 0.3s));
}

// With 1 second left, one tick shows 0; the next finds 0, stops the clock and sets the time-out a
// second ahead. timeLeft then rests at -1 while the label stays at 0.
void SoloRound::TimerCall() {
    if (timeLeft == 0) {
        clock.cancel();
        timeOut.once(1.0s, [this] { Alert_Call(); });
    }
    --timeLeft;
    clockLabel->setText(minutesAndSeconds(std::max(timeLeft, 0)));
}

void SoloRound::TouchOnSprite() {
    // An open popup takes every touch. Back and skip come before the lock test, so their handlers
    // are still reached after an answer.
    if (popup->isOpen()) {
        touchPopup();
    } else if (isTouched(*backButton)) {
        CallSound("PlayButton.mp3");
        OnBack();
        InterfaceJNI::IntertialCall();
    } else if (isTouched(*skipButton)) {
        OnSkip();
    } else if (!answerLocked) {
        touchTiles();
    }
}

void SoloRound::OnSkip() {
    CallSound("BtnSound.mp3");
    ++state.WrongAns;
    nextQuestion();
}

void SoloRound::touchTiles() {
    if (const auto tile = touchedTile()) {
        answer(*tile);
    }
}

std::optional<std::size_t> SoloRound::touchedTile() const {
    // Where tiles overlap, the lowest index wins.
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        if (isTouched(*tiles[i])) {
            return i;
        }
    }
    return std::nullopt;
}

void SoloRound::answer(std::size_t chosen) {
    const auto blink = [](Sprite& tile, const char* marked, Seconds delay) {
        tile.run(Action().wait(delay).animate({marked, plainTile, marked, plainTile, marked, plainTile, marked}, 0.2s));
    };
    answerLocked = true;
    if (chosen == 0) {
        CallSound("correct.mp3");
        blink(*tiles[0], "Ans1_Right.png", 0s);
        ++state.CurrectAns;
    } else {
        CallSound("Wrong-answer-sound-effect.mp3");
        blink(*tiles[0], "Ans1_Right.png", revealDelay);
        blink(*tiles[chosen], "Ans1_Wrong.png", 0s);
        ++state.WrongAns;
    }
    onAnswered(chosen);
    advanceAfter(feedbackTime);
}

void SoloRound::Alert_Call() {
    // The clock runs on under the popup, and calls again when it gets to zero.
    if (popup->isOpen()) {
        return;
    }
    // Time can run out during the feedback, and the pending advance would then lay out a question
    // under the popup.
    advance.cancel();
    ResultsTable::InsertRow(gameCode, state.CurrectAns);
    popup->open(state.CurrectAns, secondsOnPopup());
}

int SoloRound::secondsOnPopup() const {
    // In a 90-second game, 20 left gives 70 used; the -1 of a stopped clock counts as 0 and gives
    // 90.
    return gameSeconds - std::max(timeLeft, 0);
}

void SoloRound::touchPopup() {
    const bool home = isTouched(popup->home());
    if (!home && !isTouched(popup->next())) {
        return;
    }
    CallSound("PlayButton.mp3");
    // The touch is matched against the buttons before this call, because close removes them.
    popup->close();
    if (home) {
        OnAlert_Home();
    } else {
        OnAlert_Next();
    }
}

void SoloRound::OnAlert_Home() {
    InterfaceJNI::IntertialCall();
    SceneManager::OnLevel_Screen();
}

} // namespace tovaro
