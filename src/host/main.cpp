/*
 * Starts the desktop game: parses the arguments, sets up the engine with a window and sound, and
 * steps the frame loop until the window closes. Exceptions from any of this end in main(), which
 * logs them and returns a failure code.
 */
#include "app/AppLifecycle.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/sdl/Mixer.h"
#include "engine/sdl/WindowView.h"
#include "host/FrameLoop.h"
#include "host/Options.h"

#include <iostream>

namespace tovaro {
namespace {

void play(const Options& options) {
    loadApplication();
    // Has to come before the window opens, because WindowView asks SDL for these attributes in its
    // constructor.
    application().querySurfaceAttributes();

    // Linux's link to the running program, so the assets are found beside it from any working
    // directory.
    const std::filesystem::path assets = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
    const engine::Engine engine({.assetFolder = assets,
                                 .writableFolder = userDataFolder(),
                                 .audio = std::make_unique<engine::sdl::Mixer>(assets),
                                 .createView = [&](const std::string& title) {
                                     return std::make_unique<engine::sdl::WindowView>(title, options.frameSize);
                                 }});
    application().launchFinished();

    // The cast needs the view to exist, so it follows the launch. It throws std::bad_cast for
    // another kind of view.
    FrameLoop loop(dynamic_cast<engine::sdl::WindowView&>(engine::director().view()));
    while (loop.step()) {
    }
}

} // namespace
} // namespace tovaro

int main(int argc, char** argv) {
    try {
        const auto options = tovaro::Options::parse({argv + 1, argv + argc});
        if (options.help) {
            std::cout << tovaro::Options::usage;
        } else {
            tovaro::play(options);
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        engine::logError("tovaro", error.what());
        return EXIT_FAILURE;
    }
}
