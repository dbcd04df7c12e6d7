#pragma once

#include "puzzles/Board.h"
#include "quiz/SoloRound.h"

namespace tovaro {

/// A single-player number puzzle: a question over a board of tiles, with the skip button in the header. The popup's
/// next button leads along the chain of puzzles. A subclass gives the question and its numbers.
class PuzzleScreen : public SoloRound {
protected:
    struct Setup {
        GameCode code;
        Board board;
        float questionSize;
        float questionY;
        float questionBoxHeight = 150;
        void (*openNext)();
        int seconds = standardSeconds;
        bool bannerAtStart = true;
    };

    explicit PuzzleScreen(Setup puzzle);

    /// Adds what the panel and its tiles show besides the question. Most puzzles have a number on each tile.
    virtual void addContents();
    /// Draws the question's numbers and shows them. `Asked_List` gets the one that may not come again in this game.
    virtual void askQuestion() = 0;

    /// The next question, or the end of the game.
    void PositionExchanges();
    /// In the order of the tiles, so the right answer comes first.
    void showOnTiles(const std::vector<int>& numbers);
    /// The layout number's parity picks between a puzzle's two kinds of question.
    bool isEvenLayout() const { return Layout_List.back() % 2 == 0; }

    /// A number of the puzzles' range. That must hold enough numbers for a game without repeats, as every range that
    /// the menus set does: otherwise this throws `std::logic_error`, where the draws would never end.
    static int drawFromRange();
    static void requireRangeOf(int numbers);

    Sprite* questionPanel = nullptr;
    Label* questionLabel = nullptr;
    std::vector<int> Asked_List;

private:
    void build() final;
    void nextQuestion() final { PositionExchanges(); }
    void OnBack() final;
    void OnAlert_Next() final { setup.openNext(); }

    const Setup setup;
    std::vector<int> Layout_List;
};

} // namespace tovaro
