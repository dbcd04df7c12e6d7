#pragma once

#include "app/Screen.h"

namespace tovaro {

/// The red of questions, clocks and results.
inline constexpr Color questionRed{203, 54, 24};

/// The panel that ends a single-player game, with its stars, counts, time and two buttons, over a dimmed screen.
class ResultPopup final : public Node {
public:
    /// What differs between the quizzes' popup and the puzzles'.
    struct Style {
        float panelY;
        float panelFactor;
        const char* title;
        float nextY;
        float homeY;
    };

    ResultPopup(const Style& look, Vec2 designScale, float minScale);

    bool isOpen() const { return isVisible(); }
    void open(int rightAnswers, int seconds);
    void close();

    /// Only while it is open.
    const Node& home() const { return *homeButton; }
    const Node& next() const { return *nextButton; }

private:
    void addStars(int rightAnswers);

    Style style;
    float openScale;
    Sprite* popupPanel = nullptr;
    Sprite* homeButton = nullptr;
    Sprite* nextButton = nullptr;
};

} // namespace tovaro
