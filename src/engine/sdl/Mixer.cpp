/*
 * Plays effects and a single piece of music from files in one folder. An effect is loaded when
 * first asked for and then kept, while music is read anew at each request. When the device did not
 * open, nothing is loaded and requests fall through quietly.
 */
#include "engine/sdl/Mixer.h"

namespace engine::sdl {
namespace {

constexpr int sampleRate = 44100;
constexpr int stereo = 2;
constexpr int bufferFrames = 1024;
constexpr int effectChannels = 16;
constexpr int anyChannel = -1;
constexpr int endlessly = -1;

} // namespace

Mixer::Mixer(std::filesystem::path folder) : folder_(std::move(folder)) {
    const MutedErrors muted;
    open_ = subsystem_.isRunning() && Mix_OpenAudio(sampleRate, AUDIO_S16SYS, stereo, bufferFrames) == 0;
    if (open_) {
        Mix_AllocateChannels(effectChannels);
    }
}

Mixer::~Mixer() {
    // Chunks and music must be freed while the mixer is still open. The subsystem, as a member,
    // stops only after this body.
    effects_.clear();
    music_.reset();
    if (open_) {
        Mix_CloseAudio();
    }
    Mix_Quit();
}

void Mixer::playEffect(const std::string& name) {
    if (!open_) {
        return;
    }
    const auto [effect, isNew] = effects_.try_emplace(name);
    if (isNew) {
        effect->second.reset(Mix_LoadWAV((folder_ / name).c_str()));
    }
    if (effect->second) {
        Mix_PlayChannel(anyChannel, effect->second.get(), 0);
    }
}

void Mixer::stopEffects() {
    if (open_) {
        Mix_HaltChannel(anyChannel);
    }
}

void Mixer::playMusic(const std::string& name) {
    if (open_) {
        music_.reset(Mix_LoadMUS((folder_ / name).c_str()));
    }
    // A file that fails to load leaves this empty, and the earlier piece is gone as well.
    if (music_) {
        Mix_PlayMusic(music_.get(), endlessly);
    }
}

void Mixer::pauseMusic() {
    if (music_) {
        Mix_PauseMusic();
    }
}

void Mixer::resumeMusic() {
    if (music_) {
        Mix_ResumeMusic();
    }
}

bool Mixer::isMusicPlaying() const {
    return music_ && Mix_PlayingMusic() != 0 && Mix_PausedMusic() == 0;
}

} // namespace engine::sdl
