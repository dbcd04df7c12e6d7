/*
 * Writes messages to standard error, one line each, and debug messages only while `TOVARO_DEBUG`
 * is set in the environment.
 */
#include "engine/Log.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <string>

namespace engine {

void logError(std::string_view tag, std::string_view text) {
    std::string line = std::string(tag).append(": ").append(text);
    std::ranges::replace(line, '\n', ' ');
    std::cerr << line + '\n';
}

void logDebug(std::string_view tag, std::string_view text) {
    if (std::getenv("TOVARO_DEBUG") != nullptr) {
        logError(tag, text);
    }
}

} // namespace engine
