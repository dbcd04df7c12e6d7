// benchmark GAME BARE_WINDOW: see ./run. Launches are timed from outside; for the rest the game runs in this process,
// in a real window and with real sound mixing, played by the tests' child.

#include "Launch.h"
#include "Timing.h"
#include "app/AppLifecycle.h"
#include "engine/sdl/Mixer.h"
#include "engine/sdl/WindowView.h"
#include "host/FrameLoop.h"
#include "support/Database.h"
#include "support/TempFolder.h"
#include "support/Tour.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <malloc.h>
#include <map>
#include <thread>

namespace bench {
namespace {

using namespace support;

/// Unlike resident memory, this leaves out what the allocator holds in reserve.
double allocatedMebibytes() {
    // Blocks that malloc maps on their own are counted apart from those in its heap, so both
    // figures are added. The shift turns bytes into MiB.
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

// A figure equal to its goal counts as met. The verdict is only printed: a missed goal does not
// change the exit code.
void report(const std::string& what, double measured, double goal, const char* unit) {
    std::printf("%-58s %7.1f %-4s goal %6.1f  %s\n", what.c_str(), measured, unit, goal,
                measured <= goal ? "met" : "MISSED");
}

/// Returns the bare window's peak memory.
double measureLaunches(const std::string& game, const std::string& bareWindow) {
    Samples gameTimes;
    Samples bareTimes;
    Samples barePeaks;
    // The two programs take turns, so that a machine that slows down during the nine rounds
    // affects both alike.
    for (int round = 0; round < 9; ++round) {
        const Launch bare = launch(bareWindow);
        bareTimes.push_back(bare.milliseconds);
        barePeaks.push_back(bare.peakMebibytes);
        gameTimes.push_back(launch(game).milliseconds);
    }
    std::printf("bare window: first picture after %.1f ms, peak memory %.1f MiB\n", percentile(bareTimes, 50),
                percentile(barePeaks, 50));
    // The goal moves with the machine: where the bare window takes 80 ms, the game may take 200
    // ms.
    report("launch to first picture, median", percentile(gameTimes, 50), 2.5 * percentile(bareTimes, 50), "ms");
    return percentile(barePeaks, 50);
}

void measureTours(Player& child, double barePeak) {
    std::map<std::string, Samples> changes;
    std::size_t changeCount = 0;
    // The hook has to carry out the tap itself, and does so inside the timer. Only taps that leave
    // the director with another scene are kept. The old scene's pointer is compared but never
    // followed, as the scene may be gone by then.
    child.aroundTaps = [&](const std::string& button, const std::function<void()>& tap) {
        const engine::Layer* const before = engine::director().scene();
        const double time = millisecondsOf(tap);
        if (engine::director().scene() != before) {
            changes[button + " to " + child.view->frame.front().name].push_back(time);
            ++changeCount;
        }
    };
    // No host loop runs during a tour, so the window's events are pumped from the tour's callback.
    const auto tour = [&] { tourEveryScreen(child, [](const std::string&) { SDL_PumpEvents(); }); };

    // This tour comes before the two readings below, so that what is loaded on a first visit does
    // not count as growth. It also fills `changeCount`, which the loop divides by and which must
    // not be zero.
    tour();
    report("peak memory over a visit to every screen", mebibytesOf("self", "VmHWM:"), 1.5 * barePeak, "MiB");
    const double resident = mebibytesOf("self", "VmRSS:");
    const double allocated = allocatedMebibytes();
    // With 40 changes in a tour, 1000 / 40 + 1 makes 26 more tours, or 1,040 changes. The division
    // is done once, so the count may go on rising meanwhile.
    for (std::size_t tours = 1000 / changeCount + 1; tours > 0; --tours) {
        tour();
    }
    report("growth over 1,000 more changes of screen, resident", mebibytesOf("self", "VmRSS:") - resident, 5, "MiB");
    report("growth over 1,000 more changes of screen, allocated", allocatedMebibytes() - allocated, 1, "MiB");
    // The hook refers to this function's locals, and `child` outlives them.
    child.aroundTaps = nullptr;

    const auto slowest = std::ranges::max_element(changes, {}, [](const auto& c) { return percentile(c.second, 50); });
    Samples all;
    for (const auto& change : changes) {
        all.insert(all.end(), change.second.begin(), change.second.end());
    }
    report("slowest change, median: " + slowest->first, percentile(slowest->second, 50), 50, "ms");
    report("slowest single change of screen", percentile(all, 100), 50, "ms");
}

/// `stir` is called before every stretch of frames, untimed.
void measureFrames(Player& child, const std::string& scene, int stretch, const std::function<void()>& stir) {
    Samples times;
    for (int frame = 0; frame < 900; ++frame) {
        if (frame % stretch == 0) {
            stir();
        }
        times.push_back(millisecondsOf([&] {
            engine::director().invalidate();
            child.wait(frameTime);
        }));
    }
    // Of 900 samples this picks index 899 * 99 / 100 = 890, so nine slower frames may pass
    // unnoticed. The goal is one frame at 60 a second.
    report("99% of frames: " + scene, percentile(times, 99), 16.6, "ms");
}

// Compares the process's CPU time, that of its other threads included, with the time on the wall.
// The first step is taken before the clocks start, so that work left by the stage before is not
// charged to rest.
void measureCpu(tovaro::FrameLoop& loop, const std::string& scene, double goal) {
    loop.step();
    const std::clock_t start = std::clock();
    const double time = millisecondsOf([&] {
        for (const auto end = Clock::now() + 3s; Clock::now() < end;) {
            loop.step();
        }
    });
    // CPU seconds over wall milliseconds, as a percentage: 0.09 s in 3,000 ms is 100,000 * 0.09 /
    // 3,000 = 3%.
    report("CPU at rest: " + scene, 100'000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC / time, goal,
           "%");
}

// SDL copies the event into its queue and accepts it from any thread, which the restoring thread
// in measureScenes() relies on.
void pushWindowEvent(SDL_WindowEventID id) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = static_cast<Uint8>(id);
    SDL_PushEvent(&event);
}

void measureScenes(Player& child, tovaro::FrameLoop& loop, const std::filesystem::path& folder) {
    child.startQuiz(addition);
    // Skipping all 15 questions ends the quiz, which brings up the popup.
    child.skip(15);
    measureFrames(child, "result popup", 1, [] {});
    child.tap("BT_Home.png");

    child.openTopic(ordering);
    measureFrames(child, "five bursts", 190, [&] { child.dragIntoSlots(child.sortedTiles()); });
    child.key(engine::Key::Back);
    measureCpu(loop, "topic grid", 3);

    // Replaces whatever the tours stored, so that the figure depends on these rows alone. They
    // must be in place before the tap that opens the history.
    Database(folder).run("delete from math_table");
    Database(folder).insert("28, 12, 2026, 10, 15", 10'000);
    report("opening the history over 10,000 rows", millisecondsOf([&] { child.tap("BT_History.png"); }), 100, "ms");
    measureCpu(loop, "history", 3);
    child.key(engine::Key::Back);
    child.key(engine::Key::Back);

    child.startDuel(multiplication, hard);
    measureFrames(child, "duel", 155, [&] {
        child.press(child.box(Side::Near, false).centre, 1);
        child.press(child.box(Side::Far, true).centre, 2);
    });
    child.wait(3s);
    measureCpu(loop, "duel waiting for a tap", 3);

    pushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    // Sleeps a little longer than the 3 s that measureCpu() takes, so the window stays minimised
    // while it is measured. The thread is joined when this function returns.
    const std::jthread restorer([] {
        std::this_thread::sleep_for(3.1s);
        pushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    });
    measureCpu(loop, "in the background, music playing", 1);
}

void run(const std::string& game, const std::string& bareWindow) {
    const TempFolder folder;
    setenv("XDG_DATA_HOME", folder.path.c_str(), 1);
    // Comes before this process opens a window of its own: launch() waits for a black display and
    // takes the first light on it for the program's picture. The programs inherit the data folder
    // set above.
    const double barePeak = measureLaunches(game, bareWindow);

    // The surface attributes are static and have to be set before the window is made.
    tovaro::AppLifecycle().querySurfaceAttributes();
    auto window = std::make_unique<engine::sdl::WindowView>("Tovaro", Conditions().frame);
    // Takes its reference before the pointer is moved into `child`. The move hands over ownership
    // but leaves the window where it is.
    tovaro::FrameLoop loop(*window);
    Player child({.folder = folder.path,
                  .realView = std::move(window),
                  .realAudio = std::make_unique<engine::sdl::Mixer>(TOVARO_ASSET_DIR)});
    measureTours(child, barePeak);
    measureScenes(child, loop, folder.path);
}

} // namespace
} // namespace bench

int main(int argc, char** argv) {
    try {
        if (argc != 3) {
            throw std::invalid_argument("expected GAME BARE_WINDOW");
        }
        bench::run(argv[1], argv[2]);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        (void)std::fprintf(stderr, "benchmark: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
