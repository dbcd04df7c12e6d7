#pragma once

#include <string>

namespace bench {

struct Launch {
    /// Until the middle of the display is no longer black.
    double milliseconds = 0;
    double peakMebibytes = 0;
};

/// Starts a program on an empty display, watches from outside for its first picture, and ends it.
Launch launch(const std::string& program);

/// A line of a process's status, such as "VmHWM:" for its peak resident memory.
double mebibytesOf(const std::string& process, const std::string& field);

} // namespace bench
