/*
 * Gives the game's font files short names to use in place of their file names.
 */
#pragma once

namespace tovaro::fonts {

inline constexpr const char* numbers = "OBELIXPRO-CYR.TTF";
inline constexpr const char* words = "ARLRDBD_0.TTF";
inline constexpr const char* narrow = "Jester_0.ttf";
inline constexpr const char* plain = "arial.ttf";
inline constexpr const char* bold = "Arial Bold.ttf";

} // namespace tovaro::fonts
