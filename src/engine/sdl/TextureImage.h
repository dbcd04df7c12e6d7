#pragma once

#include "engine/View.h"
#include "engine/sdl/Sdl.h"

#include <vector>

namespace engine::sdl {

/// An image as a texture of an SDL renderer, with halved copies for drawing it small without jagged edges.
class TextureImage final : public Image {
public:
    TextureImage(SDL_Renderer& renderer, SDL_Surface& pixels);

    Size pixelSize() const override { return pixelSize_; }
    bool hasAlpha() const { return hasAlpha_; }
    /// The copy that is best for drawing at `drawnSize` pixels.
    SDL_Texture* textureFor(Size drawnSize);

private:
    using Level = Handle<SDL_Texture, SDL_DestroyTexture>;

    bool addHalvedLevel();

    SDL_Renderer& renderer_;
    Size pixelSize_;
    bool hasAlpha_;
    std::vector<Level> levels_;
};

} // namespace engine::sdl
