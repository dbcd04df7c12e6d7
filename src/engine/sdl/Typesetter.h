#pragma once

#include "engine/View.h"
#include "engine/sdl/Sdl.h"

#include <SDL_ttf.h>
#include <map>

namespace engine::sdl {

/// Measures and rasterises lines of text with SDL_ttf, keeping each font file open once.
class Typesetter final {
public:
    Typesetter();
    Typesetter(const Typesetter&) = delete;
    Typesetter& operator=(const Typesetter&) = delete;
    ~Typesetter();

    Size measure(const Font& font, const std::string& line);
    Surface render(const Font& font, const std::string& line);

private:
    struct Face {
        Handle<TTF_Font, TTF_CloseFont> font;
        int pixelsPerEm = 0;
    };

    TTF_Font* select(const Font& font);

    std::map<std::filesystem::path, Face> faces_;
};

} // namespace engine::sdl
