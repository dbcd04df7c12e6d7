#pragma once

#include "engine/Engine.h"
#include "support/FakeJavaHost.h"
#include "support/HeardAudio.h"
#include "support/WatchedView.h"

#include <random>

namespace support {

using engine::Seconds;
using engine::Vec2;
using Names = std::vector<std::string>;
using namespace std::chrono_literals;

struct Conditions {
    engine::Size frame{640, 1136};
    unsigned seed = 1;
    /// Without one nothing is stored.
    std::filesystem::path folder{};
    /// To draw and play for real as well.
    std::unique_ptr<engine::View> realView{};
    std::unique_ptr<engine::Audio> realAudio{};
};

/// The real engine with seeded random numbers and a clock that is wound by hand. It is worked through touches and keys
/// and judged by what is drawn and heard. Points are in frame coordinates, with the origin at the bottom left.
class Rig {
public:
    explicit Rig(Conditions conditions = {});

    /// One frame, however long.
    void wait(Seconds time);

    /// These three only deliver the touch; the rest also let a frame of no length pass.
    void press(Vec2 point, int finger = 0);
    void move(Vec2 point, int finger = 0);
    void lift(Vec2 point, int finger = 0);

    void tap(Vec2 point);
    /// Throws when nothing of that name is to be seen.
    void tap(const std::string& name);
    void drag(Vec2 from, Vec2 to);
    void key(engine::Key key);
    void type(const std::string& text);

    /// Names are pictures' file names or lines of text.
    bool sees(const std::string& name) const { return count(name) > 0; }
    int count(const std::string& name) const;
    /// The frontmost of that name.
    Seen find(const std::string& name) const;
    /// The texts drawn after the frontmost picture of that name.
    Names textsAfter(const std::string& picture) const;

    /// What has been played, or asked of the host, since the last call.
    Names heard();
    Names hostCalls();

    engine::Date today{5, 3, 2026};
    long randomNumbersDrawn = 0;
    FakeJavaHost host;
    HeardAudio* audio = nullptr;
    WatchedView* view = nullptr;
    /// If set, it carries out each tap on a name, so that it can time it.
    std::function<void(const std::string& name, const std::function<void()>& tap)> aroundTaps;
    /// If set, they get every touch and every frame as well, so that a second game can follow this one.
    std::function<void(const engine::Touch&)> echoTouch;
    std::function<void(Seconds)> echoFrame;

private:
    engine::Platform platformFor(Conditions& conditions);
    void touch(engine::Touch::Phase phase, Vec2 point, int finger) const;

    std::mt19937 random_;
    engine::Engine engine_;
};

} // namespace support
