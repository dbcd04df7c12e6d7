#pragma once

namespace engine {

/// What a host tells an application, in the order in which it does so.
class Application {
public:
    virtual ~Application() = default;

    /// The application answers by setting `View::attributes`.
    virtual void querySurfaceAttributes() = 0;
    /// The engine is running. The application prepares itself, shows its first scene and returns whether that worked.
    virtual bool launchFinished() = 0;
    virtual void enteredBackground() = 0;
    virtual void willEnterForeground() = 0;
};

} // namespace engine
