#pragma once

#include "engine/View.h"
#include "engine/sdl/Sdl.h"

namespace engine::sdl {

/// An image as a texture of an SDL renderer.
class TextureImage final : public Image {
public:
    TextureImage(SDL_Renderer& renderer, SDL_Surface& pixels);

    /// Draws the image as `quad` looks, over an area given in pixels.
    void draw(const Quad& quad, SDL_FRect area) const;

private:
    SDL_Renderer& renderer_;
    Handle<SDL_Texture, SDL_DestroyTexture> texture_;
    Size pixelSize_;
    bool hasAlpha_;
};

} // namespace engine::sdl
