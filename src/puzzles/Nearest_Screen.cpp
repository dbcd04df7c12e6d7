/*
 * Asks which of three numbers lies nearest to a target. The candidates are drawn one after
 * another, each checked against the target and those before it, and they all lie above the target.
 * The nearest is therefore the smallest, and it is handed to the tiles first, as the right answer
 * must be.
 */
#include "puzzles/Nearest_Screen.h"

#include "app/Random.h"
#include "app/SceneManager.h"

namespace tovaro {
namespace {

// Offsets run from 0 to 29. An offset of 0 would repeat the target and is refused by isMidway(),
// which leaves 1 to 29.
constexpr int candidateReach = 30;

/// A number is also midway between itself and itself, so this covers plain repeats.
bool isMidway(int number, std::initializer_list<int> others) {
    // Tries each pair, including a number with itself. With 10 and 20 drawn earlier, 15 is refused
    // since 10 + 20 = 2 * 15, and 20 is refused since 20 + 20 = 2 * 20.
    return std::ranges::any_of(
        others, [&](int a) { return std::ranges::any_of(others, [&](int b) { return a + b == 2 * number; }); });
}

} // namespace

Nearest_Screen::Nearest_Screen()
    : PuzzleScreen({.code = GameCode::Nearest,
                    .board = Board::threeTiles(),
                    .questionSize = 60,
                    .questionY = 550,
                    .openNext = SceneManager::OnHightestLowest_Screen}) {}

void Nearest_Screen::Random_Value_Nearest() {
    Target_Value = drawNew(Asked_List, drawFromRange);
    questionLabel->setText("Find Nearest " + std::to_string(Target_Value));
    Candidate_1 = drawCandidate({Target_Value});
    Candidate_2 = drawCandidate({Target_Value, Candidate_1});
    Random_Value_Call_4();
}

void Nearest_Screen::Random_Value_Call_4() {
    Candidate_3 = drawCandidate({Target_Value, Candidate_1, Candidate_2});
    // The smallest can stand for the nearest only while candidates stay above the target. They
    // also differ from one another, so exactly one of them matches.
    const int nearest = std::min({Candidate_1, Candidate_2, Candidate_3});
    if (nearest == Candidate_1) {
        showOnTiles({Candidate_1, Candidate_2, Candidate_3});
    } else if (nearest == Candidate_2) {
        showOnTiles({Candidate_2, Candidate_3, Candidate_1});
    } else {
        showOnTiles({Candidate_3, Candidate_2, Candidate_1});
    }
}

int Nearest_Screen::drawCandidate(std::initializer_list<int> earlier) const {
    int candidate = 0;
    // This ends because three earlier numbers rule out at most six values, three repeats and three
    // midpoints, out of the thirty on offer.
    do {
        candidate = Target_Value + randomBelow(candidateReach);
    } while (isMidway(candidate, earlier));
    return candidate;
}

} // namespace tovaro
