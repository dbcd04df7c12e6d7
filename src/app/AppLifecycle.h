#pragma once

namespace tovaro {

/// The application's answers to its host, in the order in which the host asks.
class AppLifecycle final {
public:
    /// Tells the engine what kind of drawing surface the game would like.
    void querySurfaceAttributes();
    /// Prepares everything and shows the title screen. The engine must be running.
    bool launchFinished();
    void enteredBackground();
    void willEnterForeground();
};

/// The load entry, a host's first call. It makes the process's application object, replacing any earlier one.
void loadApplication();
AppLifecycle& application();

} // namespace tovaro
