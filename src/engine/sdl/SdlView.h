#pragma once

#include "engine/View.h"
#include "engine/sdl/Typesetter.h"

namespace engine::sdl {

/// What the views share: SDL reads the pictures and sets the text. A subclass does the drawing.
class SdlView : public View {
public:
    Size frameSize() const final { return frameSize_; }
    std::shared_ptr<Image> loadPicture(const std::filesystem::path& file) final;
    Texture renderText(const Font& font, const std::string& line) final;
    Size measureText(const Font& font, const std::string& line) final;

protected:
    explicit SdlView(Size frameSize) : frameSize_(frameSize) {}

    /// Copies pixels into the kind of image that this view draws from.
    virtual std::shared_ptr<Image> prepare(SDL_Surface& pixels) const = 0;
    /// The prepared image of a quad that has one.
    const Image& preparedImage(const Quad& quad) const;

    /// Where the quad lies before it is turned, in pixels from the frame's top left.
    SDL_FRect areaOf(const Quad& quad) const;

private:
    Size frameSize_;
    Typesetter typesetter_;
};

/// An image at rest has as many pixels as it covers, and is only sharp if they line up with the display's.
void snapToPixels(SDL_FRect& area, float degrees, Size pixels);

} // namespace engine::sdl
