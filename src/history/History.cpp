/*
 * Lays out the results screen and turns touches into changes of the shared `state`. build() places
 * the fixed parts and then has AddItem() fill in the rows from ResultsTable. Tabs and arrows do
 * not alter what is on show: they write First_Time or Next_Index and call
 * SceneManager::OnHistory(), and the next build() reads both again. So whatever must outlast a
 * page turn belongs in `state`, not in a member.
 */
#include "history/History.h"

#include "app/Fonts.h"
#include "app/InterfaceJNI.h"
#include "app/NumberText.h"
#include "app/SceneManager.h"
#include "engine/Engine.h"
#include "history/ResultsTable.h"

#include <algorithm>

namespace tovaro {
namespace {

constexpr int rowsPerPage = ResultsTable::rowsPerPage;
// Ten rows at this pitch end at 780 - 9 * 70 = 150, clear of the arrows and the page label near
// the bottom edge. A larger page needs a smaller pitch.
constexpr float firstRowY = 780;
constexpr float rowPitch = 70;
constexpr float arrowFactor = 0.25F;

constexpr Color separatorTint{224, 222, 183};
constexpr TextStyle headerStyle{fonts::words, 35, {101, 20, 213}};
constexpr TextStyle rowStyle{fonts::words, 30, engine::black};
constexpr TextStyle pageStyle{fonts::words, 30, engine::black, {300, 50}};
constexpr TextStyle emptyStyle{fonts::words, 60, {100, 150, 250}};

constexpr engine::MessageBox::Style messageStyle{.dimmer = "AlertBlack.png",
                                                 .panel = "AlertBox.png",
                                                 .button = "Alert_Ok.png",
                                                 .title = {fonts::words, 60, {0, 0, 255}},
                                                 .text = {fonts::words, 46, engine::white},
                                                 .titleY = 395,
                                                 .textY = 255,
                                                 .buttonY = 110};

} // namespace

// The number comes from the database and may match no enumerator. The switch has no default, so
// such a value drops through to the empty string, and a compiler can still warn about a game code
// that has no name here.
std::string History::PassLevelIndex(int level) {
    switch (static_cast<GameCode>(level)) {
    case GameCode::Addition: return "Addition";
    case GameCode::Subtraction: return "Subtraction";
    case GameCode::Multiplication: return "Multiplication";
    case GameCode::Division: return "Division";
    case GameCode::EvenOdd: return "Even/Odd";
    case GameCode::Geometry: return "Geometry";
    case GameCode::Nearest: return "Nearest";
    case GameCode::HighestLowest: return "Highest-Lowest";
    case GameCode::Comparison: return "Comparison";
    // The line break stacks the two words, since the name column is narrow.
    case GameCode::Ordering: return "Ascending\nDesending";
    }
    return "";
}

void History::build() {
    onBackKey(SceneManager::OnLevel_Screen);
    addBackdrop("BG_History.png");
    addSprite({145, 568}, "Line_SP.png").setTint(separatorTint);
    addSprite({407, 568}, "Line_SP.png").setTint(separatorTint);
    addBar({320, 1071}, "Hedar_History.png");
    backButton = &addSprite({45, 1071}, "BT_back.png");
    deleteButton = &addSprite({600, 1071}, "BT_Delete.png");
    addTabs();

    place<Label>({60, 855}, headerStyle, "Date");
    place<Label>({280, 855}, headerStyle, "Level Name");
    place<Label>({525, 855}, headerStyle, "High Scrore");
    // The text is a placeholder until AddItem() writes the real range.
    pageLabel = &place<Label>({320, 22}, pageStyle, "00/00-of 00");
    previousArrow = &addSprite({200, 30}, "Arrow_Next.png", arrowFactor);
    // Both arrows use one picture, which points forward; mirroring makes it point back.
    previousArrow->setMirrored(true);
    nextArrow = &addSprite({445, 30}, "Arrow_Next.png", arrowFactor);

    InterfaceJNI::BannerHide();
    // Comes after the label is placed, because AddItem() writes through pageLabel.
    AddItem();
}

// The handlers are static functions that end in chooseFilter(), so the buttons hold no pointer to
// this screen, which a tap replaces.
void History::addTabs() {
    auto& tabs = add<Menu>({});
    tabs.setZOrder(1);
    addButton(tabs, {85, 950}, "BT_Today1.png", OnToday).setPressedPicture("BT_Today2.png");
    addButton(tabs, {241, 950}, "BT_Week1.png", OnWeek).setPressedPicture("BT_Week2.png");
    addButton(tabs, {398, 950}, "BT_Month1.png", OnMonth).setPressedPicture("BT_Month2.png");
    addButton(tabs, {555, 950}, "BT_all1.png", OnAll).setPressedPicture("BT_all2.png");
}

void History::AddItem() {
    // Kept in the member because turnTo() and deleteAll() use the count later, when a touch
    // arrives.
    rowCount = ResultsTable::CountRows();
    if (rowCount == 0) {
        add<Label>(Vec2{320, 468} * designScale, emptyStyle, "No History Found !!");
        return;
    }
    // Next_Index counts from 0 and the label from 1. With Next_Index 10 and 23 rows it reads
    // "11/20-of 23".
    pageLabel->setText(twoDigits(state.Next_Index + 1) + "/" + std::to_string(state.Next_Index + rowsPerPage) + "-of " +
                       std::to_string(rowCount));
    float y = firstRowY;
    for (const ResultRow& row : ResultsTable::ReadPage(state.First_Time, state.Next_Index)) {
        addRow(row, y);
        y -= rowPitch;
    }
}

// Day, month and year are separate labels at fixed positions, so the parts line up from row to row
// whatever the width of their digits.
void History::addRow(const ResultRow& row, float y) {
    place<Label>({25, y}, rowStyle, twoDigits(row.day) + "/");
    place<Label>({72, y}, rowStyle, twoDigits(row.month) + "/");
    // Only the last digits of the year: 2025 becomes 25.
    place<Label>({118, y}, rowStyle, std::to_string(row.year % 100));
    place<Label>({280, y}, rowStyle, PassLevelIndex(row.level));
    place<Label>({530, y}, rowStyle, std::to_string(row.HighScore) + " out of 15");
}

// Uses the sprite pointers that build() sets, so it must not run earlier. The chain lets one touch
// do one thing at most.
void History::TouchOnSprite() {
    if (isTouched(*nextArrow)) {
        turnTo(state.Next_Index + rowsPerPage);
    } else if (isTouched(*previousArrow)) {
        turnTo(state.Next_Index - rowsPerPage);
    } else if (isTouched(*deleteButton)) {
        deleteAll();
    } else if (isTouched(*backButton)) {
        playAlone("PlayButton.mp3");
        SceneManager::OnLevel_Screen();
        InterfaceJNI::IntertialCall();
    }
}

void History::turnTo(int offset) const {
    // The offset at which the last page starts. For 23 rows it is 22 / 10 * 10 = 20. For 20 rows
    // it is 19 / 10 * 10 = 10, since taking off 1 avoids an empty third page. The max() keeps an
    // empty table at 0, as std::clamp needs an upper bound that is not below the lower.
    const int lastPage = std::max(rowCount - 1, 0) / rowsPerPage * rowsPerPage;
    // Stepping back from the first page asks for -10 and stays at 0. The method can be const
    // because `state` is not part of this object.
    state.Next_Index = std::clamp(offset, 0, lastPage);
    SceneManager::OnHistory();
}

// Empties the whole table, whatever tab is chosen.
void History::deleteAll() const {
    playAlone("PlayButton.mp3");
    if (rowCount == 0) {
        engine::director().showMessage(messageStyle, "No History Found", "Delete");
    }
    // The message depends on the statement's success, but the screen is rebuilt below in either
    // case.
    if (ResultsTable::DeleteAll()) {
        engine::director().showMessage(messageStyle, "Delete All Record Successfully", "Delete All");
    }
    SceneManager::OnHistory();
}

void History::chooseFilter(HistoryFilter filter) {
    playAlone("PlayButton.mp3");
    state.First_Time = filter;
    // Back to the first page, because an offset from the old filter could lie beyond the new
    // filter's last row.
    state.Next_Index = 0;
    SceneManager::OnHistory();
}

} // namespace tovaro
