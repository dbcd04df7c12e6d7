/*
 * Checks that settings survive from one run to the next, and that a bad file or path costs no more
 * than what was stored.
 */
#include "support/Testing.h"

namespace engine {
namespace {

using namespace support;

TEST(Settings, AreKeptBetweenRunsAndAnUnreadableFileCountsAsEmpty) {
    const TempFolder folder;
    const auto file = folder.path / "settings";
    std::ofstream(file) << "\xFF\xFE SoundOn maybe\n";
    Settings first(file);
    EXPECT_FALSE(first.get("SoundOn"));
    first.set("SoundOn", true);
    first.flush();
    EXPECT_TRUE(Settings(file).get("SoundOn"));
}

TEST(Settings, HoldForTheRunWhenTheyCannotBeWritten) {
    const TempFolder folder;
    // None of these can be opened as a file for writing: the second, for example, is itself a
    // folder.
    for (const auto& file : {folder.path / "absent" / "settings", folder.path, std::filesystem::path()}) {
        Settings unwritable(file);
        unwritable.set("SoundOn", true);
        unwritable.flush();
        EXPECT_TRUE(unwritable.get("SoundOn"));
    }
}

} // namespace
} // namespace engine
