/*
 * Asks which sign belongs between two drawn numbers, with one sign on each of three tiles. The
 * tiles get sprites instead of number labels, so this puzzle fills them itself and doesn't use
 * showOnTiles(). Each question draws the left number, then the right one, and then orders the
 * signs so that the true one lands on tile 0, the place of the right answer.
 */
#include "puzzles/Compaire_Screen.h"

#include "app/Fonts.h"
#include "app/Random.h"
#include "app/SceneManager.h"

#include <array>

namespace tovaro {
namespace {

// Picture and position go together: the equal sign sits 7 units further left than the others, so a
// change of sign has to set both.
struct Sign {
    const char* picture;
    Vec2 position;
};

constexpr Sign less{"Oparetor_Sign_1.png", {90, 66}};
constexpr Sign greater{"Oparetor_Sign_2.png", {90, 66}};
constexpr Sign equal{"Oparetor_Sign_3.png", {83, 66}};

constexpr TextStyle numberStyle{fonts::numbers, 60, questionRed, {500, 150}};
constexpr TextStyle gapStyle{fonts::numbers, 60, {0, 0, 255}, {500, 150}};

/// The true sign first.
std::array<Sign, 3> signsFor(int left, int right) {
    // For 4 and 9 the result is less, greater, equal; for 7 and 7 it is equal, greater, less. The
    // other two signs are both false in each case.
    if (left == right) {
        return {equal, greater, less};
    }
    return left < right ? std::array{less, greater, equal} : std::array{greater, less, equal};
}

} // namespace

Compaire_Screen::Compaire_Screen()
    : PuzzleScreen({.code = GameCode::Comparison,
                    .board = Board::threeTiles(),
                    .questionSize = 45,
                    .questionY = 580,
                    .questionBoxHeight = 250,
                    .openNext = SceneManager::OnSorted_Screen}) {}

// Leaves out the base version, which would put a number label on each tile. The picture given here
// is a placeholder until the first question sets the real signs.
void Compaire_Screen::addContents() {
    questionLabel->setText("Find Correct ralationship\nbetween two value");
    for (Sprite* tile : tiles) {
        tileSigns.push_back(&tile->add<Sprite>(less.position, less.picture));
    }
    leftLabel = &questionPanel->add<Label>({170, 470}, numberStyle);
    questionPanel->add<Label>({290, 470}, gapStyle, "?");
    rightLabel = &questionPanel->add<Label>({410, 470}, numberStyle);
}

void Compaire_Screen::Random_Value_Nearest() {
    // The left number goes into Asked_List, so it is the one that doesn't come again.
    Left_Value = drawNew(Asked_List, drawFromRange);
    Random_Value_Call_2();
}

void Compaire_Screen::Random_Value_Call_2() {
    Right_Value = drawNew(Right_List, drawFromRange);
    leftLabel->setText(std::to_string(Left_Value));
    rightLabel->setText(std::to_string(Right_Value));
    const auto signs = signsFor(Left_Value, Right_Value);
    for (std::size_t i = 0; i < signs.size(); ++i) {
        tileSigns[i]->setPicture(signs[i].picture);
        tileSigns[i]->setPosition(signs[i].position);
    }
}

} // namespace tovaro
