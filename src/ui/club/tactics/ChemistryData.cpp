/*
 * Scores a pair of line-up slots or a player at a pitch cell, and turns link scores into colours.
 * GetLineupChemistry looks both slots up in the account and counts what the players share;
 * GetChemistryLineColour compares against the same link scale, while position scores use their
 * own. Nothing is stored between calls.
 */
#include "ui/club/tactics/ChemistryData.h"

#include "app/account/GVXAccount.h"
#include "me/setup/FormationData.h"

namespace GVX {

std::int32_t ChemistryData::GetLineupChemistry(const FormationChemistryPos& link, const GVXAccount& account) {
    const auto lineUp = account.TacticsLineUpIDs();
    auto owned = [&](int slot) -> std::optional<PlayerData> {
        if (slot < 0 || slot >= static_cast<int>(lineUp.size())) return std::nullopt;
        const std::int32_t id = lineUp[static_cast<std::size_t>(slot)];
        // Ids 0 and -1 count as no player, and GetPlayerData is asked only for a player the
        // account has.
        if (id == 0 || id == -1 || !account.HasPlayer(id)) return std::nullopt;
        return account.GetPlayerData(id);
    };
    const auto a = owned(link.pos[0]), b = owned(link.pos[1]);
    if (!a || !b) return EmptyLineupChemistry;
    const int shared = (a->ClubID == b->ClubID) + (a->LeagueDataID == b->LeagueDataID) +
                       (a->CountryDataID == b->CountryDataID);
    if (shared == 0) return NoMatchedChemistry;
    return shared == 1 ? LowMatchedChemistry : MidMatchedChemistry;
}

std::int32_t ChemistryData::GetPositionChemistry(std::int32_t mask, int column, int row) {
    const int score = FormationData::GetChemistryPos(mask, column, row);
    if (score == FormationData::AveragePosScore) return AveragePosChemistry;
    if (score == FormationData::PerfectPosScore || score == FormationData::GoodPosScore) return PerfectPosChemistry;
    return PoorPosChemistry;
}

ChemistryData::Colour ChemistryData::GetChemistryLineColour(std::int32_t score) {
    // Mid and high links share the value 9, so two matches already get the high colour; 0 and
    // unlisted scores fall through to the empty colour.
    if (score == LowMatchedChemistry) return LowChemistryColour;
    if (score == HighMatchedChemistry) return HighChemistryColour;
    if (score == NoMatchedChemistry) return NoChemistryColour;
    return EmptyLineupChemistryColour;
}

}  // namespace GVX
