/*
 * Plays the puzzles through the test player and checks what happens around the questions: the
 * chain from puzzle to puzzle, skips, time-outs, the result popup and the stored games. The larger
 * part drags tiles in the ordering puzzle. Its fixture opens the puzzle first and keeps the tiles
 * sorted, so the tile at an index of order belongs on the slot with the same index. That list
 * describes one question and has to be taken again when the next one comes.
 */
#include "support/Testing.h"

namespace {

using namespace support;
using Puzzle = GameTest;

TEST_F(Puzzle, TheChainLeadsThroughAllSixIntoAnAdditionDuelThatCanBeReplayed) {
    // Leaves another operation chosen beforehand, so the plus sign at the end shows that the chain
    // itself switches to addition.
    child.openTopic(multiplication);
    child.tap("BT_back.png");
    child.openTopic(evenOrOdd);
    for (int score = 1; score <= 6; ++score) {
        for (int i = 0; i < score; ++i) {
            child.answerRight();
        }
        child.answerWrong();
        // Together with the wrong answer this fills the 15 questions. For a score of 3 that is 3
        // right, 1 wrong and 11 skipped, and the popup counts the skipped ones as wrong, giving
        // 12.
        child.skip(14 - score);
        EXPECT_EQ(child.popupTexts().at(0), std::to_string(score));
        EXPECT_EQ(child.popupTexts().at(1), std::to_string(15 - score));
        child.tap("BT_Next_Level.png");
        child.wait(0.5s);
    }
    // The number before the bar stands for the puzzle, from 5 for even or odd up to 10 for
    // ordering, and the score follows it.
    EXPECT_THAT(results.games(), ElementsAre("5|1", "6|2", "7|3", "8|4", "9|5", "10|6"));
    // Going on to the next level must not make this call, which leaving by Home does.
    EXPECT_THAT(child.hostCalls(), testing::Not(Contains("IntertialCall")));

    child.skip(15);
    child.wait(1s);
    EXPECT_TRUE(child.sees("Addition"));
    child.tap("Alert_RePlay.png");
    EXPECT_THAT(child.duelQuestion(), testing::HasSubstr("+"));
}

TEST_F(Puzzle, ASkipDuringFeedbackBringsOnePlainQuestion) {
    child.openTopic(evenOrOdd);
    child.tap(child.wrongTile().centre);
    child.skip();
    // Looks every 0.1 s for three seconds, so that neither a late feedback picture on the new
    // question nor a second step forward goes unnoticed.
    for (int step = 0; step < 30; ++step) {
        EXPECT_EQ(child.count("Ans1.png"), 6);
        child.wait(0.1s);
    }
    EXPECT_TRUE(child.sees("2/15"));
}

TEST_F(Puzzle, EvenOrOddAsksForTheBannerEachTimeItsPopupIsCalled) {
    child.openTopic(evenOrOdd);
    child.hostCalls();
    child.skip(15);
    EXPECT_THAT(child.hostCalls(), ElementsAre("BannerShow_Footer"));
    // The clock runs out under the open popup and calls it once more, which asks for the banner
    // again. The game is still stored just once.
    child.wait(100s);
    EXPECT_THAT(child.hostCalls(), ElementsAre("BannerShow_Footer"));
    EXPECT_THAT(child.popupTexts(), ElementsAre("0", "15", "00:00"));
    EXPECT_THAT(results.games(), ElementsAre("5|0"));
    child.tap("BT_Home.png");
    EXPECT_THAT(child.hostCalls(), ElementsAre("IntertialCall", "BannerHide"));
}

TEST_F(Puzzle, ShapesGoOnWithoutAPictureAndNeverShowTheLastOneInItsPlace) {
    // Has to be set before the topic opens, so that it holds from the first question on.
    child.view->unreadablePictures = {"Shape_9.png"};
    child.openTopic(shapes);
    int withoutPicture = 0;
    for (; !child.seesPopup(); child.skip()) {
        // A question with its picture has a third entry. Were the last picture left standing,
        // there would still be three and the count would stay 0.
        withoutPicture += child.question().size() == 2 ? 1 : 0;
    }
    EXPECT_EQ(withoutPicture, 1);
}

class Ordering : public GameTest {
protected:
    Ordering() {
        child.openTopic(ordering);
        order = child.sortedTiles();
        // Drops the sounds of opening the puzzle, so the tests hear just their own.
        child.heard();
    }

    Vec2 whereIs(std::size_t tile) const {
        const Tiles tiles = child.tiles();
        // Tiles are told apart by face because their places change. The face must be on the
        // screen, since the result of the search is used unchecked.
        return std::ranges::find(tiles, order[tile].face, &Tile::face)->centre;
    }

    bool isOnSlot(std::size_t tile, std::size_t slot) const { return isNear(whereIs(tile), child.slot(slot)); }
    static bool isNear(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y) < 0.01; }

    void pressAt(Vec2 point, int finger = 0) {
        child.press(point, finger);
        // A wait of no length lets the app deal with this touch before the next is sent. Without
        // it, touches could arrive together.
        child.wait(0s);
    }

    void moveTo(Vec2 point, int finger = 0) {
        child.move(point, finger);
        child.wait(0s);
    }

    static constexpr Vec2 offTheSlots{320, 100};
    Tiles order;
};

TEST_F(Ordering, OnlyItsOwnSlotTakesATileOutOfTheHand) {
    child.press(order[0].centre + Vec2{20, 10});
    // The finger is 60 and 48 units from the slot along the two axes, each less than 70 x 0.92 =
    // 64.4, although the straight distance is about 77.
    moveTo(child.slot(4) + Vec2{60, 48});
    EXPECT_TRUE(isOnSlot(0, 4));
    child.lift(child.slot(4));
    // Slot 4 is not this tile's own, so the tile is still in the hand after the lift, and even a
    // touch in the far corner drags it.
    child.drag(Vec2{5, 5}, offTheSlots);
    EXPECT_TRUE(isNear(whereIs(0), offTheSlots));

    child.press(offTheSlots);
    // 66 is just over the reach of 64.4 and the 63 tried next is just under it.
    moveTo(child.slot(0) - Vec2{66, 0});
    EXPECT_FALSE(isOnSlot(0, 0)) << "the reach is 70 units of a panel at scale 0.92";
    moveTo(child.slot(0) - Vec2{63, 0});
    // The tile is on its own slot now and out of the hand, so the finger moves on without it.
    moveTo(offTheSlots);
    EXPECT_TRUE(isOnSlot(0, 0));

    child.drag(order[1].centre, child.slot(0) + Vec2{9, 9});
    EXPECT_TRUE(isNear(whereIs(1), child.slot(0) + Vec2{9, 9})) << "the slot is taken";
}

TEST_F(Ordering, ATileFollowsOnlyTheFingerThatPickedItUpUntilThatLifts) {
    // This finger lands away from the tiles and stays down, so that it can be tried again at the
    // end.
    pressAt({30, 40}, 1);
    pressAt(order[0].centre);
    moveTo(offTheSlots);
    pressAt(offTheSlots, 2);
    moveTo({33, 41}, 1);
    moveTo(child.slot(0), 2);
    child.lift(child.slot(0), 2);
    moveTo({35, 42}, 1);
    EXPECT_TRUE(isNear(whereIs(0), offTheSlots));

    moveTo(child.slot(3));
    // The tile rests on a slot that is not its own and its finger is gone, so the next finger to
    // move, still down from the start, may carry it.
    child.lift(child.slot(3));
    EXPECT_TRUE(isOnSlot(0, 3));
    moveTo(child.slot(0), 1);
    EXPECT_TRUE(isOnSlot(0, 0));
}

TEST_F(Ordering, ATileLeftOverATakenSlotSnapsWhenThatIsFree) {
    for (const char* verdict : {"cheer_star.mp3", "SorryYouAreWrong.mp3"}) {
        child.drag(order[0].centre, child.slot(1));
        child.drag(order[1].centre, child.slot(1) + Vec2{30, 9});
        // Tile 0 sits on slot 1 and tile 1 hangs 30 units to its right. Pressing 45 units to the
        // left takes hold of tile 0, and once that is gone tile 1 must snap without being touched.
        child.drag(child.slot(1) - Vec2{45, 0}, child.slot(0));
        EXPECT_TRUE(isOnSlot(1, 1));
        for (std::size_t i = 2; i < order.size(); ++i) {
            child.drag(order[i].centre, child.slot(i));
        }
        EXPECT_EQ(child.heard().back(), verdict);
        child.wait(3s);
        order = child.sortedTiles();
        // Spoils the order for the second round, so that the tile that snaps by itself is a wrong
        // one and has to count as such.
        std::swap(order[1], order[5]);
    }
}

TEST_F(Ordering, ARightOrderIsCheeredAndScoresOnce) {
    child.dragIntoSlots(order);
    EXPECT_EQ(child.heard().back(), "cheer_star.mp3");
    child.wait(0.5s);
    EXPECT_GT(child.count("Confetti_Star.png"), 100);
    // Drags made during the cheer must neither move a tile nor sound a second verdict.
    child.dragIntoSlots(child.sortedTiles());
    child.drag(child.slot(0), offTheSlots);
    EXPECT_THAT(child.heard(), IsEmpty());
    EXPECT_TRUE(isOnSlot(0, 0));

    // Stops one instant before the change and then takes that instant, which pins the moment from
    // both sides.
    child.wait(2.0s - instant);
    EXPECT_TRUE(child.sees("1/15"));
    child.wait(instant);
    child.skip(14);
    EXPECT_THAT(child.popupTexts(), ElementsAre("1", "14", "02:56")) << "a second less than the time left";
}

TEST_F(Ordering, AWrongOrderShakesAndShutsOutTouchesUntilTheNextQuestion) {
    std::swap(order[2], order[3]);
    child.dragIntoSlots(order);
    EXPECT_EQ(child.heard().back(), "SorryYouAreWrong.mp3");
    child.wait(0.15s);
    EXPECT_NEAR(child.find("Ans1.png").degrees, -5, 0.01);
    // This tap must be lost. The question then changes once by itself and once by the later skip,
    // which makes 3/15.
    child.tap("BT_Skip.png");
    child.wait(1.5s - instant);
    EXPECT_TRUE(child.sees("1/15"));
    child.wait(instant);
    child.skip();
    EXPECT_TRUE(child.sees("3/15"));
    EXPECT_NEAR(child.find("Ans1.png").degrees, 0, 0.01);
}

TEST_F(Ordering, ATileHeldAtTheTimeOutCannotCompleteTheOrder) {
    child.dragIntoSlots({order.begin(), order.end() - 1});
    child.press(order[5].centre);
    // Outlasts the three minutes while the finger still holds the last tile.
    child.wait(183s);
    child.heard();
    moveTo(child.slot(5));
    EXPECT_THAT(child.heard(), IsEmpty());
    EXPECT_THAT(child.popupTexts(), ElementsAre("0", "15", "00:00"));
    child.tap("BT_Home.png");
    EXPECT_TRUE(child.sees("BT_History.png"));
}

TEST_F(Ordering, ThePopupAnswersWhenTimeRanOutDuringAShake) {
    // The order is completed in the last second before the popup opens. A wrong order holds the
    // question for 0.15 + 1.5 = 1.65 s, so the shake is still running when the popup comes up.
    child.wait(181s);
    std::swap(order[0], order[1]);
    child.dragIntoSlots(order);
    child.wait(1s);
    child.tap("BT_Next_Level.png");
    // The pause button belongs to the duel, which follows ordering in the chain.
    EXPECT_TRUE(child.sees("PauseButton1.png"));
    EXPECT_THAT(results.games(), ElementsAre("10|0"));
}

TEST(OrderingOnOtherFrames, IsDraggedTheSameWay) {
    for (const engine::Size frame : {engine::Size{1080, 2400}, engine::Size{768, 1024}}) {
        Player child({.frame = frame});
        child.openTopic(ordering);
        child.answerRight();
        EXPECT_THAT(child.heard(), Contains("cheer_star.mp3"));
    }
}

} // namespace
