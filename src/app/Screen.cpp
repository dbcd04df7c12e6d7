/*
 * Gives screens their layout and the handling of sound, touch and the back key. The constructor
 * turns the frame and design sizes into `designScale`, one factor per axis, and `minScale`, the
 * smaller of the two. The add functions multiply positions by the first and sizes by either. A
 * touch is stored before `TouchOnSprite` runs, so an override can ask `isTouched` about the
 * current one.
 */
#include "app/Screen.h"

#include "app/Music.h"
#include "engine/Engine.h"

#include <algorithm>

namespace tovaro {

// The members are initialised in the order of the class, and each needs the one before. A 720 by
// 1136 frame with `phoneDesign` gives a `designScale` of 1.125 by 1 and a `minScale` of 1.
Screen::Screen(Size designSize)
    : visibleSize(engine::director().view().frameSize()), designScale{visibleSize.width / designSize.width,
                                                                      visibleSize.height / designSize.height},
      minScale(std::min(designScale.x, designScale.y)) {
    touchListener.began = [this](const engine::Touch& touch) {
        touchPoint = touch.point;
        touchFinger = touch.finger;
        TouchOnSprite();
    };
}

void Screen::CallSound(const std::string& name) {
    engine::audio().playEffect(name);
}

void Screen::playAlone(const std::string& name) {
    engine::audio().stopEffects();
    CallSound(name);
}

void Screen::SoundCheck() {
    engine::Audio& audio = engine::audio();
    if (!engine::settings().get(music::setting)) {
        // Loaded and paused, so that the title screen's switch has something to resume.
        audio.playMusic(music::track);
        audio.pauseMusic();
    } else if (!audio.isMusicPlaying()) {
        // Started only when nothing is playing, so a change of screen does not restart the tune.
        audio.playMusic(music::track);
    }
}

// Replaces the earlier key handler, so the last call decides where the key leads.
void Screen::onBackKey(void (*navigate)()) {
    keyReleased = [navigate](engine::Key key) {
        if (key == engine::Key::Back) {
            navigate();
        }
    };
}

Sprite& Screen::addBackdrop(const std::string& picture) {
    auto& backdrop = add<Sprite>(visibleSize.centre(), picture);
    backdrop.setScale(designScale);
    return backdrop;
}

Sprite& Screen::addBar(Vec2 designPoint, const std::string& picture) {
    auto& bar = place<Sprite>(designPoint, picture);
    bar.setScale(designScale);
    return bar;
}

Sprite& Screen::addSprite(Vec2 designPoint, const std::string& picture, float factor) {
    auto& sprite = place<Sprite>(designPoint, picture);
    sprite.setScale(minScale * factor);
    return sprite;
}

Button& Screen::addButton(Menu& menu, Vec2 designPoint, const std::string& picture, std::function<void()> onTap,
                          float factor) const {
    Button& button = menu.addButton(designPoint * designScale, picture, std::move(onTap));
    button.setScale(minScale * factor);
    return button;
}

} // namespace tovaro
