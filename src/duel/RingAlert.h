#pragma once

#include "app/Screen.h"

namespace tovaro {

/// The duel's result: both players' counts and who won, with buttons to play again or pick another difficulty.
class RingAlert final : public Screen {
public:
    RingAlert() : Screen(tabletDesign) {}

private:
    void build() override;
    void addHeading();
    void addPlayerRow(float y, const std::string& name, int right, int wrong, int opponentsRight);
    void addMenuItem();

    static void onPlayAgain();
    static void onNextLevel();

    Sprite* resultBox = nullptr;
};

} // namespace tovaro
