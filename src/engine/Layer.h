#pragma once

#include "engine/Input.h"
#include "engine/Node.h"

#include <functional>

namespace engine {

/// Hears the touches that no menu or edit box took, at points of the frame.
struct TouchListener {
    bool enabled = true;
    /// Without this, touches that begin in the same frame are one event, and only the first is heard to begin.
    bool hearsEveryFinger = false;
    std::function<void(const Touch&)> began;
    std::function<void(const Touch&)> moved;
    /// Lifted or cancelled.
    std::function<void(const Touch&)> ended;
};

/// The root of a scene. Its coordinates are those of the frame.
class Layer : public Node {
public:
    TouchListener touchListener;
    std::function<void(Key)> keyReleased;
};

} // namespace engine
