/*
 * Starts and stops one SDL subsystem, and hides error output by pointing its descriptor at
 * /dev/null until a saved copy is put back.
 */
#include "engine/sdl/Sdl.h"

#include <fcntl.h>
#include <unistd.h>

namespace engine::sdl {

Subsystem::Subsystem(Uint32 flag) : flag_(flag) {
    const MutedErrors muted;
    running_ = SDL_InitSubSystem(flag) == 0;
}

Subsystem::~Subsystem() {
    if (running_) {
        SDL_QuitSubSystem(flag_);
    }
}

MutedErrors::MutedErrors() : original_(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
    // Without a saved copy nothing is redirected, since it could not be undone.
    const int sink = original_ >= 0 ? open("/dev/null", O_WRONLY | O_CLOEXEC) : -1;
    if (sink >= 0) {
        dup2(sink, STDERR_FILENO);
        close(sink);
    }
}

MutedErrors::~MutedErrors() {
    if (original_ >= 0) {
        dup2(original_, STDERR_FILENO);
        close(original_);
    }
}

} // namespace engine::sdl
