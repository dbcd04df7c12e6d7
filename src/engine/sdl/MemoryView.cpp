#include "engine/sdl/MemoryView.h"

namespace engine::sdl {
namespace {

constexpr int bytesPerPixel = 4;

} // namespace

MemoryView::MemoryView(std::span<std::byte> pixels, int width, int height)
    : RendererView({static_cast<float>(width), static_cast<float>(height)}) {
    if (width <= 0 || height <= 0 || std::ssize(pixels) / bytesPerPixel / width < height) {
        throw std::invalid_argument("the pixel buffer does not hold a frame of " + std::to_string(width) + "x" +
                                    std::to_string(height));
    }
    surface_.reset(require(SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 0, width * bytesPerPixel,
                                                              SDL_PIXELFORMAT_RGBA32),
                           "use the pixel buffer"));
    renderer_.reset(require(SDL_CreateSoftwareRenderer(surface_.get()), "draw into the pixel buffer"));
}

} // namespace engine::sdl
