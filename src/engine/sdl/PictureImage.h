#pragma once

#include "engine/View.h"
#include "engine/sdl/Sdl.h"

#include <filesystem>
#include <functional>

namespace engine::sdl {

/// A picture file. It is decoded when it is first drawn, and kept no larger than it is seen: that is sharper than
/// scaling it down in every frame, and takes a fraction of the memory.
class PictureImage final : public Image {
public:
    using Prepare = std::function<std::shared_ptr<Image>(SDL_Surface&)>;

    /// Throws `AssetError` when the file is missing or no PNG file at all.
    PictureImage(std::filesystem::path file, Prepare prepare);

    void verify() const override { decode(); }
    /// A prepared image good for `wanted` pixels. It is made anew only to grow, or when the view's zoom has changed.
    const Image& fit(Size wanted, float zoom);

private:
    Surface decode() const;

    std::filesystem::path file_;
    Prepare prepare_;
    std::shared_ptr<Image> prepared_;
    Size fittedFor_;
    float zoom_ = 0;
};

} // namespace engine::sdl
