#pragma once

#include "app/Screen.h"

namespace tovaro {

/// A step on the way to a game: a menu of buttons over the common backdrop, with a back button in the corner.
class ChooserScreen : public Screen {
protected:
    /// Adds the buttons that come before the back button.
    virtual void addChoices(Menu& menu) = 0;
    virtual void OnBack() = 0;

    void build() override;
    /// `handler`, after the button sound.
    static std::function<void()> withSound(std::function<void()> handler);
};

} // namespace tovaro
