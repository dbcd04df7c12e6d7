/*
 * Sends touches, keys and text to buttons, an edit box and message boxes in a small scene and
 * checks who reacts. The fixture appends a letter to one shared string for each reaction: L and R
 * for the buttons, S for the scene's touch listener and K for its keys. The order of the letters
 * thus shows who took the input and when.
 */
#include "engine/EditBox.h"
#include "engine/Menu.h"
#include "support/Testing.h"

namespace engine {
namespace {

using namespace support;

constexpr Vec2 left{100, 100};
constexpr Vec2 right{400, 100};
constexpr Vec2 nowhere{300, 900};
constexpr TextStyle plain{"arial.ttf", 40};

class Controls : public EngineTest {
protected:
    Controls() {
        scene->touchListener.began = [this](const Touch&) { events += "S"; };
        scene->keyReleased = [this](Key) { events += "K"; };
        // Draws a first frame; the controls below already exist, as member initialisers run before
        // this body.
        wait(0s);
    }

    std::string events;
    Menu& menu = scene->add<Menu>({});
    Button& leftButton = menu.addButton(left, "BT_Today1.png", [this] { events += "L"; }); // 150 by 88
    Button& rightButton = menu.addButton(right, "BT_Week1.png", [this] { events += "R"; });
    // The 4 is the greatest number of characters the box accepts.
    EditBox& box =
        scene->add<EditBox>({320, 600}, EditBox::Style{{500, 80}, "QuetionBox.png", plain, plain, 4}, "Name");
};

TEST_F(Controls, AMenuFollowsTheFingerAndComesBeforeTheListener) {
    struct Case {
        Vec2 from;
        Vec2 to;
        const char* events;
    };
    // A button acts where the finger is lifted, so a drag from left to right gives R. The last
    // case runs between opposite corners, 100 ± 75 by 100 ± 44, and shows that the edges belong to
    // the button.
    for (const auto& [from, to, expected] : {Case{left, left, "L"}, Case{left, right, "R"}, Case{left, nowhere, ""},
                                             Case{nowhere, left, "S"}, Case{{175, 144}, {25, 56}, "L"}}) {
        events.clear();
        drag(from, to);
        EXPECT_EQ(events, expected);
    }
}

TEST_F(Controls, OnlyAnUnseenButtonThatIsTransparentStillAnswers) {
    // S means that the tap fell through the menu to the scene. Switching off the scene's listener
    // does not affect the menu.
    const std::vector<std::pair<std::function<void()>, const char*>> cases{
        {[&] { leftButton.setOpacity(0); }, "L"},     {[&] { scene->touchListener.enabled = false; }, "L"},
        {[&] { leftButton.setEnabled(false); }, "S"}, {[&] { leftButton.setScale(0); }, "S"},
        {[&] { menu.setVisible(false); }, "S"},
    };
    for (const auto& [change, expected] : cases) {
        events.clear();
        // Undoes what earlier cases changed. The hidden menu is not restored, so that case has to
        // stay last.
        scene->touchListener.enabled = true;
        leftButton.setEnabled(true);
        leftButton.setScale(1);
        change();
        tap(left);
        EXPECT_EQ(events, expected);
    }
}

TEST_F(Controls, EveryFingerIsHeardAndAHeldButtonLooksPressed) {
    leftButton.setPressedPicture("BT_Today2.png");
    press(left, 1);
    press(right, 2);
    press(nowhere, 3);
    lift(right, 2);
    wait(0s);
    EXPECT_TRUE(sees("BT_Today2.png"));
    lift(left, 1);
    wait(0s);
    EXPECT_TRUE(sees("BT_Today1.png"));
    // The listener reacts to the press, the buttons to the lift, so the third finger's S comes
    // first although both buttons were touched before it.
    EXPECT_EQ(events, "SRL");
}

TEST_F(Controls, GoingToTheBackgroundLetsGoOfAHeldButton) {
    leftButton.setPressedPicture("BT_Today2.png");
    press(left);
    director().stop();
    director().start();
    // The stop has already released the button, so the late lift must not trigger it.
    lift(left);
    wait(0s);
    EXPECT_TRUE(sees("BT_Today1.png"));
    EXPECT_EQ(events, "");
}

TEST_F(Controls, AnEditBoxCountsCharactersNotBytes) {
    // The box has not been tapped yet, so this text goes nowhere.
    type("lost");
    tap("Name");
    EXPECT_TRUE(view->keyboardOpen);
    type("é日😀ab");
    // Four characters, though they take 2, 3, 4 and 1 bytes. Each backspace below removes a whole
    // character.
    EXPECT_EQ(box.text(), "é日😀a");
    key(Key::Backspace);
    key(Key::Backspace);
    EXPECT_TRUE(sees("é日"));
    key(Key::Enter);
    EXPECT_FALSE(view->keyboardOpen);
    type("x");
    EXPECT_EQ(box.text(), "é日");
}

TEST_F(Controls, AnEditBoxDropsWhatIsNotPrintableText) {
    tap("Name");
    // Controls, a stray continuation, an overlong slash, a surrogate, a code beyond Unicode and a cut-off character.
    type(std::string("\n\0\x7F\xC2\x85", 5) + "\x80o\xC0\xAF\xED\xA0\x80\xF4\x90\x80\x80k\xE6\x97");
    EXPECT_EQ(box.text(), "ok");
    box.removeFromParent();
    EXPECT_FALSE(view->keyboardOpen);
    // The box is gone, so this text must find no receiver.
    type("x");
}

TEST_F(Controls, MessageBoxesQueueOutliveTheSceneAndTakeAllInput) {
    const MessageBox::Style style{"AlertBlack.png", "AlertBox.png", "Alert_Ok.png", plain, plain, 400, 250, 100};
    director().showMessage(style, "first", "Title");
    director().showMessage(style, "second", "Title");
    // Neither tap hits the message's button, so the first message stays and the controls beneath
    // hear nothing.
    tap(left);
    tap(nowhere);
    EXPECT_THAT(textsAfter("AlertBox.png"), ElementsAre("Title", "first"));
    key(Key::Back);
    EXPECT_EQ(events, "");

    // Just the second message is left by now. It survives the change to an empty scene, and
    // closing it leaves nothing to draw.
    director().show(std::make_unique<Layer>());
    wait(0s);
    EXPECT_TRUE(sees("second"));
    tap("Alert_Ok.png");
    EXPECT_THAT(view->frame, IsEmpty());
}

} // namespace
} // namespace engine
