#pragma once

#include "support/Rig.h"

#include <array>

namespace support {

/// The topics' icons and the difficulties' buttons.
inline constexpr const char* addition = "L_1.png";
inline constexpr const char* subtraction = "L_2.png";
inline constexpr const char* multiplication = "L_3.png";
inline constexpr const char* division = "L_4.png";
inline constexpr const char* evenOrOdd = "L_5.png";
inline constexpr const char* shapes = "L_6.png";
inline constexpr const char* highestOrLowest = "L_7.png";
inline constexpr const char* nearest = "L_8.png";
inline constexpr const char* ordering = "L_9.png";
inline constexpr const char* comparison = "L_10.png";
inline constexpr std::array operations{addition, subtraction, multiplication, division};
/// In the order of their chain.
inline constexpr std::array puzzles{evenOrOdd, shapes, nearest, highestOrLowest, comparison, ordering};
inline constexpr const char* easy = "easy.png";
inline constexpr const char* medium = "medium.png";
inline constexpr const char* hard = "Hard.png";

/// An answer tile or box as a child sees it.
struct Tile {
    std::string picture;
    std::string face; ///< Its number, or its sign's picture.
    Vec2 centre;

    int number() const { return std::stoi(face); }
};
using Tiles = std::vector<Tile>;

enum class Side { Near, Far };

/// A child with a freshly launched game. It knows the way around and works its answers out from what it sees.
class Player final : public Rig {
public:
    explicit Player(Conditions conditions = {});

    template <class Screen>
    bool isOn() const {
        return dynamic_cast<const Screen*>(engine::director().scene()) != nullptr;
    }

    /// These start from the title screen or the topic grid, and wait until the first question stands.
    void openGrid();
    void openTopic(const char* icon);
    void startQuiz(const char* icon, const char* difficulty = easy);
    /// From the title screen.
    void openNameEntry();
    void enterNames(const std::string& first, const std::string& second);
    void startDuel(const char* icon, const char* difficulty = easy);

    /// In reading order.
    Tiles tiles() const;
    /// What the question panel shows besides its tiles.
    Names question() const;
    /// The tiles that answer the question, by plain arithmetic: there should be one.
    Tiles rightTiles() const;
    Tile wrongTile() const;
    /// The ordering puzzle's tiles in the order asked for.
    Tiles sortedTiles() const;
    Vec2 slot(std::size_t index) const;
    void dragIntoSlots(const Tiles& order);

    /// Each waits until the next question stands, or the popup.
    void answerRight();
    void answerWrong();
    void skip(int questions = 1);
    /// Right count, wrong count and time.
    Names popupTexts() const { return textsAfter("Alert_Right_Wrong_BG.png"); }
    bool seesPopup() const { return sees("BG_Alert.png"); }

    std::string duelQuestion(Side side = Side::Near) const;
    /// From left to right.
    Tiles boxes(Side side) const;
    Tile box(Side side, bool right) const;
    /// Near right, near wrong, far right, far wrong.
    Names duelScores() const;
};

} // namespace support
