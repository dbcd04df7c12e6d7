/*
 * Follows each finger that lands on a button and calls back when it lifts over one, which need not
 * be the button it landed on. takeTouch() notes in fingers_ what each followed finger is over,
 * derives the pressed state of the buttons from that map, and makes the call last.
 */
#include "engine/Menu.h"

#include "engine/Input.h"

#include <algorithm>

namespace engine {

Button& Menu::addButton(Vec2 position, const std::string& picture, std::function<void()> onTap) {
    return *buttons_.emplace_back(&add<Button>(position, picture, std::move(onTap)));
}

bool Menu::takeTouch(const Touch& touch) {
    Button* const under = buttonAt(touch.point);
    // A finger that began elsewhere is refused for good, even when it slides onto a button.
    if (touch.phase == Touch::Phase::Began ? under == nullptr : !fingers_.contains(touch.finger)) {
        return false;
    }

    const bool fires = touch.phase == Touch::Phase::Ended && under != nullptr;
    fingers_[touch.finger] = under;
    // The second finger is forgotten along with the first, so its own lift is refused by the check
    // above.
    if (fires) {
        // Two fingers on one button are one press.
        std::erase_if(fingers_, [&](const auto& finger) { return finger.second == under; });
    } else if (touch.isLast()) {
        fingers_.erase(touch.finger);
    }
    for (Button* button : buttons_) {
        button->pressed_ = std::ranges::any_of(fingers_, [&](const auto& finger) { return finger.second == button; });
    }

    if (fires) {
        // A copy, because the call may destroy the menu.
        const std::function<void()> onTap = under->onTap_;
        onTap();
    }
    return true;
}

Button* Menu::buttonAt(Vec2 point) const {
    const auto found = std::ranges::find_if(buttons_, [&](const Button* button) {
        return button->enabled_ && button->isShown() && button->contains(point);
    });
    return found != buttons_.end() ? *found : nullptr;
}

} // namespace engine
