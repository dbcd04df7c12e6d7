#pragma once

#include "engine/Node.h"
#include "engine/TextureCache.h"

#include <string>

namespace engine {

/// A node that shows a packaged picture and has that picture's size.
class Sprite : public Node {
public:
    explicit Sprite(const std::string& picture) { setPicture(picture); }

    void setPicture(const std::string& picture);
    void setTexture(const Texture& texture);
    /// Swaps left and right of the picture alone, not of the children.
    void setMirrored(bool mirrored) { mirrored_ = mirrored; }

protected:
    void paint(const Canvas& canvas) override;
    virtual std::shared_ptr<Image> image() const { return image_; }

private:
    std::shared_ptr<Image> image_;
    bool mirrored_ = false;
};

} // namespace engine
