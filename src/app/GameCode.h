#pragma once

namespace tovaro {

/// A single-player game as the results table knows it. The numbers are stored, so they must never change.
enum class GameCode {
    Addition = 1,
    Subtraction = 2,
    Multiplication = 3,
    Division = 4,
    EvenOdd = 5,
    Geometry = 6,
    Nearest = 7,
    HighestLowest = 8,
    Comparison = 9,
    Ordering = 10,
};

} // namespace tovaro
