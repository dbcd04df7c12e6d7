#include "engine/sdl/MemoryImage.h"

#include "engine/sdl/SdlView.h"

#include <cmath>
#include <pixman.h>

// Pixman is fastest with its ARGB formats, whose bytes are blue, green, red, alpha. It treats the three colours alike,
// so our pixels are passed off as those, and only a colour given by value needs its red and blue swapped.

namespace engine::sdl {
namespace {

/// Pixman changes these as it draws, so threads share the pixels but never the wrapper.
using Wrapper = Handle<pixman_image_t, pixman_image_unref>;

Wrapper wrap(const SDL_Surface& surface, bool withAlpha) {
    return Wrapper(require(pixman_image_create_bits(withAlpha ? PIXMAN_a8r8g8b8 : PIXMAN_x8r8g8b8, surface.w, surface.h,
                                                    static_cast<std::uint32_t*>(surface.pixels), surface.pitch),
                           "draw"));
}

Wrapper solid(Color color, std::uint8_t opacity) {
    const auto scaled = [&](int value) { return static_cast<std::uint16_t>(value * opacity * 257 / opaque); };
    const pixman_color_t swapped{scaled(color.blue), scaled(color.green), scaled(color.red), scaled(opaque)};
    return Wrapper(require(pixman_image_create_solid_fill(&swapped), "draw"));
}

/// The pixels whose centres lie in the area.
SDL_Rect covered(SDL_FRect area) {
    const auto edge = [](float at) { return static_cast<int>(std::ceil(at - 0.5F)); };
    return {edge(area.x), edge(area.y), edge(area.x + area.w) - edge(area.x), edge(area.y + area.h) - edge(area.y)};
}

/// The source's origin is at the top left of `box`.
void composite(pixman_op_t operation, const Wrapper& source, const Wrapper& mask, SDL_Rect box, Band& band) {
    const Wrapper target(require(
        pixman_image_create_bits(PIXMAN_a8r8g8b8, band.area.w, band.area.h, band.pixels.data(), band.area.w * 4),
        "draw"));
    pixman_image_composite32(operation, source.get(), mask.get(), target.get(), 0, 0, 0, 0, box.x, box.y - band.area.y,
                             box.w, box.h);
}

} // namespace

Band::Band(SDL_Rect rows) : area(rows), pixels(static_cast<std::size_t>(rows.w * rows.h), 0xFF000000) {}

void Band::fill(Color color, SDL_FRect block) {
    composite(PIXMAN_OP_SRC, solid(color, opaque), nullptr, covered(block), *this);
}

MemoryImage::MemoryImage(SDL_Surface& pixels)
    : pixels_(
          require(SDL_CreateRGBSurfaceWithFormat(0, pixels.w, pixels.h, 0, pixels.format->format), "keep a picture")) {
    // The colours, masked by their own alpha.
    pixman_image_composite32(PIXMAN_OP_SRC, wrap(pixels, false).get(), wrap(pixels, pixels.format->Amask != 0).get(),
                             wrap(*pixels_, true).get(), 0, 0, 0, 0, 0, 0, pixels.w, pixels.h);
}

void MemoryImage::draw(const Quad& quad, SDL_FRect area, Band& band) const {
    const Size size = sizeOf(*pixels_);
    snapToPixels(area, quad.degrees, size);
    const Vec2 centre{area.x + area.w / 2, area.y + area.h / 2};
    const Vec2 along = Transform::of({}, -quad.degrees).xAxis;
    const float width = std::abs(along.x) * area.w + std::abs(along.y) * area.h;
    const float height = std::abs(along.y) * area.w + std::abs(along.x) * area.h;
    const SDL_Rect box = covered({centre.x - width / 2, centre.y - height / 2, width, height});
    if (SDL_HasIntersection(&box, &band.area) == SDL_FALSE) {
        return;
    }

    const double scaleX = (quad.mirrored ? -size.width : size.width) / area.w;
    const double scaleY = size.height / area.h;
    pixman_f_transform boxToImage{};
    pixman_f_transform_init_translate(&boxToImage, box.x - double{centre.x}, box.y - double{centre.y});
    pixman_f_transform_rotate(&boxToImage, nullptr, along.x, -along.y);
    pixman_f_transform_scale(&boxToImage, nullptr, scaleX, scaleY);
    pixman_f_transform_translate(&boxToImage, nullptr, size.width / 2, size.height / 2);
    pixman_transform fixed{};
    if (pixman_transform_from_pixman_f_transform(&fixed, &boxToImage) == 0) {
        return; // Far thinner than a pixel.
    }
    const Wrapper source = wrap(*pixels_, pixels_->format->Amask != 0);
    pixman_image_set_transform(source.get(), &fixed);
    pixman_image_set_filter(source.get(), PIXMAN_FILTER_BILINEAR, nullptr, 0);
    // An upright image fills its box, and must not fade out towards the edges.
    pixman_image_set_repeat(source.get(), along.y == 0 ? PIXMAN_REPEAT_PAD : PIXMAN_REPEAT_NONE);

    const Wrapper opacity = quad.opacity == opaque ? nullptr : solid(white, quad.opacity);
    if (quad.tint == white) {
        composite(PIXMAN_OP_OVER, source, opacity, box, band);
        return;
    }
    // OVER with a coloured mask would let the background through in the colours that the tint takes away.
    const Wrapper tint = solid(quad.tint, quad.opacity);
    pixman_image_set_component_alpha(tint.get(), 1);
    composite(PIXMAN_OP_OUT_REVERSE, source, opacity, box, band);
    composite(PIXMAN_OP_ADD, source, tint, box, band);
}

} // namespace engine::sdl
