/*
 * Each step handles the waiting events, runs one frame and sleeps until the next is due. Events
 * come first, so the frame already shows their effect.
 */
#include "host/FrameLoop.h"

#include "app/AppLifecycle.h"
#include "engine/Engine.h"
#include "engine/sdl/WindowInput.h"
#include "engine/sdl/WindowView.h"

#include <thread>
#include <utility>

namespace tovaro {

bool FrameLoop::step() {
    engine::Director& director = engine::director();
    SDL_Event event;
    // Blocks while the director is stopped, so a background game uses no processor time. The loop
    // below then takes whatever else has queued up.
    if (director.isStopped() && SDL_WaitEvent(&event) != 0) {
        handle(event);
    }
    while (SDL_PollEvent(&event) != 0) {
        handle(event);
    }

    const Clock::time_point now = Clock::now();
    // Passes the time since the last frame and stores the new time in one go.
    director.frame(now - std::exchange(lastFrame, now));

    // A late frame is not made up for with hurried ones.
    nextFrame = std::max(nextFrame + std::chrono::ceil<Clock::duration>(director.frameInterval()), Clock::now());
    std::this_thread::sleep_until(nextFrame);
    return open;
}

void FrameLoop::handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
        // The current step still finishes its frame; its result then ends the loop.
        open = false;
    } else if (event.type != SDL_WINDOWEVENT) {
        engine::sdl::deliverInput(event, window);
    } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        // The release may go to another window, which would leave a touch held down.
        engine::director().cancelTouches();
        window.releaseMouse();
    } else if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
        application().enteredBackground();
    } else if (event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_MAXIMIZED) {
        application().willEnterForeground();
    } else if (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        engine::director().invalidate();
    }
}

} // namespace tovaro
