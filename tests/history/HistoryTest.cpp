/*
 * Fills the results table, opens the history screen and checks what it lists, filters, pages and
 * deletes. Rows go in through the results database, taps go to the screen, and the texts of the
 * current frame show the outcome. The game's date is 5 March 2026 unless a test sets another day,
 * and the filters are reckoned from it.
 */
#include "history/ResultsTable.h"
#include "support/Testing.h"

namespace tovaro {
namespace {

using namespace support;

class HistoryScreen : public GameTest {
protected:
    void open() {
        child.openGrid();
        child.tap("BT_History.png");
    }

    /// The rows' texts, five to a row.
    Names listed() const {
        Names texts;
        for (const Seen& seen : child.view->frame) {
            // Keeps the rows and leaves out texts above and below them, such as the page label.
            if (seen.isText && seen.centre.y > 100 && seen.centre.y < 820) {
                texts.push_back(seen.name);
            }
        }
        return texts;
    }

    static constexpr Vec2 previous{200, 30};
    static constexpr Vec2 next{445, 30};
};

TEST_F(HistoryScreen, ListsGamesOldestFirstWhateverTheirValues) {
    child.startQuiz(division);
    child.answerRight();
    child.skip(14);
    child.tap("BT_Home.png");
    results.insert("21, 11, 2007, 10, 15");
    // Odd values must still be listed: NULL and 'x' read as 0, the year keeps its last two digits
    // and its sign, giving -48, and kind 11 has no name, so that row has one text fewer.
    results.insert("NULL, 'x', -2147483648, 11, 2147483647");
    open();
    EXPECT_THAT(listed(), ElementsAre("05/", "03/", "26", "Division", "1 out of 15",               //
                                      "21/", "11/", "7", "Ascending", "Desending", "15 out of 15", //
                                      "00/", "00/", "-48", "2147483647 out of 15"));
    EXPECT_TRUE(child.sees("01/10-of 3"));

    // Drops the calls made so far, so that the check sees only those of the back button.
    child.hostCalls();
    child.tap("BT_back.png");
    EXPECT_THAT(child.hostCalls(), ElementsAre("BannerHide", "IntertialCall"));
}

TEST_F(HistoryScreen, TabsFilterWithinThisYearAndReturnToTheFirstPage) {
    for (const char* date : {"5, 3, 2026", "8, 3, 2026", "9, 3, 2026", "5, 4, 2026", "5, 3, 2025"}) {
        results.insert(std::string(date) + ", 1, 9");
    }
    // Twenty rows of another kind make 25 in all, so there is a second page to leave when a tab is
    // tapped.
    results.insert("1, 1, 2020, 2, 0", 20);
    open();
    for (const auto& [tab, rows] : {std::pair("BT_Today1.png", 1), std::pair("BT_Week1.png", 2),
                                    std::pair("BT_Month1.png", 3), std::pair("BT_all1.png", 5)}) {
        child.tap(next);
        child.tap(tab);
        EXPECT_EQ(child.count("Addition"), rows) << tab;
        EXPECT_TRUE(child.sees("01/10-of 25"));
    }
}

TEST_F(HistoryScreen, AWeekIsAQuarterOfTheMonth) {
    for (int day = 1; day <= 31; ++day) {
        results.insert(std::to_string(day) + ", 3, 2026, 1, 0");
    }
    // Today, then the first and last day listed. The quarters share their border days: on the 8th
    // the list is 1 to 8, on the 9th it is 8 to 15.
    for (const auto& [today, first, last] : std::vector<std::array<int, 3>>{
             {1, 1, 8}, {8, 1, 8}, {9, 8, 15}, {15, 8, 15}, {16, 15, 24}, {24, 15, 24}, {25, 24, 31}, {31, 24, 31}}) {
        child.today.day = today;
        const std::vector<ResultRow> rows = ResultsTable::ReadPage(HistoryFilter::Week, 0);
        EXPECT_EQ(std::pair(rows.at(0).day, rows.back().day), std::pair(first, last)) << today;
    }
}

TEST_F(HistoryScreen, PagesReachTheLastRowAndNoFurther) {
    results.insert("5, 3, 2026, 1, 9", 159);
    results.insert("5, 3, 2026, 7, 9");
    open();
    for (const char* tab : {"BT_all1.png", "BT_Today1.png"}) {
        child.tap(tab);
        child.tap(previous);
        EXPECT_TRUE(child.sees("01/10-of 160"));
        // The 160 rows fill 16 pages, so 15 taps reach the last one and the other five must change
        // nothing.
        for (int i = 0; i < 20; ++i) {
            child.tap(next);
        }
        EXPECT_TRUE(child.sees("151/160-of 160") && child.sees("Nearest"));
        child.tap(previous);
        EXPECT_TRUE(child.sees("141/150-of 160"));
    }
    child.key(engine::Key::Back);
    open();
    EXPECT_TRUE(child.sees("01/10-of 160"));
}

TEST_F(HistoryScreen, DeleteEmptiesTheTableAndSaysSo) {
    results.insert("5, 3, 2026, 1, 9", 3);
    open();
    child.tap("BT_Delete.png");
    EXPECT_EQ(results.count(), 0);
    EXPECT_THAT(child.textsAfter("AlertBox.png"), ElementsAre("Delete All", "Delete All Record Successfully"));
    child.tap("Alert_Ok.png");
    // With no rows there is no next page, and the index must stay at 0.
    child.tap(next);
    EXPECT_TRUE(child.sees("No History Found !!") && child.sees("00/00-of 00"));
    EXPECT_EQ(state.Next_Index, 0);

    child.tap("BT_Delete.png");
    EXPECT_THAT(child.textsAfter("AlertBox.png"), ElementsAre("Delete", "No History Found"));
    child.tap("Alert_Ok.png");
    EXPECT_TRUE(child.sees("Delete All"));
}

} // namespace
} // namespace tovaro
