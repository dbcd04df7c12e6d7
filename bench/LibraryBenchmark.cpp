// library_benchmark BUILD_FOLDER: times Tovaro.frame in a real Java machine. Pixels alone do not tell the right
// answers, so the tests' child plays a game of its own, and the library gets the same touches, frames and random
// numbers.

#include "Timing.h"
#include "support/Database.h"
#include "support/Player.h"
#include "support/TempFolder.h"

#include <cstdio>
#include <jni.h>

namespace bench {
namespace {

using namespace support;

// The library's own generator. Phone seeds it like the child's conditions, so both games draw the
// same numbers as long as they draw in step.
std::mt19937 libraryRandom;

void require(bool holds, const char* what) {
    if (!holds) {
        throw std::runtime_error(what);
    }
}

// Starts the process's one Java machine, which is never destroyed, as JNI does not promise a
// second. The environment returned belongs to the calling thread. With JNI_FALSE an unknown option
// is an error and not ignored.
JNIEnv& startJava(const std::string& build) {
    std::string jar = "-Djava.class.path=" + build + "/tovaro.jar";
    std::string library = "-Djava.library.path=" + build;
    std::array<JavaVMOption, 2> options{{{jar.data(), nullptr}, {library.data(), nullptr}}};
    JavaVMInitArgs arguments{JNI_VERSION_1_8, options.size(), options.data(), JNI_FALSE};
    JavaVM* machine = nullptr;
    void* env = nullptr;
    require(JNI_CreateJavaVM(&machine, &env, &arguments) == JNI_OK, "Java does not start");
    return *static_cast<JNIEnv*>(env);
}

// Runs two games in step: `child` is played, and its hooks pass each touch and frame on to the
// library, whose frames are timed. Each game has a data folder of its own, so that their results
// can be compared.
class Phone final {
public:
    Phone(JNIEnv& java, const std::string& assets, engine::Size size)
        : env(java), tovaro(env.FindClass("org/tovaro/Tovaro")), child({.frame = size, .folder = childFolder.path}),
          pixels(static_cast<std::size_t>(size.width * size.height) * 4) {
        require(tovaro != nullptr, "the library does not load");
        // Has to come before the launch, which may already draw numbers. Seeding again for each
        // Phone gives every picture size the same game.
        libraryRandom.seed(Conditions().seed);
        // The library draws straight into `pixels` through the direct buffer, so the vector must
        // not be resized while the game runs. At 640 by 1136 it holds 2,908,160 bytes, four to a
        // pixel.
        require(ask("launch", "(Ljava/lang/String;Ljava/lang/String;Ljava/nio/ByteBuffer;II)Z",
                    env.NewStringUTF(assets.c_str()), env.NewStringUTF(folder.path.c_str()),
                    env.NewDirectByteBuffer(pixels.data(), std::ssize(pixels)), static_cast<jint>(size.width),
                    static_cast<jint>(size.height)),
                "the library does not launch");
        child.echoTouch = [this](const engine::Touch& touch) {
            tell("touch", "(IIFF)V", touch.phase, static_cast<jint>(touch.finger), touch.point.x, touch.point.y);
        };
        child.echoFrame = [this](Seconds time) {
            lastFrame = millisecondsOf([&] { ask("frame", "(D)Z", time.count()); });
        };
        // A frame of no length gives `lastFrame` a real value, since the first measurement has
        // nothing to stir and samples it at once.
        child.wait(0s);
    }

    // The scenes make up one continuous game, each starting from the screen that the one before
    // left, so none can be moved or dropped alone.
    void play() {
        measure("title", 1, 300, Redraw::Always, [] {});
        measure("title's popup", 1, 300, Redraw::Always, [&] { child.tap("BT_Play.png"); });
        child.tap("PlayerSingle.png");

        child.startQuiz(addition);
        measure("question growing in", 14, 18, Redraw::OnChange, [&] { child.tap("BT_Skip.png"); });
        child.skip();
        measure("result popup, growing", 10, 55, Redraw::OnChange, [&] {
            child.tap("BT_Home.png");
            child.startQuiz(addition);
            // Fourteen questions are answered here and the fifteenth by the tap below. Waiting
            // half a frame less than two seconds leaves what comes due after them to the measured
            // frames.
            for (int question = 1; question < 15; ++question) {
                child.answerRight();
            }
            child.tap(child.rightTiles().at(0).centre);
            child.wait(2s - frameTime / 2);
        });
        measure("result popup, at rest", 1, 600, Redraw::OnChange, [] {});
        child.tap("BT_Home.png");

        child.openTopic(ordering);
        measure("five bursts", 5, 120, Redraw::OnChange, [&] {
            // Only the last frame of this block is sampled, so the wait costs no accuracy.
            child.wait(2s);
            child.dragIntoSlots(child.sortedTiles());
        });
        child.wait(2s);
        // Five rounds of sorted tiles and ten skips make up the 15 questions of a game, so both
        // sides have a result to store.
        child.skip(10);
        // Shows that the library kept in step: a touch or random number gone astray would lead to
        // other answers, and so to other stored results.
        require(Database(folder.path).games() == Database(childFolder.path).games(), "the library lost the child");

        child.tap("BT_Next_Level.png");
        measure("duel with blinks", 4, 80, Redraw::Always, [&] {
            child.wait(3s);
            child.press(child.box(Side::Near, false).centre, 1);
            child.press(child.box(Side::Far, true).centre, 2);
        });
        child.wait(3s);
        measure("nothing changed", 1, 600, Redraw::OnChange, [] {});
        measure("duel's pause box", 1, 300, Redraw::Always, [&] { child.tap("PauseButton1.png"); });
        for (const char* button : {"Alert_HomeButton_1.png", "BT_back.png", "BT_back.png", "BT_back.png"}) {
            child.tap(button);
        }

        child.openGrid();
        child.tap("BT_History.png");
        measure("message box", 1, 300, Redraw::Always, [&] { child.tap("BT_Delete.png"); });
        require(child.sees("Alert_Ok.png") && ask("isRunning", "()Z"), "there is no message box");
        tell("shutDown", "()V");
    }

private:
    // OnChange times the frames as they come, including those where the game may have nothing to
    // draw. Always forces a full drawing for each sample.
    enum class Redraw { OnChange, Always };

    // Java's variable arguments are not checked, so the signature must match them in number and
    // type. The method is looked up at each call, which adds a little to every timed frame.
    bool ask(const char* method, const char* signature, auto... arguments) {
        return env.CallStaticBooleanMethod(tovaro, env.GetStaticMethodID(tovaro, method, signature), arguments...) != 0;
    }

    void tell(const char* method, const char* signature, auto... arguments) {
        env.CallStaticVoidMethod(tovaro, env.GetStaticMethodID(tovaro, method, signature), arguments...);
    }

    /// Each round is `stir`, of which the last frame counts, and then so many frames.
    void measure(const char* scene, int rounds, int frames, Redraw redraw, const std::function<void()>& stir) {
        // Fourteen rounds of 18 frames give 14 * (1 + 18) = 266 samples. With Redraw::Always the
        // forced frames are sampled, and those of normal length only move the game on.
        Samples times;
        for (int round = 0; round < rounds; ++round) {
            stir();
            times.push_back(lastFrame);
            for (int frame = 0; frame < frames; ++frame) {
                if (redraw == Redraw::Always) {
                    // A game that comes back draws anew, in a frame of no length.
                    tell("enterBackground", "()V");
                    tell("enterForeground", "()V");
                    child.wait(0s);
                    times.push_back(lastFrame);
                }
                child.wait(frameTime);
                if (redraw == Redraw::OnChange) {
                    times.push_back(lastFrame);
                }
            }
        }
        std::printf("  %-24s median %6.2f ms   slowest %6.1f ms   99%% %6.1f ms   goal 16.6  %s\n", scene,
                    percentile(times, 50), percentile(times, 100), percentile(times, 99),
                    percentile(times, 99) <= 16.6 ? "met" : "MISSED");
    }

    JNIEnv& env;
    jclass tovaro;
    TempFolder folder;
    // Declared before `child`, which is given its path while the members are being initialised.
    TempFolder childFolder;
    Player child;
    std::vector<std::byte> pixels;
    // Milliseconds of the library's latest frame, set by the child's frame hook and read by
    // measure().
    double lastFrame = 0;
};

} // namespace
} // namespace bench

/// Takes the place of the system's, which is where the library gets its random numbers.
extern "C" [[gnu::visibility("default")]] std::uint32_t arc4random() noexcept {
    // The generator yields 32-bit values in a type that may be wider, so the cast loses nothing.
    return static_cast<std::uint32_t>(bench::libraryRandom());
}

int main(int argc, char** argv) {
    try {
        bench::require(argc == 2, "expected BUILD_FOLDER");
        const std::string build = std::filesystem::absolute(argv[1]);
        JNIEnv& java = bench::startJava(build);
        // One machine serves every size. Each Phone is a temporary, so its game and folders are
        // gone before the next begins.
        for (const engine::Size size : {engine::Size{640, 1136}, {1080, 1920}, {1080, 2400}, {1536, 2048}}) {
            std::printf("Tovaro.frame at %.0fx%.0f\n", size.width, size.height);
            bench::Phone(java, build + "/assets", size).play();
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        (void)std::fprintf(stderr, "library_benchmark: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
