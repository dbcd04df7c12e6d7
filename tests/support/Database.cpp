/*
 * Runs SQL text against Maths.db in a given folder and hands each result row back as one joined
 * string. Counting and inserting build their statements as text and go through run, so a failing
 * statement surfaces as the same exception.
 */
#include "support/Database.h"

#include <stdexcept>

namespace support {

Database::Database(const std::filesystem::path& folder) {
    sqlite3* connection = nullptr;
    sqlite3_open((folder / "Maths.db").c_str(), &connection);
    connection_.reset(connection);
}

std::vector<std::string> Database::run(const std::string& statements) {
    std::vector<std::string> rows;
    // Captures nothing, so that it converts to the plain function pointer sqlite3_exec takes; the
    // rows come in through the void pointer instead. The values 3 and null become "3|NULL".
    const auto addRow = [](void* to, int columns, char** values, char**) {
        std::string& row = static_cast<std::vector<std::string>*>(to)->emplace_back();
        for (int i = 0; i < columns; ++i) {
            row.append(i > 0 ? "|" : "").append(values[i] != nullptr ? values[i] : "NULL");
        }
        // Anything but zero would make sqlite3_exec abort the query.
        return 0;
    };
    if (sqlite3_exec(connection_.get(), statements.c_str(), addRow, &rows, nullptr) != SQLITE_OK) {
        throw std::runtime_error(statements + ": " + sqlite3_errmsg(connection_.get()));
    }
    return rows;
}

int Database::count() {
    return std::stoi(run("select count(*) from math_table").at(0));
}

void Database::insert(const std::string& values, int copies) {
    // The recursion counts 1, 2, 3 for three copies, and the select yields the same values once
    // per step.
    run("with recursive copy(n) as (values(1) union all select n + 1 from copy where n < " + std::to_string(copies) +
        ") insert into math_table (day, month, year, level, HighScore) select " + values + " from copy");
}

} // namespace support
