#pragma once
// Formation tables of the club side and the match loaders: the position code
// of every cell of the formation grid, the playable formations as eleven grid
// cells each, their names, translated cell labels, the roles offered per
// tactical position, fallback position lists for missing players and the
// line-up chemistry tables.
//
// A cell is [x, y]: column x 0 to 6 (0 and 1 the right flank, 5 and 6 the
// left), row y 0 (the goalkeeper's row) to 9. Every table is built once, on
// first use, and shared read-only with every caller; lookups outside a
// table's bounds throw std::out_of_range.
#include "me/setup/FormationChemistryPos.h"
#include "me/setup/FormationPosData.h"
#include "me/setup/FormationPositionGrid.h"
#include "me/setup/Tactics.h"

#include <array>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

class FormationData {
public:
    static constexpr int AnyPosition = 65535;
    static constexpr int AnyOutfieldPosition = 65534;
    static constexpr int LeftBack = 18;        // DL | DML
    static constexpr int RightBack = 72;       // DR | DMR
    static constexpr int LeftRightBack = 90;
    static constexpr int LeftMid = 1152;       // ML | AML
    static constexpr int RightMid = 4608;      // MR | AMR
    static constexpr int LeftWinger = 9344;    // ML | AML | FL
    static constexpr int RightWinger = 37376;  // MR | AMR | FR
    static constexpr int AnyWinger = 46720;

    static constexpr int PerfectPosScore = 10;
    static constexpr int GoodPosScore = 9;
    static constexpr int AveragePosScore = 5;
    static constexpr int PoorPosScore = 3;

    // Rows and columns of a formation handed to the engine.
    static constexpr std::uint8_t GRID_NUM_ROWS = 9;
    static constexpr std::uint8_t GRID_NUM_COLS = 7;

    static constexpr int NUM_FORMATION_SLOTS = 11;
    using Formation = std::array<FormationPosData, NUM_FORMATION_SLOTS>;
    using ChemistryGrid = std::array<std::array<std::array<std::uint8_t, 7>, 9>, 16>;

    // A formation for the engine: its division of the pitch and the cells of
    // line-up slots 0 to 10, shared with the formation table.
    struct FormationDataFor2DPitch {
        int numrows = 0;
        int numcols = 0;
        std::span<const FormationPosData> positions;
    };

    static FormationDataFor2DPitch GetFormation(int formationid);
    // The playable formations (ids 0 to 7).
    static const std::vector<Formation>& g_formations();
    // Names by formation id 0 to 9; ids 8 and 9 are named but not playable.
    static const std::string& GetName(int ID);

    // The first entry of PositionsList equal to the cell's code; 0 for none.
    static int GetFormationPosition(const std::array<int, 2>& formationValues);
    static Tactics::TacticalPos GetTacticalPosFromPosition(const std::array<int, 2>& formationValues);
    // How well a player of the mask's lowest position fits cell (x, y), rows
    // 0 to 8; 10 for a mask without any position bit.
    static int GetChemistryPos(int playerPos, int x, int y);
    // Replacement positions to try, in order, for a missing player.
    static const std::vector<int>& GetFallbackPosition(int position);
    // The sixteen single position bits in ascending order.
    static std::array<int, 16> GetAllPlayerPositions();

    // The tables themselves.
    static const FormationPositionGrid& GVXGridPositionMap();
    static const std::vector<Formation>& gvx_formations();
    static const std::vector<std::string>& FormationNames();
    // Translated short label of each cell, in the language of the first use.
    static const std::vector<std::vector<std::string>>& GVXFormationPosNames();
    static const std::vector<int>& PositionsList();
    static const std::vector<int>& FormationPositionList();
    // Roles offered per tactical position; the first is the default.
    static const std::map<Tactics::TacticalPos, std::vector<Tactics::PlayerRoles>>& AvailableRoles();
    static const ChemistryGrid& ChemistryPositionGrid();
    static const std::vector<std::vector<FormationChemistryPos>>& gvx_ChemistryGroups();

    static const std::vector<int>& FallbackDefault();
    static const std::vector<int>& FallbackDMC();
    static const std::vector<int>& FallbackMC();
    static const std::vector<int>& FallbackDC();
    static const std::vector<int>& FallbackAMC();
    static const std::vector<int>& FallbackFC();
    static const std::vector<int>& FallbackLB();
    static const std::vector<int>& FallbackRB();
    static const std::vector<int>& FallbackLeftMid();
    static const std::vector<int>& FallbackRightMid();
    static const std::vector<int>& FallbackLW();
    static const std::vector<int>& FallbackRW();
    static const std::vector<int>& FallbackMidfielder();
    static const std::vector<int>& FallbackDefender();
    static const std::vector<int>& FallbackForward();
};
