#pragma once

#include <chrono>

namespace engine {

using Seconds = std::chrono::duration<double>;
using namespace std::chrono_literals;

} // namespace engine
