/*
 * Drives the engine with frames, touches, keys and text, and answers questions from what the
 * watched view last saw drawn. The engine side owns the view and the audio output, while the rig
 * keeps plain pointers to look into them. Time moves on through wait; whole gestures end in a
 * frame of no length, so the next look sees their effect.
 */
#include "support/Rig.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace support {

using engine::director;
using Phase = engine::Touch::Phase;

// platformFor runs while engine_ is being initialised and sets audio, so engine_ must stay
// declared after the members it touches. Declared earlier, audio would be reset to null
// afterwards.
Rig::Rig(Conditions conditions) : random_(conditions.seed), engine_(platformFor(conditions)) {
    auto watched = std::make_unique<WatchedView>(conditions.frame, std::move(conditions.realView));
    view = watched.get();
    director().setView(std::move(watched));
}

engine::Platform Rig::platformFor(Conditions& conditions) {
    // With a real output audio stays null, and heard must not be called.
    if (!conditions.realAudio) {
        auto heardAudio = std::make_unique<HeardAudio>();
        audio = heardAudio.get();
        conditions.realAudio = std::move(heardAudio);
    }
    // The callbacks keep this, which holds because the host member cannot be copied and so pins
    // the rig in place. The date is read at each call, so a test may change today midway.
    return {.assetFolder = TOVARO_ASSET_DIR,
            .writableFolder = conditions.folder,
            .audio = std::move(conditions.realAudio),
            .random =
                [this] {
                    ++randomNumbersDrawn;
                    return static_cast<std::uint32_t>(random_());
                },
            .today = [this] { return today; }};
}

void Rig::wait(Seconds time) {
    director().frame(time);
    if (echoFrame) {
        echoFrame(time);
    }
}

void Rig::touch(Phase phase, Vec2 point, int finger) const {
    // Touches count from the top, points from the bottom: in a frame 1136 high, y = 100 is sent as
    // 1036.
    const engine::Touch made{phase, finger, {point.x, view->frameSize().height - point.y}};
    director().touch(made);
    if (echoTouch) {
        echoTouch(made);
    }
}

void Rig::press(Vec2 point, int finger) {
    touch(Phase::Began, point, finger);
}

void Rig::move(Vec2 point, int finger) {
    touch(Phase::Moved, point, finger);
}

void Rig::lift(Vec2 point, int finger) {
    touch(Phase::Ended, point, finger);
}

void Rig::tap(Vec2 point) {
    press(point);
    lift(point);
    wait(0s);
}

void Rig::tap(const std::string& name) {
    // The name is looked up before aroundTaps runs, so the search is not part of what it times.
    const auto tapIt = [this, point = find(name).centre] { tap(point); };
    aroundTaps ? aroundTaps(name, tapIt) : tapIt();
}

void Rig::drag(Vec2 from, Vec2 to) {
    press(from);
    move(to);
    lift(to);
    wait(0s);
}

void Rig::key(engine::Key key) {
    director().pressKey(key);
    director().releaseKey(key);
    wait(0s);
}

void Rig::type(const std::string& text) {
    director().typeText(text);
    wait(0s);
}

int Rig::count(const std::string& name) const {
    return static_cast<int>(std::ranges::count(view->frame, name, &Seen::name));
}

Seen Rig::find(const std::string& name) const {
    // Searches from the end, as what is drawn later lies in front.
    const auto found = std::ranges::find(view->frame.rbegin(), view->frame.rend(), name, &Seen::name);
    if (found == view->frame.rend()) {
        std::string instead;
        for (const Seen& seen : view->frame) {
            instead.append(" [").append(seen.name).append("]");
        }
        throw std::runtime_error(name + " is not to be seen among" + instead);
    }
    return *found;
}

Names Rig::textsAfter(const std::string& picture) const {
    (void)find(picture);
    // Starting afresh at each match leaves the texts after the last one. The find above throws if
    // the picture is absent, when every text would otherwise be returned.
    Names texts;
    for (const Seen& seen : view->frame) {
        if (seen.name == picture) {
            texts.clear();
        } else if (seen.isText) {
            texts.push_back(seen.name);
        }
    }
    return texts;
}

Names Rig::heard() {
    // Taking the list empties it, so the next call gives just what came since.
    return std::exchange(audio->effects, {});
}

Names Rig::hostCalls() {
    return std::exchange(host.calls, {});
}

} // namespace support
