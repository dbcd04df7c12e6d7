#pragma once

#include "app/Screen.h"

namespace tovaro {

/// The title screen. Play opens a popup that offers one player or two; a tap on the title makes it flip.
class MainMenu final : public Screen {
private:
    void build() override;
    void addModePopup();
    void showModePopup(bool shown);
    void TouchOnSprite() override;
    void flipTitle();
    void showSoundSwitch();

    void OnPlay();
    void OnSound();
    void OnMore();

    Sprite* titleSprite = nullptr;
    Button* soundItem = nullptr;
    Sprite* modeBackdrop = nullptr;
    Sprite* modeBox = nullptr;
    Sprite* onePlayerPicture = nullptr;
    Sprite* twoPlayerPicture = nullptr;
    Timer titleLock{*this};
};

} // namespace tovaro
