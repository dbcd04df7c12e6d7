/*
 * Provides the default date and random number sources for Platform.
 */
#include "engine/Platform.h"

#include <cstdlib>
#include <ctime>

namespace engine {

Date localDate() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The C library counts months from 0 and years from 1900.
    return {local.tm_mday, local.tm_mon + 1, local.tm_year + 1900};
}

std::uint32_t systemRandom() {
    return arc4random();
}

} // namespace engine
