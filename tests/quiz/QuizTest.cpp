/*
 * Plays the quiz as a user would and checks its timing, scores, popup and stored results. Many
 * tests wait until one instant before a change and then one instant more, which fixes the moment
 * from both sides. Others leave something pending, such as feedback, a clock call or a finger, and
 * then move on to the popup, another game or the menu. What was pending must have no effect there.
 */
#include "support/Testing.h"

namespace {

using namespace support;

class Quiz : public GameTest {
protected:
    /// Right count and wrong count.
    Names footer() const {
        Names counts = child.textsAfter("Footer.png");
        // Drops whatever texts come after the two counts.
        counts.resize(2);
        return counts;
    }

    std::string pictureAt(Vec2 centre) const {
        const Tiles tiles = child.tiles();
        // The centre has to be exactly that of a tile on the screen, since the result is used
        // unchecked.
        return std::ranges::find(tiles, centre, &Tile::centre)->picture;
    }
};

TEST_F(Quiz, EachIsPlayedByAnswersSkipsAndTimeOutAndStoresOneRowAGame) {
    int code = 0;
    for (const char* icon : operations) {
        SCOPED_TRACE(icon);
        child.startQuiz(icon, medium);
        for (int i = 0; i < 7; ++i) {
            child.answerRight();
        }
        child.answerWrong();
        // 7 right, 1 wrong and 7 skipped make 15, and the skipped ones count as wrong, hence 8.
        child.skip(7);
        EXPECT_THAT(child.popupTexts(), ElementsAre("7", "8", "00:16"));

        child.tap("BT_Next_Level.png");
        child.wait(0.5s);
        EXPECT_TRUE(child.sees("1/15") && child.sees("01:30") && !child.seesPopup());
        EXPECT_THAT(footer(), ElementsAre("0", "0"));
        child.answerRight();
        child.wait(100s);
        // After a time-out the 14 questions without an answer count as wrong, and the time shown
        // is the whole minute and a half that was used.
        EXPECT_THAT(child.popupTexts(), ElementsAre("1", "14", "01:30"));

        child.hostCalls();
        child.tap("BT_Home.png");
        EXPECT_EQ(child.hostCalls(),
                  (++code == 4 ? Names{"BannerHide", "IntertialCall"} : Names{"IntertialCall", "BannerHide"}));
        const std::string start = "5|3|2026|" + std::to_string(code);
        // Deleting the rows in the same run lets the next quiz start with an empty table.
        EXPECT_THAT(results.run("select * from math_table; delete from math_table"),
                    ElementsAre(start + "|7|NULL|NULL", start + "|1|NULL|NULL"));
    }
}

TEST_F(Quiz, AWrongAnswerIsShownThenTheRightOneAndNothingElseCountsMeanwhile) {
    child.startQuiz(addition);
    const Tile right = child.rightTiles().at(0);
    const Tile wrong = child.wrongTile();
    child.heard();
    child.tap(wrong.centre);
    // The tapped answer takes the place of the question mark, which comes back with the next
    // question.
    EXPECT_EQ(child.question().back(), wrong.face);
    EXPECT_EQ(pictureAt(wrong.centre), "Ans1_Wrong.png");
    child.wait(0.7s - instant);
    EXPECT_EQ(pictureAt(wrong.centre), "Ans1.png");
    EXPECT_EQ(pictureAt(right.centre), "Ans1.png");
    child.wait(instant);
    EXPECT_EQ(pictureAt(right.centre), "Ans1_Right.png");

    // These two taps fall into the feedback and must be lost. One sound, one wrong count and a
    // single step forward show that they were.
    child.tap(right.centre);
    child.tap("BT_Skip.png");
    // With the 0.7 s before, the feedback lasts 2 s in all.
    child.wait(1.3s - instant);
    EXPECT_THAT(child.heard(), ElementsAre("Wrong-answer-sound-effect.mp3"));
    EXPECT_THAT(footer(), ElementsAre("0", "1"));
    EXPECT_TRUE(child.sees("1/15"));
    child.wait(instant);
    EXPECT_TRUE(child.sees("2/15"));
    child.wait(1s);
    EXPECT_EQ(child.count("Ans1.png"), 3);
    EXPECT_EQ(child.question().back(), "?");
}

TEST_F(Quiz, StarsGrowOneAfterAnotherByTheScore) {
    child.startQuiz(subtraction);
    for (const auto& [score, stars] :
         std::vector<std::pair<int, int>>{{0, 0}, {1, 1}, {5, 1}, {6, 2}, {14, 2}, {15, 3}}) {
        SCOPED_TRACE(score);
        // Skipping comes first, so that a right answer ends the game unless the score is 0.
        child.skip(15 - score);
        for (int i = 0; i < score; ++i) {
            // Emptied before every answer, so that what is left afterwards belongs to the last one
            // and the popup.
            child.heard();
            child.answerRight();
        }
        // The first star sounds as soon as the popup is there and the others follow within half a
        // second.
        EXPECT_EQ(std::ranges::count(child.heard(), "Select_Item.mp3"), std::min(stars, 1));
        child.wait(0.5s);
        EXPECT_EQ(std::ranges::count(child.heard(), "Select_Item.mp3"), std::max(stars - 1, 0));
        EXPECT_EQ(child.count("Star1.png") + child.count("Star2.png") + child.count("Star3.png"), stars);
        child.tap("BT_Next_Level.png");
        child.wait(0.5s);
    }
}

TEST_F(Quiz, TheClockRestartsItsSecondWithEachQuestionAndRestsOnZero) {
    child.startQuiz(division);
    // This part of a second must be dropped by the skip. If it were kept, 0.4 + 0.9 = 1.3 s would
    // already show 01:29.
    child.wait(0.4s);
    child.tap("BT_Skip.png");
    for (const auto& [step, clock] : {std::pair(0.9, "01:30"), std::pair(0.1, "01:29"), std::pair(30.0, "00:59"),
                                      std::pair(59.0, "00:00"), std::pair(1.5, "00:00")}) {
        child.wait(Seconds(step));
        EXPECT_TRUE(child.sees(clock)) << clock;
    }
    // The steps since the first skip add up to 91.5 s, and the popup comes at 92 s. A skip this
    // late must not put it off.
    child.tap("BT_Skip.png");
    child.wait(0.5s - instant);
    EXPECT_FALSE(child.seesPopup());
    child.wait(instant);
    EXPECT_TRUE(child.seesPopup());
    child.wait(5s);
    EXPECT_TRUE(child.sees("00:00"));
}

TEST_F(Quiz, NothingOfAFinishedGameActsUnderThePopupOrInTheNextGame) {
    child.startQuiz(addition);
    child.wait(91s);
    // Answered at 91 s, so the popup opens before the feedback is over and the step to question 2
    // must not follow.
    child.tap(child.rightTiles().at(0).centre);
    child.wait(3s);
    EXPECT_TRUE(child.seesPopup() && child.sees("1/15"));

    child.tap("BT_Next_Level.png");
    child.skip(15);
    EXPECT_EQ(child.popupTexts().at(2), "00:00");
    child.wait(90.5s); // The clock has stopped under the popup, and its last call is half a second away.
    child.tap("BT_Next_Level.png");
    child.wait(3s);
    // Three seconds into the new game the clock has lost exactly three, so the old game's last
    // call has not reached it.
    EXPECT_TRUE(!child.seesPopup() && child.sees("1/15") && child.sees("01:27"));
    // The first game keeps the answer given just before its time ran out, and the second was
    // skipped throughout.
    EXPECT_THAT(results.games(), ElementsAre("1|1", "1|0"));
}

TEST_F(Quiz, LeavingStoresNothingAndADoubleTapAsksForOneAdvert) {
    child.startQuiz(multiplication);
    child.answerRight();
    child.hostCalls();
    const Vec2 back = child.find("BT_back.png").centre;
    child.press(back, 1);
    // The second finger lands before the app has dealt with the first, and the call must still be
    // made once.
    child.press(back, 2);
    // Longer than the clock runs, so a time-out left over from the abandoned game would have
    // stored a row by now.
    child.wait(100s);
    EXPECT_THAT(child.hostCalls(), ElementsAre("BannerHide", "IntertialCall"));
    EXPECT_TRUE(child.sees(easy));
    EXPECT_THAT(results.games(), IsEmpty());
}

TEST_F(Quiz, FingersThatLandTogetherAreOneTapAndARestingOneBlocksNone) {
    child.startQuiz(addition);
    const Vec2 skip = child.find("BT_Skip.png").centre;
    child.press(skip, 1);
    child.press(skip + Vec2{9, -4}, 2);
    child.wait(instant);
    EXPECT_TRUE(child.sees("2/15"));
    // Both fingers are still down here, and a new tap has to work all the same.
    child.skip();
    EXPECT_TRUE(child.sees("3/15"));
}

TEST_F(Quiz, ThePopupTakesEveryTapFromTheMomentItOpens) {
    child.startQuiz(addition);
    child.skip(14);
    const Vec2 skip = child.find("BT_Skip.png").centre;
    child.heard();
    child.press(skip, 1);
    // Lets the first press end the game, so that the second lands on the same spot when the popup
    // has just opened.
    child.wait(0s);
    child.press(skip, 2);
    child.wait(1s);
    child.tap("BT_back.png");
    EXPECT_THAT(child.heard(), ElementsAre("BtnSound.mp3"));
    // A press that got through would have added a sound or raised the wrong count above 15.
    EXPECT_THAT(footer(), ElementsAre("0", "15"));
}

} // namespace
