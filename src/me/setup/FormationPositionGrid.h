#pragma once
// Position code of every cell of a formation grid, indexed [row][column].
#include <utility>
#include <vector>

struct FormationPositionGrid {
    std::vector<std::vector<int>> posGrid;

    FormationPositionGrid() = default;
    explicit FormationPositionGrid(std::vector<std::vector<int>> grid) : posGrid(std::move(grid)) {}
};
