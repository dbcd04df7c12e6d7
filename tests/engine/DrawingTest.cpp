/*
 * Builds small scenes and compares what reaches the recording view with positions, sizes and
 * counts worked out by hand. Some tests look at where things land, the others at work that must
 * not be repeated, such as rasterising text, loading pictures or drawing an unchanged frame.
 * Changes to a node reach the view with the next frame, which is why a wait precedes the checks of
 * what is seen.
 */
#include "engine/Label.h"
#include "engine/ParticleBurst.h"
#include "engine/Sprite.h"
#include "support/Testing.h"

namespace engine {
namespace {

using namespace support;
using Drawing = EngineTest;

constexpr TextStyle plain{"arial.ttf", 40};

TEST_F(Drawing, AChildTakesOnItsParentsScaleAndTurn) {
    auto& parent = scene->add<Sprite>({300, 500}, "QuetionBox.png"); // 500 by 80
    parent.setScale(2);
    parent.setRotation(90);
    auto& child = parent.add<Sprite>({350, 40}, "Coin.png"); // 280 by 220
    child.setScale(0.25F);
    wait(0s);

    // The child lies 100 right of the parent's centre at 250, 40. Scale 2 makes that 200, and the
    // clockwise quarter turn points it down: 500 - 200 = 300.
    EXPECT_THAT(find("Coin.png"), IsAt(300, 300));
    EXPECT_FLOAT_EQ(find("Coin.png").size.width, 140);
    EXPECT_FLOAT_EQ(find("Coin.png").degrees, 90);
    // After the turn the child reaches 280 * 0.5 / 2 = 70 up and down and 220 * 0.5 / 2 = 55
    // sideways, so 354, 369 is just inside and 356 just outside.
    EXPECT_TRUE(child.contains({354, 369}));
    EXPECT_FALSE(child.contains({356, 300}));
    parent.setScale(0);
    // A scale of zero cannot be reversed to find the point within the node, so even the centre
    // must not count as a hit.
    EXPECT_FALSE(child.contains({300, 500}));
    EXPECT_FALSE(parent.contains({300, 500}));
}

TEST_F(Drawing, NodesGoByZOrderAndThenByArrival) {
    auto& first = scene->add<Label>({}, plain, "first");
    scene->add<Label>({}, plain, "top").setZOrder(5);
    scene->add<Sprite>({}, "Coin.png").setZOrder(-1);
    scene->add<Label>({}, plain, "last");
    // Moving away and back must restore the place by arrival, ahead of the later label with the
    // same order.
    first.setZOrder(9);
    first.setZOrder(0);
    wait(0s);
    EXPECT_THAT(textsAfter("Coin.png"), ElementsAre("first", "last", "top"));
}

TEST_F(Drawing, TextHangsFromTheTopOfItsBoxAndWrapsAtBlanks) {
    scene->add<Label>({300, 500}, TextStyle{"arial.ttf", 40, white, {200, 400}, Align::Left},
                      "one two three\n\nunbreakably-long");
    scene->add<Label>({300, 100}, plain, "free\ntext!!");
    wait(0s);
    // The box spans 200 to 400 across and has its top at 700, and lines are 50 high, so the first
    // is centred at 675. Seven characters of 20 make it 140 wide, with its middle at 270.
    EXPECT_THAT(find("one two"), IsAt(270, 675));
    EXPECT_THAT(find("three"), IsAt(250, 625));
    // The empty line takes up its 50 as well. A word of 320 is not broken but runs out of the box
    // on the right.
    EXPECT_THAT(find("unbreakably-long"), IsAt(360, 525));
    // Without a box the lines are centred on the position, 25 above and below 100.
    EXPECT_THAT(find("free"), IsAt(300, 125));
    EXPECT_THAT(find("text!!"), IsAt(300, 75));
}

TEST_F(Drawing, TextIsRasterisedOnceForTheSizeItRestsAt) {
    auto& panel = scene->add<Node>({});
    auto& label = panel.add<Label>({}, plain, "7");
    panel.setScale(0);
    panel.run(Action().scaleTo(3, 0.2s).scaleTo(2, 0.2s));
    for (int frame = 0; frame < 60; ++frame) {
        // Setting the same text again must not cause new rendering.
        label.setText("7");
        wait(10ms);
    }
    // The scale passes through 3 on its way, but only the resting scale of 2 is rendered, at 40 *
    // 2 = 80.
    EXPECT_EQ(view->textsRendered, 1);
    EXPECT_EQ(find("7").pixelsPerEm, 80);

    view->ownZoom = 1.5F;
    wait(0s);
    // The view's own zoom asks for sharper text, 80 * 1.5 = 120, while the size in the scene stays
    // the same.
    EXPECT_EQ(find("7").pixelsPerEm, 120);
    EXPECT_FLOAT_EQ(find("7").size.height, 100);
}

TEST_F(Drawing, AnUnchangedFrameIsNotDrawnAgain) {
    auto& sprite = scene->add<Sprite>({}, "Ans1.png");
    EXPECT_TRUE(director().frame(1s));
    sprite.setPicture("Ans1.png");
    // Assigning the picture already shown is no change, so no frame is due.
    EXPECT_FALSE(director().frame(1s));
    sprite.setTint(black);
    EXPECT_TRUE(director().frame(1s));
    director().invalidate();
    EXPECT_TRUE(director().frame(1s));
}

TEST_F(Drawing, TheCacheDropsOnlyWhatNobodyUses) {
    scene->add<Sprite>({}, "Ans1.png");
    // The result is not kept, so nobody uses this picture when the cache is cleared; the sprite
    // still holds the other.
    textures().get("Coin.png");
    textures().dropUnused();
    textures().get("Ans1.png");
    EXPECT_EQ(view->picturesLoaded, 2);
    textures().get("Coin.png");
    EXPECT_EQ(view->picturesLoaded, 3);
}

TEST_F(Drawing, ABurstSpreadsAndIsOverWithinThreeSeconds) {
    scene->add<ParticleBurst>({320, 568}, "explosion_01.plist");
    // A description that cannot be found must not disturb the scene; the burst simply adds no
    // stars.
    scene->add<ParticleBurst>({320, 568}, "no-such-file");
    wait(0.5s);
    const auto offCentre = [](const Seen& star) { return std::hypot(star.centre.x - 320, star.centre.y - 568) > 40; };
    EXPECT_GT(std::ranges::count_if(view->frame, offCentre), 15);
    wait(2.5s);
    // Three seconds have passed in all, and no star may be left.
    EXPECT_THAT(view->frame, IsEmpty());
}

} // namespace
} // namespace engine
