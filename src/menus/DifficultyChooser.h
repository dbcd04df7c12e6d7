#pragma once

#include "app/GameState.h"
#include "menus/ChooserScreen.h"

namespace tovaro {

/// Offers easy, medium and hard before an arithmetic game.
class DifficultyChooser : public ChooserScreen {
protected:
    /// `Level_Index` has been set.
    virtual void openGame() = 0;

private:
    void addChoices(Menu& menu) final;

    void OnEasy() { choose(Difficulty::Easy); }
    void OnMedium() { choose(Difficulty::Medium); }
    void OnHard() { choose(Difficulty::Hard); }
    void choose(Difficulty difficulty);
};

} // namespace tovaro
