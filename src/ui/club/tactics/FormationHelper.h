#pragma once
// A formation seen by the club side: the position code each of its eleven
// slots needs (from the engine's formation tables and position grid), how
// many slots need each code and the distinct codes in slot order. The
// factory keeps one helper per formation id for the program's life.
//
// Formation ids without a row in the formation table (the named ids 8 and
// 9, or any stored id beyond the table) are read as formation 0, so no
// stored id reads past the table.
#include "me/setup/FormationPosData.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace GVX {

// The formation id the tables hold for `formationID`: itself when the
// formation table has its row, else 0.
std::uint8_t PlayableFormationID(int formationID);
// The grid cells of slots 0 to 10 of the (playable) formation.
const std::array<FormationPosData, 11>& FormationCells(int formationID);

struct FormationPosDataList {
    std::vector<FormationPosData> PosDataList;
    FormationPosDataList() = default;
    explicit FormationPosDataList(std::vector<FormationPosData> list) : PosDataList(std::move(list)) {}
};

class FormationHelper {
public:
    std::array<std::int32_t, 11> formationPositions{};
    std::map<std::int32_t, std::int32_t> formationPosCount;
    std::vector<std::int32_t> uniqueFormationPositions;

    void FillFormationPositions(std::uint8_t formationID);
};

class FormationHelperFactory {
public:
    static FormationHelper& GetFormationHelper(std::uint8_t formationID);

private:
    static std::map<std::uint8_t, std::unique_ptr<FormationHelper>>& formationHelpersDict();
};

}  // namespace GVX
