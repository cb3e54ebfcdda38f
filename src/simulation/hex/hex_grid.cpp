/*
 * Creates one object for each grid record, places it by row and column, and keeps the cells within
 * bounds in a map under that pair. Linking neighbours is a separate step that belongs after
 * loading, because each cell looks up the cells around it in this map.
 */
#include "simulation/hex/hex_grid.h"

#include "simulation/hex/hex_cell.h"

namespace hearthward {
namespace {

constexpr Vec2 rowsOffset{18, 78};
constexpr Vec2 columnsOffset{76, 24};
constexpr float kDepth = 900;
constexpr float kDepthPerCell = 0.001f;

// Both axes are slanted: row 1, column 2 lands at (18 + 152, 78 + 48) = (170, 126).
Vec2 Offset(int row, int column) {
    return static_cast<float>(row) * rowsOffset + static_cast<float>(column) * columnsOffset;
}

}  // namespace

void HexGrid::LoadData(const std::vector<LDGridCell>& grid_cells) {
    if (!cellTemplate) return;

    float depth = kDepth;
    for (const LDGridCell& record : grid_cells) {
        SceneObject& object = Instantiate(cellTemplate, &Object());
        object.localPosition = {Offset(record.index_i, record.index_j), depth};
        // Gives each tile a depth of its own, 900, then 899.999 and so on, so that overlapping
        // tiles do not tie.
        depth -= kDepthPerCell;

        HexCell& cell = *object.Get<HexCell>();
        cell.row = record.index_i;
        cell.column = record.index_j;
        cell.Assign(static_cast<HexCellType>(record.cell_type), record.cell_index);
        // A cell out of bounds is still created and drawn, but no lookup finds it.
        if (cell.row >= 0 && cell.row < rowsCount && cell.column >= 0 && cell.column < columnsCount)
            cells[{cell.row, cell.column}] = cell;
    }
    // Moves the root back by half the span of the full grid, (3938, 3630) / 2, which centres the
    // tiles on the origin.
    Object().SetPosition({-Offset(rowsCount - 1, columnsCount - 1) / 2.0f, kDepth});
}

HexCell* HexGrid::GetCellByIndex(int row, int column) const {
    const auto found = cells.find({row, column});
    return found == cells.end() ? nullptr : found->second.Get();
}

void HexGrid::CalculateNeighbours() {
    for (const auto& [index, cell] : cells) cell->CalculateNeighbourCells();
}

void HexGrid::ClearAll() {
    for (const auto& [index, cell] : cells) cell->Assign(HexCellType::kCell_Grass, 0);
}

void HexGrid::RemoveGrid() {
    for (SceneObject* cell : Object().Children()) DestroyNow(*cell);
    cells.clear();
    Object().SetPosition({0, 0, kDepth});
}

}  // namespace hearthward
