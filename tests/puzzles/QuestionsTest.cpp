/*
 * Plays whole puzzle games by skipping and checks the rules by which their questions are drawn.
 * Each question is recorded as it was shown, and a check written for the puzzle goes through the
 * finished game. This is repeated over many seeds and number ranges, with the range written to the
 * shared state before the puzzle opens. The checks hand back the numbers they met, and these are
 * gathered over the seeds, because one game is too short to use up a range.
 */
#include "app/GameState.h"
#include "app/SceneManager.h"
#include "support/Rules.h"

namespace tovaro {
namespace {

using namespace support;

struct Question {
    // The instruction comes first. Comparison has its two numbers at 2 and 4, and shapes has its
    // picture at 2.
    Names shown;
    Tiles tiles;
    /// The first of the order, in the ordering puzzle.
    Tile right;

    std::vector<int> numbers() const {
        std::vector<int> all;
        std::ranges::transform(tiles, std::back_inserter(all), &Tile::number);
        return all;
    }
    int place() const { return placeOf(right, tiles); }
};
using Game = std::vector<Question>;

template <class Part>
auto each(const Game& game, Part part) {
    // The game is named here just for the type of a part and is not read, so an empty game gives
    // an empty list.
    std::vector<decltype(part(game[0]))> parts;
    std::ranges::transform(game, std::back_inserter(parts), part);
    return parts;
}

Game playBySkipping(Player& child) {
    Game game;
    for (; !child.seesPopup(); child.skip()) {
        const bool sorts = child.sees("order");
        // Ordering has no single right tile, so the first tile of the sorted order is kept in its
        // place.
        EXPECT_TRUE(sorts || child.rightTiles().size() == 1);
        // The question must be recorded before the loop skips it. Taking the first tile with at
        // throws if there is none.
        game.push_back({child.question(), child.tiles(), (sorts ? child.sortedTiles() : child.rightTiles()).at(0)});
    }
    EXPECT_EQ(game.size(), 15U);
    return game;
}

/// Checks many games on each of the ranges that the menus set. `check` returns the numbers drawn from the range, which
/// must come to all of it, up to `beyond` past its end.
void checkGames(const char* puzzle, int beyond, const std::function<std::vector<int>(const Game&)>& check) {
    // The first pair is the duel's range and the others are the single player's three
    // difficulties.
    for (const auto& [lowest, limit] : {std::pair(10, 30), std::pair(1, 20), std::pair(21, 50), std::pair(51, 99)}) {
        std::set<int> drawn;
        for (unsigned seed = 0; seed < seededGames; ++seed) {
            SCOPED_TRACE(testing::Message() << "from " << lowest << ", seed " << seed);
            Player child({.seed = seed});
            state.Random_value_1_Limit = lowest;
            state.Random_value_2_Limit = limit;
            child.openTopic(puzzle);
            const Game game = playBySkipping(child);
            const auto layouts = each(game, [](const Question& question) { return question.place(); });
            // With six tiles, the right one must change its place within every six questions.
            // Ordering is exempt, having no single answer. The name is made a string so that the
            // text is compared and not the pointer.
            EXPECT_TRUE(puzzle == std::string(ordering) || differWithinBlocks(layouts, game[0].tiles.size()));
            const std::vector<int> numbers = check(game);
            drawn.insert(numbers.begin(), numbers.end());
        }
        // Shapes draws no numbers and hands back nothing, so there is no range to check.
        if (!drawn.empty()) {
            // The limit itself is normally not drawn, so 10 and 30 give 10 to 29. With beyond at 1
            // they give 10 to 30.
            EXPECT_THAT(drawn, Spans(lowest, limit - 1 + beyond));
        }
    }
}

std::vector<int> sixDifferentNumbersEach(const Game& game) {
    std::vector<int> all;
    for (const Question& question : game) {
        const std::vector<int> numbers = question.numbers();
        EXPECT_TRUE(numbers.size() == 6 && allDifferent(numbers));
        all.insert(all.end(), numbers.begin(), numbers.end());
    }
    return all;
}

TEST(PuzzleQuestions, EvenOrOdd) {
    checkGames(evenOrOdd, 1, [](const Game& game) {
        EXPECT_TRUE(allDifferent(each(game, [](const Question& question) { return question.right.face; })));
        for (const Question& question : game) {
            // The places 0, 2 and 4 go with even numbers and the others with odd ones.
            EXPECT_EQ(question.shown[0] == "Find Even Number", question.place() % 2 == 0);
        }
        return sixDifferentNumbersEach(game);
    });
}

TEST(PuzzleQuestions, HighestOrLowest) {
    checkGames(highestOrLowest, 0, [](const Game& game) {
        for (const Question& question : game) {
            std::vector<int> fromAnswer = question.numbers();
            // Brings the answer to the front, after which the rest must run steadily up or down.
            // For 7 3 25 18 12 9 with the answer at place 2 this gives 25 18 12 9 7 3.
            std::rotate(fromAnswer.begin(), fromAnswer.begin() + question.place(), fromAnswer.end());
            EXPECT_EQ(question.shown[0] == "Find Highest", question.place() % 2 == 0);
            EXPECT_TRUE(std::ranges::is_sorted(fromAnswer) || std::ranges::is_sorted(fromAnswer, std::greater()));
        }
        return sixDifferentNumbersEach(game);
    });
}

TEST(PuzzleQuestions, Ordering) {
    checkGames(ordering, 0, [](const Game& game) {
        const auto falls = [](const Question& question) { return question.shown[0] == "Arrange descending"; };
        EXPECT_EQ(std::count_if(game.begin(), game.begin() + 6, falls), 3);
        // Six among the first twelve, with three among the first six, leaves three for the second
        // six. The last three questions are left open.
        EXPECT_EQ(std::count_if(game.begin(), game.begin() + 12, falls), 6);
        return sixDifferentNumbersEach(game);
    });
}

TEST(PuzzleQuestions, Comparison) {
    int equalPairs = 0;
    checkGames(comparison, 0, [&](const Game& game) {
        auto lefts = each(game, [](const Question& question) { return std::stoi(question.shown[2]); });
        const auto rights = each(game, [](const Question& question) { return std::stoi(question.shown[4]); });
        EXPECT_TRUE(allDifferent(lefts) && allDifferent(rights));
        for (const Question& question : game) {
            const Tiles& tiles = question.tiles;
            EXPECT_TRUE(allDifferent(Names{tiles[0].face, tiles[1].face, tiles[2].face}));
            // Counted over all the games, since a single one need not contain an equal pair.
            equalPairs += question.shown[2] == question.shown[4] ? 1 : 0;
        }
        lefts.insert(lefts.end(), rights.begin(), rights.end());
        return lefts;
    });
    EXPECT_GT(equalPairs, 0);
}

TEST(PuzzleQuestions, Nearest) {
    std::set<int> distances;
    checkGames(nearest, 0, [&](const Game& game) {
        // The target number follows the 13 characters of the instruction.
        auto targets = each(game, [](const Question& question) { return std::stoi(question.shown[0].substr(13)); });
        EXPECT_TRUE(allDifferent(targets));
        for (std::size_t i = 0; i < game.size(); ++i) {
            EXPECT_TRUE(allDifferent(game[i].numbers()));
            for (const int candidate : game[i].numbers()) {
                // The differences are kept with their sign, so the span from 1 also shows that no
                // candidate lies at or below its target.
                distances.insert(candidate - targets[i]);
            }
        }
        // Candidates may lie past the end of the range, so just the targets are held against it.
        return targets;
    });
    EXPECT_THAT(distances, Spans(1, 29));
}

TEST(PuzzleQuestions, Shapes) {
    checkGames(shapes, 0, [](const Game& game) {
        EXPECT_TRUE(allDifferent(each(game, [](const Question& question) { return question.shown[2]; })));
        return std::vector<int>();
    });
}

TEST(PuzzleQuestions, ARangeTooNarrowIsRefusedAndTheNarrowestIsEnough) {
    // Fifteen questions with different numbers need 15 values, which a limit 15 above the start
    // just gives. Even or odd also draws the limit, so 17 gives 18 values, nine of them even. That
    // covers the worst game, with three even answers in each block of six and three more at the
    // end.
    for (const auto& [open, needed] :
         {std::pair(&SceneManager::OnEvenOdd_Screen, 17), std::pair(&SceneManager::OnNearest_Screen, 15),
          std::pair(&SceneManager::OnCompaire_Screen, 15), std::pair(&SceneManager::OnSorted_Screen, 15)}) {
        Player child;
        state.Random_value_2_Limit = state.Random_value_1_Limit + needed - 1;
        // The screen is opened by a direct call, so that the exception comes straight to the test.
        EXPECT_THROW(open(), std::logic_error);
        ++state.Random_value_2_Limit;
        open();
        child.wait(0s);
        child.wait(0.5s);
        playBySkipping(child);
    }
}

} // namespace
} // namespace tovaro
