// random_player EVENTS [FIRST_SEED]: a child's hands. Plays sittings of random input, each from its own seed, and
// checks that the game holds up. "random_player 1 SEED" repeats one sitting.

#include "app/AppLifecycle.h"
#include "support/Database.h"
#include "support/Player.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <csignal>
#include <iostream>
#include <map>
#include <typeindex>
#include <unistd.h>

namespace {

using namespace support;
using engine::Key;

constexpr long eventsPerSitting = 2500;
// A sitting of 2500 events has to change screens at these ten points, so it cannot stay stuck on
// one.
constexpr long eventsBetweenWaysOn = 250;
constexpr unsigned secondsUntilHung = 300;
constexpr std::size_t screenCount = 22;
// Chosen by seed % 6, so seed 1 plays at 1080 by 2400 and six seeds in a row cover them all.
constexpr std::array<engine::Size, 6> frames{
    {{640, 1136}, {1080, 2400}, {768, 1024}, {320, 480}, {1280, 720}, {641, 1135}}};

/// Buttons that lead to another screen, or a step nearer to one.
constexpr std::array waysOn{"Alert_Ok.png",         "BT_Home.png",      "Alert_HomeButton_1.png",
                            "Alert_HomeButton.png", "PauseButton1.png", "PlayerDuble.png",
                            "BT_Play.png",          "BT_back.png"};

struct Tally {
    std::set<std::type_index> screens;
    long events = 0;
    long games = 0;
};

// Failures are thrown, so that main() can print the reason together with the seed.
void require(bool holds, const char* what) {
    if (!holds) {
        throw std::runtime_error(what);
    }
}

class Sitting final {
public:
    // The one seed drives the input, the game and the frame size, so a sitting can be repeated.
    // The folder is initialised before the game that writes to it, and the database is opened
    // after the game.
    Sitting(unsigned seed, Tally& total)
        : random(seed), tally(total),
          child({.frame = frames[seed % frames.size()], .seed = seed, .folder = folder.path}), results(folder.path) {}

    void play() {
        for (long event = 1; event <= eventsPerSitting; ++event, ++tally.events) {
            act();
            frame(frameTime());
            if (event % eventsBetweenWaysOn == 0) {
                findAWayOn();
            }
        }
    }

private:
    std::size_t below(std::size_t count) { return random() % count; }
    float share() { return static_cast<float>(below(1001)) / 1000; }
    int finger() { return static_cast<int>(below(3)); }

    Seconds frameTime() {
        // Out of 100 frames about 60 last 1 to 33 ms, 33 up to 0.7 s and 7 up to 6 s.
        const std::size_t kind = below(100);
        if (kind < 60) {
            return 1ms + 32ms * share();
        }
        return kind < 93 ? Seconds(0.7s * share()) : Seconds(6s * share());
    }

    Vec2 anywhere() {
        const engine::Size size = child.view->frameSize();
        return {size.width * share(), size.height * share()};
    }

    /// A point on something in sight, of a kind chosen evenly. Ways back are chosen less often, or no game would end.
    Vec2 target() {
        // Grouped by name, so that a single button is as likely to be hit as a whole set of tiles.
        // The map is sorted, which keeps the choice the same for the same seed.
        std::map<std::string, std::vector<Seen>> kinds;
        for (const Seen& seen : child.view->frame) {
            if (!seen.isText && (seen.name != "BT_back.png" || below(5) == 0)) {
                kinds[seen.name].push_back(seen);
            }
        }
        const auto& kind = std::next(kinds.begin(), static_cast<long>(below(kinds.size())))->second;
        const Seen& seen = kind[below(kind.size())];
        // The offset runs from minus half to plus half the size: a picture 100 wide at x 200 is
        // hit between 150 and 250.
        return seen.centre + Vec2{seen.size.width * (share() - 0.5F), seen.size.height * (share() - 0.5F)};
    }

    void tap(Vec2 point, int which = 0) {
        child.press(point, which);
        child.lift(point, which);
    }

    void act() {
        // Each branch has a slice of the 1000: 480 for plain taps on something in sight, 3 for
        // waiting out the clock. In the background, half of the events bring the game back and the
        // rest go to it all the same.
        const std::size_t kind = below(1000);
        if (inBackground && kind < 500) {
            setBackground(false);
        } else if (kind < 480) {
            tap(target());
        } else if (kind < 540) {
            tap(anywhere());
        } else if (kind < 620) {
            const Vec2 point = target();
            tap(point);
            tap(point);
        } else if (kind < 680) {
            child.press(target(), 1);
            tap(target(), 2);
            child.lift(target(), 1);
        } else if (kind < 800) {
            fumble();
        } else if (kind < 870) {
            typeAnything();
        } else if (kind < 880) {
            engine::director().releaseKey(Key::Back);
        } else if (kind < 890) {
            setBackground(true);
        } else if (kind < 893) {
            waitOutTheClock();
        } else if (kind < 910) {
            hammerSkip();
        } else {
            tryHard();
        }
    }

    void setBackground(bool background) {
        inBackground = background;
        // Either call may come twice in a row: act() can send the game to the background when it
        // is already there, and findAWayOn() calls it back regardless.
        background ? tovaro::application().enteredBackground() : tovaro::application().willEnterForeground();
    }

    /// One piece of a drag, in no sensible order.
    void fumble() {
        // Move is listed twice, so about half of the pieces are moves.
        const std::array<void (Rig::*)(Vec2, int), 4> pieces{&Rig::press, &Rig::move, &Rig::move, &Rig::lift};
        const auto piece = pieces[below(pieces.size())];
        const Vec2 point = below(3) == 0 ? anywhere() : target();
        (child.*piece)(point, finger());
    }

    void typeAnything() {
        const std::array<std::string, 6> texts{"Mia", " ", "%s%n'--", "日本語のなまえです", "😀\u200D\n", ""};
        std::string text = texts[below(texts.size())];
        while (below(3) == 0) {
            text += static_cast<char>(below(256));
        }
        engine::director().typeText(text);
        engine::director().pressKey(below(4) == 0 ? Key::Backspace : static_cast<Key>(below(20)));
    }

    /// Stops within the last seconds of either length of game, where most can go wrong.
    void waitOutTheClock() {
        // Goes in whole seconds until one is left. The loop ends early if the timer disappears,
        // and after 180 seconds at the latest.
        for (int second = 0; second < 180 && child.sees("Timer.png") && !child.sees("00:01"); ++second) {
            frame(1s);
        }
    }

    void hammerSkip() {
        for (std::size_t taps = below(20); taps > 0; --taps) {
            for (const char* skip : {"BT_Skip.png", "skip.png"}) {
                // Asked anew before each tap, as the last one may have ended the game and taken
                // the button away.
                if (child.sees(skip)) {
                    tap(child.find(skip).centre);
                    frame(10ms);
                }
            }
        }
    }

    /// What random taps seldom manage: two names, and six tiles in six slots.
    void tryHard() {
        if (child.count("QuetionBox.png") == 2) {
            // Goes through a copy, as tapping and typing can change the frame that is being read.
            for (const Seen& box : std::vector(child.view->frame)) {
                if (box.name == "QuetionBox.png") {
                    tap(box.centre);
                    tap(box.centre);
                    typeAnything();
                }
            }
        } else if (child.sees("order") && child.tiles().size() == 6) {
            Tiles order = child.sortedTiles();
            // Leaves the order right half of the time and otherwise swaps the first two tiles, so
            // that right and wrong answers are both given.
            std::swap(order[0], order[below(2)]);
            for (std::size_t i = 0; i < order.size() && child.sees("order"); ++i) {
                child.press(order[i].centre);
                if (below(3) == 0) {
                    restAFinger();
                }
                child.move(child.slot(i));
                frame(frameTime());
            }
        }
    }

    /// If the first finger has just picked a tile up, a second one comes down beside the board and slips.
    void restAFinger() {
        if (std::ranges::count(child.heard(), "ClickOnButton.mp3") == 0) {
            return;
        }
        // Lets the held tile settle first, so that a later difference from the snapshot is the
        // second finger's doing.
        frame(0s);
        const Tiles before = child.tiles();
        child.press({1, 1}, 1);
        child.move(anywhere(), 1);
        frame(0s);
        require(std::ranges::equal(before, child.tiles(), {}, &Tile::centre, &Tile::centre),
                "a resting finger moved a tile");
    }

    /// A right tap is heard at once. Two questions can read alike, so a new one is known by its random numbers.
    void countDuelPoints() {
        duelPoints += child.sees("PauseButton1.png") ? std::ranges::count(child.heard(), "correct.mp3") : 0;
        require(duelPoints <= 1, "a duel question gave more than one point");
    }

    /// Lets time pass, then compares the stored rows with the popups seen.
    void frame(Seconds time) {
        const bool couldDelete = child.sees("BT_Delete.png");
        // Comes before time passes, so that points from the last taps count towards the question
        // they were made on.
        countDuelPoints();
        const long drawnBefore = child.randomNumbersDrawn;
        child.wait(time);
        // New random numbers mean a new question, and the count starts again at 0, as it does away
        // from a duel.
        duelPoints = child.randomNumbersDrawn == drawnBefore && child.sees("PauseButton1.png") ? duelPoints : 0;
        // Empties both records, so that sounds from this wait are not taken for those of the next
        // event.
        child.heard();
        child.hostCalls();
        const engine::Layer& screen = *engine::director().scene();
        tally.screens.insert(typeid(screen));

        // A popup can stay up for many frames; only the first of them adds a row.
        const bool opened = child.seesPopup() && !popupWasOpen;
        popupWasOpen = child.seesPopup();
        rows += opened ? 1 : 0;
        tally.games += opened ? 1 : 0;
        const int stored = results.count();
        // An empty table is accepted only if the delete button was in sight before the wait. From
        // then on the count starts from what is stored.
        require(stored == rows || (stored == 0 && couldDelete), "the rows are not one for each finished game");
        rows = stored;

        if (child.sees("Alert_Right_Wrong_BG.png")) {
            const int score = std::stoi(child.popupTexts().at(0));
            require(score >= 0 && score <= 15, "the score is out of range");
            require(results.run("select HighScore from math_table order by rowid desc limit 1") ==
                        Names{std::to_string(score)},
                    "the stored score is not the popup's");
        }
    }

    void findAWayOn() {
        // A game in the background would let no tap through.
        setBackground(false);
        const auto screenNow = [] {
            const engine::Layer& screen = *engine::director().scene();
            return std::type_index(typeid(screen));
        };
        const std::type_index start = screenNow();
        for (int attempt = 0; attempt < 12 && screenNow() == start; ++attempt) {
            frame(2s);
            const auto* way = std::ranges::find_if(waysOn, [&](const char* name) { return child.sees(name); });
            // The screen may have changed by itself during the 2 seconds, and then no tap is due.
            if (way != waysOn.end() && screenNow() == start) {
                tap(child.find(*way).centre);
                frame(0s);
            }
        }
        require(screenNow() != start, "there is no way on");
    }

    std::mt19937 random;
    Tally& tally;
    TempFolder folder;
    Player child;
    Database results;
    int rows = 0;
    /// For the question on show.
    long duelPoints = 0;
    bool popupWasOpen = false;
    bool inBackground = false;
};

/// Ready for a signal handler, which can do no more than write it.
std::string lastWords;

// Does nothing but write() and _exit(), both allowed in a handler. The status follows the shell's
// custom: 128 + 6 = 134 for SIGABRT.
void reportSeed(int signal) {
    [[maybe_unused]] const auto written = write(STDERR_FILENO, lastWords.data(), lastWords.size());
    _exit(128 + signal);
}

} // namespace

/// A sanitizer's report is to end in an abort, so that the seed follows it.
extern "C" [[gnu::visibility("default")]] const char* __asan_default_options() { // NOLINT(bugprone-reserved-identifier)
    return "abort_on_error=1";
}
extern "C" [[gnu::visibility("default")]] const char*
__ubsan_default_options() { // NOLINT(bugprone-reserved-identifier)
    return "abort_on_error=1";
}

int main(int argc, char** argv) {
    (void)std::signal(SIGABRT, reportSeed);
    (void)std::signal(SIGALRM, reportSeed);
    try {
        require(argc == 2 || argc == 3, "usage: random_player EVENTS [FIRST_SEED]");
        const long events = std::stol(argv[1]);
        Tally tally;
        // The total is checked between sittings, so each is played to its end: 6000 events take
        // three, with seeds 1, 2 and 3, and 1 event still takes a whole one.
        for (auto seed = static_cast<unsigned>(argc == 3 ? std::stoul(argv[2]) : 1); tally.events < events; ++seed) {
            lastWords = "Crashed, failed or hung. To repeat: random_player 1 " + std::to_string(seed) + "\n";
            // Replaces the alarm of the sitting before, so each one has its own 300 seconds.
            alarm(secondsUntilHung);
            Sitting(seed, tally).play();
        }
        // What follows concerns the whole run, so an error must not name the last seed.
        lastWords.clear();
        std::cout << tally.events << " events, " << tally.games << " finished games, " << tally.screens.size()
                  << " screens\n";
        // A run asked for no more than one sitting is let off, as it may not get everywhere.
        require(events <= eventsPerSitting || tally.screens.size() == screenCount, "not every screen was reached");
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n' << lastWords;
        return EXIT_FAILURE;
    }
}
