#pragma once

/// The background tune and its stored switch. Sound effects play whatever the switch says.
namespace tovaro::music {

inline constexpr const char* track = "backGround.mp3";
inline constexpr const char* setting = "SoundOn";

} // namespace tovaro::music
