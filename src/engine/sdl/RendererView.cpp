/*
 * Shows a list of quads through an SDL renderer. `present` clears the output, limits drawing to
 * the largest centred area with the frame's proportions, and draws the quads in order, so later
 * ones lie on top. Quads are given in frame units with y upwards, and `draw` turns them into
 * pixels with y downwards. Pictures and text become textures of the same renderer as soon as they
 * are loaded.
 */
#include "engine/sdl/RendererView.h"

#include "engine/AssetError.h"
#include "engine/sdl/TextureImage.h"

#include <SDL_image.h>
#include <algorithm>
#include <cmath>

namespace engine::sdl {
namespace {

constexpr float tolerance = 0.01F;

/// Text at rest has exactly the pixels it covers, and is only sharp if they line up with the display's.
void snapToPixels(SDL_FRect& area, float degrees, Size pixels) {
    const float quarterTurns = degrees / 90;
    if (std::abs(area.h - pixels.height) > tolerance || std::abs(area.w - pixels.width) > tolerance ||
        std::abs(quarterTurns - std::round(quarterTurns)) > tolerance) {
        return;
    }
    // After a quarter turn the image covers its width and height swapped about the same centre, so
    // its visible edges must be rounded, not the area's. An image of 100 by 40 has an overhang of
    // 30: at x 10.3 its visible left is 40.3, which rounds to 40 and puts x at 10.
    const float overhang = std::lround(quarterTurns) % 2 != 0 ? (pixels.width - pixels.height) / 2 : 0;
    area = {std::round(area.x + overhang) - overhang, std::round(area.y - overhang) + overhang, pixels.width,
            pixels.height};
}

} // namespace

float RendererView::zoom() const {
    const Size output = outputSize();
    // The smaller ratio lets the whole frame fit. A frame of 800 by 600 on 1920 by 1080 gets
    // min(2.4, 1.8) = 1.8, and `frameArea` then makes it 1440 by 1080 with 240 pixels free on
    // either side.
    return std::min(output.width / frameSize_.width, output.height / frameSize_.height);
}

std::shared_ptr<Image> RendererView::loadPicture(const std::filesystem::path& file) {
    const Surface pixels(IMG_Load(file.c_str()));
    if (!pixels) {
        throw AssetError(file, SDL_GetError());
    }
    return std::make_shared<TextureImage>(renderer(), *pixels);
}

std::shared_ptr<Image> RendererView::renderText(const Font& font, const std::string& line) {
    return std::make_shared<TextureImage>(renderer(), *typesetter_.render(font, line));
}

Size RendererView::measureText(const Font& font, const std::string& line) {
    return typesetter_.measure(font, line);
}

void RendererView::present(const std::vector<Quad>& quads) {
    SDL_SetRenderDrawColor(&renderer(), black.red, black.green, black.blue, opaque);
    // This ignores the viewport left from the last frame, so the margins are cleared too.
    SDL_RenderClear(&renderer());
    const SDL_Rect area = frameArea();
    SDL_RenderSetViewport(&renderer(), &area);
    const float pixelsPerUnit = zoom();
    for (const Quad& quad : quads) {
        draw(quad, pixelsPerUnit);
    }
    SDL_RenderPresent(&renderer());
}

Size RendererView::outputSize() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(&renderer(), &width, &height);
    // At least one pixel, so the zoom does not become zero when SDL gives no size.
    return {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
}

SDL_Rect RendererView::frameArea() const {
    const Size output = outputSize();
    const auto width = static_cast<int>(std::lround(frameSize_.width * zoom()));
    const auto height = static_cast<int>(std::lround(frameSize_.height * zoom()));
    return {(static_cast<int>(output.width) - width) / 2, (static_cast<int>(output.height) - height) / 2, width,
            height};
}

void RendererView::draw(const Quad& quad, float zoom) {
    const Size size{quad.size.width * zoom, quad.size.height * zoom};
    const Vec2 corner = Vec2{quad.centre.x, frameSize_.height - quad.centre.y} * zoom - size.centre();
    SDL_FRect area{corner.x, corner.y, size.width, size.height};

    if (!quad.image) {
        SDL_SetRenderDrawColor(&renderer(), quad.tint.red, quad.tint.green, quad.tint.blue, opaque);
        SDL_RenderFillRectF(&renderer(), &area);
        return;
    }
    auto& image = dynamic_cast<TextureImage&>(*quad.image);
    snapToPixels(area, quad.degrees, image.pixelSize());
    SDL_Texture* const texture = image.textureFor(size);
    const bool seeThrough = image.hasAlpha() || quad.opacity != opaque;
    // These settings stay with the texture, which other quads may share, so each draw sets them
    // all.
    SDL_SetTextureBlendMode(texture, seeThrough ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(texture, quad.tint.red, quad.tint.green, quad.tint.blue);
    SDL_SetTextureAlphaMod(texture, quad.opacity);
    SDL_RenderCopyExF(&renderer(), texture, nullptr, &area, quad.degrees, nullptr,
                      quad.mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

} // namespace engine::sdl
