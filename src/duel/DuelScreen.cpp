/*
 * Runs the duel as a cycle: `AllUpdate` draws and opens a question, `TouchOnSprite` judges the
 * taps, and `CallAllUpdate` closes it and queues the next `AllUpdate`. After an answer the close
 * waits as an action of the screen, which a skip can overtake. Each player's `answered` flag shuts
 * out further taps, and the `endCheck` timer watches `questionIndex` for the end. The counts are
 * references into `state`, so the result screen can read them once the duel is over.
 */
#include "duel/DuelScreen.h"

#include "app/Random.h"
#include "app/SceneManager.h"
#include "engine/Engine.h"

namespace tovaro {
namespace {

constexpr Seconds closeAfterRight = 2.5s;
constexpr Seconds closeAfterWrong = 3.5s;
constexpr Seconds revealDelay = 0.7s;

} // namespace

int DuelScreen::drawOperand() {
    return randomBelow(byDifficulty(20, 50, 100));
}

DuelQuestion DuelScreen::wholeNumbers(int operand1, char sign, int operand2, std::array<int, 3> answers) {
    using std::to_string;
    // The chain starts with a string, so `sign` is appended as a character and not added as a
    // number: 7, '+' and 5 give "7 + 5". The font sizes keep their defaults unless the caller
    // changes them afterwards.
    return {.text = to_string(operand1) + ' ' + sign + ' ' + to_string(operand2),
            .answers = {to_string(answers[0]), to_string(answers[1]), to_string(answers[2])}};
}

void DuelScreen::build() {
    // The counts live in `state` and still hold the last duel's score.
    for (Player* player : {&player1, &player2}) {
        player->rightCount = 0;
        player->wrongCount = 0;
    }
    // The last duel may have ended just as it was being paused.
    state.Pause_Yes = false;

    touchListener.hearsEveryFinger = true;
    addBackdrop("Border.png");
    auto& controlMenu = add<Menu>({});
    pauseItem = &addButton(controlMenu, {200, 512}, "PauseButton1.png", [this] { OnPauseButton(); });
    skipItem = &addButton(controlMenu, {568, 512}, "skip.png", [this] { OnSkip(); });
    // Must come before the end check, which shows the question through both halves.
    AddItem();

    endCheck.every(0.01s, [this] { RemoveExtraSpace(); });
    RemoveExtraSpace();
    SoundCheck();
}

void DuelScreen::AddItem() {
    player2.half = &add<DuelHalf>({}, DuelHalf::farSide, state.PlayerName_2, designScale, minScale);
    player1.half = &add<DuelHalf>({}, DuelHalf::nearSide, state.PlayerName_1, designScale, minScale);
    addPauseBox();
    // Last, because it fills the halves created above.
    AllUpdate();
}

void DuelScreen::addPauseBox() {
    // Starts at scale 0 and hidden; `OnPauseButton` shows it and lets it grow.
    pauseBox = &addSprite({384, 512}, "AlertBox.png", 0);
    pauseBox->setVisible(false);
    auto& pauseMenu = pauseBox->add<Menu>({});
    pauseHomeItem = &pauseMenu.addButton({346, 145}, "Alert_HomeButton_1.png", [this] { OnAlert_Home(); });
    pausePlayItem = &pauseMenu.addButton({346, 320}, "Alert_PlayButton.png", [this] { OnAlert_Play(); });
}

void DuelScreen::TouchOnSprite() {
    // Each touch is tried on both halves. A player who is out of the question is turned away
    // before any sound or score.
    const auto test = [this](Player& player, const Player& other) {
        const std::optional<std::size_t> box = player.half->boxAt(touchPoint);
        if (!box || player.answered) {
            return;
        }
        if (box == DuelHalf::rightBox) {
            answerRight(player);
        } else {
            answerWrong(player, other, *box);
        }
    };
    test(player1, player2);
    test(player2, player1);
}

void DuelScreen::answerRight(Player& player) {
    CallSound("correct.mp3");
    CallSound("Series_OnClick.mp3");
    // Shuts out both players at once, so the opponent cannot score during the delay before the
    // close.
    setAnswered(true);
    player.half->blink(DuelHalf::rightBox);
    ++player.rightCount;
    closeQuestionAfter(closeAfterRight);
}

void DuelScreen::answerWrong(Player& player, const Player& other, std::size_t box) {
    player.answered = true;
    CallSound("Series_OnClick.mp3");
    // The opponent can only have been wrong here, since a right answer would have shut out this
    // player too. That first mistake has already queued the close, so none is added: with mistakes
    // at 0 s and 1 s, the right boxes start blinking at 1.7 s and the question closes at 3.5 s.
    if (other.answered) {
        player.half->blink(DuelHalf::rightBox, revealDelay);
        other.half->blink(DuelHalf::rightBox, revealDelay);
    } else {
        closeQuestionAfter(closeAfterWrong);
    }
    player.half->blink(box);
    ++player.wrongCount;
}

void DuelScreen::setAnswered(bool answered) {
    player1.answered = answered;
    player2.answered = answered;
}

// Delays may overlap, and the earliest wins. A mistake at 0 s and a right answer at 2 s would
// close at 3.5 s and 4.5 s; the first close cancels the second.
void DuelScreen::closeQuestionAfter(Seconds delay) {
    run(Action().wait(delay).call([this] { CallAllUpdate(); }));
}

void DuelScreen::OnSkip() {
    CallSound("PlayButton.mp3");
    // Set before the close, which reads it to choose the star and then clears it.
    skipFlag = true;
    CallAllUpdate();
}

void DuelScreen::CallAllUpdate() {
    // Here rather than with the next question: two delays that end in one frame must not close two questions.
    stopActions();
    // Comes before the changes below, because it reads `skipFlag`, `Pause_Yes` and the number of
    // the question being closed.
    TakePlayerName();
    skipFlag = false;
    // Nobody may score again in the moment before the next question is up.
    setAnswered(true);
    // A question closed by a pause is replaced under the same number, so a pause at question 6
    // leads to a new question 6.
    if (state.Pause_Yes) {
        state.Pause_Yes = false;
    } else {
        ++questionIndex;
    }
    CheckUpdate();
    // Queued after `stopActions`, which would otherwise remove it.
    run(Action().call([this] { AllUpdate(); }));
}

void DuelScreen::TakePlayerName() {
    if (state.Pause_Yes) {
        return;
    }
    for (const Player* player : {&player1, &player2}) {
        player->half->markStar(questionIndex, skipFlag ? "Star_Skip.png" : "Star_Give.png");
    }
}

void DuelScreen::CheckUpdate() {
    for (const Player* player : {&player1, &player2}) {
        player->half->showScore(player->rightCount, player->wrongCount);
    }
}

// Past the last question nothing is drawn and both players stay shut out until the result screen
// takes over.
void DuelScreen::AllUpdate() {
    if (questionIndex <= questionsPerGame) {
        setAnswered(false);
        arrangement = randomBelow(3);
        question = drawQuestion();
        showQuestion();
    }
}

void DuelScreen::RemoveExtraSpace() {
    engine::textures().dropUnused();
    showQuestion();
    if (questionIndex > questionsPerGame) {
        SceneManager::OnRingAlert();
        // The result screen takes over only at the next frame; without this, another tick could
        // build a second one.
        endCheck.cancel();
    }
}

void DuelScreen::showQuestion() {
    player1.half->show(question, arrangement);
    player2.half->show(question, arrangement);
}

// All four buttons are off while the box grows. `CallAlert` turns on the box's two and pauses the
// director as the last step, once the animation has run.
void DuelScreen::OnPauseButton() {
    state.Pause_Yes = true;
    for (Button* button : {pauseItem, skipItem, pauseHomeItem, pausePlayItem}) {
        button->setEnabled(false);
    }
    CallSound("PlayButton.mp3");
    pauseBox->run(Action()
                      .show()
                      .scaleTo(minScale, 0.25s)
                      .call([] { CallSound("pop_up_open.mp3"); })
                      .scaleTo(minScale * 0.9F, 0.2s)
                      .scaleTo(minScale, 0.2s)
                      .wait(0.2s)
                      .call([this] { CallAlert(); }));
}

void DuelScreen::CallAlert() {
    pauseHomeItem->setEnabled(true);
    pausePlayItem->setEnabled(true);
    engine::director().pause();
}

void DuelScreen::OnAlert_Play() {
    CallSound("PlayButton.mp3");
    pauseItem->setEnabled(true);
    skipItem->setEnabled(true);
    engine::director().resume();
    pauseBox->setVisible(false);
    // Back to the starting scale, so that the next pause can grow the box again.
    pauseBox->setScale(0);
    CallAllUpdate();
}

void DuelScreen::OnAlert_Home() {
    CallSound("PlayButton.mp3");
    state.Pause_Yes = false;
    // The pause belongs to the shared director, not to this screen, so it has to be lifted before
    // leaving.
    engine::director().resume();
    SceneManager::OnEasyMediamHard();
}

} // namespace tovaro
