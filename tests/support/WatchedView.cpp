/*
 * Wraps every image it hands out in a named one, so that a presented frame can be read back as
 * names, positions and sizes. Loading and text rendering attach the name and keep the real view's
 * image, if there is one, inside the wrapper. Presenting records each wrapper and swaps the real
 * image back in before passing the quads on.
 */
#include "support/WatchedView.h"

#include "engine/AssetError.h"

namespace support {
namespace {

struct NamedImage final : engine::Image {
    void verify() const override {
        if (real) {
            real->verify();
        }
    }

    std::string name;
    // Stays 0 for pictures; present() takes a value above 0 to mean text.
    int pixelsPerEm = 0;
    std::shared_ptr<engine::Image> real;
};

} // namespace

std::shared_ptr<engine::Image> WatchedView::loadPicture(const std::filesystem::path& file) {
    // Matches the file name alone, so the directory is ignored; a refused picture is not counted.
    if (unreadablePictures.contains(file.filename())) {
        throw engine::AssetError(file, "unreadable");
    }
    ++picturesLoaded;
    auto image = std::make_shared<NamedImage>();
    image->name = file.filename();
    image->real = real_ ? real_->loadPicture(file) : nullptr;
    return image;
}

engine::Texture WatchedView::renderText(const engine::Font& font, const std::string& line) {
    ++textsRendered;
    auto image = std::make_shared<NamedImage>();
    image->name = line;
    image->pixelsPerEm = font.pixelsPerEm;
    const engine::Texture text = real_ ? real_->renderText(font, line) : engine::Texture{{}, measureText(font, line)};
    image->real = text.image;
    return {image, text.size};
}

engine::Size WatchedView::measureText(const engine::Font& font, const std::string& line) {
    const auto em = static_cast<float>(font.pixelsPerEm);
    // Without a real view, 4 bytes at 20 pixels per em measure 40 by 25.
    return real_ ? real_->measureText(font, line) : engine::Size{em / 2 * static_cast<float>(line.size()), em * 1.25F};
}

void WatchedView::present(const std::vector<engine::Quad>& quads) {
    ++framesDrawn;
    frame.clear();
    // Copied because the caller's quads are const and must keep their wrappers.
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
