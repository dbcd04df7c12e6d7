/*
 * Builds the frame shared by the chooser screens: backdrop, the subclass's own buttons, then a
 * back button whose handler calls the subclass's OnBack().
 */
#include "menus/ChooserScreen.h"

namespace tovaro {

void ChooserScreen::build() {
    addBackdrop("BG_Level.png");
    auto& menu = add<Menu>({});
    addChoices(menu);
    addButton(menu, {50, 1071}, "BT_back.png", withSound([this] { OnBack(); }), 1.25F);
}

std::function<void()> ChooserScreen::withSound(std::function<void()> handler) {
    // The handler is moved into the returned closure, which therefore doesn't depend on the
    // caller's copy.
    return [handler = std::move(handler)] {
        CallSound("BtnSound.mp3");
        handler();
    };
}

} // namespace tovaro
