#pragma once

#include "engine/Input.h"
#include "engine/Node.h"

#include <functional>

namespace engine {

/// Hears the touches that no menu or edit box took, as points of the frame.
struct TouchListener {
    bool enabled = true;
    std::function<void(Vec2)> began;
    std::function<void(Vec2)> moved;
};

/// The root of a scene. Its coordinates are those of the frame.
class Layer : public Node {
public:
    TouchListener touchListener;
    std::function<void(Key)> keyReleased;
};

} // namespace engine
