/*
 * Times a piece of work in milliseconds, on a clock that never runs backwards, and picks
 * percentiles from such samples.
 */
#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

namespace bench {

using Clock = std::chrono::steady_clock;
using Samples = std::vector<double>;

inline constexpr std::chrono::duration<double> frameTime(1.0 / 60);

// The index is rounded down: nine samples at 50 give index 4, the middle one. An empty list makes
// at() throw.
inline double percentile(Samples samples, std::size_t percent) {
    std::ranges::sort(samples);
    return samples.at((samples.size() - 1) * percent / 100);
}

double millisecondsOf(auto work) {
    const Clock::time_point start = Clock::now();
    work();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

} // namespace bench
