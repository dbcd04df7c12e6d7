/*
 * Asks for the one number of a given parity among six. The layout drawn for the question also
 * fixes the parity, and the number chain then runs in order: the answer first, five distractors of
 * the other parity next, and the tiles last. Since no distractor shares the answer's parity, just
 * one tile can be right.
 */
#include "puzzles/EvenOdd_Screen.h"

#include "app/InterfaceJNI.h"
#include "app/Random.h"
#include "app/SceneManager.h"

namespace tovaro {
namespace {

/// A game asks for one parity up to nine times, and never has the same answer twice.
constexpr int narrowestRange = 17;

} // namespace

EvenOdd_Screen::EvenOdd_Screen()
    : PuzzleScreen({.code = GameCode::EvenOdd,
                    .board = Board::sixTiles(),
                    .questionSize = 60,
                    .questionY = 550,
                    .openNext = SceneManager::OnGeometry_Screen,
                    .bannerAtStart = false}) {}

void EvenOdd_Screen::askQuestion() {
    // Seventeen numbers are just enough for nine answers of either parity. From 1 to 17 there are
    // nine odd numbers, and eight even ones plus 18, which drawWithParity() can step up to.
    requireRangeOf(narrowestRange);
    questionLabel->setText(isEvenLayout() ? "Find Even Number" : "Find Odd Number");
    Random_Value_Call_1();
}

void EvenOdd_Screen::Alert_Call() {
    // The setup turns the banner off at the start, so it is asked for here, when the game ends.
    PuzzleScreen::Alert_Call();
    InterfaceJNI::BannerShow_Footer();
}

void EvenOdd_Screen::Random_Value_Call_1() {
    // Assigning a one-element list drops the last question's numbers and puts the answer at index
    // 0, where showOnTiles() needs it.
    numbers = {drawNew(Asked_List, [this] { return drawWithParity(isEvenLayout()); })};
    Random_Value_Call_2();
}

void EvenOdd_Screen::Random_Value_Call_2() {
    // The chain adds 2, 2 and 1 distractors, which with the answer fill the six tiles.
    addDistractors(2);
    Random_Value_Call_4();
}

void EvenOdd_Screen::Random_Value_Call_4() {
    addDistractors(2);
    Random_Value_Call_6();
}

void EvenOdd_Screen::Random_Value_Call_6() {
    addDistractors(1);
    showOnTiles(numbers);
}

void EvenOdd_Screen::addDistractors(int count) {
    for (int i = 0; i < count; ++i) {
        // Drawing into the list being built keeps the numbers on the tiles different from one
        // another.
        drawNew(numbers, [this] { return drawWithParity(!isEvenLayout()); });
    }
}

int EvenOdd_Screen::drawWithParity(bool even) {
    const int number = drawFromRange();
    // If an odd number is wanted, a draw of 8 becomes 9 and a draw of 9 stays.
    return (number % 2 == 0) == even ? number : number + 1;
}

} // namespace tovaro
