#pragma once

#include "engine/Button.h"

#include <cstdint>
#include <map>

namespace engine {

/// A group of buttons, which last as long as it does. It takes a touch that begins on one of them, follows the finger
/// and fires the button on which the touch ends. A button that is hidden, disabled or at scale 0 is passed over.
class Menu final : public Node {
public:
    Button& addButton(Vec2 position, const std::string& picture, std::function<void()> onTap);

private:
    bool takeTouch(const Touch& touch) override;
    Button* buttonAt(Vec2 point) const;

    std::vector<Button*> buttons_;
    /// The fingers that this menu follows, and the button under each, if any.
    std::map<std::int64_t, Button*> fingers_;
};

} // namespace engine
