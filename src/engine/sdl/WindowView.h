#pragma once

#include "engine/sdl/RendererView.h"

namespace engine::sdl {

/// A view in a resizable desktop window. It starts with one pixel per unit of the frame where the display has the room.
class WindowView final : public RendererView {
public:
    /// Throws when there is no display.
    WindowView(const std::string& title, Size frameSize);

    void setTextInput(std::optional<Rect> area) override;

    /// From the window's own coordinates to view coordinates. Beside the frame the result lies outside it.
    Transform windowToView() const;
    Size windowSize() const;
    /// For when the focus goes. Under X11, SDL then misses a release outside the window and drops the next press.
    void releaseMouse() const;

private:
    SDL_Renderer& renderer() const override { return *renderer_; }

    Subsystem video_{SDL_INIT_VIDEO};
    Handle<SDL_Window, SDL_DestroyWindow> window_;
    Renderer renderer_;
};

} // namespace engine::sdl
