/*
 * Takes a picture and its size from the texture cache and draws it over the node's own area. Both
 * setters end in setTexture(), which keeps image and size in step.
 */
#include "engine/Sprite.h"

#include "engine/Canvas.h"
#include "engine/Engine.h"

namespace engine {

void Sprite::setPicture(const std::string& picture) {
    setTexture(textures().get(picture));
}

void Sprite::setTexture(const Texture& texture) {
    image_ = texture.image;
    setSize(texture.size);
}

void Sprite::paint(const Canvas& canvas) {
    // Asks image() and not the field, so a subclass can supply another image.
    canvas.draw({.image = image(),
                 .centre = size().centre(),
                 .size = size(),
                 .tint = tint(),
                 .opacity = opacity(),
                 .mirrored = mirrored_});
}

} // namespace engine
