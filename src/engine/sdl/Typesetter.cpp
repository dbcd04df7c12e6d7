/*
 * Measures lines of text and rasterises them in white, with one open font per file. `select` opens
 * a font on first use and resizes it when another size is asked for, so measuring and rendering
 * both go through it first.
 */
#include "engine/sdl/Typesetter.h"

#include "engine/AssetError.h"

namespace engine::sdl {

Typesetter::Typesetter() {
    if (TTF_Init() != 0) {
        throw std::runtime_error(std::string("cannot start the font library: ") + SDL_GetError());
    }
}

Typesetter::~Typesetter() {
    // Fonts must be closed before the library shuts down.
    faces_.clear();
    TTF_Quit();
}

Size Typesetter::measure(const Font& font, const std::string& line) {
    TTF_Font* const face = select(font);
    int width = 0;
    if (TTF_SizeUTF8(face, line.c_str(), &width, nullptr) != 0) {
        throw AssetError(font.file, SDL_GetError());
    }
    return {static_cast<float>(width), static_cast<float>(TTF_FontHeight(face))};
}

Surface Typesetter::render(const Font& font, const std::string& line) {
    // SDL_ttf refuses text without width, such as a name that is only a joiner character.
    if (measure(font, line).width == 0) {
        // A new surface is zeroed, so this pixel is transparent and callers still get something to
        // draw.
        return Surface(require(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 0, SDL_PIXELFORMAT_ARGB8888), "draw text"));
    }
    // White, so that a quad's tint can give the text its colour.
    Surface surface(TTF_RenderUTF8_Blended(select(font), line.c_str(), {255, 255, 255, 255}));
    if (!surface) {
        throw AssetError(font.file, SDL_GetError());
    }
    return surface;
}

TTF_Font* Typesetter::select(const Font& font) {
    // After a failed open the entry stays without a font, so the next call tries again.
    Face& face = faces_[font.file];
    if (!face.font) {
        face.font.reset(TTF_OpenFont(font.file.c_str(), font.pixelsPerEm));
        if (!face.font) {
            throw AssetError(font.file, SDL_GetError());
        }
        // Full hinting would make a text's width jump from one size to the next.
        TTF_SetFontHinting(face.font.get(), TTF_HINTING_LIGHT);
    } else if (face.pixelsPerEm != font.pixelsPerEm) {
        TTF_SetFontSize(face.font.get(), font.pixelsPerEm);
    }
    face.pixelsPerEm = font.pixelsPerEm;
    return face.font.get();
}

} // namespace engine::sdl
