/*
 * Moves a scene through time in steps of chosen length and checks which actions, timers and
 * touches take effect, and when. One long wait stands for a slow frame, in which call-backs must
 * still run in the order of their own moments. Some call-backs destroy nodes, stop actions or
 * restart timers while time is passing.
 */
#include "engine/Sprite.h"
#include "engine/Timer.h"
#include "support/Testing.h"

namespace engine {
namespace {

using namespace support;
using Time = EngineTest;

TEST_F(Time, TimingsDoNotDependOnTheFrameRate) {
    for (const Seconds frame : {Seconds(1ms), Seconds(1.0s / 60), Seconds(0.15s), Seconds(3s)}) {
        auto& node = scene->add<Node>({});
        int rounds = 0;
        // One round takes 0.07 + 0.03 = 0.1 seconds, so 30 seconds hold 300 of them, and a single
        // frame of 3 seconds has to run 30.
        node.run(Action().wait(0.07s).scaleTo(2, 0.03s).call([&] { ++rounds; }).forever());
        for (long i = std::lround(30s / frame); i > 0; --i) {
            wait(frame);
        }
        EXPECT_EQ(rounds, 300) << "frames of " << frame.count();
        // The action refers to this round's counter, which is about to go out of scope.
        node.removeFromParent();
    }
}

TEST_F(Time, ALongFrameKeepsTheOrderOfCallBacks) {
    std::string order;
    Timer late(*scene);
    Timer chained(*scene);
    late.once(2s, [&] { order += "c"; });
    scene->add<Node>({}).run(Action().wait(1s).call([&] {
        order += "a";
        // Starts at 1 second and not at the end of the frame, so it is due at 1.5, before the
        // other timer's 2.
        chained.once(0.5s, [&] { order += "b"; });
    }));
    wait(5s);
    EXPECT_EQ(order, "abc");
}

TEST_F(Time, ACallBackMayDestroyOrStopWhatIsRunning) {
    auto& parent = scene->add<Node>({});
    auto& doomed = parent.add<Node>({});
    int calls = 0;
    const auto count = [&] { ++calls; };
    doomed.run(Action().wait(1s).call([&] { parent.removeFromParent(); }).call(count));
    doomed.run(Action().wait(1s).scaleTo(2, 1s).call(count));
    Timer ofDoomed(doomed);
    ofDoomed.every(1s, count);
    scene->run(Action().wait(1s).call([&] { scene->stopActions(); }).call(count));
    wait(5s);
    EXPECT_EQ(calls, 0);
}

TEST_F(Time, ATimerOutlivesStoppedActionsAndIsReplacedByItsNextUse) {
    Timer timer(*scene);
    std::string ticks;
    timer.every(1s, [&] {
        ticks += "a";
        // Replaces the repeating timer from inside its own call: a at 1 second, b at 4, then
        // nothing.
        timer.once(3s, [&] { ticks += "b"; });
    });
    scene->stopActions();
    wait(10s);
    EXPECT_EQ(ticks, "ab");
}

TEST_F(Time, PausedAndStoppedTimeIsNotPlayedBack) {
    int ticks = 0;
    int touches = 0;
    Timer timer(*scene);
    timer.every(1s, [&] { ++ticks; });
    scene->touchListener.began = [&](const Touch&) { ++touches; };

    director().pause();
    wait(10s);
    tap(Vec2{5, 5});
    director().resume();
    director().stop();
    wait(10s);
    tap(Vec2{5, 5});
    director().start();
    // The first frame after a start counts for nothing, however long it is.
    wait(600s);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(touches, 1) << "a pause lets touches through, a stop does not";

    wait(1s);
    EXPECT_EQ(ticks, 1);
}

TEST_F(Time, AnOutgoingSceneHearsNothingMore) {
    int calls = 0;
    scene->touchListener.began = [&](const Touch&) { ++calls; };
    scene->keyReleased = [&](Key) { ++calls; };
    scene->run(Action().call([&] { ++calls; }));

    auto next = std::make_unique<Layer>();
    // Finger 7 goes down on the old scene, so its later move must not reach this one.
    next->touchListener.moved = [&](const Touch&) { ++calls; };
    press({5, 5}, 7);
    calls = 0;
    director().show(std::move(next));
    press({5, 5});
    director().releaseKey(Key::Back);
    wait(1s);
    move({9, 9}, 7);
    EXPECT_EQ(calls, 0);
}

TEST_F(Time, AnAnimationSetsAPictureOnlyWhenItsFrameChanges) {
    auto& sprite = scene->add<Sprite>({}, "Ans1.png");
    sprite.run(Action().animate({"Ans1_Right.png", "Ans1_Wrong.png"}, 1s));
    wait(0.5s);
    EXPECT_TRUE(sees("Ans1_Right.png"));
    // Stays until the animation's next frame, as 0.5 and 0.9 seconds fall within the same one.
    sprite.setPicture("Ans1.png");
    wait(0.4s);
    EXPECT_TRUE(sees("Ans1.png"));
    wait(5s);
    EXPECT_TRUE(sees("Ans1_Wrong.png"));
}

} // namespace
} // namespace engine
