#pragma once

#include "engine/Action.h"

namespace engine {

/// An action under way on a node. The director shares a task while it advances it, so a step may stop its own task or
/// destroy its own node.
class Task final {
public:
    Task(Node& node, Action action) : node_(node), action_(std::move(action)) {}

    /// Time left over from one step goes to the next. No step begins once `interrupted` says so.
    void advance(Seconds elapsed, const std::function<bool()>& interrupted);
    void stop() { over_ = true; }

    bool isOver() const { return over_; }
    const Action& action() const { return action_; }

private:
    Node& node_;
    Action action_;
    std::size_t step_ = 0;
    Seconds timeInStep_{};
    Action::Progress progress_;
    bool begun_ = false;
    bool over_ = action_.steps().empty();
};

} // namespace engine
