#pragma once

#include "engine/Geometry.h"
#include "engine/Handle.h"

#include <SDL.h>
#include <stdexcept>
#include <string>

namespace engine::sdl {

using Surface = Handle<SDL_Surface, SDL_FreeSurface>;
using Renderer = Handle<SDL_Renderer, SDL_DestroyRenderer>;

/// Throws with SDL's reason when SDL could not make `object`.
template <class Object>
Object* require(Object* object, const std::string& what) {
    if (object == nullptr) {
        throw std::runtime_error("cannot " + what + ": " + SDL_GetError());
    }
    return object;
}

inline Size sizeOf(const SDL_Surface& surface) {
    return {static_cast<float>(surface.w), static_cast<float>(surface.h)};
}

/// Keeps one of SDL's subsystems going, if it starts.
class Subsystem final {
public:
    explicit Subsystem(Uint32 flag);
    Subsystem(const Subsystem&) = delete;
    Subsystem& operator=(const Subsystem&) = delete;
    ~Subsystem();

    bool isRunning() const { return running_; }

private:
    Uint32 flag_;
    bool running_;
};

/// Mutes the standard error stream for a moment. SDL finds a display or a sound device by trying one system library
/// after another, and those that find nothing complain at length.
class MutedErrors final {
public:
    MutedErrors();
    MutedErrors(const MutedErrors&) = delete;
    MutedErrors& operator=(const MutedErrors&) = delete;
    ~MutedErrors();

private:
    int original_;
};

} // namespace engine::sdl
