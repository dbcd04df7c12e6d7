#pragma once

#include <SDL.h>

namespace engine::sdl {

class WindowView;

/// Passes an event of the window on to the director, if it is input: the left mouse button and fingers as touches, keys
/// and text as they are.
void deliverInput(const SDL_Event& event, const WindowView& window);

} // namespace engine::sdl
