/*
 * Runs the title screen, its music switch and the popup that chooses between one player and two.
 * Play only reveals the popup; a tap on one of its two pictures then changes the scene. The
 * visibility of the popup's backdrop doubles as the record of whether the popup is open, and
 * TouchOnSprite() branches on it. The music switch keeps no copy of its state and takes its
 * picture from the stored setting.
 */
#include "menus/MainMenu.h"

#include "app/InterfaceJNI.h"
#include "app/Music.h"
#include "app/SceneManager.h"
#include "engine/Engine.h"

namespace tovaro {
namespace {

constexpr float soundItemFactor = 0.85F;

} // namespace

void MainMenu::build() {
    addBackdrop("Spalsh_BB.png");
    titleSprite = &addSprite({320, 704}, "Main_Tittle.png");

    auto& mainMenuButtons = add<Menu>({});
    addButton(mainMenuButtons, {320, 265}, "BT_Play.png", [this] { OnPlay(); });
    soundItem = &addButton(
        mainMenuButtons, {540, 1036}, "SoundON.png", [this] { OnSound(); }, soundItemFactor);
    addButton(mainMenuButtons, {320, 115}, "BT_More.png", [this] { OnMore(); });
    // One round takes 3.6 s: a wait, a dip to 0.75, a return and a longer wait. It ends at the
    // factor the button was built with, so the rounds join without a jump.
    soundItem->run(Action()
                       .wait(1.2s)
                       .scaleTo(minScale * 0.75F, 0.2s)
                       .scaleTo(minScale * soundItemFactor, 0.2s)
                       .wait(2.0s)
                       .forever());

    SoundCheck();
    showSoundSwitch();
    addModePopup();
    InterfaceJNI::BannerHide();
}

void MainMenu::addModePopup() {
    modeBackdrop = &addBackdrop("AlertBlack.png");
    modeBackdrop->setOpacity(190);
    modeBox = &addSprite({320, 568}, "AlertBox.png");
    modeBox->setScale(Vec2{0.9F, 1.15F} * minScale);
    modeBox->setRotation(90);
    onePlayerPicture = &addSprite({320, 668}, "PlayerSingle.png");
    twoPlayerPicture = &addSprite({320, 468}, "PlayerDuble.png");
    showModePopup(false);
}

void MainMenu::showModePopup(bool shown) {
    // The four pieces are separate sprites, so they must change together; a piece added to the
    // popup belongs in this list as well.
    for (Sprite* piece : {modeBackdrop, modeBox, onePlayerPicture, twoPlayerPicture}) {
        piece->setVisible(shown);
    }
}

void MainMenu::TouchOnSprite() {
    // With the popup open, a touch on the title behind it is ignored.
    if (!modeBackdrop->isVisible()) {
        if (isTouched(*titleSprite)) {
            flipTitle();
        }
    } else if (isTouched(*onePlayerPicture)) {
        CallSound("BtnSound.mp3");
        SceneManager::OnLevel_Screen();
    } else if (isTouched(*twoPlayerPicture)) {
        CallSound("BtnSound.mp3");
        SceneManager::OnChooseBunch();
    }
}

void MainMenu::flipTitle() {
    // Touches are off for 1.0 s and the four steps below take 0.8 s, so a second tap can't start
    // another flip over a running one.
    TouchEnable(false);
    titleLock.once(1.0s, [this] { TouchEnable(true); });
    // The width shrinks to nothing and comes back, then the height does the same. Each half ends
    // at designScale, which leaves the title at its normal size.
    titleSprite->run(Action()
                         .scaleTo({0, designScale.x}, 0.2s)
                         .scaleTo(designScale, 0.2s)
                         .scaleTo({designScale.x, 0}, 0.2s)
                         .scaleTo(designScale, 0.2s));
}

void MainMenu::showSoundSwitch() {
    soundItem->setPicture(engine::settings().get(music::setting) ? "SoundON.png" : "SoundOff.png");
}

void MainMenu::OnPlay() {
    CallSound("BtnSound.mp3");
    showModePopup(true);
}

void MainMenu::OnSound() {
    CallSound("BtnSound.mp3");
    const bool on = !engine::settings().get(music::setting);
    // The setting is written before showSoundSwitch() runs, since that reads it back to pick the
    // picture.
    engine::settings().set(music::setting, on);
    engine::settings().flush();
    // Music is paused rather than stopped, so switching it on again can resume it. Music that is
    // already playing is left alone.
    if (!on) {
        engine::audio().pauseMusic();
    } else if (!engine::audio().isMusicPlaying()) {
        engine::audio().resumeMusic();
    }
    showSoundSwitch();
}

void MainMenu::OnMore() {
    InterfaceJNI::MoreGame();
    TouchEnable(true);
}

} // namespace tovaro
