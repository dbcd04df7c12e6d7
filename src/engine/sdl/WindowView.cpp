/*
 * Shows the game's frame in an SDL window, scaled to fit and centred between black bars. The
 * constructor opens the window and its renderer. After that no geometry is stored: zoom(),
 * frameArea() and windowToView() work it out from the current sizes at each call, so a resize
 * needs no update here. present() goes from frame to pixels, while windowToView() goes the other
 * way, from window points to frame units.
 */
#include "engine/sdl/WindowView.h"

#include "engine/sdl/TextureImage.h"

#include <SDL_syswm.h>
#include <algorithm>
#include <cmath>
#include <string_view>

namespace engine::sdl {
namespace {

/// A window that must shrink leaves room for its title bar.
constexpr float shareOfDisplay = 0.92F;

/// SDL falls back on drivers that show nothing. They only count when the user asked for one.
bool hasDisplay() {
    // SDL returns null while no video driver is initialised, and a string_view must not be made
    // from null. The constructor therefore tests video_.isRunning() before it calls this.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // SDL_GetHint also finds the environment variable SDL_VIDEODRIVER, so a run with
    // SDL_VIDEODRIVER=dummy is let through.
    return (driver != "offscreen" && driver != "dummy") || SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
}

// Never more than 1, so a large display does not enlarge the frame. A frame of 640x1136 on a
// usable area of 1920x1040 has room for min(3, 0.915); times 0.92 that is about 0.842, a window of
// 539x957.
float fittingZoom(Size frame) {
    SDL_Rect display{};
    if (SDL_GetDisplayUsableBounds(0, &display) != 0) {
        return 1;
    }
    const float room =
        std::min(static_cast<float>(display.w) / frame.width, static_cast<float>(display.h) / frame.height);
    return room >= 1 ? 1 : room * shareOfDisplay;
}

// SDL applies these attributes to windows created afterwards, so this has to run before
// SDL_CreateWindow.
void request(const SurfaceAttributes& surface) {
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, surface.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, surface.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, surface.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, surface.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, surface.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, surface.stencil);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, surface.samples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, surface.samples);
}

int whole(float value) {
    return static_cast<int>(std::lround(value));
}

} // namespace

// The members are released in reverse order of declaration: the renderer, then the window, then
// the video subsystem. Each needs the next one until it is gone.
WindowView::WindowView(const std::string& title, Size frameSize) : SdlView(frameSize) {
    if (!video_.isRunning() || !hasDisplay()) {
        throw std::runtime_error("cannot open a window: no display found (is DISPLAY or WAYLAND_DISPLAY set?)");
    }
    // The click that gives the window focus also counts as a press, instead of being swallowed.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Without this, SDL asks X11 window managers to switch off desktop compositing while the
    // window is open.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");

    const float startZoom = fittingZoom(frameSize);
    const auto open = [&](Uint32 flags) {
        return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                whole(frameSize.width * startZoom), whole(frameSize.height * startZoom),
                                flags | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    };
    request(attributes);
    window_.reset(open(SDL_WINDOW_OPENGL));
    if (!window_) {
        // The surface that was asked for cannot be had. The reset keeps those demands from
        // applying to an OpenGL context that the renderer may still create for the plain window.
        SDL_GL_ResetAttributes();
        window_.reset(require(open(0), "open a window"));
    }
    // With -1 and no flags, SDL takes the first driver that works, a software one if need be.
    renderer_.reset(require(SDL_CreateRenderer(window_.get(), -1, 0), "draw in the window"));
    // Real vsync where there is one. SDL's own flag would imitate it elsewhere, and fight the frame loop's pacing.
    SDL_GL_SetSwapInterval(1);
    // On desktops SDL2 starts with text input switched on. It stays off until setTextInput() gets
    // an area.
    SDL_StopTextInput();
}

// Pixels per frame unit. The smaller ratio wins, so the whole frame fits: 640x1136 in an output of
// 1280x1136 gives min(2, 1) = 1, and the width left over becomes bars.
float WindowView::zoom() const {
    const Size output = outputSize();
    return std::min(output.width / frameSize().width, output.height / frameSize().height);
}

void WindowView::present(const std::vector<Quad>& quads) {
    SDL_SetRenderDrawColor(renderer_.get(), black.red, black.green, black.blue, opaque);
    // Clearing ignores the viewport, so this blackens the bars beside the frame too.
    SDL_RenderClear(renderer_.get());
    const SDL_Rect area = frameArea();
    // The viewport moves the origin to the frame's corner and clips there, so quads need no offset
    // and cannot spill into the bars.
    SDL_RenderSetViewport(renderer_.get(), &area);
    for (const Quad& quad : quads) {
        draw(quad);
    }
    SDL_RenderPresent(renderer_.get());
    // While there is a viewport, SDL reports fingers as shares of it rather than of the window.
    SDL_RenderSetViewport(renderer_.get(), nullptr);
}

std::shared_ptr<Image> WindowView::prepare(SDL_Surface& pixels) const {
    return std::make_shared<TextureImage>(*renderer_, pixels);
}

void WindowView::draw(const Quad& quad) {
    const SDL_FRect area = areaOf(quad);
    if (quad.image) {
        // prepare() makes every image of this view a TextureImage. The cast throws std::bad_cast
        // for one of another kind.
        dynamic_cast<const TextureImage&>(preparedImage(quad)).draw(quad, area);
    } else {
        SDL_SetRenderDrawColor(renderer_.get(), quad.tint.red, quad.tint.green, quad.tint.blue, opaque);
        SDL_RenderFillRectF(renderer_.get(), &area);
    }
}

Size WindowView::outputSize() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    // At least 1 by 1, because windowToView() divides by the zoom that comes from this size. A
    // failed query leaves zeros, which end up as 1 as well.
    return {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
}

// With an output of 800x600 and a frame of 640x1136 the zoom is 0.528. The frame covers 338x600
// pixels, starting at x = (800 - 338) / 2 = 231 and y = 0.
SDL_Rect WindowView::frameArea() const {
    const Size output = outputSize();
    const auto width = static_cast<int>(std::lround(frameSize().width * zoom()));
    const auto height = static_cast<int>(std::lround(frameSize().height * zoom()));
    return {(static_cast<int>(output.width) - width) / 2, (static_cast<int>(output.height) - height) / 2, width,
            height};
}

void WindowView::setTextInput(std::optional<Rect> area) {
    if (!area) {
        SDL_StopTextInput();
        return;
    }
    const Transform toView = windowToView();
    // The area's y runs upwards and the window's downwards, so the top edge is the frame's height
    // less max.y: 1136 - 600 = 536.
    const Vec2 topLeft = toView.reverse({area->min.x, frameSize().height - area->max.y}).value_or(Vec2{});
    // The scale is frame units per window point, so its inverse turns the extent into points.
    const Vec2 extent = (area->max - area->min) * (1 / toView.scale().x);
    SDL_Rect field{whole(topLeft.x), whole(topLeft.y), whole(extent.x), whole(extent.y)};
    SDL_SetTextInputRect(&field);
    SDL_StartTextInput();
}

Transform WindowView::windowToView() const {
    const SDL_Rect area = frameArea();
    // Window points and output pixels differ on high-density displays. Output over window gives
    // pixels per point, and dividing by the zoom gives frame units per point.
    const float unitsPerPoint = outputSize().width / windowSize().width / zoom();
    const Vec2 margin{static_cast<float>(area.x), static_cast<float>(area.y)};
    // The margin is in pixels and has to become units before it is taken off. In a window of
    // 800x600 points and pixels, the scale is 1.893 and the shift -231 / 0.528 = -437, which puts
    // x = 400 at 320, the middle of the frame.
    return Transform::of(margin * (-1 / zoom()), 0, {unitsPerPoint, unitsPerPoint});
}

Size WindowView::windowSize() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

void WindowView::releaseMouse() const {
    SDL_SysWMinfo system{};
    // SDL_GetWindowWMInfo fails unless the caller has filled in the version.
    SDL_VERSION(&system.version)
    if (SDL_GetWindowWMInfo(window_.get(), &system) == SDL_TRUE && system.subsystem == SDL_SYSWM_X11) {
        XEvent release{};
        release.xbutton.type = ButtonRelease;
        release.xbutton.display = system.info.x11.display;
        release.xbutton.window = system.info.x11.window;
        release.xbutton.button = Button1;
        // Puts the made-up release at the head of Xlib's queue, where SDL reads it like one from
        // the server.
        XPutBackEvent(release.xbutton.display, &release);
    }
}

} // namespace engine::sdl
