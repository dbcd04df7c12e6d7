/*
 * Plays an action's steps in order as advance() feeds it time, beginning each step once and
 * reporting its progress from 0 to 1.
 */
#include "engine/Task.h"

namespace engine {
namespace {

/// Sixty frames of 1/60 s must make a second, whichever way their sum rounds.
constexpr Seconds rounding = 1us;

} // namespace

void Task::advance(Seconds elapsed, const std::function<bool()>& interrupted) {
    timeInStep_ += elapsed;
    // One call can finish several steps: 0.5 s over two steps of 0.2 s completes both and leaves
    // 0.1 s for the next.
    while (!over_ && !interrupted()) {
        const Action::Step& step = action_.steps()[step_];
        if (!begun_) {
            begun_ = true;
            progress_ = step.begin(node_);
        }
        // A step that ended by rounding leaves a time just below zero, so a step without length is
        // passed explicitly. It also never reaches the division below.
        const bool finished = timeInStep_ + rounding >= step.duration || step.duration == 0s;
        if (progress_) {
            progress_(finished ? 1 : static_cast<float>(timeInStep_ / step.duration));
        }
        if (!finished) {
            return;
        }
        timeInStep_ -= step.duration;
        begun_ = false;
        step_ = (step_ + 1) % action_.steps().size();
        if (step_ == 0 && !action_.repeats()) {
            stop();
        }
    }
}

} // namespace engine
