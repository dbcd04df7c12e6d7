/*
 * Finishes the choice of a quiz: it turns the difficulty into number limits in the shared state,
 * then opens the quiz.
 */
#include "menus/EasyMediamHard_SinglePlayer.h"

#include "app/InterfaceJNI.h"
#include "app/SceneManager.h"

#include <tuple>

namespace tovaro {

void EasyMediamHard_SinglePlayer::build() {
    DifficultyChooser::build();
    InterfaceJNI::BannerHide();
}

void EasyMediamHard_SinglePlayer::openGame() {
    // Without an operation the tap opens nothing and leaves the limits alone, though choose() has
    // already stored the difficulty.
    if (state.Choose_Math == Operation::None) {
        return;
    }
    // The puzzles' drawFromRange() leaves out the upper limit, so {1, 20} gives the 19 numbers
    // from 1 to 19. EvenOdd_Screen needs at least 17, so narrowing a range can make it throw.
    std::tie(state.Random_value_1_Limit, state.Random_value_2_Limit) =
        byDifficulty<std::pair<int, int>>({1, 20}, {21, 50}, {51, 99});
    SceneManager::OnChosenQuiz();
}

void EasyMediamHard_SinglePlayer::OnBack() {
    SceneManager::OnLevel_Screen();
}

} // namespace tovaro
