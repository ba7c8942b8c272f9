/*
 * Builds the label table on first use in a function-local static that Rebuild then refills.
 */
#include "app/core/FormationPositionNames.h"

#include "app/core/Helpers.h"
#include "me/setup/MatchdayTacticsData.h"

#include <optional>

namespace GVX {
namespace {

std::optional<std::vector<std::vector<std::string>>>& table() {
    static std::optional<std::vector<std::vector<std::string>>> names;
    return names;
}

}  // namespace

const std::vector<std::vector<std::string>>& FormationPositionNames::Table() {
    if (!table()) Rebuild();
    return *table();
}

void FormationPositionNames::Rebuild() {
    std::vector<std::vector<std::string>> names;
    for (const auto& row : ME::MatchdayTacticsData::formationPositions()) {
        std::vector<std::string>& line = names.emplace_back();
        for (ME::PlayerPosition position : row) line.push_back(Helpers::GetPlayerPositionString(static_cast<int>(position)));
    }
    // Assigned only when complete, so a throw while fetching a label keeps the former table;
    // references to its rows do not outlive the change.
    table() = std::move(names);
}

}  // namespace GVX
