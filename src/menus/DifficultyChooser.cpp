/*
 * Turns a tap on one of three buttons into a stored difficulty, then lets the subclass decide
 * which game opens.
 */
#include "menus/DifficultyChooser.h"

namespace tovaro {

void DifficultyChooser::addChoices(Menu& menu) {
    addButton(menu, {320, 762}, "easy.png", withSound([this] { OnEasy(); }));
    addButton(menu, {320, 562}, "medium.png", withSound([this] { OnMedium(); }));
    addButton(menu, {320, 362}, "Hard.png", withSound([this] { OnHard(); }));
}

void DifficultyChooser::choose(Difficulty difficulty) {
    state.Level_Index = difficulty;
    openGame();
}

} // namespace tovaro
