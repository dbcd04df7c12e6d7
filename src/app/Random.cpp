/*
 * Reduces the platform's random numbers to small ranges.
 */
#include "app/Random.h"

#include "engine/Engine.h"

namespace tovaro {

int randomBelow(int count) {
    return static_cast<int>(engine::platform().random() % static_cast<std::uint32_t>(count));
}

// Zero stands in for `count`, so no value is favoured over randomBelow()'s.
int randomUpTo(int count) {
    const int value = randomBelow(count);
    return value == 0 ? count : value;
}

int drawInBlocks(std::vector<int>& block, int count) {
    // A full block is emptied only when the next draw begins.
    if (std::ssize(block) == count) {
        block.clear();
    }
    return drawNew(block, [count] { return randomBelow(count); });
}

} // namespace tovaro
