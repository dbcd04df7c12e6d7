#pragma once

#include "engine/sdl/SdlView.h"

namespace engine::sdl {

/// A view in a resizable desktop window, with the frame as large as fits and centred. It starts with one pixel per unit
/// of the frame where the display has the room.
class WindowView final : public SdlView {
public:
    /// Throws when there is no display.
    WindowView(const std::string& title, Size frameSize);

    float zoom() const override;
    void present(const std::vector<Quad>& quads) override;
    void setTextInput(std::optional<Rect> area) override;

    /// From the window's own coordinates to view coordinates. Beside the frame the result lies outside it.
    Transform windowToView() const;
    Size windowSize() const;
    /// For when the focus goes. Under X11, SDL then misses a release outside the window and drops the next press.
    void releaseMouse() const;

private:
    std::shared_ptr<Image> prepare(SDL_Surface& pixels) const override;
    void draw(const Quad& quad);
    /// The renderer's size in pixels, and the part of it that the frame covers.
    Size outputSize() const;
    SDL_Rect frameArea() const;

    Subsystem video_{SDL_INIT_VIDEO};
    Handle<SDL_Window, SDL_DestroyWindow> window_;
    Renderer renderer_;
};

} // namespace engine::sdl
