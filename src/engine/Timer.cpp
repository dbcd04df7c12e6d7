/*
 * Schedules a wait followed by a call as a task that the owner node holds. The timer keeps only a
 * weak pointer, so cancelling is harmless once the task is gone.
 */
#include "engine/Timer.h"

#include "engine/Node.h"
#include "engine/Task.h"

namespace engine {

void Timer::once(Seconds delay, std::function<void()> callback) {
    // Overwriting task_ would not stop the earlier task, which the node still holds.
    cancel();
    task_ = owner_.schedule(Action().wait(delay).call(std::move(callback)));
}

void Timer::every(Seconds interval, std::function<void()> callback) {
    cancel();
    task_ = owner_.schedule(Action().wait(interval).call(std::move(callback)).forever());
}

void Timer::cancel() {
    if (const auto task = task_.lock()) {
        task->stop();
    }
}

} // namespace engine
