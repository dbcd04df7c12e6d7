#pragma once

#include "app/GameCode.h"
#include "app/GameState.h"

#include <vector>

namespace tovaro {

/// One finished single-player game. What is read back may be out of range: anyone can edit the file.
struct ResultRow {
    int day = 0;
    int month = 0;
    int year = 0;
    int level = 0; ///< A `GameCode`.
    int HighScore = 0;
};

/// Every statement on the results table in "Maths.db". Each operation opens its own connection and closes it again.
/// A database that cannot be used stores nothing and reads as empty; the file is never removed or replaced.
class ResultsTable final {
public:
    static constexpr int rowsPerPage = 10;

    ResultsTable() = delete;

    /// Harmless when the table exists.
    static void Create();
    /// Stores a game under today's date.
    static void InsertRow(GameCode level, int score);
    /// The whole table's, whatever the filter.
    static int CountRows();
    /// Oldest first.
    static std::vector<ResultRow> ReadPage(HistoryFilter filter, int offset);
    static bool DeleteAll();
};

} // namespace tovaro
