#pragma once

#include <string_view>

namespace engine {

/// Writes "tag: text" to the standard error stream.
void logError(std::string_view tag, std::string_view text);
/// The same, but only when the environment has TOVARO_DEBUG set.
void logDebug(std::string_view tag, std::string_view text);

} // namespace engine
