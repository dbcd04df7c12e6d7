#pragma once

#include "engine/Node.h"
#include "engine/View.h"

#include <string>
#include <vector>

namespace engine {

enum class Align { Left, Centre };

struct TextStyle {
    const char* font = ""; ///< A packaged TrueType file.
    float size = 0;        ///< Units per em.
    Color color = white;
    /// Text hangs from the top of its box and wraps at its width. Without a box the label is as large as its text.
    Size box{};
    Align align = Align::Centre;
};

/// A node that shows text, centred on its position. The text is rasterised for the size at which the label rests on
/// the display, and only again when that size or the text changes.
class Label final : public Node {
public:
    explicit Label(const TextStyle& style, std::string text = "");

    const std::string& text() const { return text_; }
    void setText(const std::string& text);
    void setFontSize(float size);

private:
    void paint(const Canvas& canvas) override;
    void layOut(float zoom);
    std::vector<std::string> breakLines(const Font& font, float maxPixels) const;

    TextStyle style_;
    std::string text_;
    std::vector<Quad> lines_;
    std::optional<float> laidOutForZoom_;
};

} // namespace engine
