/*
 * Decodes a picture at need, shrinks it to the size wanted and hands it to `prepare_` for the form
 * that the view draws. `fit` keeps the result, and only a larger size or another zoom repeats
 * these steps. The full-size pixels are not kept, so each repeat decodes the file again.
 */
#include "engine/sdl/PictureImage.h"

#include "engine/AssetError.h"

#include <SDL_image.h>
#include <algorithm>
#include <cmath>

namespace engine::sdl {
namespace {

/// Goes down by no more than half at a time: beyond that, linear filtering passes pixels over and edges turn jagged.
Surface shrunk(Surface picture, Size wanted) {
    // The goal is held between half of the present pixels and all of them, so nothing is enlarged.
    // From 1000 pixels to 300 the loop gives 500, then 300, then stops.
    const auto step = [](int pixels, float goal) {
        return std::clamp(static_cast<int>(std::lround(goal)), std::max(pixels / 2, 1), pixels);
    };
    for (;;) {
        const int width = step(picture->w, wanted.width);
        const int height = step(picture->h, wanted.height);
        if (width == picture->w && height == picture->h) {
            return picture;
        }
        Surface smaller(
            require(SDL_CreateRGBSurfaceWithFormat(0, width, height, 0, picture->format->format), "scale a picture"));
        SDL_SoftStretchLinear(picture.get(), nullptr, smaller.get(), nullptr);
        picture = std::move(smaller);
    }
}

} // namespace

PictureImage::PictureImage(std::filesystem::path file, Prepare prepare)
    : file_(std::move(file)), prepare_(std::move(prepare)) {
    const Handle<SDL_RWops, SDL_RWclose> stream(SDL_RWFromFile(file_.c_str(), "rb"));
    if (!stream || IMG_isPNG(stream.get()) == 0) {
        throw AssetError(file_, stream ? "not a PNG picture" : "missing or unreadable");
    }
}

const Image& PictureImage::fit(Size wanted, float zoom) {
    if (zoom != zoom_ || wanted.width > fittedFor_.width || wanted.height > fittedFor_.height) {
        // Within one zoom the sides only grow: a fit for 200 by 50, asked for 100 by 80, becomes
        // 200 by 80. Quads of different shapes thus do not undo each other's fit.
        const Size before = zoom == zoom_ ? fittedFor_ : Size{};
        fittedFor_ = {std::max(wanted.width, before.width), std::max(wanted.height, before.height)};
        zoom_ = zoom;
        prepared_ = prepare_(*shrunk(decode(), fittedFor_));
    }
    return *prepared_;
}

Surface PictureImage::decode() const {
    Surface picture(IMG_Load(file_.c_str()));
    if (!picture) {
        throw AssetError(file_, SDL_GetError());
    }
    if (picture->format->BytesPerPixel == 4) {
        return picture;
    }
    // Three bytes have no room for alpha, but a palette may carry transparency. Either way four
    // bytes per pixel leave here, as `SDL_SoftStretchLinear` needs.
    const bool isOpaque = picture->format->BytesPerPixel == 3;
    const Uint32 format = isOpaque ? SDL_PIXELFORMAT_XBGR8888 : SDL_PIXELFORMAT_ABGR8888;
    return Surface(require(SDL_ConvertSurfaceFormat(picture.get(), format, 0), "convert a picture"));
}

} // namespace engine::sdl
