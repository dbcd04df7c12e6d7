/*
 * Fills the end-of-game panel anew on each open and strips it again on close. The constructor
 * leaves it hidden at scale 0; open adds the stars, buttons and figures to popupPanel while it
 * grows to openScale, and close removes them.
 */
#include "quiz/ResultPopup.h"

#include "app/Fonts.h"
#include "app/GameState.h"
#include "app/NumberText.h"

#include <array>

namespace tovaro {
namespace {

struct Star {
    const char* picture;
    Vec2 position;
    int rightAnswersNeeded;
    Seconds delay;
};

// Stars add up: 5 right answers earn the first, 6 the first two, and the third needs 15, a full
// score. The delays bring them in one after another.
constexpr std::array<Star, 3> stars{{
    {"Star1.png", {150, 507}, 1, 0.0s},
    {"Star2.png", {288, 551}, 6, 0.3s},
    {"Star3.png", {430, 507}, 15, 0.6s},
}};

constexpr TextStyle countStyle{fonts::numbers, 30, questionRed};
constexpr TextStyle timeStyle{fonts::numbers, 25, questionRed};

} // namespace

ResultPopup::ResultPopup(const Style& look, Vec2 designScale, float minScale)
    : style(look), openScale(minScale * look.panelFactor) {
    add<Sprite>(Vec2{320, 568} * minScale, "BG_Alert.png").setScale(designScale);
    popupPanel = &add<Sprite>(Vec2{320, style.panelY} * minScale, "Alertbg.png");
    setZOrder(9999);
    close();
}

void ResultPopup::open(int rightAnswers, int seconds) {
    setVisible(true);
    Sprite& panel = *popupPanel;
    panel.run(Action().scaleTo(openScale, 0.25s));

    panel.add<Sprite>({290, 410}, "Sun_Way1.png").run(Action().rotateBy(360, 3.0s).forever());
    panel.add<Sprite>({290, 410}, "Sun_Way2.png").run(Action().rotateBy(-360, 2.5s).forever());
    panel.add<Sprite>({290, 347}, style.title);
    addStars(rightAnswers);
    homeButton = &panel.add<Sprite>({297, style.homeY}, "BT_Home.png");
    nextButton = &panel.add<Sprite>({297, style.nextY}, "BT_Next_Level.png");

    panel.add<Sprite>({290, 150}, "Alert_Right_Wrong_BG.png");
    panel.add<Label>({250, 187}, countStyle, std::to_string(rightAnswers));
    // Skipped questions and those the clock cut off count as wrong here: 9 right of 15 shows 6.
    panel.add<Label>({250, 102}, countStyle, std::to_string(questionsPerGame - rightAnswers));
    panel.add<Label>({420, 102}, timeStyle, minutesAndSeconds(seconds));
}

void ResultPopup::close() {
    setVisible(false);
    // A growth still running would enlarge the panel again after the scale is set to 0.
    popupPanel->stopActions();
    popupPanel->setScale(0);
    // This removes both buttons as well, so home() and next() have nothing to refer to until the
    // next open.
    popupPanel->removeChildren();
}

void ResultPopup::addStars(int rightAnswers) {
    for (const Star& star : stars) {
        if (rightAnswers >= star.rightAnswersNeeded) {
            auto& sprite = popupPanel->add<Sprite>(star.position, star.picture);
            sprite.setScale(0);
            sprite.run(Action().wait(star.delay).scaleTo(1, 0.3s).call([] { Screen::CallSound("Select_Item.mp3"); }));
        }
    }
}

} // namespace tovaro
