// Tactics between the engine and the match-day records: the engine's tactics
// copied into the flat record the computer manager's match-day side reads,
// and a requested tactics action turned back into engine tactics, each
// starter's role found again from his position.
#include "me/team/cTeam.h"

#include "me/setup/MatchdayData.h"
#include "me/setup/MatchdayHelpers.h"
#include "me/setup/MatchdayTacticsData.h"
#include "me/setup/SeFixtureInfo.h"
#include "me/setup/TacticAction.h"
#include "me/setup/TacticInfo.h"
#include "me/setup/cInstructions.h"
#include "me/setup/cSquad.h"
#include "me/setup/cTactics.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace ME {

// Returns null for a null `info` before `tactics` is looked at, so a caller without a record gets
// no exception. Otherwise the caller's own record is overwritten field by field and handed back.
// Entries that the loops below don't reach keep what they held before the call.
TacticInfo* cTeam::fillTacticObjectFromSETactics(TacticInfo* info, cTactics* tactics) {
    if (!info) return nullptr;
    if (!tactics || !tactics->inst || !tactics->lineUp)
        throw std::invalid_argument("cTeam::fillTacticObjectFromSETactics: tactics without instructions or line-up");
    const cInstructions& inst = *tactics->inst;

    info->attackingstyle = inst.attackingstyle.value;
    info->captain = inst.captain.value;
    info->cornertakerleft = inst.cornertakerleft.value;
    info->counterattack = inst.counterattack;
    info->deadballtakerleft = inst.deadballtakerleft.value;
    info->formationid = inst.formationid;
    info->menbehindball = inst.menbehindball;
    info->mentality = inst.mentality.value;
    info->passingstyleid = inst.passingstyleid.value;
    info->penaltytaker = inst.penaltytaker.value;
    info->playoffside = inst.playoffside;
    info->pressingid = inst.pressingid.value;
    info->tacklingstyle = inst.tacklingstyle.value;
    info->tempoid = inst.tempoid.value;
    info->tightmarking = inst.tightmarking;
    info->useplaymaker = inst.useplaymaker;
    info->usetargetman = inst.usetargetman;
    info->width = inst.width.value;
    info->backline = inst.backline.value;
    info->creativity = inst.creativity.value;
    info->attforwards = inst.attforwards.value;
    info->attmidfielders = inst.attmidfielders.value;
    info->attwingers = inst.attwingers.value;

    // The record lists squad indices in line-up slot order.
    const int total = std::min({totalPlayers, static_cast<int>(tactics->lineUp->size()), TacticInfo::NUM_SLOTS});
    // `lineUp` is indexed by squad index and holds slots, while `plyix` is indexed by slot and
    // holds squad indices, so this loop inverts the mapping. With `lineUp[3] == 5`, `plyix[5]`
    // becomes 3. If two players name the same slot, the higher squad index stays.
    for (int k = 0; k < total; ++k) {
        const int slot = (*tactics->lineUp)[static_cast<std::size_t>(k)];
        // The slot comes from data and is about to index `plyix`, so it is checked on both sides
        // first; a negative value would turn into a huge index in the cast.
        if (slot < 0 || slot >= TacticInfo::NUM_SLOTS)
            throw std::invalid_argument("cTeam::fillTacticObjectFromSETactics: line-up slot " + std::to_string(slot) +
                                        " is outside 0 to 15");
        info->plyix[static_cast<std::size_t>(slot)] = k;
        // Fitness is stored by squad index, not by slot, and the squad counts its players from 1,
        // hence `k + 1`. The fraction is dropped downwards, so 87.9 is recorded as 87; without a
        // squad the entry is 0.
        info->fitness[static_cast<std::size_t>(k)] =
            squad ? static_cast<int>(std::floor(squad->getFitness(k + 1))) : 0;
    }

    const int starting = std::min(numStarting, TacticInfo::NUM_STARTING);
    for (int i = 0; i < starting; ++i) {
        const std::size_t s = static_cast<std::size_t>(i);
        if (inst.plyrinst && s < inst.plyrinst->size()) info->plyrinst[s] = (*inst.plyrinst)[s];
        // A starter without a role object leaves the record's entry as it was instead of clearing
        // it.
        if (s < inst.playerRoles.size() && inst.playerRoles[s]) info->playerRoles[s] = inst.playerRoles[s]->value;
    }
    return info;
}

// Works in the opposite direction to fillTacticObjectFromSETactics, changing the given tactics in
// place and returning the same pointer. Missing instructions are an error, but a missing line-up
// is created when the action brings one. The scalars are written before the line-up is checked, so
// an exception from a bad slot leaves them changed.
cTactics* cTeam::fillSETacticsFromTacticObject(cTactics* tactics, const TacticAction* action) {
    if (!tactics || !action) throw std::invalid_argument("cTeam::fillSETacticsFromTacticObject: no tactics or action");
    if (!tactics->inst) throw std::invalid_argument("cTeam::fillSETacticsFromTacticObject: tactics without instructions");
    cInstructions& inst = *tactics->inst;

    // The id is narrowed to eight bits here, so only 0 to 255 arrives unchanged.
    inst.formationid = static_cast<std::uint8_t>(action->formationid);
    inst.captain.value = action->captain;
    inst.penaltytaker.value = action->penaltytaker;
    inst.deadballtakerleft.value = action->deadballtakerleft;
    inst.deadballtakerright.value = action->deadballtakerright;
    inst.cornertakerleft.value = action->cornertakerleft;
    inst.cornertakerright.value = action->cornertakerright;
    inst.passingstyleid.value = action->passingstyleid;
    inst.mentality.value = action->mentality;
    inst.tacklingstyle.value = action->tacklingstyle;
    inst.pressingid.value = action->pressingid;
    inst.tempoid.value = action->tempoid;
    inst.attackingstyle.value = action->attackingstyle;
    inst.counterattack = action->counterattack;
    inst.menbehindball = action->menbehindball;
    inst.tightmarking = action->tightmarking;
    inst.playoffside = action->playoffside;
    inst.useplaymaker = action->useplaymaker;
    inst.usetargetman = action->usetargetman;
    inst.width.value = action->width;
    inst.backline.value = action->backline;
    inst.creativity.value = action->creativity;
    inst.attforwards.value = action->attforwards;
    inst.attmidfielders.value = action->attmidfielders;
    inst.attwingers.value = action->attwingers;

    if (!action->plyrinst.empty() && inst.plyrinst) {
        // A negative `numStarting` is raised to 0 before the cast, since as an unsigned number it
        // would be huge and no longer limit the copy. Instructions from `n` onwards stay as they
        // are.
        const std::size_t n = std::min({static_cast<std::size_t>(std::max(numStarting, 0)), action->plyrinst.size(),
                                        inst.plyrinst->size()});
        for (std::size_t i = 0; i < n; ++i) (*inst.plyrinst)[i] = action->plyrinst[i];
    }

    if (!action->plyix.empty()) {
        // A new line-up starts with every entry 0; an existing one is updated in place, so entries
        // the action doesn't name keep their slot.
        if (!tactics->lineUp) tactics->lineUp = makeRef<cTactics::LineUp>(cTactics::NUM_SLOTS, 0);
        cTactics::LineUp& lineUp = *tactics->lineUp;
        const int total = std::min(totalPlayers, static_cast<int>(action->plyix.size()));
        for (int k = 0; k < total; ++k) {
            const int slot = action->plyix[static_cast<std::size_t>(k)];
            if (slot < 0 || static_cast<std::size_t>(slot) >= lineUp.size())
                throw std::invalid_argument("cTeam::fillSETacticsFromTacticObject: line-up slot " +
                                            std::to_string(slot) + " is outside the line-up");
            // Inverts the mapping once more: with `plyix[5] == 3`, `k` is 5 and `lineUp[3]`
            // becomes 5. On a repeated value the later `k` wins.
            lineUp[static_cast<std::size_t>(slot)] = k;
        }
    }

    // The action's roles only decide whether this block runs; their values aren't read, as each
    // role is worked out again below.
    if (!action->playerRoles.empty() && !inst.playerRoles.empty()) {
        const int starting = std::min(numStarting, static_cast<int>(inst.playerRoles.size()));
        for (int k = 0; k < starting; ++k) {
            const MatchdayTacticsData::TacticalPos pos = MatchdayTacticsData::GetTacticalPosFromPosition(
                MatchdayData::ExecuteFormationPosHandler(action->formationid, k));
            const auto& allowed = MatchdayTacticsData::AvailableRoles();
            const auto roles = allowed.find(pos);
            int role = 0;
            // Formation positions count starters from 0 but `teamInfo->players` is read from 1, so
            // starter 0 is looked up at entry 1.
            const std::size_t entry = static_cast<std::size_t>(k + 1);
            if (roles != allowed.end() && teamInfo && entry < teamInfo->players.size() && teamInfo->players[entry]) {
                const int description =
                    MatchdayHelpers::GetPlayerDescriptionFromPosition(teamInfo->players[entry]->pos);
                const auto found = std::find(roles->second.begin(), roles->second.end(),
                                             static_cast<MatchdayTacticsData::PlayerRoles>(description));
                // The stored role is the place in the position's list of allowed roles, not the
                // enum value: a match on the third entry gives 2. Without a match, or without
                // player data, it stays 0, the same number as the first entry.
                if (found != roles->second.end()) role = static_cast<int>(found - roles->second.begin());
            }
            // An existing role object is changed rather than replaced, so whoever else holds a
            // reference to it sees the new value.
            if (Ref<SeFixtureInfo::TacticsRole>& r = inst.playerRoles[static_cast<std::size_t>(k)]) r->value = role;
            else r = makeRef<SeFixtureInfo::TacticsRole>(role);
        }
    }
    return tactics;
}

}  // namespace ME
