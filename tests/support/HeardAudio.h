/*
 * Records the names of effects and tracks instead of making sound, and keeps a flag for whether
 * music would now be playing.
 */
#pragma once

#include "engine/Audio.h"

#include <string>
#include <vector>

namespace support {

/// An audio output that notes what it is asked to play.
class HeardAudio final : public engine::Audio {
public:
    void playEffect(const std::string& name) override { effects.push_back(name); }
    // Noted among the effects, so its place between the played names can be checked.
    void stopEffects() override { effects.emplace_back("(stop)"); }
    void playMusic(const std::string& name) override {
        tracksStarted.push_back(name);
        playing_ = true;
    }
    void pauseMusic() override { playing_ = false; }
    // Without a track started before, there is nothing to resume and the flag stays false.
    void resumeMusic() override { playing_ = !tracksStarted.empty(); }
    bool isMusicPlaying() const override { return playing_; }

    std::vector<std::string> effects;
    std::vector<std::string> tracksStarted;

private:
    bool playing_ = false;
};

} // namespace support
