#include "support/WatchedView.h"

#include "engine/AssetError.h"

namespace support {
namespace {

struct NamedImage final : engine::Image {
    engine::Size pixelSize() const override { return real ? real->pixelSize() : size; }

    std::string name;
    int pixelsPerEm = 0;
    engine::Size size;
    std::shared_ptr<engine::Image> real;
};

} // namespace

std::shared_ptr<engine::Image> WatchedView::loadPicture(const std::filesystem::path& file) {
    if (unreadablePictures.contains(file.filename())) {
        throw engine::AssetError(file, "unreadable");
    }
    ++picturesLoaded;
    auto image = std::make_shared<NamedImage>();
    image->name = file.filename();
    image->real = real_ ? real_->loadPicture(file) : nullptr;
    return image;
}

std::shared_ptr<engine::Image> WatchedView::renderText(const engine::Font& font, const std::string& line) {
    ++textsRendered;
    auto image = std::make_shared<NamedImage>();
    image->name = line;
    image->pixelsPerEm = font.pixelsPerEm;
    if (real_) {
        image->real = real_->renderText(font, line);
    } else {
        image->size = measureText(font, line);
    }
    return image;
}

engine::Size WatchedView::measureText(const engine::Font& font, const std::string& line) {
    const auto em = static_cast<float>(font.pixelsPerEm);
    return real_ ? real_->measureText(font, line) : engine::Size{em / 2 * static_cast<float>(line.size()), em * 1.25F};
}

void WatchedView::present(const std::vector<engine::Quad>& quads) {
    ++framesDrawn;
    frame.clear();
    std::vector<engine::Quad> realQuads = quads;
    for (engine::Quad& quad : realQuads) {
        if (const auto image = std::dynamic_pointer_cast<NamedImage>(quad.image)) {
            frame.push_back(
                {image->name, image->pixelsPerEm > 0, quad.centre, quad.size, quad.degrees, image->pixelsPerEm});
            quad.image = image->real;
        }
    }
    if (real_) {
        real_->present(realQuads);
    }
}

} // namespace support
