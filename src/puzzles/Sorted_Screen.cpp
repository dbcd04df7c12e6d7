/*
 * Runs a drag puzzle: touchTiles records the picked tile in state.Tool_Index, drag moves that tile
 * with the finger and lets snap settle it on a free slot. Once the tiles all stand on slots,
 * CheckOrderAnswer counts the result and schedules the next question. Tiles, slots and catch areas
 * are compared in questionPanel's coordinates, and occupancy records where each tile last snapped.
 * askQuestion clears the hand and occupancy before new numbers are dealt.
 */
#include "puzzles/Sorted_Screen.h"

#include "app/SceneManager.h"
#include "engine/ParticleBurst.h"

#include <algorithm>

namespace tovaro {
namespace {

// Tool_Index holds a tile's index plus one, so 1 to 6 name a tile and drag takes anything below 1
// as an empty hand.
constexpr int noTile = -1;

struct Slot {
    const char* picture;
    Vec2 position;
};

constexpr std::array<Slot, 6> slots{{
    {"Ans1_White_Doted1.png", {105, 210}},
    {"Ans1_White_Doted2.png", {290, 210}},
    {"Ans1_White_Doted3.png", {475, 210}},
    {"Ans1_White_Doted4.png", {105, 80}},
    {"Ans1_White_Doted5.png", {290, 80}},
    {"Ans1_White_Doted6.png", {475, 80}},
}};

constexpr std::array<Vec2, 5> burstPoints{{{320, 568}, {125, 845}, {525, 845}, {125, 315}, {525, 315}}};

Board startSpots() {
    return {.places = {{80, 500}, {220, 500}, {360, 500}, {500, 500}, {220, 370}, {360, 370}},
            .layouts = {{0, 2, 4, 5, 1, 3},
                        {1, 3, 5, 0, 2, 4},
                        {3, 5, 0, 4, 1, 2},
                        {4, 2, 1, 0, 3, 5},
                        {0, 4, 2, 3, 5, 1},
                        {5, 3, 0, 2, 4, 1}},
            .tileScale = 0.75F};
}

/// The duel's result scene takes its title and its replay from the chosen operation.
void openAdditionDuel() {
    state.Choose_Math = Operation::Addition;
    SceneManager::OnAddition_Screen();
}

// Opacity 0 hides the box but leaves its bounds to measure with. The scale decides how near a tile
// must come before it snaps.
Sprite& addUnseenBox(Node& panel, Vec2 position) {
    auto& box = panel.add<Sprite>(position, "Coin.png");
    box.setScale(0.25F);
    box.setOpacity(0);
    return box;
}

} // namespace

Sorted_Screen::Sorted_Screen()
    : RankingPuzzle({.code = GameCode::Ordering,
                     .board = startSpots(),
                     .questionSize = 55,
                     .questionY = 630,
                     .openNext = openAdditionDuel,
                     .seconds = 180},
                    "Arrange descending\norder", "Arrange ascending\norder") {
    touchListener.moved = [this](const engine::Touch& touch) { drag(touch); };
    touchListener.ended = [this](const engine::Touch& touch) {
        // Tool_Index stays set, so a tile let go outside its own slot follows the next finger that
        // moves, unless that finger picks another.
        if (holder == touch.finger) {
            holder.reset();
        }
    };
}

void Sorted_Screen::addContents() {
    RankingPuzzle::addContents();
    for (const Slot& slot : slots) {
        questionPanel->add<Sprite>(slot.position, slot.picture).setScale(0.85F);
        catchAreas.push_back(&addUnseenBox(*questionPanel, slot.position));
    }
    probe = &addUnseenBox(*questionPanel, {475, 180});
}

void Sorted_Screen::askQuestion() {
    TouchEnable(true);
    occupancy.fill(Snap::Nowhere);
    state.Tool_Index = noTile;
    RankingPuzzle::askQuestion();
}

void Sorted_Screen::touchTiles() {
    const std::optional<std::size_t> picked = touchedTile();
    if (!picked) {
        return;
    }
    for (std::size_t i = 0; i < tileCount; ++i) {
        tiles[i]->setZOrder(i == picked ? 11 : 10);
    }
    CallSound("ClickOnButton.mp3");
    const int index = static_cast<int>(*picked) + 1;
    // A second finger on the held tile does not take it over, but a finger on a different tile
    // becomes the holder.
    if (!holder || index != state.Tool_Index) {
        holder = touchFinger;
    }
    state.Tool_Index = index;
}

void Sorted_Screen::Alert_Call() {
    state.Tool_Index = noTile;
    // After a wrong order, the question that would have switched touches on again is not coming.
    TouchEnable(true);
    RankingPuzzle::Alert_Call();
}

// Gives the time left less one second, where the base class gives the time used: 45 left gives 44,
// and the -1 of a stopped clock gives 0.
int Sorted_Screen::secondsOnPopup() const {
    return std::max(timeLeft - 1, 0);
}

void Sorted_Screen::drag(const engine::Touch& touch) {
    const std::optional<Vec2> point = questionPanel->toFrame().reverse(touch.point);
    if (state.Tool_Index < 1 || !point || (holder && holder != touch.finger)) {
        return;
    }
    const auto dragged = static_cast<std::size_t>(state.Tool_Index - 1);
    tiles[dragged]->setPosition(*point);
    if (!snap(dragged)) {
        return;
    }
    // Only its own slot takes a tile out of the hand; lifting the finger does not.
    if (occupancy[dragged] == Snap::OwnSlot) {
        state.Tool_Index = noTile;
    }
    // A tile may have been left over a slot that has since come free.
    for (std::size_t tile = 0; tile < tileCount; ++tile) {
        snap(tile);
    }
    // occupancy keeps a tile's last snap even after it is dragged off again, so the positions are
    // checked before the verdict relies on it.
    if (CheckPosition()) {
        CheckOrderAnswer();
    }
}

bool Sorted_Screen::snap(std::size_t tile) {
    probe->setPosition(tiles[tile]->position());
    const std::optional<std::size_t> slot = slotInReach(tile);
    const auto standsOnSlot = [&](const Sprite* other) {
        return other != tiles[tile] && other->position() == slots[*slot].position;
    };
    // The missing slot is tested first because standsOnSlot reads *slot. A tile does not block
    // itself, so one already on a slot can snap there again.
    if (!slot || std::ranges::any_of(tiles, standsOnSlot)) {
        return false;
    }
    tiles[tile]->setPosition(slots[*slot].position);
    occupancy[tile] = slot == tile ? Snap::OwnSlot : Snap::OtherSlot;
    return true;
}

// The tile's own slot comes first, then the lowest index: with slots 1 and 4 in reach, tile 4 gets
// 4 and tile 0 gets 1. If the slot returned is taken, snap tries no other.
std::optional<std::size_t> Sorted_Screen::slotInReach(std::size_t tile) const {
    const auto inReach = [&](std::size_t slot) {
        return catchAreas[slot]->boundingBox().intersects(probe->boundingBox());
    };
    if (inReach(tile)) {
        return tile;
    }
    for (std::size_t slot = 0; slot < tileCount; ++slot) {
        if (inReach(slot)) {
            return slot;
        }
    }
    return std::nullopt;
}

// Exact comparison works because snap copies the slot's coordinates into the tile.
bool Sorted_Screen::CheckPosition() const {
    return std::ranges::all_of(tiles, [](const Sprite* tile) {
        return std::ranges::find(slots, tile->position(), &Slot::position) != slots.end();
    });
}

void Sorted_Screen::CheckOrderAnswer() {
    if (std::ranges::count(occupancy, Snap::Nowhere) > 0) {
        return;
    }
    answerLocked = true;
    if (std::ranges::count(occupancy, Snap::OtherSlot) == 0) {
        ++state.CurrectAns;
        celebrate();
        advanceAfter(2.5s);
    } else {
        // A tile on another's slot may still be in the hand, and drag does not look at
        // answerLocked, so touches go off until the next question.
        TouchEnable(false);
        ++state.WrongAns;
        shakeTiles();
        advanceAfter(1.65s);
    }
}

void Sorted_Screen::celebrate() {
    for (const Vec2 point : burstPoints) {
        CallPartical(point * designScale, "explosion_01.plist");
    }
    CallSound("cheer_star.mp3");
}

void Sorted_Screen::shakeTiles() {
    CallSound("SorryYouAreWrong.mp3");
    Action shake;
    // The turns add up to 0, so the tiles end upright, and they last 0.9 seconds, well within the
    // 1.65 before the next question.
    for (const float degrees : {-5.0F, 5.0F, 0.0F, -5.0F, 5.0F, 0.0F}) {
        shake.rotateBy(degrees, 0.15s);
    }
    for (Sprite* tile : tiles) {
        tile->run(shake);
    }
}

void Sorted_Screen::CallPartical(Vec2 point, const char* file) {
    auto& burst = add<engine::ParticleBurst>(point, file);
    burst.setZOrder(50);
    burst.setScale(minScale);
    burst.run(Action().wait(3.0s).removeFromParent());
}

} // namespace tovaro
