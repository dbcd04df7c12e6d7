/*
 * Joins decoding and typesetting to the subclass's `prepare`, which makes the image that its view
 * draws. Text is prepared at once at its own size, while a picture takes `prepare` along and calls
 * it when `preparedImage` first asks for a fit.
 */
#include "engine/sdl/SdlView.h"

#include "engine/sdl/PictureImage.h"

#include <cmath>

namespace engine::sdl {

std::shared_ptr<Image> SdlView::loadPicture(const std::filesystem::path& file) {
    // The picture calls back into this view, so the view must still exist whenever a picture is
    // fitted.
    return std::make_shared<PictureImage>(file, [this](SDL_Surface& pixels) { return prepare(pixels); });
}

Texture SdlView::renderText(const Font& font, const std::string& line) {
    const Surface pixels = typesetter_.render(font, line);
    return {prepare(*pixels), sizeOf(*pixels)};
}

Size SdlView::measureText(const Font& font, const std::string& line) {
    return typesetter_.measure(font, line);
}

const Image& SdlView::preparedImage(const Quad& quad) const {
    auto* const picture = dynamic_cast<PictureImage*>(quad.image.get());
    return picture != nullptr ? picture->fit(quad.restingPixels, zoom()) : *quad.image;
}

SDL_FRect SdlView::areaOf(const Quad& quad) const {
    const float pixelsPerUnit = zoom();
    const Size size{quad.size.width * pixelsPerUnit, quad.size.height * pixelsPerUnit};
    const Vec2 corner = Vec2{quad.centre.x, frameSize_.height - quad.centre.y} * pixelsPerUnit - size.centre();
    return {corner.x, corner.y, size.width, size.height};
}

void snapToPixels(SDL_FRect& area, float degrees, Size pixels) {
    const float quarterTurns = degrees / 90;
    // A picture is shrunk to whole pixels, so an area 99.7 wide counts as matching an image of 100
    // and, if it snaps, becomes exactly 100.
    if (std::round(area.w) != pixels.width || std::round(area.h) != pixels.height ||
        std::abs(quarterTurns - std::round(quarterTurns)) > 0.001F) {
        return;
    }
    const float overhang = std::lround(quarterTurns) % 2 != 0 ? (pixels.width - pixels.height) / 2 : 0;
    area = {std::round(area.x + overhang) - overhang, std::round(area.y - overhang) + overhang, pixels.width,
            pixels.height};
}

} // namespace engine::sdl
