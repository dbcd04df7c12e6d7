#pragma once

#include "engine/Label.h"

#include <functional>
#include <string>

namespace engine {

/// A text under a title on a panel, with a button that closes it, over a dimmed frame. The director shows it.
class MessageBox final : public Node {
public:
    /// The application's pictures and lettering. Heights are in the panel's coordinates.
    struct Style {
        const char* dimmer = "";
        const char* panel = "";
        const char* button = "";
        TextStyle title;
        TextStyle text;
        float titleY = 0;
        float textY = 0;
        float buttonY = 0;
    };

    MessageBox(const Style& style, const std::string& text, const std::string& title, std::function<void()> onClose);
};

} // namespace engine
