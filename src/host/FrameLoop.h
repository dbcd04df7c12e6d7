#pragma once

#include <SDL.h>
#include <chrono>

namespace engine::sdl {
class WindowView;
}

namespace tovaro {

/// The desktop program's main loop: passes the window's events on and asks for frames at the director's pace.
/// A minimised window is the application in the background.
class FrameLoop final {
public:
    explicit FrameLoop(const engine::sdl::WindowView& view) : window(view) {}

    /// Runs one frame and sleeps until the next is due; in the background, sleeps until an event comes. Returns false
    /// when the window has been closed.
    bool step();

private:
    using Clock = std::chrono::steady_clock;

    void handle(const SDL_Event& event);

    const engine::sdl::WindowView& window;
    Clock::time_point lastFrame = Clock::now();
    Clock::time_point nextFrame = lastFrame;
    bool open = true;
};

} // namespace tovaro
