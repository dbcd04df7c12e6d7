#pragma once

#include "engine/Input.h"
#include "engine/Layer.h"
#include "engine/MessageBox.h"
#include "engine/Seconds.h"
#include "engine/TextureCache.h"
#include "engine/View.h"

#include <deque>
#include <memory>
#include <optional>
#include <set>
#include <string_view>

namespace engine {

class EditBox;

/// Runs one scene on a view: gives it time and input, and draws it when it has changed. The host calls `frame` and the
/// input operations, all on one thread.
class Director final {
public:
    bool hasView() const { return view_ != nullptr; }
    View& view() { return *view_; }
    /// Once, before any node is made.
    void setView(std::unique_ptr<View> view);
    TextureCache& textures() { return textures_.value(); }

    /// How often the host should call `frame`.
    Seconds frameInterval() const { return frameInterval_; }
    void setFrameInterval(Seconds interval) { frameInterval_ = interval; }

    /// The scene takes over at the next frame. From now on the running one gets no input and no call-backs.
    void show(std::unique_ptr<Layer> scene) { nextScene_ = std::move(scene); }
    const Layer* scene() const { return scene_.get(); }
    void endScenes();

    /// Freezes actions and timers. Input is still delivered and frames are still drawn.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    /// Stops everything. The time until `start` is not played back.
    void stop();
    void start();
    bool isStopped() const { return stopped_; }

    /// Queues a message box above any scene and returns at once. While one shows it takes all input.
    void showMessage(const MessageBox::Style& style, const std::string& text, const std::string& title);

    /// The edit box that typed text goes to.
    EditBox* textTarget() const { return textTarget_; }
    void setTextTarget(EditBox* box);

    /// Lets time pass and draws the frame unless it would look like the last. Returns whether it was drawn.
    bool frame(Seconds elapsed);
    /// For when the view has lost its picture: the next frame is drawn whatever it shows.
    void invalidate() { shown_.reset(); }

    /// The point is in view coordinates: units of the frame, with the origin at the top left. A touch must begin
    /// inside the frame, and is kept inside it from then on.
    void touch(Touch touch);
    /// Ends the touches that are down, without pressing anything.
    void cancelTouches();
    void pressKey(Key key);
    void releaseKey(Key key);
    void typeText(std::string_view text);

private:
    bool isFrozen() const { return paused_ || nextScene_ != nullptr; }
    bool takesInput() const { return scene_ != nullptr && nextScene_ == nullptr && !stopped_; }
    void advance(Seconds elapsed);
    bool draw();
    void deliver(const Touch& touch);
    void cancelTouch(std::int64_t finger);
    void closeMessage();

    // Whatever holds images comes after the view, and so goes before it.
    std::unique_ptr<View> view_;
    std::optional<TextureCache> textures_;
    std::optional<std::vector<Quad>> shown_;
    std::unique_ptr<Layer> scene_;
    std::unique_ptr<Layer> nextScene_;
    std::deque<std::unique_ptr<MessageBox>> messages_;

    std::set<std::int64_t> fingersDown_;
    bool touchBeganThisFrame_ = false;
    EditBox* textTarget_ = nullptr;
    Seconds frameInterval_{};
    bool paused_ = false;
    bool stopped_ = false;
    bool justStarted_ = false;
};

} // namespace engine
