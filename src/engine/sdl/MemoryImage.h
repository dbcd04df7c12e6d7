#pragma once

#include "engine/View.h"
#include "engine/sdl/Sdl.h"

#include <cstdint>
#include <vector>

namespace engine::sdl {

/// Some rows of a frame, opaque black to begin with.
struct Band {
    explicit Band(SDL_Rect rows);

    void fill(Color color, SDL_FRect block);

    SDL_Rect area;
    std::vector<std::uint32_t> pixels;
};

/// An image as premultiplied pixels, which pixman draws. Several threads may draw it at once, each on its own band.
class MemoryImage final : public Image {
public:
    /// The pixels' bytes are red, green, blue, and alpha or padding.
    explicit MemoryImage(SDL_Surface& pixels);

    /// Draws the image as `quad` looks, over an area given in pixels.
    void draw(const Quad& quad, SDL_FRect area, Band& band) const;

private:
    Surface pixels_;
};

} // namespace engine::sdl
