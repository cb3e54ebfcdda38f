#pragma once

#include <array>
#include <string>

#include "engine/scene/component.h"

namespace hearthward {

class Sprite;

enum class HexCellType { kCell_Grass, kCell_Road, kCell_Water, kCell_Ground, kCellTypesNum };

/// The order of a cell's neighbours.
enum HexCellNeighbour {
    kNeighbour_Up,
    kNeighbour_RightUp,
    kNeighbour_RightDown,
    kNeighbour_Down,
    kNeighbour_LeftDown,
    kNeighbour_LeftUp,
    kNeighbourNum,
};

/// A tile index has one decimal digit for each side on which the ground changes.
enum HexCellTileIndex {
    kIndex_Up = 1,
    kIndex_RightUp = 10,
    kIndex_RightDown = 100,
    kIndex_Down = 1000,
    kIndex_LeftDown = 10000,
    kIndex_LeftUp = 100000,
};

/// One cell of the hex grid. It picks its edge tile by which of its neighbours are of another kind.
class HexCell final : public Component {
public:
    HexCellType CellType() const { return cellType; }

    /// Also redraws this cell and the neighbours that the change touches.
    void SetCellType(HexCellType val);

    int CellTileIndex() const { return cellTileIndex; }
    void SetCellTileIndex(int index);

    /// Takes a kind and a tile as they are given, whatever the neighbours are.
    void Assign(HexCellType type, int tileIndex);

    void CalculateNeighbourCells();
    void UpdateCellTile(const HexCell* excludeNeighbour);
    void SetCellTile();
    void SetCellTileSprite(const std::string& spriteName);

    Ref<Sprite> spriteTile;
    int row = 0;
    int column = 0;

private:
    int cellTileIndex = 0;
    HexCellType cellType = HexCellType::kCell_Grass;
    std::array<Ref<HexCell>, kNeighbourNum> neighbourCells;
};

}  // namespace hearthward
