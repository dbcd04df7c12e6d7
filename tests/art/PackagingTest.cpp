/*
 * Compares the packaged assets with the file names written in the sources and particle
 * descriptions, in both directions. A named file that is not packaged fails, and so does a
 * packaged file that nothing names.
 */
#include "support/Testing.h"

#include <regex>
#include <set>

namespace {

namespace fs = std::filesystem;

/// The code spells every file name out in full, so a name put together from pieces fails here too.
std::set<std::string> filesNamedInTheSources() {
    // A name has to fill the whole space between two quotes, or between the tags of a property
    // list. The first group holds it without these delimiters.
    const std::regex fileName(R"re([">]([^"<>]*\.(png|mp3|ttf|TTF|plist))["<])re");
    std::set<std::string> names;
    for (const char* folder : {TOVARO_SOURCE_DIR "/src", TOVARO_SOURCE_DIR "/art/particles"}) {
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
            std::ifstream source(entry.path());
            for (std::string line; std::getline(source, line);) {
                // Goes on with the rest of the line after each match, so several names on one line
                // are all found.
                for (std::smatch match; std::regex_search(line, match, fileName); line = match.suffix()) {
                    names.insert(match[1]);
                }
            }
        }
    }
    return names;
}

TEST(Packaging, HoldsExactlyTheFilesThatTheGameCanNameAndTheNotices) {
    std::set<std::string> packaged;
    for (const fs::directory_entry& entry : fs::directory_iterator(TOVARO_ASSET_DIR)) {
        EXPECT_GT(entry.file_size(), 0U) << entry;
        packaged.insert(entry.path().filename());
    }
    // This list and the notices are packaged without being named by the game, so they are taken
    // out before the comparison.
    packaged.erase("pictures.txt");
    EXPECT_EQ(std::erase_if(packaged, [](const std::string& name) { return name.starts_with("NOTICE-"); }), 5U);
    EXPECT_THAT(packaged, testing::ContainerEq(filesNamedInTheSources()));
}

} // namespace
