/*
 * Runs the course of a number puzzle, while the subclass supplies the setup and the questions.
 * Building creates the panel and one tile per place, lets the subclass add its contents, and
 * starts the first question. PositionExchanges() is the hub: it either ends the game or draws a
 * layout, moves the tiles and calls askQuestion(). Tile 0 carries the right answer wherever the
 * layout puts it.
 */
#include "puzzles/PuzzleScreen.h"

#include "app/Fonts.h"
#include "app/InterfaceJNI.h"
#include "app/Random.h"
#include "app/SceneManager.h"

#include <stdexcept>

namespace tovaro {
namespace {

constexpr TextStyle tileStyle{fonts::numbers, 60, {250, 249, 192}, {500, 150}};
constexpr ResultPopup::Style popupStyle{
    .panelY = 727, .panelFactor = 0.85F, .title = "Alert_Comman_Text.png", .nextY = -91, .homeY = -224};

} // namespace

// The base class is initialised before the member, so code and seconds are read before puzzle is
// moved from.
PuzzleScreen::PuzzleScreen(Setup puzzle) : SoloRound(puzzle.code, puzzle.seconds), setup(std::move(puzzle)) {}

void PuzzleScreen::build() {
    addFrame("BG_Playarea_Cut.png");
    skipButton = &header->add<Sprite>({560, 70}, "BT_Skip.png");

    questionPanel = &addSprite({320, 630}, "Dash.png", 0.92F);
    questionLabel = &questionPanel->add<Label>(
        {290, setup.questionY},
        TextStyle{fonts::words, setup.questionSize, questionRed, {700, setup.questionBoxHeight}});
    for (const Vec2 position : setup.board.places) {
        tiles.push_back(&questionPanel->add<Sprite>(position, plainTile));
    }
    // The panel, the question label and the tiles must exist by now, because overrides add to
    // them.
    addContents();
    addPopup(popupStyle);

    resetGame();
    PositionExchanges();
    if (setup.bannerAtStart) {
        InterfaceJNI::BannerShow_Footer();
    }
}

void PuzzleScreen::addContents() {
    for (Sprite* tile : tiles) {
        tileLabels.push_back(&tile->add<Label>({85, 25}, tileStyle));
    }
}

void PuzzleScreen::PositionExchanges() {
    // Tested before anything is drawn, so the finished game's last board stays as it was.
    if (questionNumber == questionsPerGame) {
        Alert_Call();
        return;
    }
    const Board& board = setup.board;
    // The layout has to be drawn before askQuestion(), since isEvenLayout() looks at the last
    // entry of Layout_List.
    const int layout = drawInBlocks(Layout_List, static_cast<int>(board.layouts.size()));
    for (std::size_t i = 0; i < board.places.size(); ++i) {
        // The layout gives the tile for a place, not the place for a tile. In layout 2 of the
        // six-tile board, {4, 5, 0, 1, 2, 3}, place 0 gets tile 4 and place 2 gets tile 0.
        Sprite& tile = *tiles[board.layouts[static_cast<std::size_t>(layout)][i]];
        tile.setPosition(board.places[i]);
        tile.setPicture(plainTile);
        growIn(tile, board.tileScale, 0.2s);
    }
    growIn(*questionLabel, 1);
    openQuestion();
    askQuestion();
}

void PuzzleScreen::showOnTiles(const std::vector<int>& numbers) {
    // There must be a label for each number, so a puzzle that uses this has to keep the base
    // addContents().
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        tileLabels[i]->setText(std::to_string(numbers[i]));
    }
}

int PuzzleScreen::drawFromRange() {
    requireRangeOf(questionsPerGame);
    // The upper limit itself is never drawn: limits of 21 and 50 give 21 to 49.
    return state.Random_value_1_Limit + randomBelow(state.Random_value_2_Limit - state.Random_value_1_Limit);
}

void PuzzleScreen::requireRangeOf(int numbers) {
    // The difference is the exact count of numbers, as the upper limit is left out. Equal limits
    // count as 0 and throw.
    if (state.Random_value_2_Limit - state.Random_value_1_Limit < numbers) {
        throw std::logic_error("this puzzle needs a range of at least " + std::to_string(numbers) + " numbers");
    }
}

void PuzzleScreen::OnBack() {
    SceneManager::OnLevel_Screen();
}

} // namespace tovaro
