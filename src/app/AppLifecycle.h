#pragma once

#include "engine/Application.h"

namespace tovaro {

/// The game's start-up, and its answers to the host's life-cycle calls.
class AppLifecycle final : public engine::Application {
public:
    void querySurfaceAttributes() override;
    bool launchFinished() override;
    void enteredBackground() override;
    void willEnterForeground() override;
};

/// The load entry, a host's first call. It makes the process's application object, replacing any earlier one.
void loadApplication();
AppLifecycle& application();

} // namespace tovaro
