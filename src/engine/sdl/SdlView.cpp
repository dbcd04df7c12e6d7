#include "engine/sdl/RendererView.h"

#include "engine/sdl/PictureImage.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {

float RendererView::zoom() const {
    const Size output = outputSize();
    return std::min(output.width / frameSize_.width, output.height / frameSize_.height);
}

std::shared_ptr<Image> RendererView::loadPicture(const std::filesystem::path& file) {
    return std::make_shared<PictureImage>(file);
}

Texture RendererView::renderText(const Font& font, const std::string& line) {
    const Surface pixels = typesetter_.render(font, line);
    return {std::make_shared<TextureImage>(renderer(), *pixels), sizeOf(*pixels)};
}

Size RendererView::measureText(const Font& font, const std::string& line) {
    return typesetter_.measure(font, line);
}

void RendererView::present(const std::vector<Quad>& quads) {
    SDL_SetRenderDrawColor(&renderer(), black.red, black.green, black.blue, opaque);
    SDL_RenderClear(&renderer());
    const SDL_Rect area = frameArea();
    SDL_RenderSetViewport(&renderer(), &area);
    const float pixelsPerUnit = zoom();
    for (const Quad& quad : quads) {
        draw(quad, pixelsPerUnit);
    }
    SDL_RenderPresent(&renderer());
    // While there is a viewport, SDL reports fingers as shares of it rather than of the window.
    SDL_RenderSetViewport(&renderer(), nullptr);
}

Size RendererView::outputSize() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(&renderer(), &width, &height);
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
    const SDL_FRect area{corner.x, corner.y, size.width, size.height};

    if (auto* const picture = dynamic_cast<PictureImage*>(quad.image.get())) {
        picture->fit(renderer(), quad.restingPixels, zoom).draw(quad, area);
    } else if (quad.image) {
        dynamic_cast<TextureImage&>(*quad.image).draw(quad, area);
    } else {
        SDL_SetRenderDrawColor(&renderer(), quad.tint.red, quad.tint.green, quad.tint.blue, opaque);
        SDL_RenderFillRectF(&renderer(), &area);
    }
}

} // namespace engine::sdl
