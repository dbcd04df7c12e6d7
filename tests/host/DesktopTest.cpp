/*
 * Checks how the desktop host reads its command line and turns SDL events into touches, keys and
 * pauses. The Window fixture shows a recording scene in a window of SDL's dummy driver; its tests
 * queue events, step the loop and compare the notes that the scene has made. Input is given in
 * window pixels or fractions and comes out in frame units, with y counted upwards.
 */
#include "app/AppLifecycle.h"
#include "engine/sdl/WindowView.h"
#include "host/FrameLoop.h"
#include "host/Options.h"
#include "support/Testing.h"

namespace tovaro {
namespace {

using namespace support;

TEST(CommandLine, TakesASizeAndNamesWhatItCannotUse) {
    EXPECT_EQ(Options::parse({}).frameSize, (engine::Size{640, 1136}));
    EXPECT_EQ(Options::parse({"--size", "768x1024"}).frameSize, (engine::Size{768, 1024}));
    // The message is to hold the last argument: the value that was refused, or the option itself
    // if it is unknown or has no value.
    for (const Names& bad : std::vector<Names>{{"--sise"},
                                               {"--size"},
                                               {"--size", "640"},
                                               {"--size", "640x"},
                                               {"--size", "0x500"},
                                               {"--size", "-640x1136"},
                                               {"--size", "640x1136x3"},
                                               {"--size", "640x99999999999"}}) {
        EXPECT_THAT([&] { Options::parse(bad); },
                    testing::ThrowsMessage<std::invalid_argument>(testing::HasSubstr(bad.back())));
    }
}

/// A frame of 200 by 400 in a window of 600 by 200, on SDL's driver for no display: half size, from x 250 to 350.
class Window : public testing::Test {
protected:
    Window() {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        const engine::Size frame{200, 400};
        auto view = std::make_unique<engine::sdl::WindowView>("Test", frame);
        // The loop takes a reference, and the next line hands ownership to the rig. Moving the
        // pointer leaves the view where it is, so the reference holds.
        loop.emplace(*view);
        rig.emplace(Conditions{.frame = frame, .realView = std::move(view)});
        loadApplication();

        auto scene = std::make_unique<engine::Layer>();
        scene->touchListener.began = [this](const engine::Touch& touch) { note("down", touch.point); };
        scene->touchListener.moved = [this](const engine::Touch& touch) { note("move", touch.point); };
        scene->touchListener.hearsEveryFinger = true;
        scene->keyReleased = [this](engine::Key key) { events.push_back(std::to_string(static_cast<int>(key))); };
        engine::director().show(std::move(scene));

        SDL_Event shown{};
        // Has to come before the first step, which takes events off the queue. The window's id is
        // read from the one that its creation left there.
        SDL_PeepEvents(&shown, 1, SDL_PEEKEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT);
        window = SDL_GetWindowFromID(shown.window.windowID);
        SDL_SetWindowSize(window, 600, 200);
        loop->step();
    }

    void note(const std::string& what, Vec2 point) {
        events.push_back(what + " " + std::to_string(std::lround(point.x)) + "," +
                         std::to_string(std::lround(point.y)));
    }

    static void push(Uint32 type, auto fill) {
        SDL_Event event{};
        event.type = type;
        fill(event);
        SDL_PushEvent(&event);
    }

    static void mouse(Uint32 type, int x, int y, Uint32 device = 0, Uint8 button = SDL_BUTTON_LEFT) {
        push(type, [&](SDL_Event& event) {
            if (type == SDL_MOUSEMOTION) {
                event.motion = {type, 0, 0, device, 0, x, y, 0, 0};
            } else {
                event.button = {type, 0, 0, device, button, 0, 1, 0, x, y};
            }
        });
    }

    static void finger(SDL_FingerID id, float x, float y, SDL_TouchID device = 1) {
        // Fingers are given in fractions of the window, from 0 to 1, and the mouse in pixels.
        push(SDL_FINGERDOWN,
             [&](SDL_Event& event) { event.tfinger = {SDL_FINGERDOWN, 0, device, id, x, y, 0, 0, 1, 0}; });
    }

    static void windowEvent(SDL_WindowEventID id) {
        push(SDL_WINDOWEVENT, [&](SDL_Event& event) { event.window.event = static_cast<Uint8>(id); });
    }

    Names events;
    SDL_Window* window = nullptr;
    std::optional<Rig> rig;
    // Declared after the rig, so it is destroyed first, while the view it refers to is still
    // there.
    std::optional<FrameLoop> loop;
};

TEST_F(Window, TheMouseIsAFingerThatStaysInsideTheScaledFrame) {
    mouse(SDL_MOUSEMOTION, 300, 100);
    mouse(SDL_MOUSEBUTTONDOWN, 100, 100);
    mouse(SDL_MOUSEBUTTONDOWN, 300, 100, 0, SDL_BUTTON_RIGHT);
    // At half size from x 250 this is (260 - 250) * 2 = 20 and 400 - 50 * 2 = 300. The events
    // before it leave no note: a move with no button down, a press beside the frame and a right
    // click.
    mouse(SDL_MOUSEBUTTONDOWN, 260, 50);
    // Lies right of the frame and above it: 680, 460 is brought back to 200, 400.
    mouse(SDL_MOUSEMOTION, 590, -30);
    mouse(SDL_MOUSEBUTTONUP, 590, -30);
    mouse(SDL_MOUSEMOTION, 300, 100);
    loop->step();
    EXPECT_THAT(events, ElementsAre("down 20,300", "move 200,400"));
}

TEST_F(Window, EachRealFingerIsHeardOnce) {
    finger(1, 0.5F, 0.25F);
    // SDL's own echo of a finger as a mouse, and below of the mouse as a finger, must be dropped,
    // or one touch would count twice.
    mouse(SDL_MOUSEBUTTONDOWN, 300, 50, SDL_TOUCH_MOUSEID);
    finger(2, 0.5F, 0.75F);
    finger(0, 0.5F, 0.5F, SDL_MOUSE_TOUCHID);
    loop->step();
    EXPECT_THAT(events, ElementsAre("down 100,300", "down 100,100"));
}

TEST_F(Window, AFingerAndTheMouseOnOnePixelReachOnePoint) {
    struct Case {
        int width, height, x, y;
    };
    // Each point is 40, 350 in the frame. In 1000 by 800 the scale is 2 and the frame starts at x
    // 300: (380 - 300) / 2 = 40 and 400 - 100 / 2 = 350.
    for (const auto& [width, height, x, y] : {Case{900, 200, 420, 25}, Case{100, 800, 20, 325}, Case{200, 400, 40, 50},
                                              Case{1000, 800, 380, 100}, Case{400, 1000, 80, 200}}) {
        SDL_SetWindowSize(window, width, height);
        // The first pass comes straight after the resize, before a frame has been drawn at the new
        // size.
        for (const char* when : {"before the next frame", "after it"}) {
            events.clear();
            finger(1, static_cast<float>(x) / static_cast<float>(width),
                   static_cast<float>(y) / static_cast<float>(height));
            mouse(SDL_MOUSEBUTTONDOWN, x, y);
            loop->step();
            EXPECT_THAT(events, ElementsAre("down 40,350", "down 40,350")) << width << 'x' << height << ' ' << when;
        }
    }
}

TEST_F(Window, LosingTheFocusEndsTouchesAndNothingElse) {
    mouse(SDL_MOUSEBUTTONDOWN, 260, 50);
    windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    // The touch ended with the focus, so this move is not heard, yet the next press starts a new
    // one.
    mouse(SDL_MOUSEMOTION, 300, 100);
    mouse(SDL_MOUSEBUTTONDOWN, 270, 50);
    loop->step();
    EXPECT_THAT(events, ElementsAre("down 20,300", "down 40,300"));
    EXPECT_FALSE(engine::director().isStopped());
}

TEST_F(Window, EscapeAndTheBackKeyAreKeySixOnRelease) {
    for (const SDL_Keycode key : {SDLK_ESCAPE, SDLK_a, SDLK_AC_BACK}) {
        for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            push(type, [&](SDL_Event& event) { event.key.keysym.sym = key; });
        }
    }
    loop->step();
    EXPECT_THAT(events, ElementsAre("6", "6"));
}

TEST_F(Window, MinimisingIsTheBackgroundAndClosingEndsTheLoop) {
    windowEvent(SDL_WINDOWEVENT_MINIMIZED);
    loop->step();
    EXPECT_TRUE(engine::director().isStopped());

    // Read while stopped, so that the next step accounts for exactly one frame.
    const int framesBefore = rig->view->framesDrawn;
    windowEvent(SDL_WINDOWEVENT_RESTORED);
    EXPECT_TRUE(loop->step());
    EXPECT_EQ(rig->view->framesDrawn, framesBefore + 1);

    push(SDL_QUIT, [](SDL_Event&) {});
    EXPECT_FALSE(loop->step());
}

} // namespace
} // namespace tovaro
