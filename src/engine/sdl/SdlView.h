#pragma once

#include "engine/View.h"
#include "engine/sdl/Typesetter.h"

namespace engine::sdl {

/// A view that draws through an SDL renderer, with the frame as large as fits and centred.
class RendererView : public View {
public:
    Size frameSize() const final { return frameSize_; }
    float zoom() const final;
    std::shared_ptr<Image> loadPicture(const std::filesystem::path& file) final;
    Texture renderText(const Font& font, const std::string& line) final;
    Size measureText(const Font& font, const std::string& line) final;
    void present(const std::vector<Quad>& quads) final;

protected:
    explicit RendererView(Size frameSize) : frameSize_(frameSize) {}

    virtual SDL_Renderer& renderer() const = 0;
    /// The renderer's size in pixels, and the part of it that the frame covers.
    Size outputSize() const;
    SDL_Rect frameArea() const;

private:
    void draw(const Quad& quad, float zoom);

    Size frameSize_;
    Typesetter typesetter_;
};

} // namespace engine::sdl
