// Listens to the packaged sounds as the game does, through SDL_mixer, on a device that needs no sound card.

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <future>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// SetUp opens the device with this rate and channel count, so decoded and recorded samples both
// come in this form and the conversions from milliseconds hold for both.
constexpr int sampleRate = 44100;
constexpr std::size_t channels = 2;
constexpr double fullScale = 32768.0;
constexpr double headroomLimit = 0.95; // of full scale
constexpr double audible = 0.01;       // 40 dB below full scale

constexpr const char* tuneName = "backGround.mp3";
constexpr std::array effectNames{
    "BtnSound.mp3",         "PlayButton.mp3",   "ClickOnButton.mp3",
    "Select_Item.mp3",      "correct.mp3",      "Series_OnClick.mp3",
    "SorryYouAreWrong.mp3", "cheer_star.mp3",   "Wrong-answer-sound-effect.mp3",
    "pop_up_open.mp3",      "pop_up_close.mp3",
};

// Left and right samples in turn.
using Sound = std::vector<std::int16_t>;
using Excerpt = std::span<const std::int16_t>;

constexpr std::size_t samplesIn(std::size_t milliseconds) {
    // Multiplying by the channels last keeps the result even, so a cut never parts left from
    // right: 5 ms give 220 whole frames and thus 440 samples.
    return milliseconds * sampleRate / 1000 * channels;
}

double peak(Excerpt sound) {
    int highest = 0;
    // Widening to int lets the lowest sample, -32768, have an absolute value. It counts as exactly
    // 1.0; an empty excerpt gives 0.
    for (const int sample : sound) {
        highest = std::max(highest, std::abs(sample));
    }
    return highest / fullScale;
}

double rms(Excerpt sound) {
    double energy = 0;
    for (const double sample : sound) {
        energy += sample * sample;
    }
    // The mean divides by the number of samples, so the excerpt must not be empty.
    return std::sqrt(energy / static_cast<double>(sound.size())) / fullScale;
}

// The level of each successive stretch of the given length.
std::vector<double> levels(Excerpt sound, std::size_t milliseconds) {
    const std::size_t window = samplesIn(milliseconds);
    std::vector<double> result;
    // A remainder shorter than the window is left out, and a sound shorter than one window gives
    // no levels at all.
    for (std::size_t at = 0; at + window <= sound.size(); at += window) {
        result.push_back(rms(sound.subspan(at, window)));
    }
    return result;
}

double loudness(Excerpt sound) {
    // Takes the loudest tenth of a second, so a short effect is not judged by its quiet tail. The
    // sound must last at least 100 ms, or there would be no level to choose from; decode
    // guarantees this for files.
    return std::ranges::max(levels(sound, 100));
}

// The sharpest bend in either channel's waveform: small for music, large for a click.
int sharpestBend(Excerpt sound) {
    int sharpest = 0;
    // Starts where two earlier samples of the same channel exist.
    for (std::size_t at = 2 * channels; at < sound.size(); ++at) {
        // Compares a sample with the straight line through its two predecessors in the same
        // channel. The steady slope 0, 100, 200 gives 200 - 200 + 0 = 0, while the jump 0, 0, 100
        // gives 100.
        sharpest = std::max(sharpest, std::abs(sound[at] - 2 * sound[at - channels] + sound[at - 2 * channels]));
    }
    return sharpest;
}

std::string packaged(const char* name) {
    return std::string(TOVARO_ASSET_DIR "/") + name;
}

// The samples that the mixer plays for a file loaded as an effect.
Sound decode(const char* name) {
    // The loader converts the file to the format of the open device, so the device must be open
    // before this call and the bytes can be read as 16-bit samples.
    const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk(Mix_LoadWAV(packaged(name).c_str()),
                                                                     Mix_FreeChunk);
    if (!chunk) {
        throw std::runtime_error(std::string(name) + ": " + Mix_GetError());
    }
    Sound sound(chunk->alen / sizeof(std::int16_t));
    // The callers cut out the first 30 ms and the last 5 ms and measure windows of 100 ms, all of
    // which need this minimum.
    if (sound.size() < samplesIn(100)) {
        throw std::runtime_error(std::string(name) + " is too short to be heard");
    }
    std::memcpy(sound.data(), chunk->abuf, sound.size() * sizeof(std::int16_t));
    return sound;
}

// Records the mixer's output, from the first buffer that is not silent until it has the samples asked for.
class Recorder {
public:
    // The callback is registered in the body, when all members, the promise included, are ready
    // for the mixer's thread.
    explicit Recorder(std::size_t samples) : wanted(samples) { Mix_SetPostMix(&Recorder::hear, this); }
    // Unregisters before the members go, since the mixer would otherwise call back into a
    // destroyed object.
    ~Recorder() { Mix_SetPostMix(nullptr, nullptr); }
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    Sound take() {
        // The limit turns a silent mixer into a failure instead of an endless wait. The recording
        // can be taken only once, because get empties the future.
        if (recording.wait_for(std::chrono::minutes(2)) != std::future_status::ready) {
            throw std::runtime_error("the mixer played nothing");
        }
        return recording.get();
    }

private:
    static void hear(void* recorder, Uint8* stream, int bytes) {
        auto& self = *static_cast<Recorder*>(recorder);
        const Excerpt buffer(reinterpret_cast<const std::int16_t*>(stream),
                             static_cast<std::size_t>(bytes) / sizeof(std::int16_t));
        // Skips leading silence and ignores everything after the goal is reached. The second part
        // also keeps the promise from being fulfilled twice, which would throw.
        if (self.heard.size() >= self.wanted || (self.heard.empty() && peak(buffer) == 0)) {
            return;
        }
        self.heard.insert(self.heard.end(), buffer.begin(), buffer.end());
        if (self.heard.size() >= self.wanted) {
            // Whole buffers are appended, so the recording may be somewhat longer than requested.
            self.finished.set_value(self.heard);
        }
    }

    std::size_t wanted;
    Sound heard;
    std::promise<Sound> finished;
    // Has to be declared after the promise from which it is initialised.
    std::future<Sound> recording = finished.get_future();
};

Sound playLooping(const char* name, std::size_t samples) {
    const std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music(Mix_LoadMUS(packaged(name).c_str()),
                                                                     Mix_FreeMusic);
    // Listens before the music starts, so the first buffer is not missed. Declared after the
    // music, it is also unregistered before the music is freed.
    Recorder recorder(samples);
    // The -1 repeats the music without end.
    if (!music || Mix_PlayMusic(music.get(), -1) != 0) {
        throw std::runtime_error(std::string(name) + ": " + Mix_GetError());
    }
    return recorder.take();
}

class Sounds : public testing::Test {
protected:
    void SetUp() override {
        // The disk driver without a delay mixes as fast as it can decode.
        SDL_setenv("SDL_AUDIODRIVER", "disk", 1);
        SDL_setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
        SDL_setenv("SDL_DISKAUDIODELAY", "0", 1);
        // SDL picks its driver here, so the environment has to be set beforehand.
        ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
        ASSERT_EQ(Mix_OpenAudio(sampleRate, AUDIO_S16SYS, channels, 1024), 0) << Mix_GetError();
    }

    void TearDown() override {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_Quit();
    }
};

TEST_F(Sounds, EffectsStartAtOnceAreHeardAndDieAwayUnclipped) {
    for (const char* name : effectNames) {
        SCOPED_TRACE(name);
        const Sound effect = decode(name);
        EXPECT_GT(peak(Excerpt(effect).first(samplesIn(30))), audible) << "starts late";
        EXPECT_GT(loudness(effect), 4 * audible) << "too faint";
        EXPECT_LT(peak(effect), headroomLimit) << "clips";
        // The last 5 ms must stay below 0.0025 of full scale; a louder end would break off
        // audibly.
        EXPECT_LT(peak(Excerpt(effect).last(samplesIn(5))), audible / 4) << "is cut off";
    }
}

TEST_F(Sounds, BothDuelPlayersAnsweringOverTheTuneDoNotClip) {
    // Peaks are added, so this holds however the sounds fall against each other.
    EXPECT_LT(peak(decode("correct.mp3")) + 2 * peak(decode("Series_OnClick.mp3")) + peak(decode(tuneName)),
              headroomLimit);
}

TEST_F(Sounds, TuneIsLongAndStaysBehindEveryEffect) {
    const Sound tune = decode(tuneName);
    EXPECT_GE(tune.size(), samplesIn(30'000)) << "too short";
    const double average = rms(tune);
    const double loudest = loudness(tune);
    EXPECT_GT(average, audible) << "too faint";
    for (const char* name : effectNames) {
        const double effect = loudness(decode(name));
        // The loudest tenth of a second of the effect is held against the tune's overall level
        // here and against its loudest tenth below.
        EXPECT_GT(effect, 3 * average) << name << " does not stand out from the tune";
        EXPECT_GT(effect, 1.4 * loudest) << name << " is lost in the tune's loudest moment";
    }
}

TEST_F(Sounds, TuneLoopsWithoutGapOrClick) {
    // The decoded length is the place in the recording where the second round should begin.
    const std::size_t seam = decode(tuneName).size();
    const std::size_t margin = samplesIn(100);
    // The extra 100 ms take in the opening of the second round.
    const Sound recording = playLooping(tuneName, seam + margin);
    const Excerpt played(recording);

    // Only if the second round begins here do the checks below listen in the right place.
    const double opening = rms(played.first(margin));
    EXPECT_NEAR(rms(played.subspan(seam, margin)), opening, opening / 1000) << "does not start again";

    // Looks at 5 ms stretches for 100 ms on either side of the seam. Silence that fills one of
    // them pulls the minimum down, which an average over the whole span would hide.
    const double quietest = std::ranges::min(levels(played.subspan(seam - margin, 2 * margin), 5));
    EXPECT_GT(quietest, rms(played) / 10) << "gap at the seam";

    const std::size_t edge = samplesIn(1);
    // The yardstick ends 1 ms before the seam, so a click there cannot raise the limit it is
    // measured against.
    const int usual = sharpestBend(played.subspan(seam - margin, margin - edge));
    EXPECT_LE(sharpestBend(played.subspan(seam - edge, 2 * edge)), 3 * usual) << "click at the seam";
}

} // namespace
