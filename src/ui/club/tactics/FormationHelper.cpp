/*
 * Turns a formation id into the position codes its eleven slots need and caches the result. The
 * factory fills a helper on the first request for an id, using FormationCells and the engine's
 * grid, and returns the same object afterwards.
 */
#include "ui/club/tactics/FormationHelper.h"

#include "me/setup/FormationData.h"

namespace GVX {

std::uint8_t PlayableFormationID(int formationID) {
    const int rows = static_cast<int>(FormationData::gvx_formations().size());
    return formationID >= 0 && formationID < rows ? static_cast<std::uint8_t>(formationID) : 0;
}

const std::array<FormationPosData, 11>& FormationCells(int formationID) {
    return FormationData::gvx_formations()[PlayableFormationID(formationID)];
}

void FormationHelper::FillFormationPositions(std::uint8_t formationID) {
    const auto& grid = FormationData::GVXGridPositionMap().posGrid;
    const auto& cells = FormationCells(formationID);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const auto& cell = cells[i].pos;
        // The grid's outer index is the cell's second coordinate; at throws for a cell outside the
        // grid.
        const std::int32_t code = grid.at(static_cast<std::size_t>(cell[1])).at(static_cast<std::size_t>(cell[0]));
        formationPositions[i] = code;
        // Codes 5, 7, 5 give counts of 2 and 1 and the unique list 5, 7. Counts add up across
        // calls, so fill a helper once.
        if (formationPosCount[code]++ == 0) uniqueFormationPositions.push_back(code);
    }
}

std::map<std::uint8_t, std::unique_ptr<FormationHelper>>& FormationHelperFactory::formationHelpersDict() {
    static std::map<std::uint8_t, std::unique_ptr<FormationHelper>> helpers;
    return helpers;
}

FormationHelper& FormationHelperFactory::GetFormationHelper(std::uint8_t formationID) {
    auto& helpers = formationHelpersDict();
    auto& helper = helpers[formationID];
    if (!helper) {
        helper = std::make_unique<FormationHelper>();
        helper->FillFormationPositions(formationID);
    }
    return *helper;
}

}  // namespace GVX
