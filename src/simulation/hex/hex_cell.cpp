/*
 * Picks the ground tile of a hex cell from the sides on which a neighbour is of another type. A
 * type change recomputes the tile index, turns it into a sprite name and passes the recomputation
 * on from neighbour to neighbour for as long as indexes change. The neighbour links come from the
 * grid, so they have to be calculated after the cells are loaded and before a type change can
 * reach the cells around it.
 */
#include "simulation/hex/hex_cell.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/assets/assets.h"
#include "engine/drawing/sprite.h"
#include "engine/engine.h"
#include "framework/lookup.h"
#include "simulation/hex/hex_grid.h"

namespace hearthward {
namespace {

struct Side {
    int rowStep;
    int columnStep;
    int digit;
};

// The rows follow the order of HexCellNeighbour, because neighbourCells is filled and read by
// position in this table.
constexpr std::array<Side, kNeighbourNum> kSides{{
    {1, 0, kIndex_Up},
    {0, 1, kIndex_RightUp},
    {-1, 1, kIndex_RightDown},
    {-1, 0, kIndex_Down},
    {0, -1, kIndex_LeftDown},
    {1, -1, kIndex_LeftUp},
}};

// Grass has no row, so SetCellTile gets no name for it and the sprite is switched off.
constexpr std::pair<HexCellType, const char*> kTileNames[] = {
    {HexCellType::kCell_Road, "road"},
    {HexCellType::kCell_Water, "water"},
    {HexCellType::kCell_Ground, "ground"},
};

}  // namespace

void HexCell::SetCellType(HexCellType val) {
    cellType = val;
    UpdateCellTile(nullptr);
}

void HexCell::SetCellTileIndex(int index) {
    cellTileIndex = index;
    SetCellTile();
}

void HexCell::Assign(HexCellType type, int tileIndex) {
    cellType = type;
    SetCellTileIndex(tileIndex);
}

void HexCell::CalculateNeighbourCells() {
    std::ranges::transform(kSides, neighbourCells.begin(), [this](const Side& side) {
        return HexGrid::I().GetCellByIndex(row + side.rowStep, column + side.columnStep);
    });
}

void HexCell::UpdateCellTile(const HexCell* excludeNeighbour) {
    int index = 0;
    for (std::size_t side = 0; side < kSides.size(); ++side) {
        // Other ground above and to the lower right gives 1 + 100 = 101, which SetCellTile pads to
        // six digits: "road000101".
        if (neighbourCells[side] && neighbourCells[side]->cellType != cellType) index += kSides[side].digit;
    }
    // Compared before SetCellTileIndex overwrites the old value.
    const bool hasChanged = index != cellTileIndex;
    SetCellTileIndex(index);
    // If the old index was up to date, an equal one means that no neighbour is of the old or the
    // new type, so none of their edges moves.
    if (!hasChanged) return;

    for (HexCell* neighbour : neighbourCells) {
        if (neighbour && neighbour != excludeNeighbour) neighbour->UpdateCellTile(this);
    }
}

void HexCell::SetCellTile() {
    const auto ground = Lookup(kTileNames, cellType);
    SetCellTileSprite(ground ? fmt::format("{}{:06}", *ground, cellTileIndex) : "");
}

void HexCell::SetCellTileSprite(const std::string& spriteName) {
    if (!spriteTile) return;
    spriteTile->SetEnabled(!spriteName.empty());
    if (spriteName.empty()) return;

    // The same tile twice in a row would show as a pattern.
    const bool repeats = std::ranges::any_of(neighbourCells, [&](const HexCell* neighbour) {
        // A neighbour that already shows the "_2" variant has another sprite name and does not
        // count as a repeat.
        return neighbour && neighbour->spriteTile && neighbour->spriteTile->SpriteName() == spriteName;
    });
    const std::string variant = spriteName + "_2";
    spriteTile->SetSprite(repeats && GetAssets().HasSprite(variant) ? variant : spriteName);
}

}  // namespace hearthward
