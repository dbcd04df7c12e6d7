/*
 * Turns SDL events into touches, key presses and typed text for the director. Mouse and fingers
 * take one path: their positions become window coordinates, and `deliverTouch` maps these to the
 * view. Other mouse buttons, keys without a meaning here and events of other kinds are dropped.
 */
#include "engine/sdl/WindowInput.h"

#include "engine/Engine.h"
#include "engine/sdl/WindowView.h"

#include <limits>

namespace engine::sdl {
namespace {

// The mouse has no finger id, so all its touches share this one, which lets a press, its moves and
// its release be matched.
constexpr std::int64_t mouseFinger = std::numeric_limits<std::int64_t>::min();

void deliverTouch(const WindowView& window, Touch::Phase phase, std::int64_t finger, Vec2 windowPoint) {
    director().touch({phase, finger, window.windowToView()(windowPoint)});
}

// SDL makes mouse events of fingers, and can make finger events of the mouse. Both kinds of echo are dropped.

void deliverMouse(const WindowView& window, Touch::Phase phase, const auto& mouse) {
    if (mouse.which != SDL_TOUCH_MOUSEID) {
        deliverTouch(window, phase, mouseFinger, {static_cast<float>(mouse.x), static_cast<float>(mouse.y)});
    }
}

void deliverFinger(const WindowView& window, Touch::Phase phase, const SDL_TouchFingerEvent& finger) {
    if (finger.touchId != SDL_MOUSE_TOUCHID) {
        // SDL gives finger positions as fractions of the window: 0.5 in a window 800 wide is 400.
        const Size size = window.windowSize();
        deliverTouch(window, phase, finger.fingerId, {finger.x * size.width, finger.y * size.height});
    }
}

std::optional<Key> keyOf(const SDL_KeyboardEvent& event) {
    switch (event.keysym.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Back;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    default: return std::nullopt;
    }
}

} // namespace

void deliverInput(const SDL_Event& event, const WindowView& window) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
            const bool down = event.type == SDL_MOUSEBUTTONDOWN;
            deliverMouse(window, down ? Touch::Phase::Began : Touch::Phase::Ended, event.button);
        }
        break;
    // Sent with no button held as well, so a move may come without a touch having begun.
    case SDL_MOUSEMOTION: deliverMouse(window, Touch::Phase::Moved, event.motion); break;
    case SDL_FINGERDOWN: deliverFinger(window, Touch::Phase::Began, event.tfinger); break;
    case SDL_FINGERMOTION: deliverFinger(window, Touch::Phase::Moved, event.tfinger); break;
    case SDL_FINGERUP: deliverFinger(window, Touch::Phase::Ended, event.tfinger); break;
    case SDL_KEYDOWN:
        // SDL repeats this event while a key is held, so several presses may come before one
        // release.
        if (const auto key = keyOf(event.key)) {
            director().pressKey(*key);
        }
        break;
    case SDL_KEYUP:
        if (const auto key = keyOf(event.key)) {
            director().releaseKey(*key);
        }
        break;
    case SDL_TEXTINPUT: director().typeText(event.text.text); break;
    default: break;
    }
}

} // namespace engine::sdl
