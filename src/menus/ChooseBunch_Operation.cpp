/*
 * Shows four operation buttons, stores the tapped one in the shared state and opens the difficulty
 * screen for a duel. Back returns to the name entry.
 */
#include "menus/ChooseBunch_Operation.h"

#include "app/SceneManager.h"

namespace tovaro {

void ChooseBunch_Operation::build() {
    ChooserScreen::build();
    SoundCheck();
}

void ChooseBunch_Operation::addChoices(Menu& menu) {
    // Placed by minScale on both axes, so the block of four keeps its proportions.
    const auto addIcon = [&](Vec2 designPoint, const char* picture, void (*handler)()) {
        // Position and size use the same factor: at a minScale of 0.5, {170, 815} becomes {85,
        // 407.5} and the icon is drawn at half size.
        menu.addButton(designPoint * minScale, picture, withSound(handler)).setScale(minScale);
    };
    addIcon({170, 815}, "L_1.png", OnAddition);
    addIcon({470, 815}, "L_2.png", OnSubtration);
    addIcon({170, 485}, "L_3.png", OnMultiplication);
    addIcon({470, 485}, "L_4.png", OnDivision);
}

void ChooseBunch_Operation::OnBack() {
    SceneManager::OnChooseBunch();
}

void ChooseBunch_Operation::choose(Operation operation) {
    // The scene call takes no argument, so the choice has to be in the state before the scene
    // changes.
    state.Choose_Math = operation;
    SceneManager::OnEasyMediamHard();
}

} // namespace tovaro
