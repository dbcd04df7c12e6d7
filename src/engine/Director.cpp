/*
 * Drives one scene. Time comes in through `frame`, is cut into slices for the scene's tasks, and
 * ends in a list of quads that reaches the view only if it differs from the last one. Input first
 * passes `takesInput`, then goes to the front message box if there is one, otherwise to the scene.
 * A scene given to `show` freezes the running one at once and takes its place within `frame`.
 */
#include "engine/Director.h"

#include "engine/Canvas.h"
#include "engine/EditBox.h"
#include "engine/Engine.h"
#include "engine/Task.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

/// A long frame is played in slices, so that call-backs come in the order in which they fall due.
constexpr Seconds longestSlice = 20ms;
/// More than this is a host's mistake, and playing it all would look like a hang.
constexpr Seconds longestFrame = 10min;

/// From 0 to `length`, even if `value` is not a number.
float within(float length, float value) {
    // `std::fmax` returns its other operand when one is NaN, so NaN becomes 0.
    return std::fmin(std::fmax(value, 0.0F), length);
}

} // namespace

void Director::setView(std::unique_ptr<View> view) {
    view_ = std::move(view);
    textures_.emplace(*view_, platform().assetFolder);
}

void Director::endScenes() {
    nextScene_.reset();
    scene_.reset();
    fingersDown_.clear();
}

void Director::stop() {
    cancelTouches();
    stopped_ = true;
}

void Director::start() {
    // Does nothing unless the director was stopped. Otherwise the next frame counts as zero time
    // and is drawn even if nothing changed.
    if (std::exchange(stopped_, false)) {
        justStarted_ = true;
        invalidate();
    }
}

void Director::showMessage(const MessageBox::Style& style, const std::string& text, const std::string& title) {
    // Comes before the box is queued, because `deliver` would otherwise send the cancellations to
    // the new box and the scene would never hear its touches end.
    cancelTouches();
    messages_.push_back(std::make_unique<MessageBox>(style, text, title, [this] { closeMessage(); }));
}

void Director::closeMessage() {
    messages_.pop_front();
    // A finger still down must begin again before the scene hears it.
    fingersDown_.clear();
}

void Director::setTextTarget(EditBox* box) {
    textTarget_ = box;
    view_->setTextInput(box != nullptr ? std::optional(box->toFrame().boundsOf(box->size())) : std::nullopt);
}

bool Director::frame(Seconds elapsed) {
    touchBeganThisFrame_ = false;
    if (stopped_) {
        return false;
    }
    elapsed = std::exchange(justStarted_, false) ? 0s : std::min(elapsed, longestFrame);
    // A frame of 50 ms plays as 20, 20 and 10 ms. The freeze is tested before each slice, so a
    // task that pauses or shows another scene drops the time that is left.
    for (; elapsed > 0s && !isFrozen(); elapsed -= longestSlice) {
        advance(std::min(elapsed, longestSlice));
    }
    if (nextScene_) {
        scene_ = std::move(nextScene_);
        fingersDown_.clear();
    }
    // Actions started in this frame take their first steps before it is seen or touched.
    advance(0s);
    return draw();
}

void Director::advance(Seconds elapsed) {
    if (!scene_ || isFrozen()) {
        return;
    }
    Node::Tasks tasks;
    // Gathered before any task runs, so changes to the tree do not alter the list being walked.
    // The loop itself goes on after a freeze; tasks learn of it through `interrupted`.
    scene_->collectTasks(tasks);
    const std::function<bool()> interrupted = [this] { return isFrozen(); };
    for (const auto& task : tasks) {
        task->advance(elapsed, interrupted);
    }
}

bool Director::draw() {
    if (!scene_) {
        return false;
    }
    std::vector<Quad> quads;
    const Canvas canvas(quads, view_->zoom());
    scene_->paintTree(canvas);
    if (!messages_.empty()) {
        messages_.front()->paintTree(canvas);
    }
    // An empty `shown_` equals no list, not even an empty one, so a first frame and one after
    // `invalidate` are presented.
    if (quads == shown_) {
        return false;
    }
    shown_ = std::move(quads);
    view_->present(*shown_);
    return true;
}

void Director::touch(Touch touch) {
    if (!takesInput()) {
        return;
    }
    const Size frameSize = view_->frameSize();
    const Vec2 inside{within(frameSize.width, touch.point.x), within(frameSize.height, touch.point.y)};
    if (touch.phase == Touch::Phase::Began) {
        // The points differ when the touch lies outside the frame, and also when a coordinate is
        // NaN.
        if (inside != touch.point) {
            return;
        }
        cancelTouch(touch.finger); // In case the host lost the end of its last touch.
        fingersDown_.insert(touch.finger);
    } else if (!fingersDown_.contains(touch.finger)) {
        return;
    }
    if (touch.isLast()) {
        // Forgotten before delivery, so a handler that opens a message box or stops the director
        // does not get a cancellation for this finger too.
        fingersDown_.erase(touch.finger);
    }
    // The view counts y down from the top, nodes count it up from the bottom: in a frame 480 high,
    // 100 becomes 380.
    touch.point = {inside.x, frameSize.height - inside.y};
    deliver(touch);
}

void Director::deliver(const Touch& touch) {
    if (!messages_.empty()) {
        messages_.front()->offerTouch(touch);
        return;
    }
    const TouchListener& listener = scene_->touchListener;
    if (scene_->offerTouch(touch) || !listener.enabled) {
        return;
    }
    if (touch.phase == Touch::Phase::Began && listener.began) {
        // Only a beginning that gets this far sets the flag, so a finger that a node took does not
        // use up the frame's one event. `frame` clears it.
        if (!std::exchange(touchBeganThisFrame_, true) || listener.hearsEveryFinger) {
            listener.began(touch);
        }
    } else if (touch.phase == Touch::Phase::Moved && listener.moved) {
        listener.moved(touch);
    } else if (touch.isLast() && listener.ended) {
        listener.ended(touch);
    }
}

void Director::cancelTouch(std::int64_t finger) {
    // Erasing first means a finger is cancelled once at most, and `cancelTouches` comes to an end
    // even if a handler calls it again.
    if (fingersDown_.erase(finger) > 0) {
        deliver({Touch::Phase::Cancelled, finger, {}});
    }
}

void Director::cancelTouches() {
    while (!fingersDown_.empty()) {
        cancelTouch(*fingersDown_.begin());
    }
}

void Director::pressKey(Key key) {
    if (takesInput() && messages_.empty() && textTarget_ != nullptr) {
        textTarget_->press(key);
    }
}

void Director::releaseKey(Key key) {
    if (!takesInput()) {
        return;
    }
    if (!messages_.empty()) {
        if (key == Key::Back || key == Key::Enter) {
            closeMessage();
        }
    } else if (scene_->keyReleased) {
        scene_->keyReleased(key);
    }
}

void Director::typeText(std::string_view text) {
    if (takesInput() && messages_.empty() && textTarget_ != nullptr) {
        textTarget_->type(text);
    }
}

} // namespace engine
