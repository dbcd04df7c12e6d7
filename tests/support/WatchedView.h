#pragma once

#include "engine/View.h"

#include <set>
#include <string>
#include <vector>

namespace support {

/// One picture or line of text of a frame.
struct Seen {
    std::string name; ///< The picture's file name, or the text.
    bool isText = false;
    engine::Vec2 centre;
    engine::Size size;
    float degrees = 0;
    int pixelsPerEm = 0;
};

/// A view that notes what it is asked to draw. On its own it needs no display, and every character is half an em wide.
class WatchedView final : public engine::View {
public:
    /// With `real`, everything is passed on to it as well.
    WatchedView(engine::Size frameSize, std::unique_ptr<engine::View> real)
        : frameSize_(frameSize), real_(std::move(real)) {}

    engine::Size frameSize() const override { return frameSize_; }
    float zoom() const override { return real_ ? real_->zoom() : ownZoom; }
    std::shared_ptr<engine::Image> loadPicture(const std::filesystem::path& file) override;
    engine::Texture renderText(const engine::Font& font, const std::string& line) override;
    engine::Size measureText(const engine::Font& font, const std::string& line) override;
    void present(const std::vector<engine::Quad>& quads) override;
    void setTextInput(std::optional<engine::Rect> area) override { keyboardOpen = area.has_value(); }

    float ownZoom = 1;
    std::set<std::string> unreadablePictures;

    /// The last frame, from back to front.
    std::vector<Seen> frame;
    int framesDrawn = 0;
    int picturesLoaded = 0;
    int textsRendered = 0;
    bool keyboardOpen = false;

private:
    engine::Size frameSize_;
    std::unique_ptr<engine::View> real_;
};

} // namespace support
