#include "engine/sdl/TextureImage.h"

#include <algorithm>

namespace engine::sdl {
namespace {

/// Below this scale linear filtering passes over so many pixels that it shows.
constexpr float smallestSmoothScale = 0.4F;
constexpr std::size_t mostHalvings = 2;

} // namespace

TextureImage::TextureImage(SDL_Renderer& renderer, SDL_Surface& pixels)
    : renderer_(renderer), pixelSize_{static_cast<float>(pixels.w), static_cast<float>(pixels.h)} {
    levels_.emplace_back(require(SDL_CreateTextureFromSurface(&renderer, &pixels), "make a texture"));
    SDL_SetTextureScaleMode(levels_.back().get(), SDL_ScaleModeLinear);
    SDL_BlendMode blending = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(levels_.back().get(), &blending);
    hasAlpha_ = blending != SDL_BLENDMODE_NONE;
}

SDL_Texture* TextureImage::textureFor(Size drawnSize) {
    float scale = std::max(drawnSize.width / pixelSize_.width, drawnSize.height / pixelSize_.height);
    std::size_t level = 0;
    while (scale < smallestSmoothScale && level < mostHalvings && (level + 1 < levels_.size() || addHalvedLevel())) {
        scale *= 2;
        ++level;
    }
    return levels_[level].get();
}

bool TextureImage::addHalvedLevel() {
    SDL_Texture* const source = levels_.back().get();
    int width = 0;
    int height = 0;
    SDL_QueryTexture(source, nullptr, nullptr, &width, &height);
    Level half(
        SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width / 2, height / 2));
    if (!half || SDL_SetRenderTarget(&renderer_, half.get()) != 0) {
        return false;
    }
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(source, white.red, white.green, white.blue);
    SDL_SetTextureAlphaMod(source, opaque);
    SDL_RenderCopy(&renderer_, source, nullptr, nullptr);
    SDL_SetRenderTarget(&renderer_, nullptr);
    SDL_SetTextureScaleMode(half.get(), SDL_ScaleModeLinear);
    levels_.push_back(std::move(half));
    return true;
}

} // namespace engine::sdl
