/*
 * Plays the menu screens through a test player and checks what they show, play and remember, from
 * the title popup and topic pages to the name boxes and difficulty choice. The tests tap pictures
 * or labels by name, let game time pass with wait, and then look at the screen. Reading heard or
 * hostCalls also empties it, so a bare call throws away what earlier steps left there. Some tests
 * read the shared state as well, since the choices made in the menus end up in it.
 */
#include "app/GameState.h"
#include "support/Testing.h"

namespace tovaro {
namespace {

using namespace support;
using Title = GameTest;
using TopicGrid = GameTest;
using NameEntry = GameTest;
using Choosers = GameTest;

TEST_F(Title, TheSoundSwitchHoldsOnOtherScreensAndResumesTheTune) {
    child.tap("SoundON.png");
    child.openNameEntry();
    child.tap("BT_back.png");
    EXPECT_FALSE(child.audio->isMusicPlaying());
    // The list is copied before the sound comes back, so finding it unchanged at the end means the
    // tune resumed and no track was started anew.
    const Names started = child.audio->tracksStarted;
    child.tap("SoundOff.png");
    EXPECT_TRUE(child.sees("SoundON.png"));
    EXPECT_TRUE(child.audio->isMusicPlaying());
    child.openNameEntry();
    EXPECT_EQ(child.audio->tracksStarted, started);
}

TEST_F(Title, AFlipLocksThePopupForASecondUnlessMoreIsTapped) {
    // The first round waits the lock out and the second ends it early by tapping More.
    for (const bool more : {false, true}) {
        child.tap("Main_Tittle.png");
        child.wait(0.22s);
        EXPECT_LT(child.find("Main_Tittle.png").size.width, 100) << "it is just past edge on";
        child.tap("BT_Play.png");
        // The waits come to 0.22 + 0.7 = 0.92 s, so this tap still falls inside the locked second
        // and the popup stays. Another 0.1 s makes 1.02 s and the same tap then works.
        child.wait(0.7s);
        child.tap("PlayerSingle.png");
        EXPECT_TRUE(child.sees("PlayerSingle.png"));
        child.hostCalls();
        if (more) {
            child.tap("BT_More.png");
            EXPECT_THAT(child.hostCalls(), ElementsAre("MoreGame"));
        } else {
            child.wait(0.1s);
        }
        child.tap("PlayerSingle.png");
        child.tap("BT_back.png");
    }
}

TEST_F(TopicGrid, IconsComeInOneByOneAndThePageIsRemembered) {
    child.openGrid();
    // The place is noted while the first page is up, because another icon takes it after the page
    // turn.
    const Vec2 topRight = child.find(subtraction).centre;
    child.heard();
    child.tap("BT_Next_Dark.png");
    EXPECT_THAT(child.heard(), IsEmpty());

    child.tap("BT_Next.png");
    child.wait(1.0s);
    EXPECT_TRUE(child.sees(nearest) && child.sees(comparison));
    // At this moment the page's icons can be seen, but the one in this corner does not yet answer,
    // so no click is heard. Half a second later the same tap clicks.
    child.tap(topRight);
    EXPECT_THAT(child.heard(), ElementsAre("(stop)", "Select_Item.mp3"));
    child.wait(0.5s);
    child.tap(topRight);
    EXPECT_THAT(child.heard(), ElementsAre("(stop)", "ClickOnButton.mp3"));

    // Leaving the opened topic must lead back to the second page, where the first page's addition
    // icon is absent.
    child.key(engine::Key::Back);
    EXPECT_THAT(child.find(highestOrLowest), IsAt(470, 845));
    EXPECT_THAT(child.find("BT_Next.png"), IsAt(98, 53));
    EXPECT_FALSE(child.sees(addition));
}

TEST_F(TopicGrid, QuickPageTurnsLeaveNoIconOfTheOtherPage) {
    child.openGrid();
    child.tap("BT_Next.png");
    child.wait(0.1s);
    child.tap("BT_Next.png");
    // Long enough for an icon still on its way from the interrupted page turn to arrive and be
    // noticed.
    child.wait(3s);
    for (const char* icon : {nearest, highestOrLowest, ordering, comparison}) {
        EXPECT_FALSE(child.sees(icon)) << icon;
    }
    child.tap(subtraction);
    EXPECT_EQ(state.Choose_Math, Operation::Subtraction);
}

TEST_F(NameEntry, AMissingNameIsAskedForAndTheOtherIsKept) {
    child.openNameEntry();
    child.heard();
    child.enterNames("", "Alexandria");
    child.wait(1s);
    EXPECT_TRUE(child.sees("Please enter Player name"));
    EXPECT_FALSE(child.sees("Alexandr") || child.view->keyboardOpen);
    child.tap("Alert_Ok.png");
    EXPECT_THAT(child.heard(), ElementsAre("BtnSound.mp3", "pop_up_open.mp3", "pop_up_close.mp3"));

    child.tap("   Player Name 1st");
    child.type("日本語のなまえ");
    child.tap("Alert_GoforPlayButton.png");
    EXPECT_TRUE(child.sees(division));
    EXPECT_FALSE(child.view->keyboardOpen);
    // Seven characters of three bytes make 21 bytes. Cutting must not split a character, so six
    // remain, which is 18 bytes.
    EXPECT_EQ(state.PlayerName_1, "日本語のなま") << "19 bytes end inside the seventh character";
    // The second name was typed before the alert and was already cut to eight letters then.
    EXPECT_EQ(state.PlayerName_2, "Alexandr");
}

TEST_F(NameEntry, AfterATapOutsideABoxNeedsTwoTaps) {
    child.openNameEntry();
    child.tap("   Player Name 1st");
    child.tap(Vec2{320, 100});
    EXPECT_FALSE(child.view->keyboardOpen);
    child.tap("   Player Name 1st");
    EXPECT_FALSE(child.view->keyboardOpen);
    child.tap("   Player Name 1st");
    EXPECT_TRUE(child.view->keyboardOpen);
}

TEST_F(Choosers, OnlyTheSinglePlayersChoiceSetsThePuzzlesRange) {
    // A function, because the limits must be read afresh after each choice.
    const auto range = [] { return std::pair(state.Random_value_1_Limit, state.Random_value_2_Limit); };
    child.startDuel(addition, hard);
    // Hard gives 10 and 30 in a duel, against 51 and 99 for a single player below.
    EXPECT_EQ(range(), std::pair(10, 30));
    child.tap("PauseButton1.png");
    child.wait(1s);
    child.tap("Alert_HomeButton_1.png");
    // Each tap on back goes up one screen, and the entry names something to be seen on the screen
    // reached.
    for (const char* next : {division, "   Player Name 1st", "BT_Play.png"}) {
        child.tap("BT_back.png");
        EXPECT_TRUE(child.sees(next));
    }

    child.openTopic(addition);
    for (const auto& [difficulty, limits] : {std::pair(easy, std::pair(1, 20)), std::pair(medium, std::pair(21, 50)),
                                             std::pair(hard, std::pair(51, 99))}) {
        child.tap(difficulty);
        EXPECT_EQ(range(), limits);
        child.tap("BT_back.png");
    }
    child.tap("BT_back.png");
    EXPECT_TRUE(child.sees("BT_History.png"));
}

TEST(OperationChooser, KeepsItsIconsTogetherOnATallFrame) {
    // The frame is fixed when the player is made, so this test builds its own.
    Player child({.frame = {640, 2272}});
    child.openNameEntry();
    child.enterNames("A", "B");
    EXPECT_THAT(child.find(division), IsAt(470, 485));
    // The back button keeps 2272 - 2142 = 130 units from the frame's far edge, while the icons
    // stay together lower down.
    EXPECT_THAT(child.find("BT_back.png"), IsAt(50, 2142));
}

} // namespace
} // namespace tovaro
