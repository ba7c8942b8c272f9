/*
 * Answers which grid cell a formation slot stands on and holds the per-thread match-day values. A
 * handler installed on the calling thread takes the query first; without one the cell is read from
 * the formation table.
 */
#include "me/setup/MatchdayData.h"

#include "me/setup/FormationData.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace ME {

namespace {
thread_local MatchdayData::FormationPosHandler handlerOverride;
}  // namespace

std::array<int, 2> MatchdayData::ExecuteFormationPosHandler(int formationID, int slot) {
    // The handler's answer is returned as it is; the range test below guards only the table.
    if (handlerOverride) return handlerOverride(formationID, slot);
    FormationData::FormationDataFor2DPitch formation = FormationData::GetFormation(formationID);
    if (slot < 0 || static_cast<std::size_t>(slot) >= formation.positions.size())
        throw std::out_of_range("MatchdayData::ExecuteFormationPosHandler: no slot " + std::to_string(slot) +
                                " in formation " + std::to_string(formationID));
    return formation.positions[static_cast<std::size_t>(slot)].pos;
}

thread_local Ref<MatchdayFixture> MatchdayData::matchFixture;
thread_local bool MatchdayData::isMultiplayerMatch = false;
thread_local RNG MatchdayData::Random;
thread_local bool MatchdayData::isHomeTeam = true;

void MatchdayData::SetFormationPosHandler(FormationPosHandler handler) { handlerOverride = std::move(handler); }

}  // namespace ME
