#pragma once
// The chemistry rules of the line-up: how well the players at the two ends
// of a formation's chemistry link belong together (same club, league,
// country), how well a player fits a pitch cell, and the colour a link is
// drawn in.
#include "me/setup/FormationChemistryPos.h"

#include <array>
#include <cstdint>

namespace GVX {

class GVXAccount;

class ChemistryData {
public:
    static constexpr std::int32_t EmptyLineupChemistry = 0;
    static constexpr std::int32_t NoMatchedChemistry = -2;
    static constexpr std::int32_t LowMatchedChemistry = 4;
    static constexpr std::int32_t MidMatchedChemistry = 9;
    static constexpr std::int32_t HighMatchedChemistry = 9;
    static constexpr std::int32_t PerfectPosChemistry = 3;
    static constexpr std::int32_t GoodPosChemistry = 3;
    static constexpr std::int32_t AveragePosChemistry = 2;
    static constexpr std::int32_t PoorPosChemistry = 1;
    static constexpr std::int32_t NoPosChemistry = 0;

    using Colour = std::array<float, 4>;  // red, green, blue, alpha
    static constexpr Colour EmptyLineupChemistryColour{1, 1, 1, 1};
    static constexpr Colour NoChemistryColour{1, 0, 0, 1};
    static constexpr Colour LowChemistryColour{1, 0.44f, 0, 1};
    static constexpr Colour HighChemistryColour{0, 1, 0, 1};

    // The link between the players of the account's line-up at the link's
    // two slots: 0 when either slot holds no owned player, else by the
    // number of equal pairs of club, league and country: none -2, one 4,
    // two or three 9.
    static std::int32_t GetLineupChemistry(const FormationChemistryPos& link, const GVXAccount& account);
    // The fit of a position mask at a cell (rows 0 to 8): 3 for a perfect or
    // good fit, 2 for an average one, else 1.
    static std::int32_t GetPositionChemistry(std::int32_t mask, int column, int row);
    static Colour GetChemistryLineColour(std::int32_t score);
};

}  // namespace GVX
