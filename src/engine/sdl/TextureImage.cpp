/*
 * Copies a surface into a texture once and then draws it for any number of quads.
 */
#include "engine/sdl/TextureImage.h"

#include "engine/sdl/SdlView.h"

namespace engine::sdl {

// The renderer is only referred to and must outlive the image, while the surface is not needed
// after this.
TextureImage::TextureImage(SDL_Renderer& renderer, SDL_Surface& pixels)
    : renderer_(renderer), texture_(require(SDL_CreateTextureFromSurface(&renderer, &pixels), "make a texture")),
      pixelSize_(sizeOf(pixels)), hasAlpha_(pixels.format->Amask != 0) {
    SDL_SetTextureScaleMode(texture_.get(), SDL_ScaleModeLinear);
}

void TextureImage::draw(const Quad& quad, SDL_FRect area) const {
    snapToPixels(area, quad.degrees, pixelSize_);
    const bool seeThrough = hasAlpha_ || quad.opacity != opaque;
    // Blend mode, tint and opacity stay with the texture from the last quad, so all are set before
    // each copy.
    SDL_SetTextureBlendMode(texture_.get(), seeThrough ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(texture_.get(), quad.tint.red, quad.tint.green, quad.tint.blue);
    SDL_SetTextureAlphaMod(texture_.get(), quad.opacity);
    SDL_RenderCopyExF(&renderer_, texture_.get(), nullptr, &area, quad.degrees, nullptr,
                      quad.mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

} // namespace engine::sdl
