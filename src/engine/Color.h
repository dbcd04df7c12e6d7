/*
 * Gives an RGB colour that compares by value; opacity is a separate number, with 255 as `opaque`.
 */
#pragma once

#include <cstdint>

namespace engine {

struct Color {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    friend bool operator==(Color, Color) = default;
};

inline constexpr Color black{0, 0, 0};
inline constexpr Color white{255, 255, 255};
inline constexpr std::uint8_t opaque = 255;

} // namespace engine
