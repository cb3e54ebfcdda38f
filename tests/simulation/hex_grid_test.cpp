/*
 * Builds a three-cell grid, turns one cell into road and checks which sides the cell and its
 * neighbours mark, then checks that clearing and removing the grid leave nothing behind.
 */
#include "simulation/hex/hex_grid.h"

#include "simulation/hex/hex_cell.h"
#include "support/engine_test.h"

namespace hearthward {
namespace {

using HexGridTest = EngineTest;

TEST_F(HexGridTest, AChangedCellMarksTheSidesWhereTheGroundChanges) {
    HexGrid& grid = HexGrid::I();
    grid.cellTemplate = {"Cell", [](SceneObject& cell) { cell.Add<HexCell>(); }};
    grid.LoadData({{.index_i = 0, .index_j = 0},
                   {.index_i = 1, .index_j = 0},
                   {.index_i = 0, .index_j = 1},
                   {.index_i = -1}});
    grid.CalculateNeighbours();
    // The record with index -1 yields no cell.
    EXPECT_FALSE(grid.GetCellByIndex(-1, 0));

    grid.GetCellByIndex(0, 0)->SetCellType(HexCellType::kCell_Road);
    // The index is a sum of side flags. Only the two sides that have a neighbour are marked, and
    // each neighbour marks the side facing back.
    EXPECT_EQ(grid.GetCellByIndex(0, 0)->CellTileIndex(), kIndex_Up + kIndex_RightUp);
    EXPECT_EQ(grid.GetCellByIndex(1, 0)->CellTileIndex(), kIndex_Down);
    EXPECT_EQ(grid.GetCellByIndex(0, 1)->CellTileIndex(), kIndex_LeftDown);

    grid.ClearAll();
    EXPECT_EQ(grid.GetCellByIndex(1, 0)->CellTileIndex(), 0);
    grid.RemoveGrid();
    EXPECT_FALSE(Find<HexCell>());
}

}  // namespace
}  // namespace hearthward
