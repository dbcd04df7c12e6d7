/*
 * Plays the game from its drawn frame: it finds tiles, questions and buttons by name, works the
 * answer out and taps or drags accordingly. tilesOf turns a frame into tiles, question reads the
 * panel, and isRight weighs one against the other to tell right tiles from wrong ones. The
 * answering methods wait afterwards, so that the next look meets a settled frame; a changed
 * animation time means changing those waits.
 */
#include "support/Player.h"

#include "app/AppLifecycle.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <stdexcept>

namespace support {
namespace {

constexpr Seconds growTime = 0.5s;

bool isTile(const Seen& seen) {
    return seen.name == "Ans1.png" || seen.name == "Ans1_Right.png" || seen.name == "Ans1_Wrong.png";
}

bool isBox(const Seen& seen) {
    return seen.name == "AnswerBox.png" || seen.name == "RightAnswer.png" || seen.name == "WrongAnswer.png";
}

/// A tile's face is drawn straight after it.
Tiles tilesOf(const std::vector<Seen>& frame, auto matches) {
    Tiles tiles;
    // Stops one short of the end, because each match takes the entry after it as its face.
    for (std::size_t i = 0; i + 1 < frame.size(); ++i) {
        if (matches(frame[i])) {
            tiles.push_back({frame[i].name, frame[i + 1].name, frame[i].centre});
        }
    }
    // Heights grow upwards, so the negated y puts the top row first, and x then orders each row
    // from the left. Rounding keeps a row together: 500.2 and 499.9 both count as 500.
    std::ranges::sort(
        tiles, {}, [](const Tile& tile) { return std::pair(-std::round(tile.centre.y), std::round(tile.centre.x)); });
    return tiles;
}

/// Quotients are shown to one decimal place.
bool solves(const std::string& face, double a, const std::string& sign, double b) {
    // All four results are worked out whatever the sign is, which is why the operands are doubles:
    // an integer division by zero would be undefined.
    const std::map<std::string, double> results{{"+", a + b}, {"-", a - b}, {"*", a * b}, {"/", a / b}};
    // Half of the last shown digit is 0.05, and the rest absorbs floating-point error. For 7 / 4 =
    // 1.75 both 1.7 and 1.8 pass. A sign that is not in the map makes at throw.
    return std::abs(std::stod(face) - results.at(sign == "Sub_sign.png" ? "-" : sign)) < 0.0501;
}

int edgesOf(const std::string& picture) {
    constexpr std::array edges{4, 3, 4, 4, 5, 0, 2, 0, 10, 7, 2, 4, 4, 8, 12};
    // The number after the underscore counts from 1, and parsing stops at the first character that
    // is not a digit. A name with "_5." reads index 4, which holds 5. A number past the table
    // throws.
    return edges.at(std::stoul(picture.substr(picture.find('_') + 1)) - 1);
}

std::string signBetween(int left, int right) {
    if (left == right) {
        return "Oparetor_Sign_3.png";
    }
    return left < right ? "Oparetor_Sign_1.png" : "Oparetor_Sign_2.png";
}

// The panel's first text picks the rule. Whatever matches none of the openings is taken as a sum,
// whose first three entries are operand, sign and operand, so a new kind of question needs its own
// case above that last line.
bool isRight(const Tile& tile, const Names& question, const Tiles& tiles) {
    const std::string& opening = question.at(0);
    // A tile wins when no other measures less, so tied tiles all count as right.
    const auto noneHasLess = [&](auto measure) {
        return std::ranges::none_of(
            tiles, [&](const Tile& other) { return measure(other.number()) < measure(tile.number()); });
    };
    if (opening == "Find Even Number" || opening == "Find Odd Number") {
        return (tile.number() % 2 == 0) == (opening == "Find Even Number");
    }
    if (opening == "Find Highest" || opening == "Find Lowest") {
        // Negating turns the highest into the least: 3 and 8 measure -3 and -8, so 8 wins.
        return noneHasLess([&](int number) { return opening == "Find Lowest" ? number : -number; });
    }
    if (opening.starts_with("Find Nearest ")) {
        // The prefix is 13 characters long, and the target follows it. For a target of 50, tiles
        // 44 and 53 measure 6 and 3, so 53 is right.
        return noneHasLess([&](int number) { return std::abs(number - std::stoi(opening.substr(13))); });
    }
    if (opening == "How many edges in") {
        return tile.number() == edgesOf(question.at(2));
    }
    if (opening == "Find Correct ralationship") {
        // The faces are sign pictures here, so they are compared as text; number() would throw on
        // them.
        return tile.face == signBetween(std::stoi(question.at(2)), std::stoi(question.at(4)));
    }
    return solves(tile.face, std::stod(opening), question.at(1), std::stod(question.at(2)));
}

} // namespace

Player::Player(Conditions conditions) : Rig(std::move(conditions)) {
    // The Rig base is built first, so the engine and its view are in place before the game
    // launches. The wait of no length then gives the first frame to look at.
    tovaro::loadApplication();
    tovaro::application().launchFinished();
    wait(0s);
}

void Player::openGrid() {
    // On the topic grid this button is not drawn, so the call does nothing there.
    if (sees("BT_Play.png")) {
        tap("BT_Play.png");
        tap("PlayerSingle.png");
    }
}

void Player::openTopic(const char* icon) {
    openGrid();
    // An icon that is not in view is expected one page further on. The wait comes before the tap,
    // which aims at where the icon was last drawn.
    if (!sees(icon)) {
        tap("BT_Next.png");
        wait(2.5s);
    }
    tap(icon);
    wait(growTime);
}

void Player::startQuiz(const char* icon, const char* difficulty) {
    openTopic(icon);
    tap(difficulty);
    wait(growTime);
}

void Player::openNameEntry() {
    tap("BT_Play.png");
    tap("PlayerDuble.png");
}

void Player::enterNames(const std::string& first, const std::string& second) {
    // The fields are found by the text they show, leading spaces included, so they must still show
    // it when this is called.
    tap("   Player Name 1st");
    type(first);
    tap("   Player Name 2nd");
    type(second);
    tap("Alert_GoforPlayButton.png");
}

void Player::startDuel(const char* icon, const char* difficulty) {
    openNameEntry();
    enterNames("Mia", "Noah");
    tap(icon);
    tap(difficulty);
}

Tiles Player::tiles() const {
    return tilesOf(view->frame, isTile);
}

Names Player::question() const {
    Names shown;
    // Reads what lies between the dash and the footer. A tile is passed over together with its
    // face, which would otherwise look like part of the question. Without a dash the result is
    // empty.
    auto seen = std::ranges::find(view->frame, "Dash.png", &Seen::name);
    while (seen != view->frame.end() && ++seen != view->frame.end() && seen->name != "Footer.png") {
        if (isTile(*seen)) {
            ++seen;
        } else {
            shown.push_back(seen->name);
        }
    }
    return shown;
}

Tiles Player::rightTiles() const {
    const Tiles offered = tiles();
    Tiles right = offered;
    // Erases from a copy, because highest, lowest and nearest are judged against the full set of
    // tiles.
    std::erase_if(right, [&, asked = question()](const Tile& tile) { return !isRight(tile, asked, offered); });
    return right;
}

Tile Player::wrongTile() const {
    const Tiles offered = tiles();
    // Takes the first tile unless it is the right one, and then the second. This counts on a
    // single right answer.
    return offered.at(offered.at(0).face == rightTiles().at(0).face ? 1 : 0);
}

Tiles Player::sortedTiles() const {
    Tiles order = tiles();
    std::ranges::sort(order, {}, &Tile::number);
    if (sees("Arrange descending")) {
        std::ranges::reverse(order);
    }
    return order;
}

Vec2 Player::slot(std::size_t index) const {
    return find("Ans1_White_Doted" + std::to_string(index + 1) + ".png").centre;
}

void Player::dragIntoSlots(const Tiles& order) {
    for (std::size_t i = 0; i < order.size(); ++i) {
        // The centres were read before the first drag, so the tiles still waiting must not move
        // when one is placed. The drop lands slightly off the slot's centre.
        drag(order[i].centre, slot(i) + Vec2{7, -5});
    }
}

void Player::answerRight() {
    if (sees("order")) {
        dragIntoSlots(sortedTiles());
        wait(2.5s + growTime);
    } else {
        tap(rightTiles().at(0).centre);
        wait(2.0s + growTime);
    }
}

void Player::answerWrong() {
    if (sees("order")) {
        Tiles order = sortedTiles();
        // Swapping the ends spoils the order as long as their numbers differ: 2, 5, 9 becomes 9,
        // 5, 2.
        std::swap(order.front(), order.back());
        dragIntoSlots(order);
        wait(1.65s + growTime + 0.02s);
    } else {
        tap(wrongTile().centre);
        wait(2.0s + growTime);
    }
}

void Player::skip(int questions) {
    for (int i = 0; i < questions; ++i) {
        tap(sees("skip.png") ? "skip.png" : "BT_Skip.png");
        wait(growTime);
    }
}

std::string Player::duelQuestion(Side side) const {
    // Reading order puts the upper panel first, and the upper half is the far side.
    const Tiles panels = tilesOf(view->frame, [](const Seen& seen) { return seen.name == "QuetionBox1.png"; });
    return panels.at(side == Side::Far ? 0 : 1).face;
}

Tiles Player::boxes(Side side) const {
    const float middle = view->frameSize().height / 2;
    return tilesOf(view->frame,
                   [&](const Seen& seen) { return isBox(seen) && (seen.centre.y > middle) == (side == Side::Far); });
}

Tile Player::box(Side side, bool right) const {
    double a = 0;
    double b = 0;
    std::string sign;
    // Splits at the spaces: "12 + 5" gives 12, + and 5.
    std::istringstream(duelQuestion(side)) >> a >> sign >> b;
    for (const Tile& candidate : boxes(side)) {
        if (solves(candidate.face, a, sign, b) == right) {
            return candidate;
        }
    }
    throw std::runtime_error("no such box for " + duelQuestion(side));
}

Names Player::duelScores() const {
    const auto counts = [&](const char* icon) {
        return tilesOf(view->frame, [&](const Seen& seen) { return seen.name == icon; });
    };
    const Tiles right = counts("right@2x.png");
    const Tiles wrong = counts("wrong@2x.png");
    // Each count is drawn straight after its icon and so becomes its face. The far side comes
    // first in reading order, hence index 1 for the near counts.
    return {right.at(1).face, wrong.at(1).face, right.at(0).face, wrong.at(0).face};
}

} // namespace support
