#pragma once

#include "engine/Audio.h"
#include "engine/View.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace engine {

struct Date {
    int day = 0;
    int month = 0;
    int year = 0;
};

Date localDate();
std::uint32_t systemRandom();

/// Everything the engine takes from the world around it. A host fills it in, and so does a test.
struct Platform {
    std::filesystem::path assetFolder;
    /// Empty when there is none.
    std::filesystem::path writableFolder;
    std::unique_ptr<Audio> audio;
    /// Not needed by a host that gives the director a view itself.
    std::function<std::unique_ptr<View>(const std::string& title)> createView{};
    std::function<std::uint32_t()> random = systemRandom;
    std::function<Date()> today = localDate;
};

} // namespace engine
