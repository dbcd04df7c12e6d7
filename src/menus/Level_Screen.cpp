/*
 * Shows the topic icons of one page at a time and opens the quiz or puzzle behind the tapped one.
 * A single table drives the icons' pictures, places, pages, entrance delays and handlers. The page
 * number lives in the shared state, so a newly built screen opens on the page stored there. Icons
 * respond through the menu, while the back, arrow and history sprites are hit-tested in
 * TouchOnSprite().
 */
#include "menus/Level_Screen.h"

#include "app/InterfaceJNI.h"

namespace tovaro {
namespace {

constexpr int firstPage = 0;
constexpr int secondPage = 1;
constexpr float bottomRowFactor = 0.9F;

void showArrow(Sprite& arrow, bool active) {
    arrow.setPicture(active ? "BT_Next.png" : "BT_Next_Dark.png");
    arrow.setOpacity(active ? 255 : 254);
}

} // namespace

// Row i belongs to topicIcons[i], which build() fills in this order. The page, not the row number,
// decides where a topic appears, and both pages use the same grid of positions.
const std::array<Level_Screen::Topic, 10> Level_Screen::topics{{
    {"L_1.png", firstPage, {170, 845}, 0.0s, OnAddition},
    {"L_2.png", firstPage, {470, 845}, 1.2s, OnSubtraction},
    {"L_3.png", firstPage, {170, 545}, 1.5s, OnMul},
    {"L_4.png", firstPage, {470, 545}, 0.6s, OnDiv},
    {"L_5.png", firstPage, {170, 245}, 0.9s, OnEvenOdd},
    {"L_6.png", firstPage, {470, 245}, 1.8s, OnGeometry},
    {"L_8.png", secondPage, {170, 845}, 0.0s, OnNearest},
    {"L_7.png", secondPage, {470, 845}, 1.2s, OnHighLow},
    {"L_9.png", secondPage, {170, 545}, 1.5s, OnOrder},
    {"L_10.png", secondPage, {470, 545}, 0.6s, OnSerise},
}};

void Level_Screen::build() {
    onBackKey(SceneManager::OnMainMenu);
    addBackdrop("BG_Level.png");
    addBar({320, 1071}, "Hedar.png");
    backButton = &addSprite({45, 1071}, "BT_back.png");

    auto& tapMenu = add<Menu>({});
    for (const Topic& topic : topics) {
        // Capturing the row by reference is sound because the table is static and outlives the
        // buttons.
        topicIcons.push_back(&addButton(tapMenu, topic.position, topic.picture, [&topic] {
            playAlone("ClickOnButton.mp3");
            topic.handler();
        }));
    }

    prevArrow = &addSprite({98, 53}, "BT_Next_Dark.png", bottomRowFactor);
    nextArrow = &addSprite({541, 53}, "BT_Next.png", bottomRowFactor);
    // Both arrows use the same pictures, so one of them has to be mirrored.
    nextArrow->setMirrored(true);
    historyButton = &addSprite({320, 53}, "BT_History.png", bottomRowFactor);

    showPage();
    InterfaceJNI::BannerHide();
}

void Level_Screen::TouchOnSprite() {
    if (isTouched(*backButton)) {
        playAlone("Select_Item.mp3");
        SceneManager::OnMainMenu();
    } else if (isTouched(*nextArrow) && state.Level_Icon == firstPage) {
        turnTo(secondPage, *nextArrow);
    } else if (isTouched(*prevArrow) && state.Level_Icon == secondPage) {
        turnTo(firstPage, *prevArrow);
    } else if (isTouched(*historyButton)) {
        // The history's filter and position are put back to their start before its scene opens.
        state.First_Time = HistoryFilter::All;
        state.Next_Index = 0;
        playAlone("ClickOnButton.mp3");
        SceneManager::OnHistory();
    }
}

void Level_Screen::showPage() {
    showArrow(*prevArrow, state.Level_Icon == secondPage);
    showArrow(*nextArrow, state.Level_Icon == firstPage);
    for (std::size_t i = 0; i < topics.size(); ++i) {
        topicIcons[i]->setVisible(topics[i].page == state.Level_Icon);
    }
}

// The page is stored first because showPage() reads it from the state. The tapped arrow then
// shrinks to 0.8 and returns to its resting factor of 0.9.
void Level_Screen::turnTo(int page, Sprite& arrow) {
    state.Level_Icon = page;
    playAlone("Select_Item.mp3");
    showPage();
    arrow.run(Action().scaleTo(minScale * 0.8F, 0.25s).scaleTo(minScale * bottomRowFactor, 0.25s));

    for (std::size_t i = 0; i < topics.size(); ++i) {
        Button& icon = *topicIcons[i];
        // An entrance can last 2.1 s (1.8 s of waiting and 0.3 s of growth), so a quick second
        // turn may find it unfinished. It is stopped before the scale goes to 0, or it would grow
        // the icon at the wrong moment.
        icon.stopActions();
        icon.setScale(0);
        // Icons of the hidden page stay at scale 0 until a turn to their page makes them grow.
        if (topics[i].page == page) {
            icon.run(Action().wait(topics[i].entranceDelay).scaleTo(minScale, 0.3s));
        }
    }
}

void Level_Screen::chooseQuiz(Operation operation) {
    state.Choose_Math = operation;
    SceneManager::OnEasyMediamHard_SinglePlayer();
}

} // namespace tovaro
