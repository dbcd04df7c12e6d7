#pragma once

#include <string>

namespace engine {

/// Plays packaged sound files: any number of effects over one looping track. What cannot be played is passed over.
class Audio {
public:
    virtual ~Audio() = default;

    virtual void playEffect(const std::string& name) = 0;
    virtual void stopEffects() = 0;

    /// Starts the track from its beginning.
    virtual void playMusic(const std::string& name) = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    /// A paused track counts as not playing.
    virtual bool isMusicPlaying() const = 0;
};

} // namespace engine
