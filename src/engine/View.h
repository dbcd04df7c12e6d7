#pragma once

#include "engine/Color.h"
#include "engine/Geometry.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// Pixels that a view can draw. Only the view that made an image knows what is in it.
class Image {
public:
    virtual ~Image() = default;
    /// A view may put off reading a picture until it is drawn. This throws now the `AssetError` that would come then.
    virtual void verify() const {}
};

/// An image and the size that it stands for.
struct Texture {
    std::shared_ptr<Image> image;
    Size size;
};

/// One rectangle of a frame, in frame coordinates with the origin at the bottom left.
struct Quad {
    std::shared_ptr<Image> image; ///< None for a plain, upright block of `tint`.
    Vec2 centre;
    Size size;
    float degrees = 0;
    Color tint = white;
    std::uint8_t opacity = opaque;
    bool mirrored = false;
    /// Its size on the display once the actions that scale it have run.
    Size restingPixels = size;

    friend bool operator==(const Quad&, const Quad&) = default;
};

struct Font {
    std::filesystem::path file;
    int pixelsPerEm = 0;
};

/// What the application would like of a drawing surface, in bits.
struct SurfaceAttributes {
    int red = 0;
    int green = 0;
    int blue = 0;
    int alpha = 0;
    int depth = 0;
    int stencil = 0;
    int samples = 0;
};

/// The surface that frames are drawn on. A picture or font that cannot be read throws `AssetError`.
class View {
public:
    /// Holds for every view made from now on.
    static inline SurfaceAttributes attributes;

    virtual ~View() = default;

    /// The size that scenes lay themselves out for. It never changes.
    virtual Size frameSize() const = 0;
    /// Display pixels per unit of the frame: not 1 when a window shows the frame scaled.
    virtual float zoom() const = 0;

    virtual std::shared_ptr<Image> loadPicture(const std::filesystem::path& file) = 0;
    /// One line of white text, which must not be empty, with its size in pixels.
    virtual Texture renderText(const Font& font, const std::string& line) = 0;
    /// In pixels. The height is that of any line in this font.
    virtual Size measureText(const Font& font, const std::string& line) = 0;

    /// Shows the quads over black, later ones on top.
    virtual void present(const std::vector<Quad>& quads) = 0;
    /// Starts the system's text input for the field at `area`, or stops it.
    virtual void setTextInput(std::optional<Rect> area) = 0;
};

} // namespace engine
