#pragma once

#include "engine/sdl/TextureImage.h"

#include <filesystem>
#include <optional>

namespace engine::sdl {

/// A picture file. It is decoded when it is first drawn, and kept no larger than it is seen: that is sharper than
/// scaling it down in every frame, and takes a fraction of the memory.
class PictureImage final : public Image {
public:
    /// Throws `AssetError` when the file is missing or no PNG file at all.
    explicit PictureImage(std::filesystem::path file);

    void verify() const override { decode(); }
    /// A texture good for `wanted` pixels. It is made anew only to grow, or when the view's zoom has changed.
    const TextureImage& fit(SDL_Renderer& renderer, Size wanted, float zoom);

private:
    Surface decode() const;

    std::filesystem::path file_;
    std::optional<TextureImage> texture_;
    Size fittedFor_;
    float zoom_ = 0;
};

} // namespace engine::sdl
