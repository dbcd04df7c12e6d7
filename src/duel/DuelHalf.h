#pragma once

#include "app/Screen.h"

#include <array>
#include <optional>
#include <vector>

namespace tovaro {

/// A question as both players see it.
struct DuelQuestion {
    std::string text;
    /// The right answer first.
    std::array<std::string, 3> answers;
    float textSize = 100;
    float answerSize = 75;
};

/// One player's half of the table: name, question, three answer boxes, score and a star for each question.
class DuelHalf final : public Node {
public:
    /// Design points, except for the labels' places, which are in their parents' coordinates.
    struct Places {
        float facing; ///< Degrees.
        Vec2 name;
        Vec2 questionBox;
        Vec2 questionLabel;
        float boxRowY;
        Vec2 boxLabel;
        Vec2 wrongIcon;
        Vec2 rightIcon;
        Vec2 countLabel;
        Vec2 firstStar;
        Vec2 starStep; ///< To the next star of a row, and to the next row.
        Vec2 lastStar;
    };
    static const Places nearSide;
    static const Places farSide;

    static constexpr std::size_t rightBox = 0;

    DuelHalf(const Places& where, const std::string& name, Vec2 designScale, float minScale);

    /// Box i stands on place i + `arrangement`, counted round.
    void show(const DuelQuestion& question, int arrangement);
    void showScore(int right, int wrong);
    void markStar(int questionNumber, const char* picture);

    std::optional<std::size_t> boxAt(Vec2 point) const;
    void blink(std::size_t box, Seconds delay = 0s);

private:
    Sprite& addSprite(Vec2 designPoint, const char* picture, float factor);
    Label& addCount(Vec2 designPoint, const char* icon);
    void addStars();

    const Places& places;
    Vec2 stretch;
    float spriteScale;
    Label* questionLabel = nullptr;
    std::vector<Sprite*> boxes;
    std::vector<Label*> boxLabels;
    Label* rightCountLabel = nullptr;
    Label* wrongCountLabel = nullptr;
    std::vector<Sprite*> stars;
};

} // namespace tovaro
