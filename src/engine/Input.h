#pragma once

#include "engine/Geometry.h"

#include <cstdint>

namespace engine {

/// What one finger did. Fingers that act together arrive as separate touches, in order.
struct Touch {
    /// The numbers are part of the Java host's interface, as are those of `Key`.
    enum class Phase { Began = 0, Moved = 1, Ended = 2, Cancelled = 3 };

    Phase phase = Phase::Began;
    std::int64_t finger = 0;
    Vec2 point;

    bool isLast() const { return phase == Phase::Ended || phase == Phase::Cancelled; }
};

enum class Key { Back = 6, Backspace = 8, Enter = 13 };

} // namespace engine
