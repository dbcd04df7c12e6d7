#pragma once

#include "engine/Sprite.h"

#include <functional>

namespace engine {

/// A picture that a `Menu` lets the player press. At opacity 0 it is unseen but can still be pressed.
class Button final : public Sprite {
public:
    Button(const std::string& picture, std::function<void()> onTap) : Sprite(picture), onTap_(std::move(onTap)) {}

    /// Shown in place of the normal picture while a finger holds the button.
    void setPressedPicture(const std::string& picture);
    void setEnabled(bool enabled) { enabled_ = enabled; }

private:
    friend class Menu;

    std::shared_ptr<Image> image() const override;

    std::function<void()> onTap_;
    std::shared_ptr<Image> pressedImage_;
    bool enabled_ = true;
    bool pressed_ = false;
};

} // namespace engine
