#pragma once

#include "engine/Handle.h"

#include <filesystem>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace support {

/// A connection to the results file that is not the game's.
class Database final {
public:
    explicit Database(const std::filesystem::path& folder);

    /// Each row as its values joined by "|". Throws when a statement fails.
    std::vector<std::string> run(const std::string& statements);
    int count();
    /// "level|HighScore" of every game, oldest first.
    std::vector<std::string> games() { return run("select level, HighScore from math_table"); }
    /// Adds `copies` of a row given as "day, month, year, level, score".
    void insert(const std::string& values, int copies = 1);

private:
    engine::Handle<sqlite3, sqlite3_close> connection_;
};

} // namespace support
