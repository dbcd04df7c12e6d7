/*
 * Draws text as one rasterised quad per line. `paint` lays it out again only when the resting zoom
 * differs from the stored one, and the setters force that by emptying `laidOutForZoom_`. Text is
 * measured in display pixels, and dividing by the zoom brings the results back to the node's
 * units.
 */
#include "engine/Label.h"

#include "engine/Canvas.h"
#include "engine/Engine.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace engine {

Label::Label(const TextStyle& style, std::string text) : style_(style), text_(std::move(text)) {
    setTint(style.color);
}

void Label::setText(const std::string& text) {
    if (text != text_) {
        text_ = text;
        laidOutForZoom_.reset();
    }
}

void Label::setFontSize(float size) {
    if (size != style_.size) {
        style_.size = size;
        laidOutForZoom_.reset();
    }
}

void Label::paint(const Canvas& canvas) {
    if (opacity() == 0) {
        return;
    }
    // A label that is shrinking away keeps the pixels it has.
    const float zoom = canvas.restingZoom() > 0 ? canvas.restingZoom() : laidOutForZoom_.value_or(1);
    if (laidOutForZoom_ != zoom) {
        layOut(zoom);
    }
    for (Quad line : lines_) {
        // Set on a copy at each paint, so fading or tinting needs no new layout.
        line.tint = tint();
        line.opacity = opacity();
        canvas.draw(std::move(line));
    }
}

void Label::layOut(float zoom) {
    View& view = director().view();
    // Size 12 at zoom 2.5 asks for 30 pixels. The lower limit keeps tiny text from asking for 0.
    const Font font{assetFile(style_.font), std::max(1, static_cast<int>(std::lround(style_.size * zoom)))};
    const float lineHeight = view.measureText(font, "").height / zoom;

    lines_.clear();
    Size block;
    for (const std::string& line : breakLines(font, style_.box.width * zoom)) {
        if (!line.empty()) {
            const Texture pixels = view.renderText(font, line);
            const Size size{pixels.size.width / zoom, pixels.size.height / zoom};
            lines_.push_back({.image = pixels.image, .centre = {0, -block.height - lineHeight / 2}, .size = size});
            block.width = std::max(block.width, size.width);
        }
        block.height += lineHeight;
    }

    const Size box = style_.box == Size{} ? block : style_.box;
    for (Quad& line : lines_) {
        line.centre.x = style_.align == Align::Left ? (line.size.width - box.width) / 2 : 0;
        line.centre.y += box.height / 2;
    }
    laidOutForZoom_ = zoom;
}

std::vector<std::string> Label::breakLines(const Font& font, float maxPixels) const {
    const auto fits = [&](const std::string& line) {
        return maxPixels == 0 || director().view().measureText(font, line).width <= maxPixels;
    };
    std::vector<std::string> lines;
    std::istringstream paragraphs(text_);
    for (std::string rest; std::getline(paragraphs, rest);) {
        // Lines break at blanks only: a word wider than the box sticks out.
        for (std::size_t end = rest.find(' '); end != std::string::npos;) {
            const std::size_t nextEnd = rest.find(' ', end + 1);
            // Tries one word beyond `end`; at the last word `nextEnd` is `npos` and the whole rest
            // is tried. With room for five letters, "aa bb cc" passes at "aa bb", fails as a
            // whole, and breaks into "aa bb" and "cc".
            if (fits(rest.substr(0, nextEnd))) {
                end = nextEnd;
            } else {
                lines.push_back(rest.substr(0, end));
                rest.erase(0, end + 1);
                end = rest.find(' ');
            }
        }
        lines.push_back(rest);
    }
    return lines;
}

} // namespace engine
