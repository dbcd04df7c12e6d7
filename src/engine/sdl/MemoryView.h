#pragma once

#include "engine/sdl/SdlView.h"

#include <cstddef>
#include <span>

namespace engine::sdl {

/// A view that draws into the host's memory and needs no display: rows from the top, each pixel four bytes in the
/// order red, green, blue, alpha. It uses several threads, none of which outlives `present`.
class MemoryView final : public SdlView {
public:
    /// The pixels must outlive the view. Throws when they are too few for the size.
    MemoryView(std::span<std::byte> pixels, int width, int height);

    float zoom() const override { return 1; }
    void present(const std::vector<Quad>& quads) override;
    void setTextInput(std::optional<Rect> /*area*/) override {} // The host asks the director instead.

private:
    std::shared_ptr<Image> prepare(SDL_Surface& pixels) const override;

    std::span<std::byte> pixels_;
    int width_;
    int height_;
};

} // namespace engine::sdl
