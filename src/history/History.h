#pragma once

#include "app/GameState.h"
#include "app/Screen.h"

namespace tovaro {

struct ResultRow;

/// Lists the stored results, ten to a page. It shows the page that `First_Time` and `Next_Index` name, and is built
/// anew for every change.
class History final : public Screen {
public:
    /// The name of a stored game code; empty for one that is unknown.
    static std::string PassLevelIndex(int level);

private:
    void build() override;
    void addTabs();
    /// Lists the page.
    void AddItem();
    void addRow(const ResultRow& row, float y);
    void TouchOnSprite() override;
    void turnTo(int offset) const;
    void deleteAll() const;

    static void OnToday() { chooseFilter(HistoryFilter::Today); }
    static void OnWeek() { chooseFilter(HistoryFilter::Week); }
    static void OnMonth() { chooseFilter(HistoryFilter::Month); }
    static void OnAll() { chooseFilter(HistoryFilter::All); }
    static void chooseFilter(HistoryFilter filter);

    /// Of the whole table, also under a filter.
    int rowCount = 0;
    Label* pageLabel = nullptr;
    Sprite* previousArrow = nullptr;
    Sprite* nextArrow = nullptr;
    Sprite* backButton = nullptr;
    Sprite* deleteButton = nullptr;
};

} // namespace tovaro
