/*
 * Shows the pressed picture while the button is held, and the sprite's own if none was set.
 */
#include "engine/Button.h"

#include "engine/Engine.h"

namespace engine {

void Button::setPressedPicture(const std::string& picture) {
    pressedImage_ = textures().get(picture).image;
}

std::shared_ptr<Image> Button::image() const {
    return pressed_ && pressedImage_ ? pressedImage_ : Sprite::image();
}

} // namespace engine
