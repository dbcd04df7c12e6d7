#pragma once

#include "engine/sdl/RendererView.h"

#include <cstddef>
#include <span>

namespace engine::sdl {

/// A view that draws into the host's memory and needs no display: rows from the top, each pixel four bytes in the
/// order red, green, blue, alpha.
class MemoryView final : public RendererView {
public:
    /// The pixels must outlive the view. Throws when they are too few for the size.
    MemoryView(std::span<std::byte> pixels, int width, int height);

    void setTextInput(std::optional<Rect> /*area*/) override {} // The host asks the director instead.

private:
    SDL_Renderer& renderer() const override { return *renderer_; }

    Surface surface_;
    Renderer renderer_;
};

} // namespace engine::sdl
