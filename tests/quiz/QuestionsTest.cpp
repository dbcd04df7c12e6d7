/*
 * Plays the four quizzes at every difficulty over many seeds and checks how operands and wrong
 * answers are drawn. One function skips through a game, checks each question by itself and adds
 * what it saw to a collection. When the seeds are done, the collection must span the expected
 * numbers exactly, so a value that is out of range and an end that is not reached both show up.
 */
#include "support/Rules.h"

namespace {

using namespace support;

struct Level {
    const char* button;
    // The outermost operands as the quiz shows them, which differ from the limits set in the menu.
    int lowest;
    int highest;
};

/// Everything that came up over many games of one quiz.
struct Drawn {
    std::set<int> operands;
    // How far wrong answers lie over the right one, and in the next set how far under it, both as
    // positive numbers.
    std::set<int> above;
    std::set<int> below;
};

void checkGame(Player& child, const std::string& quiz, Drawn& drawn) {
    std::vector<int> firsts;
    std::vector<int> seconds;
    std::vector<int> places;
    for (int question = 1; question <= 15; ++question, child.skip()) {
        // A failed ASSERT leaves this function at once, but the caller goes on with its next step.
        ASSERT_TRUE(child.sees(std::to_string(question) + "/15"));
        const int a = firsts.emplace_back(std::stoi(child.question().at(0)));
        const int b = seconds.emplace_back(std::stoi(child.question().at(2)));
        drawn.operands.insert({a, b});
        EXPECT_TRUE(a >= b || quiz == addition || quiz == multiplication);

        ASSERT_EQ(child.rightTiles().size(), 1U);
        const Tile right = child.rightTiles()[0];
        // Division shows one decimal, so in 2.5 the point is at 3 - 2 = 1. The length test is
        // needed for one-digit answers: there 1 - 2 wraps round to the very value that find
        // returns when there is no point.
        EXPECT_EQ(right.face.find('.') == right.face.size() - 2 && right.face.size() > 2, quiz == division);
        EXPECT_EQ(right.centre.y, a <= 20 && b <= 20 ? 315 : 365);
        places.push_back(placeOf(right, child.tiles()));
        for (const Tile& tile : child.tiles()) {
            // Rounded because decimals such as 2.7 are not exact, so a difference of 1 may come
            // out slightly less.
            const auto offset = static_cast<int>(std::lround(std::stod(tile.face) - std::stod(right.face)));
            // The right tile itself gives 0 and is left out.
            if (offset != 0) {
                (offset > 0 ? drawn.above : drawn.below).insert(std::abs(offset));
            }
        }
    }
    EXPECT_TRUE(child.seesPopup());
    EXPECT_TRUE(differWithinBlocks(places, 3));

    // The other two swap their operands after the draw, so a number may be shown twice in a game, but no more.
    std::vector<int> all = firsts;
    all.insert(all.end(), seconds.begin(), seconds.end());
    EXPECT_TRUE(quiz != addition || allDifferent(all));
    EXPECT_TRUE(quiz != multiplication || (allDifferent(firsts) && allDifferent(seconds)));
    EXPECT_TRUE(std::ranges::all_of(all, [&](int number) { return std::ranges::count(all, number) <= 2; }));
}

TEST(QuizQuestions, KeepTheirRulesAtEveryDifficulty) {
    struct Quiz {
        const char* icon;
        std::pair<int, int> above;
        std::pair<int, int> below;
    };
    for (const Quiz& quiz : {Quiz{addition, {1, 10}, {1, 10}}, Quiz{subtraction, {2, 2}, {1, 1}},
                             Quiz{multiplication, {3, 5}, {3, 5}}, Quiz{division, {1, 1}, {1, 1}}}) {
        for (const Level& level : {Level{easy, 1, 31}, Level{medium, 26, 58}, Level{hard, 52, 98}}) {
            Drawn drawn;
            for (unsigned seed = 0; seed < seededGames; ++seed) {
                SCOPED_TRACE(testing::Message() << quiz.icon << ' ' << level.button << " seed " << seed);
                Player child({.seed = seed});
                child.startQuiz(quiz.icon, level.button);
                checkGame(child, quiz.icon, drawn);
                // The second game is reached through the popup, to see that the rules also hold
                // when a quiz is played again.
                child.tap("BT_Next_Level.png");
                child.wait(0.5s);
                checkGame(child, quiz.icon, drawn);
            }
            EXPECT_THAT(drawn.operands, Spans(level.lowest, level.highest));
            EXPECT_THAT(drawn.above, Spans(quiz.above.first, quiz.above.second));
            EXPECT_THAT(drawn.below, Spans(quiz.below.first, quiz.below.second));
        }
    }
}

} // namespace
