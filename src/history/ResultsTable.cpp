/*
 * Writes SQL as text and runs it on "Maths.db" through SQLite. Statements without a result go
 * through execute(); CountRows() and ReadPage() hold a connection of their own while they read.
 * Errors are not thrown: they come out as false, 0 or an empty list. Handles close everything, and
 * each is declared after whatever it depends on.
 */
#include "history/ResultsTable.h"

#include "engine/Engine.h"
#include "engine/Handle.h"

#include <sqlite3.h>
#include <string>

namespace tovaro {
namespace {

using Connection = engine::Handle<sqlite3, sqlite3_close>;
using Statement = engine::Handle<sqlite3_stmt, sqlite3_finalize>;
using WholeTable = engine::Handle<char*, sqlite3_free_table>;
using std::to_string;

/// Long enough to outlast another program's glance at the file, short enough not to look like a hang.
constexpr int lockPatienceMs = 100;

/// A connection that failed to open is still safe to use: every statement on it fails.
Connection connect() {
    sqlite3* connection = nullptr;
    if (sqlite3_open(engine::writableFile("Maths.db").c_str(), &connection) == SQLITE_OK) {
        // SQLite keeps retrying a locked file for this long before a statement fails as busy.
        sqlite3_busy_timeout(connection, lockPatienceMs);
    }
    // SQLite usually hands out a connection even when opening fails, and that one has to be closed
    // too.
    return Connection(connection);
}

bool execute(const std::string& statement) {
    // The temporary connection lives until the end of the whole expression, so it closes after the
    // statement has run.
    return sqlite3_exec(connect().get(), statement.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

/// Not a calendar week but the quarter of the month that holds `day`. Neighbours share a day.
std::string weekAround(int day) {
    // `between` includes both ends. On the 15th this picks 8 to 15, but on the 16th it picks 15 to
    // 24, so results of the 15th are listed on both days.
    if (day <= 8) {
        return "1 AND 8";
    }
    if (day <= 15) {
        return "8 AND 15";
    }
    return day <= 24 ? "15 AND 24" : "24 AND 31";
}

// Each clause begins with a space, as it is appended straight to the table's name. On 10 March
// 2025 the week gives " where month=3 AND year=2025 AND day between 8 AND 15".
std::string condition(HistoryFilter filter) {
    const engine::Date today = engine::platform().today();
    const std::string thisMonth = "month=" + to_string(today.month) + " AND year=" + to_string(today.year);
    switch (filter) {
    case HistoryFilter::Today: return "  where day=" + to_string(today.day) + " AND " + thisMonth;
    case HistoryFilter::Week: return " where " + thisMonth + " AND day between " + weekAround(today.day);
    case HistoryFilter::Month: return " where " + thisMonth;
    case HistoryFilter::All: break;
    }
    return "";
}

} // namespace

void ResultsTable::Create() {
    // ReadPage() relies on this order of columns. If the table exists, the statement fails and the
    // rows stay as they are.
    execute("create table math_table(day INTEGER,month INTEGER,year INTEGER,level INTEGER,HighScore INTEGER,"
            "BestTime INTEGER,Operator INTEGER)");
}

void ResultsTable::InsertRow(GameCode level, int score) {
    const engine::Date today = engine::platform().today();
    // The quoted numbers are stored as integers because the columns are declared INTEGER. BestTime
    // and Operator are left out and stay null.
    execute("insert into math_table (day,month,year,level,HighScore) values ('" + to_string(today.day) + "','" +
            to_string(today.month) + "','" + to_string(today.year) + "','" + to_string(static_cast<int>(level)) +
            "','" + to_string(score) + "');");
}

int ResultsTable::CountRows() {
    const Connection connection = connect();
    char** cells = nullptr;
    int rows = 0;
    // SQLite does not count the heading line in `rows`. On failure it stays 0.
    sqlite3_get_table(connection.get(), "select *from math_table", &cells, &rows, nullptr, nullptr);
    const WholeTable table(cells);
    return rows;
}

std::vector<ResultRow> ResultsTable::ReadPage(HistoryFilter filter, int offset) {
    std::string query = "select *from math_table" + condition(filter) + " LIMIT " + to_string(rowsPerPage);
    if (offset > 0) {
        query += " OFFSET " + to_string(offset);
    }
    const Connection connection = connect();
    sqlite3_stmt* prepared = nullptr;
    sqlite3_prepare_v2(connection.get(), query.c_str(), -1, &prepared, nullptr);
    // Declared after the connection and so finalized before it closes; sqlite3_close refuses while
    // a statement is open. If preparing failed, the handle is empty and the loop below does not
    // run.
    const Statement statement(prepared);

    std::vector<ResultRow> rows;
    while (statement && sqlite3_step(statement.get()) == SQLITE_ROW) {
        const auto column = [&](int index) { return sqlite3_column_int(statement.get(), index); };
        // Reads by position: day, month, year, level, HighScore. SQLite turns a null or text that
        // is no number into 0.
        rows.push_back({column(0), column(1), column(2), column(3), column(4)});
    }
    return rows;
}

bool ResultsTable::DeleteAll() {
    // Also succeeds when there are no rows; the table itself remains.
    return execute("DELETE FROM math_table");
}

} // namespace tovaro
