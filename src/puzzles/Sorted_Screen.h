#pragma once

#include "puzzles/RankingPuzzle.h"

#include <array>

namespace tovaro {

/// Drag six numbers into six slots, in rising or falling order. Tile i belongs on slot i. A tile snaps onto a free slot
/// as the finger comes near, and the snap that fills the last slot brings the verdict.
class Sorted_Screen final : public RankingPuzzle {
public:
    Sorted_Screen();

private:
    static constexpr std::size_t tileCount = 6;
    /// Where a tile last snapped since the question began.
    enum class Snap { Nowhere, OwnSlot, OtherSlot };

    void addContents() override;
    void askQuestion() override;
    void touchTiles() override;
    void Alert_Call() override;
    int secondsOnPopup() const override;

    void drag(const engine::Touch& touch);
    /// Puts the tile on the slot in its reach, if that is free, and returns whether it did.
    bool snap(std::size_t tile);
    std::optional<std::size_t> slotInReach(std::size_t tile) const;
    /// Whether every tile stands on a slot.
    bool CheckPosition() const;
    void CheckOrderAnswer();
    void celebrate();
    void shakeTiles();
    void CallPartical(Vec2 point, const char* file);

    /// Unseen boxes, one on each slot and one under the tile to snap. A slot is in reach when they meet.
    std::vector<Sprite*> catchAreas;
    Sprite* probe = nullptr;
    std::array<Snap, tileCount> occupancy{};
    /// The finger that picked the tile up, until it lifts. Meanwhile no other finger drags.
    std::optional<std::int64_t> holder;
};

} // namespace tovaro
