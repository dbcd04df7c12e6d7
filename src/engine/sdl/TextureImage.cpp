#include "engine/sdl/TextureImage.h"

#include <cmath>

namespace engine::sdl {
namespace {

/// An image at rest has as many pixels as it covers, and is only sharp if they line up with the display's.
void snapToPixels(SDL_FRect& area, float degrees, Size pixels) {
    const float quarterTurns = degrees / 90;
    if (std::round(area.w) != pixels.width || std::round(area.h) != pixels.height ||
        std::abs(quarterTurns - std::round(quarterTurns)) > 0.001F) {
        return;
    }
    const float overhang = std::lround(quarterTurns) % 2 != 0 ? (pixels.width - pixels.height) / 2 : 0;
    area = {std::round(area.x + overhang) - overhang, std::round(area.y - overhang) + overhang, pixels.width,
            pixels.height};
}

} // namespace

TextureImage::TextureImage(SDL_Renderer& renderer, SDL_Surface& pixels)
    : renderer_(renderer), texture_(require(SDL_CreateTextureFromSurface(&renderer, &pixels), "make a texture")),
      pixelSize_(sizeOf(pixels)), hasAlpha_(pixels.format->Amask != 0) {
    SDL_SetTextureScaleMode(texture_.get(), SDL_ScaleModeLinear);
}

void TextureImage::draw(const Quad& quad, SDL_FRect area) const {
    snapToPixels(area, quad.degrees, pixelSize_);
    const bool seeThrough = hasAlpha_ || quad.opacity != opaque;
    SDL_SetTextureBlendMode(texture_.get(), seeThrough ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(texture_.get(), quad.tint.red, quad.tint.green, quad.tint.blue);
    SDL_SetTextureAlphaMod(texture_.get(), quad.opacity);
    SDL_RenderCopyExF(&renderer_, texture_.get(), nullptr, &area, quad.degrees, nullptr,
                      quad.mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

} // namespace engine::sdl
