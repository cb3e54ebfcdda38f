#pragma once

#include <map>
#include <utility>
#include <vector>

#include "data/level_description.h"
#include "framework/singleton.h"

namespace hearthward {

class HexCell;

/// Shows the `grid_cells` of a level file as hexagonal ground tiles. The campaign's levels have painted
/// backdrops instead, so none of them uses it.
class HexGrid final : public zvLocalSingletonBehaviour<HexGrid> {
public:
    static constexpr int rowsCount = 34;
    static constexpr int columnsCount = 45;

    void LoadData(const std::vector<LDGridCell>& grid_cells);

    /// Null outside the grid, and where no cell was loaded.
    HexCell* GetCellByIndex(int row, int column) const;

    void CalculateNeighbours();

    /// Turns every cell to grass.
    void ClearAll();

    void RemoveGrid();

    /// Cells come only from a level file, so there is nothing to build ahead.
    void BuildGrid() {}

    /// Its root carries a `HexCell`.
    Template cellTemplate;

private:
    std::map<std::pair<int, int>, Ref<HexCell>> cells;
};

}  // namespace hearthward
