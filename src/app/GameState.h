#pragma once

#include <string>

namespace tovaro {

enum class Operation { None = 0, Addition, Subtraction, Multiplication, Division };
enum class Difficulty { Easy = 1, Medium, Hard };
enum class HistoryFilter { All = 0, Today, Week, Month };

inline constexpr int questionsPerGame = 15;

/// What one screen leaves for the next. It lasts as long as the process and is never stored.
struct GameState {
    Operation Choose_Math = Operation::None;
    Difficulty Level_Index = Difficulty::Easy;
    /// The puzzles draw from the first limit up to one below the second.
    int Random_value_1_Limit = 10;
    int Random_value_2_Limit = 30;
    /// The topic grid's page, 0 or 1.
    int Level_Icon = 0;

    // The single-player game. A skip counts as wrong.
    int CurrectAns = 0;
    int WrongAns = 0;
    /// The tile that the ordering puzzle is dragging, counted from 1. Anything less means none.
    int Tool_Index = 0;

    // The duel.
    std::string PlayerName_1;
    std::string PlayerName_2;
    int CurrectAns_1 = 0;
    int WrongAns_1 = 0;
    int CurrectAns_2 = 0;
    int WrongAns_2 = 0;
    /// Set by a pause: the next question to close is asked again under its number.
    bool Pause_Yes = false;

    // The history's filter, and the row offset of its page.
    HistoryFilter First_Time = HistoryFilter::All;
    int Next_Index = 0;
};

inline GameState state;

/// The one of three values that goes with `Level_Index`.
template <class Value>
Value byDifficulty(Value easy, Value medium, Value hard) {
    if (state.Level_Index == Difficulty::Easy) {
        return easy;
    }
    return state.Level_Index == Difficulty::Medium ? medium : hard;
}

} // namespace tovaro
