/*
 * Holds the process's one application object and takes the game from loading to its main menu.
 * loadApplication() has to come first, then the surface attributes, and then launchFinished(),
 * which may create the view they describe.
 */
#include "app/AppLifecycle.h"

#include "app/GameState.h"
#include "app/Music.h"
#include "app/Screen.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "history/ResultsTable.h"
#include "menus/MainMenu.h"

#include <optional>

namespace tovaro {
namespace {

std::optional<AppLifecycle> loaded;

} // namespace

void AppLifecycle::querySurfaceAttributes() {
    engine::View::attributes = {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8, .samples = 0};
}

bool AppLifecycle::launchFinished() {
    engine::Director& director = engine::director();
    // A view that the host has set beforehand is kept.
    if (!director.hasView()) {
        director.setView(engine::platform().createView("Tovaro"));
    }
    director.setFrameInterval(1.0s / 60);

    // The table and a fresh state are in place before the first screen can use them. The state
    // outlives a launch, so a second one in the same process would otherwise inherit it.
    ResultsTable::Create();
    state = GameState();

    // Every launch starts with music, whatever was chosen in an earlier run.
    engine::audio().playMusic(music::track);
    engine::settings().set(music::setting, true);

    director.show(Screen::create<MainMenu>());
    return true;
}

void AppLifecycle::enteredBackground() {
    engine::director().stop();
}

void AppLifecycle::willEnterForeground() {
    engine::director().start();
}

void loadApplication() {
    engine::logDebug("main", __func__);
    loaded.emplace();
}

AppLifecycle& application() {
    // Throws std::bad_optional_access before loadApplication(). Loading again ends the old object
    // and any use of references to it.
    return loaded.value();
}

} // namespace tovaro
