#include "engine/sdl/MemoryView.h"

#include "engine/sdl/MemoryImage.h"

#include <SDL_image.h>
#include <algorithm>
#include <atomic>
#include <future>
#include <map>

namespace engine::sdl {
namespace {

constexpr int bytesPerPixel = 4;
/// Few enough for a band to stay in a core's cache while all its quads are drawn.
constexpr int bandRows = 32;
constexpr int mostThreads = 8;

/// Calls `work` with every number below `count`, and returns when all calls have.
void inParallel(int count, const auto& work) {
    std::atomic<int> next = 0;
    const auto takeTurns = [&] {
        for (int index = next++; index < count; index = next++) {
            work(index);
        }
    };
    std::vector<std::future<void>> helpers;
    while (std::ssize(helpers) + 1 < std::min({count, SDL_GetCPUCount(), mostThreads})) {
        helpers.push_back(std::async(takeTurns));
    }
    takeTurns();
    for (std::future<void>& helper : helpers) {
        helper.get();
    }
}

} // namespace

MemoryView::MemoryView(std::span<std::byte> pixels, int width, int height)
    : SdlView({static_cast<float>(width), static_cast<float>(height)}), pixels_(pixels), width_(width),
      height_(height) {
    if (width <= 0 || height <= 0 || std::ssize(pixels) / bytesPerPixel / width < height) {
        throw std::invalid_argument("the pixel buffer does not hold a frame of " + std::to_string(width) + "x" +
                                    std::to_string(height));
    }
    IMG_Init(IMG_INIT_PNG); // Before two threads can do so at once.
}

void MemoryView::present(const std::vector<Quad>& quads) {
    // Each picture is fitted by one thread, so that the bands have only to read.
    std::map<const Image*, std::vector<const Quad*>> uses;
    for (const Quad& quad : quads) {
        if (quad.image) {
            uses[quad.image.get()].push_back(&quad);
        }
    }
    inParallel(static_cast<int>(uses.size()), [&](int index) {
        for (const Quad* quad : std::next(uses.begin(), index)->second) {
            preparedImage(*quad);
        }
    });

    inParallel((height_ + bandRows - 1) / bandRows, [&](int index) {
        const int top = index * bandRows;
        Band band({0, top, width_, std::min(bandRows, height_ - top)});
        for (const Quad& quad : quads) {
            if (quad.image) {
                dynamic_cast<const MemoryImage&>(preparedImage(quad)).draw(quad, areaOf(quad), band);
            } else {
                band.fill(quad.tint, areaOf(quad));
            }
        }
        std::ranges::copy(std::as_bytes(std::span(band.pixels)),
                          pixels_.begin() + std::ptrdiff_t{top} * width_ * bytesPerPixel);
    });
}

std::shared_ptr<Image> MemoryView::prepare(SDL_Surface& pixels) const {
    return std::make_shared<MemoryImage>(pixels);
}

} // namespace engine::sdl
