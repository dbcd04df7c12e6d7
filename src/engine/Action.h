#pragma once

#include "engine/Geometry.h"
#include "engine/Seconds.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Node;

/// A sequence of steps for a node to run, written as a chain:
///
///     node.run(Action().wait(0.2s).scaleTo(1, 0.3s).call(chime));
class Action final {
public:
    /// Told how far a step has come, from 0 to 1.
    using Progress = std::function<void(float)>;

    struct Step {
        Seconds duration{};
        /// Runs when the step's turn comes. Returns what follows the step's progress, if anything does.
        std::function<Progress(Node&)> begin;
    };

    Action& wait(Seconds duration);
    Action& call(std::function<void()> callback);
    Action& show();
    Action& removeFromParent();
    Action& scaleTo(float scale, Seconds duration);
    Action& scaleTo(Vec2 scale, Seconds duration);
    Action& rotateBy(float degrees, Seconds duration);
    /// For sprites only: shows each picture for `frameTime` and keeps the last.
    Action& animate(const std::vector<std::string>& pictures, Seconds frameTime);
    Action& tween(Seconds duration, Progress progress);
    /// Starts over after the last step. The steps must take some time.
    Action& forever();

    const std::vector<Step>& steps() const { return steps_; }
    bool repeats() const { return repeats_; }
    /// The scale that the action leaves its node at, if it scales it at all.
    std::optional<Vec2> finalScale() const { return finalScale_; }

private:
    Action& then(Seconds duration, std::function<Progress(Node&)> begin);
    Action& atOnce(std::function<void(Node&)> change);

    std::vector<Step> steps_;
    bool repeats_ = false;
    std::optional<Vec2> finalScale_;
};

} // namespace engine
