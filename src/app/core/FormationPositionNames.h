#pragma once
// The names of the formation grid's cells as the club screens show them:
// one text per cell of the engine's position grid (10 rows from the own
// goal line, 7 columns from the right touchline), each the compact position
// label of the cell's position in the language active when the table was
// built. The table is built on first use; Rebuild makes it again, for a
// language change.
#include <string>
#include <vector>

namespace GVX {

class FormationPositionNames {
public:
    // Indexed [row][column].
    static const std::vector<std::vector<std::string>>& Table();
    static void Rebuild();
};

}  // namespace GVX
