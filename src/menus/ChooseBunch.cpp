/*
 * Takes two players' names and moves on to the choice of operation once both are filled in. The
 * base build() calls addChoices() first, so the Go button exists before the name boxes that its
 * handler reads, which is fine because the handler runs on a tap. Both names travel to later
 * screens in the shared state. The name boxes and the popup take turns: whichever path shows one
 * hides the other.
 */
#include "menus/ChooseBunch.h"

#include "app/Fonts.h"
#include "app/GameState.h"
#include "app/SceneManager.h"
#include "engine/Utf8.h"

namespace tovaro {
namespace {

using engine::EditBox;

// Eight characters can take up to 32 bytes in UTF-8, so the box's own character limit doesn't keep
// a name within this many bytes.
constexpr std::size_t maxNameBytes = 19;
constexpr EditBox::Style nameBoxStyle{.size = {500, 80},
                                      .background = "QuetionBox.png",
                                      .text = {fonts::plain, 45, engine::black},
                                      .placeholder = {fonts::plain, 50, engine::black},
                                      .maxCharacters = 8};

} // namespace

void ChooseBunch::build() {
    ChooserScreen::build();
    GetPlayer_Name();
    addAlert();
    SoundCheck();
}

void ChooseBunch::addChoices(Menu& menu) {
    addButton(menu, {320, 510}, "Alert_GoforPlayButton.png", [this] { OnGoPlay(); });
}

void ChooseBunch::GetPlayer_Name() {
    nameBox1 = &place<EditBox>({320, 862}, nameBoxStyle, "   Player Name 1st");
    nameBox2 = &place<EditBox>({320, 742}, nameBoxStyle, "   Player Name 2nd");
}

void ChooseBunch::addAlert() {
    // Starts at scale 0 because OnGoPlay() grows it from there. The label and the button are added
    // to the box itself, so the other methods show, hide and scale just the box.
    alertBox = &addSprite({320, 512}, "AlertBox.png", 0);
    alertBox->setVisible(false);
    alertBox->add<Label>({346, 300}, TextStyle{fonts::plain, 50}, "Please enter Player name");
    alertBox->add<Menu>({}).addButton({346, 150}, "Alert_Ok.png", [this] { OnAlert_Ok(); });
}

void ChooseBunch::TouchOnSprite() {
    // A touch on one box activates it and deactivates the other; a touch elsewhere deactivates
    // both.
    for (EditBox* box : {nameBox1, nameBox2}) {
        box->setActive(isTouched(*box));
    }
}

void ChooseBunch::showNameBoxes(bool shown) {
    for (EditBox* box : {nameBox1, nameBox2}) {
        box->closeKeyboard();
        box->setVisible(shown);
    }
}

void ChooseBunch::OnGoPlay() {
    // Both names are stored before they are checked, so a refused attempt overwrites the state
    // too. The check looks at the cut text, which is what later screens get.
    state.PlayerName_1 = engine::utf8::cut(nameBox1->text(), maxNameBytes);
    state.PlayerName_2 = engine::utf8::cut(nameBox2->text(), maxNameBytes);
    if (!state.PlayerName_1.empty() && !state.PlayerName_2.empty()) {
        SceneManager::OnChooseBunch_Operation();
    } else {
        showNameBoxes(false);
        alertBox->setVisible(true);
        // Grows to full size, dips to 0.75 and settles at 0.85 of minScale, 0.65 s in all. The
        // popup sound waits for the first 0.35 s, while the click below is played at once on both
        // paths.
        alertBox->run(Action()
                          .scaleTo(minScale, 0.35s)
                          .call([] { CallSound("pop_up_open.mp3"); })
                          .scaleTo(minScale * 0.75F, 0.15s)
                          .scaleTo(minScale * 0.85F, 0.15s));
    }
    CallSound("BtnSound.mp3");
}

void ChooseBunch::OnAlert_Ok() {
    // OK can be tapped while the box is still growing. Left running, that animation would go on
    // scaling the box after the reset to 0 that the next popup starts from.
    alertBox->stopActions();
    alertBox->setVisible(false);
    alertBox->setScale(0);
    showNameBoxes(true);
    CallSound("pop_up_close.mp3");
}

void ChooseBunch::OnBack() {
    SceneManager::OnMainMenu();
}

} // namespace tovaro
