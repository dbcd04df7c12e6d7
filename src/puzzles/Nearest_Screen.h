#pragma once

#include "puzzles/PuzzleScreen.h"

namespace tovaro {

/// Find the one of three numbers that is nearest to a target. All three lie above it, and none is midway between two
/// numbers drawn before it.
class Nearest_Screen final : public PuzzleScreen {
public:
    Nearest_Screen();

private:
    void askQuestion() override { Random_Value_Nearest(); }

    void Random_Value_Nearest();
    void Random_Value_Call_4();
    /// Draws the next candidate, given the target and the candidates so far.
    int drawCandidate(std::initializer_list<int> earlier) const;

    int Target_Value = 0;
    int Candidate_1 = 0;
    int Candidate_2 = 0;
    int Candidate_3 = 0;
};

} // namespace tovaro
