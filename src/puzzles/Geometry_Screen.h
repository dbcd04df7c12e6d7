#pragma once

#include "puzzles/PuzzleScreen.h"

namespace tovaro {

/// Count the edges of a figure. A game shows each of the fifteen figures once.
class Geometry_Screen final : public PuzzleScreen {
public:
    Geometry_Screen();

private:
    void addContents() override;
    void askQuestion() override { Random_Value_Call_1(); }

    void Random_Value_Call_1();

    Sprite* shapeSprite = nullptr;
};

} // namespace tovaro
