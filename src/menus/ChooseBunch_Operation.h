/*
 * Declares the duel's operation chooser, whose four handlers differ just in the value they pass to
 * choose().
 */
#pragma once

#include "app/GameState.h"
#include "menus/ChooserScreen.h"

namespace tovaro {

/// Lets two players pick the operation of their duel.
class ChooseBunch_Operation final : public ChooserScreen {
private:
    void build() override;
    void addChoices(Menu& menu) override;
    void OnBack() override;

    // The handlers are static so that they convert to the plain function pointer that addIcon
    // takes in addChoices().
    static void OnAddition() { choose(Operation::Addition); }
    static void OnSubtration() { choose(Operation::Subtraction); }
    static void OnMultiplication() { choose(Operation::Multiplication); }
    static void OnDivision() { choose(Operation::Division); }
    static void choose(Operation operation);
};

} // namespace tovaro
