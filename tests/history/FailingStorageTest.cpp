/*
 * Breaks the storage under a game in different ways and checks that play goes on and the stored
 * data stays whole. The fixture prepares a folder with one finished game, a test damages or blocks
 * it, and playOnWithoutHarm() plays on and compares the database file before and after. The last
 * test instead kills a forked game again and again, at growing delays, and counts the rows that
 * survive.
 */
#include "support/Testing.h"

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace support;

class FailingStorage : public testing::Test {
protected:
    FailingStorage() {
        const Player firstLaunch({.folder = folder.path});
        Database(folder.path).insert("5, 3, 2026, 2, 11");
    }

    /// Launches, finishes a game and tries to delete the history, none of which may change the file.
    void playOnWithoutHarm() {
        const std::string before = contentOf(file);
        Player child({.folder = folder.path});
        child.tap("SoundON.png");
        child.startQuiz(addition);
        child.skip(15);
        child.tap("BT_Home.png");
        child.tap("BT_History.png");
        child.tap("BT_Delete.png");
        EXPECT_FALSE(child.sees("Delete All"));
        child.key(engine::Key::Enter);
        EXPECT_FALSE(child.sees("Delete All"));
        EXPECT_EQ(contentOf(file), before);
    }

    TempFolder folder;
    std::filesystem::path file = folder.path / "Maths.db";
};

TEST_F(FailingStorage, Corrupt) {
    std::ofstream(file) << std::string(5000, 'x');
    playOnWithoutHarm();
}

TEST_F(FailingStorage, Locked) {
    Database otherProgram(folder.path);
    // The transaction stays open, and with it the lock, until otherProgram is destroyed at the end
    // of the test.
    otherProgram.run("begin exclusive");
    playOnWithoutHarm();
}

TEST_F(FailingStorage, ReadOnly) {
    // File permissions would not stop root. A write version from the future makes SQLite open the file read-only.
    constexpr int writeVersionOffset = 18;
    // Unlike ofstream, fstream does not empty the file on opening, so this byte alone changes.
    std::fstream(file).seekp(writeVersionOffset).put(3);
    playOnWithoutHarm();
}

TEST_F(FailingStorage, NoSuchFolder) {
    std::filesystem::remove_all(folder.path);
    playOnWithoutHarm();
}

TEST_F(FailingStorage, FullDisk) {
    const std::string settings = contentOf(folder.path / "settings.txt");
    rlimit normal{};
    getrlimit(RLIMIT_FSIZE, &normal);
    // Only the soft limit drops to 0. The hard one is kept, or an unprivileged process could not
    // raise it again.
    const rlimit full{0, normal.rlim_max};
    // Comes before the limit, as a write beyond it raises SIGXFSZ, which by default ends the
    // process. With the signal ignored, the write fails with an error instead.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    playOnWithoutHarm();
    setrlimit(RLIMIT_FSIZE, &normal);
    (void)std::signal(SIGXFSZ, handler);

    EXPECT_THAT(Database(folder.path).games(), ElementsAre("2|11"));
    EXPECT_EQ(contentOf(folder.path / "settings.txt"), settings);
}

/// Stores the setting and a result over and over, and writes a byte for each popup that it sees.
[[noreturn]] void playUntilKilled(const std::filesystem::path& folder, int report) noexcept {
    Player child({.folder = folder});
    for (;;) {
        child.tap(child.sees("SoundON.png") ? "SoundON.png" : "SoundOff.png");
        child.startQuiz(addition);
        child.skip(15);
        if (!child.seesPopup() || write(report, "!", 1) != 1) {
            std::abort();
        }
        child.key(engine::Key::Back);
        child.key(engine::Key::Back);
    }
}

/// Kills a game some time after its first popup. Returns how many popups it had opened.
int killWhilePlaying(const std::filesystem::path& folder, std::chrono::microseconds delay) {
    std::array<int, 2> report{};
    const pid_t game = pipe(report.data()) == 0 ? fork() : -1;
    if (game < 0) {
        throw std::runtime_error("cannot start a game");
    }
    if (game == 0) {
        playUntilKilled(folder, report[1]);
    }
    // While the parent held this end open, read() would wait for ever instead of reporting the end
    // after the kill.
    close(report[1]);
    int popups = 0;
    for (char byte = 0; read(report[0], &byte, 1) == 1;) {
        // Reading goes on after the kill, so popups reported during the delay are counted too.
        if (++popups == 1) {
            std::this_thread::sleep_for(delay);
            kill(game, SIGKILL);
        }
    }
    close(report[0]);
    int status = 0;
    waitpid(game, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the game ended by itself";
    return popups;
}

TEST_F(FailingStorage, AKilledGameLosesNoResultThatItHadShown) {
    int rows = 1;
    for (int round = 0; round < 200 && !HasFailure(); ++round) {
        // The delay grows from 0 to 199 * 173 = 34427 microseconds, so that the kills fall at
        // different points of the work.
        rows += killWhilePlaying(folder.path, round * 173us);
        const Player nextLaunch({.folder = folder.path});
        Database results(folder.path);
        EXPECT_THAT(results.run("pragma integrity_check"), ElementsAre("ok"));
        EXPECT_THAT(results.count() - rows, testing::AnyOf(0, 1)) << "one row may be stored and not yet shown";
        EXPECT_THAT(contentOf(folder.path / "settings.txt"), testing::AnyOf("SoundOn true\n", "SoundOn false\n"));
        // Takes in a row stored but not yet shown, or the next round would count it as a surplus
        // of its own.
        rows = results.count();
    }
}

} // namespace
