#pragma once

#include "engine/Seconds.h"

#include <functional>
#include <memory>

namespace engine {

class Node;
class Task;

/// One scheduled call-back of a node; scheduling it again replaces what was pending. It runs while the node's scene
/// runs, and unlike an action it goes on when the node's actions are stopped.
class Timer final {
public:
    explicit Timer(Node& owner) : owner_(owner) {}

    void once(Seconds delay, std::function<void()> callback);
    void every(Seconds interval, std::function<void()> callback);
    void cancel();

private:
    Node& owner_;
    std::weak_ptr<Task> task_;
};

} // namespace engine
