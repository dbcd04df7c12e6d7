#pragma once

#include "engine/Audio.h"
#include "engine/sdl/Sdl.h"

#include <SDL_mixer.h>
#include <filesystem>
#include <map>

namespace engine::sdl {

/// Sound through SDL_mixer. Without a sound device it stays silent.
class Mixer final : public Audio {
public:
    explicit Mixer(std::filesystem::path folder);
    ~Mixer() override;

    void playEffect(const std::string& name) override;
    void stopEffects() override;
    void playMusic(const std::string& name) override;
    void pauseMusic() override;
    void resumeMusic() override;
    bool isMusicPlaying() const override;

private:
    Subsystem subsystem_{SDL_INIT_AUDIO};
    std::filesystem::path folder_;
    bool open_ = false;
    /// A file that could not be loaded has an empty entry, so it is not tried again.
    std::map<std::string, Handle<Mix_Chunk, Mix_FreeChunk>> effects_;
    Handle<Mix_Music, Mix_FreeMusic> music_;
};

} // namespace engine::sdl
