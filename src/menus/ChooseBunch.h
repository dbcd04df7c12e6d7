#pragma once

#include "engine/EditBox.h"
#include "menus/ChooserScreen.h"

namespace tovaro {

/// The name entry before a duel. It asks again, in a popup, when a name is missing.
class ChooseBunch final : public ChooserScreen {
private:
    void build() override;
    void addChoices(Menu& menu) override;
    /// Builds the two name boxes.
    void GetPlayer_Name();
    void addAlert();
    void TouchOnSprite() override;
    void showNameBoxes(bool shown);

    void OnGoPlay();
    void OnAlert_Ok();
    void OnBack() override;

    engine::EditBox* nameBox1 = nullptr;
    engine::EditBox* nameBox2 = nullptr;
    Sprite* alertBox = nullptr;
};

} // namespace tovaro
