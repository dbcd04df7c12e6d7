/*
 * Plays two-player duels by tapping boxes and buttons and letting simulated time pass, then reads
 * stars, scores and the result box. Timing is at the heart of it: an answer starts a delay that
 * closes the question, and skips, pauses and the end of the duel must not let an old delay reach a
 * later question. The fixture shares one player among its helpers, while the layout and question
 * tests create their own with a chosen frame or seed.
 */
#include "support/Rules.h"

namespace {

using namespace support;
using enum Side;

class Duel : public GameTest {
protected:
    void answer(Side side, bool right) { child.tap(child.box(side, right).centre); }

    /// Both halves have a star for each question.
    int questionsClosed() const { return (child.count("Star_Give.png") + child.count("Star_Skip.png")) / 2; }

    void pause() {
        child.tap("PauseButton1.png");
        // The pause box needs this long before its buttons answer; a tap after 0.8 s is still
        // ignored.
        child.wait(0.85s);
    }

    /// Title, then name, right, wrong and verdict of each player.
    Names result() const {
        Names texts = child.textsAfter("AlertBox.png");
        // Keeps the first text and the last eight and drops what stands between them: of twelve
        // texts, the second to the fourth go. There must be at least nine.
        texts.erase(texts.begin() + 1, texts.end() - 8);
        return texts;
    }
};

TEST_F(Duel, EachOperationIsPlayedToEveryVerdictAndReplayedOrLeft) {
    child.openNameEntry();
    child.enterNames("Mia", "Noah");
    for (const auto& [icon, title] : {std::pair(addition, "Addition"), std::pair(subtraction, "Subtraction"),
                                      std::pair(multiplication, "Multiplication"), std::pair(division, "Division")}) {
        child.tap(icon);
        child.tap(medium);
        // One player wins each of the first 14 questions and Near alone misses the fifteenth. So
        // 12 wins for Near leave 2 for Far, and Near's wrong count is 1 each time.
        for (const auto& [nearWins, expected] :
             {std::pair(12, Names{title, "Mia", "12", "1", "Win", "Noah", "2", "0", "Lost"}),
              std::pair(0, Names{title, "Mia", "0", "1", "Lost", "Noah", "14", "0", "Win"}),
              std::pair(7, Names{title, "Mia", "7", "1", "Tie", "Noah", "7", "0", "Tie"})}) {
            // The first duel of an operation starts with the choice of difficulty, the later ones
            // from the result box of the duel before.
            if (child.sees("Alert_RePlay.png")) {
                child.tap("Alert_RePlay.png");
            }
            for (int question = 0; question < 14; ++question) {
                answer(question < nearWins ? Near : Far, true);
                // A right answer closes the question after 2.5 s, a wrong one, as in the last
                // question, after 3.5 s.
                child.wait(2.5s);
            }
            answer(Near, false);
            child.wait(3.5s + instant);
            child.wait(1s);
            EXPECT_EQ(result(), expected);
        }
        child.tap("Alert_HomeButton.png");
        // Leads back to the choice of operation, so the names entered once serve for all four.
        child.tap("BT_back.png");
    }
    // Duels leave no entry in the stored games.
    EXPECT_THAT(results.games(), IsEmpty());
}

TEST_F(Duel, AQuestionClosesWithTheFirstDelayToEnd) {
    struct Case {
        bool nearIsRight;
        Seconds untilFarTaps;
        bool farIsRight;
        Seconds closesAfter;
        // Right and wrong of Near, then right and wrong of Far, as running totals over the cases
        // so far.
        Names scores;
    };
    // A right tap closes the question 2.5 s later, a wrong one 3.5 s later, and the earlier end
    // counts. In the third case Near's delay would end at 3.5 s, but Far's right tap at 0.5 s ends
    // it at 3.0 s. In the fourth, 2.0 + 2.5 = 4.5 s is too late to matter. Once a question is won,
    // the other player's tap changes no score, as in the first two cases.
    const std::vector<Case> cases{
        {true, 0.0s, true, 2.5s, {": 1", ": 0", ": 0", ": 0"}},
        {true, 1.0s, false, 2.5s, {": 2", ": 0", ": 0", ": 0"}},
        {false, 0.5s, true, 3.0s, {": 2", ": 1", ": 1", ": 0"}},
        {false, 2.0s, true, 3.5s, {": 2", ": 2", ": 2", ": 0"}},
        {false, 1.0s, true, 3.5s, {": 2", ": 3", ": 3", ": 0"}},
        {false, 2.0s, false, 3.5s, {": 2", ": 4", ": 3", ": 1"}},
    };
    child.startDuel(addition);
    int closed = 0;
    for (const Case& taps : cases) {
        SCOPED_TRACE(closed);
        const Names scoresBefore = child.duelScores();
        child.press(child.box(Near, taps.nearIsRight).centre, 1);
        // Without this check a wait of zero would still put a frame between two taps meant to be
        // simultaneous.
        if (taps.untilFarTaps > 0s) {
            child.wait(taps.untilFarTaps);
        }
        child.press(child.box(Far, taps.farIsRight).centre, 2);
        // Stops just short of the expected end, to show that the question and the scores have not
        // moved early.
        child.wait(taps.closesAfter - taps.untilFarTaps - instant);
        EXPECT_EQ(questionsClosed(), closed);
        EXPECT_EQ(child.duelScores(), scoresBefore);
        child.wait(instant);
        EXPECT_EQ(questionsClosed(), ++closed);
        // Outlasts the longer of the two delays, which must not close the following question as
        // well.
        child.wait(5s);
        EXPECT_EQ(questionsClosed(), closed);
        EXPECT_EQ(child.duelScores(), taps.scores);
    }
}

TEST_F(Duel, WhenBothAreWrongBothAreShownTheAnswer) {
    child.startDuel(multiplication);
    child.heard();
    answer(Far, false);
    // Far has already answered, so this tap must count for nothing: two sounds and two wrong marks
    // are expected, not three.
    answer(Far, true);
    answer(Near, false);
    EXPECT_THAT(child.heard(), ElementsAre("Series_OnClick.mp3", "Series_OnClick.mp3"));
    EXPECT_EQ(child.count("WrongAnswer.png"), 2);
    child.wait(0.7s);
    EXPECT_EQ(child.count("RightAnswer.png"), 2);
    child.wait(1.2s);
    // After 1.9 s all marks are gone and the three boxes of each half look plain again.
    EXPECT_EQ(child.count("AnswerBox.png"), 6);
}

TEST_F(Duel, ASkipKeepsThePointAndDropsThePendingDelay) {
    child.startDuel(addition);
    answer(Far, true);
    child.skip();
    // Longer than the delay started by the right answer, which would close a second question if it
    // had survived the skip.
    child.wait(5s);
    EXPECT_EQ(child.count("Star_Skip.png"), 2);
    EXPECT_EQ(questionsClosed(), 1);
    EXPECT_THAT(child.duelScores(), ElementsAre(": 0", ": 0", ": 1", ": 0"));
}

TEST_F(Duel, TwoHandsAtOnceNeitherSkipTwiceNorScoreAClosedQuestion) {
    child.startDuel(addition);
    const Vec2 skip = child.find("skip.png").centre;
    answer(Near, true);
    // Two fingers hold the same button. The first lift skips, and the second must not skip the
    // question that follows.
    child.press(skip, 1);
    child.press(skip, 2);
    child.lift(skip, 1);
    child.press(child.box(Far, true).centre, 3);
    child.wait(instant);
    child.lift(skip, 2);
    child.wait(instant);
    EXPECT_EQ(questionsClosed(), 1);
    // Points are not shown until a new question is put, so this skip brings to light a point given
    // to Far for the closed one.
    child.skip();
    EXPECT_THAT(child.duelScores(), ElementsAre(": 1", ": 0", ": 0", ": 0"));
}

TEST_F(Duel, APausedQuestionIsAskedAgainUnderItsNumberAndItsPointStays) {
    child.startDuel(addition, hard);
    const std::string interrupted = child.duelQuestion();
    child.tap("PauseButton1.png");
    child.wait(0.8s);
    // Comes too early for the pause box to react, so the duel stays paused and the question below
    // is unchanged after 10 s.
    child.tap("Alert_PlayButton.png");
    child.wait(0.05s);
    // A tap on a box still scores while the duel is paused, but it must not close the question.
    answer(Near, true);
    child.wait(10s);
    EXPECT_EQ(child.duelQuestion(), interrupted);

    child.tap("Alert_PlayButton.png");
    child.wait(10s);
    // Resuming puts new operands under the same number. The star count stays at 0 because nothing
    // was closed.
    EXPECT_NE(child.duelQuestion(), interrupted);
    EXPECT_EQ(questionsClosed(), 0);
    EXPECT_THAT(child.duelScores(), ElementsAre(": 1", ": 0", ": 0", ": 0"));
}

TEST_F(Duel, OnlyDivisionAsksForAnAdvertOnTheWayHome) {
    child.openNameEntry();
    child.enterNames("Mia", "Noah");
    for (const std::string icon : operations) {
        child.tap(icon);
        child.tap(easy);
        pause();
        // Clears earlier calls, so that only those caused by going home are compared.
        child.hostCalls();
        child.tap("Alert_HomeButton_1.png");
        EXPECT_EQ(child.hostCalls(), icon == division ? Names{"IntertialCall"} : Names{});
        child.tap("BT_back.png");
    }
}

TEST_F(Duel, APauseAtTheVeryEndReachesNeitherTheResultNorTheNextDuel) {
    child.startDuel(addition);
    child.skip(14);
    // Both places are looked up beforehand, because the first tap ends the last question and the
    // second follows without a frame in between.
    const Vec2 skip = child.find("skip.png").centre;
    const Vec2 pauseButton = child.find("PauseButton1.png").centre;
    for (const Vec2 button : {skip, pauseButton}) {
        child.press(button);
        child.lift(button);
    }
    child.wait(2s);
    child.wait(1s);
    child.tap("Alert_RePlay.png");
    // A pause left over from the previous duel would keep this skip from closing a question.
    child.skip();
    EXPECT_EQ(questionsClosed(), 1);
}

TEST_F(Duel, SkipDoesNotAnswerFromThePauseTapUntilPlay) {
    child.startDuel(addition);
    const Vec2 skip = child.find("skip.png").centre + Vec2{60, 0};
    const Vec2 rightBox = child.box(Near, true).centre;
    child.tap("PauseButton1.png");
    // Twenty rounds of 0.1 s cover the opening of the pause box and the time after it.
    for (int i = 0; i < 20; ++i) {
        child.tap(skip);
        child.tap(rightBox);
        child.wait(0.1s);
    }
    child.tap("Alert_PlayButton.png");
    EXPECT_EQ(questionsClosed(), 0);
    // Twenty taps on the right box have earned a single point.
    EXPECT_THAT(child.duelScores(), ElementsAre(": 1", ": 0", ": 0", ": 0"));
    child.tap(skip);
    EXPECT_EQ(questionsClosed(), 1);
}

TEST_F(Duel, BothPlayersAreHeardInOneFrame) {
    child.startDuel(addition);
    child.press(child.box(Near, false).centre, 1);
    child.press(child.box(Far, true).centre, 2);
    child.wait(3s);
    EXPECT_THAT(child.duelScores(), ElementsAre(": 0", ": 1", ": 1", ": 0"));
}

TEST_F(Duel, WaitingForATapCostsNoDrawingOrLoading) {
    child.startDuel(division);
    const auto work = [&] {
        return std::array{child.view->framesDrawn, child.view->picturesLoaded, child.view->textsRendered};
    };
    const auto before = work();
    for (int frame = 0; frame < 120; ++frame) {
        child.wait(1.0s / 60);
    }
    // Two seconds without input must leave all three counters as they were.
    EXPECT_EQ(work(), before);
}

TEST(DuelLayout, TheFarHalfFacesTheFarPlayer) {
    Player child({.frame = {1080, 1920}});
    child.startDuel(addition);
    for (const Seen& seen : child.view->frame) {
        if (seen.isText) {
            const bool isName = seen.name == "Mia" || seen.name == "Noah";
            // The upper half is turned by 180 degrees and names by a further quarter, so Mia is
            // expected at -90 and Noah at 90.
            const float facing = (seen.centre.y > 960 ? 180.0F : 0.0F) - (isName ? 90.0F : 0.0F);
            // The remainder treats angles that differ by full turns as equal, such as -180 and
            // 180.
            EXPECT_NEAR(std::remainder(seen.degrees - facing, 360), 0, 0.01) << seen.name;
        }
    }
    // The layout of 768 by 1024 is stretched to the frame: 1080 / 768 = 1.40625 and 1920 / 1024 =
    // 1.875.
    EXPECT_THAT(child.find("Noah"), IsAt(695 * 1.40625, 745 * 1.875));
}

void checkQuestion(const Player& child, const std::string& duel, std::set<int>& operands) {
    double a = 0;
    double b = 0;
    std::string sign;
    // Reads the operands as decimals, since division shows them with a fraction.
    std::istringstream(child.duelQuestion()) >> a >> sign >> b;
    operands.insert({static_cast<int>(a), static_cast<int>(b)});
    EXPECT_EQ(child.duelQuestion(Far), child.duelQuestion(Near));

    const Tiles boxes = child.boxes(Near);
    const auto place = static_cast<std::size_t>(placeOf(child.box(Near, true), boxes));
    // Counts on from the right box and wraps round: with the right answer in box 2, one step on is
    // box 0 and two steps are box 1.
    const auto shown = [&](std::size_t after) { return std::stod(boxes.at((place + after) % 3).face); };
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(child.boxes(Far).at(i).face, boxes.at(i).face);
    }
    if (duel == subtraction) {
        EXPECT_TRUE(a > b && shown(1) != shown(0) && shown(2) != shown(0));
    } else {
        // The wrong answers follow the right one in a fixed cycle, first one less and then two
        // more. Two faces rounded to one decimal can differ from this by 0.1 together.
        EXPECT_NEAR(shown(1), shown(0) - 1, 0.11);
        EXPECT_NEAR(shown(2), shown(0) + 2, 0.11);
    }
    EXPECT_TRUE(duel != division || (a >= b && child.duelQuestion().ends_with(".0")));
    // From 998 on, the answer that is two more has four digits, so all faces use the smaller type:
    // 65 * 0.65 gives 42 and 75 * 0.65 gives 49.
    EXPECT_EQ(child.find(boxes[0].face).pixelsPerEm, shown(0) >= 998 ? 42 : 49) << "65 or 75, at a scale of 0.65";
}

TEST(DuelQuestions, KeepTheirRulesAtEveryDifficulty) {
    for (const std::string duel : operations) {
        for (const auto& [difficulty, limit] : {std::pair(easy, 20), std::pair(medium, 50), std::pair(hard, 100)}) {
            std::set<int> operands;
            for (unsigned seed = 0; seed < seededGames; ++seed) {
                SCOPED_TRACE(testing::Message() << duel << ' ' << difficulty << " seed " << seed);
                Player child({.frame = {768, 1024}, .seed = seed});
                child.startDuel(duel.c_str(), difficulty);
                // Skipping in the loop header gives each of the 15 questions a check before it is
                // left.
                for (int question = 1; question <= 15; ++question, child.skip()) {
                    checkQuestion(child, duel, operands);
                }
            }
            // Collected over all seeds, the operands have to reach both ends of the range.
            // Division starts at 1, which keeps zero from being a divisor.
            EXPECT_THAT(operands, Spans(duel == division ? 1 : 0, limit - 1));
        }
    }
}

} // namespace
