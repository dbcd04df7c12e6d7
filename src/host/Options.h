#pragma once

#include "engine/Geometry.h"

#include <filesystem>
#include <string>
#include <vector>

namespace tovaro {

/// The desktop program's command line.
struct Options {
    static const char* const usage;

    engine::Size frameSize{640, 1136};
    bool help = false;

    /// Throws `std::invalid_argument` with one line that names the bad argument.
    static Options parse(const std::vector<std::string>& arguments);
};

/// The user's folder for results and settings, made if need be. Empty when the user has no home.
std::filesystem::path userDataFolder();

} // namespace tovaro
