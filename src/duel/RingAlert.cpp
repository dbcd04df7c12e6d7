/*
 * Shows the finished duel's names and counts, which it reads from `state`, in a box that grows
 * from scale 0. Headings, rows and buttons are children of `resultBox` and are placed in its
 * coordinates, so it must exist before they are added. The buttons hand over to `SceneManager`,
 * either for the same operation again or for the choice of difficulty.
 */
#include "duel/RingAlert.h"

#include "app/Fonts.h"
#include "app/GameState.h"
#include "app/SceneManager.h"

namespace tovaro {
namespace {

constexpr Size cell{300, 250};
constexpr TextStyle titleStyle{fonts::narrow, 55, {0, 0, 255}, cell};
constexpr TextStyle headerStyle{fonts::narrow, 40, {255, 255, 0}, cell};
constexpr TextStyle separatorStyle{fonts::narrow, 70, {255, 0, 255}, {700, 150}};
constexpr TextStyle rowStyle{fonts::narrow, 35, engine::white, cell, engine::Align::Left};

// Addition has no case of its own and is covered by the default, as is any value not listed.
const char* titleOf(Operation operation) {
    switch (operation) {
    case Operation::Subtraction: return "Subtraction";
    case Operation::Multiplication: return "Multiplication";
    case Operation::Division: return "Division";
    default: return "Addition";
    }
}

// Only right answers decide: 9 right and 6 wrong against 9 right and 2 wrong is a tie. The rows
// pass the two counts in opposite order, so 9 against 7 reads "Win" in one and "Lost" in the
// other.
const char* verdict(int right, int opponentsRight) {
    if (right == opponentsRight) {
        return "Tie";
    }
    return right > opponentsRight ? "Win" : "Lost";
}

} // namespace

void RingAlert::build() {
    addBackdrop("Border.png").setOpacity(150);
    resultBox = &addSprite({384, 512}, "AlertBox.png", 0);
    addHeading();
    addPlayerRow(100, state.PlayerName_1, state.CurrectAns_1, state.WrongAns_1, state.CurrectAns_2);
    addPlayerRow(30, state.PlayerName_2, state.CurrectAns_2, state.WrongAns_2, state.CurrectAns_1);
    addMenuItem();
}

void RingAlert::addHeading() {
    resultBox->add<Label>({346, 300}, titleStyle, titleOf(state.Choose_Math));
    resultBox->add<Label>({125, 210}, headerStyle, "PlayerName");
    resultBox->add<Label>({300, 210}, headerStyle, "Right");
    resultBox->add<Label>({440, 210}, headerStyle, "Wrong");
    resultBox->add<Label>({590, 210}, headerStyle, "Result");
    resultBox->add<Label>({345, 240}, separatorStyle, "- - - - - - - - - - - - - - -");
}

// `y` is in the box's coordinates. The columns pair with those of `addHeading` and should move
// with them: "Right" stands at 300 there and its left-aligned cell at 430 here.
void RingAlert::addPlayerRow(float y, const std::string& name, int right, int wrong, int opponentsRight) {
    resultBox->add<Label>({190, y}, rowStyle, name);
    resultBox->add<Label>({430, y}, rowStyle, std::to_string(right));
    resultBox->add<Label>({580, y}, rowStyle, std::to_string(wrong));
    resultBox->add<Label>({720, y}, rowStyle, verdict(right, opponentsRight));
}

void RingAlert::addMenuItem() {
    auto& resultMenu = resultBox->add<Menu>({});
    resultMenu.addButton({200, 60}, "Alert_RePlay.png", onPlayAgain);
    resultMenu.addButton({500, 60}, "Alert_HomeButton.png", onNextLevel);
    // Overshoots in reverse: full size, down to 0.85, then up to 1.1, where it stays, after 0.95 s
    // in all.
    resultBox->run(Action().scaleTo(minScale, 0.45s).scaleTo(minScale * 0.85F, 0.25s).scaleTo(minScale * 1.1F, 0.25s));
}

void RingAlert::onPlayAgain() {
    CallSound("PlayButton.mp3");
    SceneManager::OnChosenDuel();
}

void RingAlert::onNextLevel() {
    CallSound("PlayButton.mp3");
    SceneManager::OnEasyMediamHard();
}

} // namespace tovaro
