// Snapshots of both sides for a moment of the current state: where every
// player is at the state's start, at the moment and at the state's end, and
// how far apart they end up. Many decision scores of one state ask for
// nearly the same moment, so a snapshot is built once and then reused from
// the match's pool.
#include "me/flow/cMatch.h"

#include "me/pitch/cBall.h"
#include "me/player/cPlayer.h"
#include "me/setup/cFormationConstants.h"
#include "me/team/cTeam.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace ME {

namespace {

// Each side's playerData holds exactly this many records, and slot k of quickTeamPos, of
// playerData and of the distance tables means the same player.
constexpr int kQuickSlots = 11;

// Clamped so that an index below the result stays inside playerData: a length of 12 gives 11, and
// -1 gives 0.
int quickLength(const cTeam* team) { return std::clamp(team->quickTeamLength, 0, kQuickSlots); }

cPlayer* quickPlayer(const cTeam* team, int i) { return team->quickTeamPos[static_cast<std::size_t>(i)]; }

// v3d::dist written here, the same operations in the same order, so that the
// distance tables fill without a call per pair.
float distanceOf(const v3d* a, const v3d* b) {
    const float dx = a->vx - b->vx, dy = a->vy - b->vy, dz = a->vz - b->vz;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

}  // namespace

// The empty mark in time decides whether the pool's record is filled now or handed back as it is.
// A reused record therefore holds positions for its own time, which may differ slightly from
// matchTime.
Ref<cMatch::cMatchGatheredData> cMatch::GatherMatchData(float matchTime) {
    Ref<cMatchGatheredData> record = GetGatheredDataAtTime(matchTime);
    if (record->time == DATA_GATHER_IS_EMPTY) record->PopulateMatchData(this, matchTime);
    return record;
}

// ---- the cache's past, for a rollback -------------------------------------------------------

void cMatch::replaceGatheredData(std::size_t slot, Ref<cMatchGatheredData> with) {
    // The old record is noted with its slot and the simulation time before it is overwritten. at()
    // throws on a slot outside the pool, so nothing is noted or replaced then.
    replacedGatheredData.push_back({cSimClock::simTime, slot, gatheredData.at(slot)});
    gatheredData[slot] = std::move(with);
}

// Undoes replacements newest first, so a slot replaced several times ends with its oldest record.
// If slot 3 went from A to B at 10.0 and from B to C at 10.5, a rollback to 10.0 puts back B, then
// A. An entry stamped exactly t is undone too.
void cMatch::rollBackGatheredData(float t) {
    while (!replacedGatheredData.empty() && replacedGatheredData.back().time >= t) {
        ReplacedGatheredData& r = replacedGatheredData.back();
        gatheredData.at(r.slot) = std::move(r.was);
        replacedGatheredData.pop_back();
    }
}

// Drops the oldest notes from the front; one stamped exactly at the limit stays. A later rollback
// can no longer undo the replacements dropped here.
void cMatch::forgetReplacedGatheredData(float before) {
    while (!replacedGatheredData.empty() && replacedGatheredData.front().time < before)
        replacedGatheredData.pop_front();
}

// ---- one snapshot --------------------------------------------------------------------------

cMatch::cMatchGatheredTeamData* cMatch::cMatchGatheredData::GetTeamData(TeamID team) const {
    // The pointer is borrowed: the snapshot keeps its own reference to the side's data. Any value
    // other than the two sides throws.
    if (team == TeamID::HOME) return homeData.get();
    if (team == TeamID::AWAY) return awayData.get();
    throw std::invalid_argument("cMatchGatheredData::GetTeamData: not a side");
}

cMatch::cMatchGatheredTeamData* cMatch::cMatchGatheredData::GetOppositionData(TeamID team) const {
    if (team == TeamID::HOME) return awayData.get();
    if (team == TeamID::AWAY) return homeData.get();
    throw std::invalid_argument("cMatchGatheredData::GetOppositionData: not a side");
}

void cMatch::cMatchGatheredData::PopulateMatchData(cMatch* match, float matchTime) {
    if (!match || !match->ball) throw std::logic_error("cMatchGatheredData::PopulateMatchData: the match has no ball");
    cTeam* home = match->team(TeamID::HOME);
    cTeam* away = match->team(TeamID::AWAY);

    time = matchTime;
    ballStartPos = match->ball->getPosition(0.0f);
    // Positions are asked for as offsets from the state's start. With the state starting at 120.0
    // and ending at 123.0, a matchTime of 121.5 gives 1.5 here and 3.0 for the end position.
    interval = matchTime - match->time;
    ballIntervalPos = interval == 0.0f ? ballStartPos : match->ball->getPosition(interval);
    ballEndPos = match->ball->getPosition(match->nextStateTime - match->time);
    attackingTeam = match->attackers;

    // The order matters: distances are computed only where a table still holds zero, so both sides
    // are reset first, and each side's distances read the other's end positions, so both sides'
    // positions are filled before either distance pass.
    homeData->ResetTeamData(home);
    awayData->ResetTeamData(away);
    homeData->otherTeamData = awayData.get();
    awayData->otherTeamData = homeData.get();
    homeData->PopulatePlayerPositions(home, matchTime);
    awayData->PopulatePlayerPositions(away, matchTime);
    homeData->PopulatePlayerDistances(match, home);
    awayData->PopulatePlayerDistances(match, away);
}

// ---- one side ------------------------------------------------------------------------------

void cMatch::cMatchGatheredTeamData::ResetTeamData(cTeam* /*team*/) {
    // The player records are made once, on first use, and refilled by later snapshots.
    if (!createdPlayerArray) {
        playerData.clear();
        for (int k = 0; k < kQuickSlots; ++k) playerData.push_back(makeRef<cMatchGatheredPlayerData>());
        createdPlayerArray = true;
    }
    for (const Ref<cMatchGatheredPlayerData>& pd : playerData) pd->ResetPlayerData();
}

void cMatch::cMatchGatheredTeamData::PopulatePlayerPositions(cTeam* team, float matchTime) {
    const int n = quickLength(team);
    // Walks all eleven slots, not just the n in use, so that a shortened side clears its tail:
    // with n = 10, slot 10 loses its old positions.
    for (i = 0; i < kQuickSlots; ++i) {
        cMatchGatheredPlayerData& pd = *playerData[static_cast<std::size_t>(i)];
        cPlayer* player = i < n ? quickPlayer(team, i) : nullptr;
        if (player) {
            pd.PopulatePlayerPositionData(player, matchTime);
        } else {
            // A slot the side has nobody in (a player sent off) keeps nothing
            // of an older snapshot.
            pd.stateStartPos = pd.stateIntervalPos = pd.stateEndPos = nullptr;
            pd.usedOnce = false;
        }
    }
}

// Fills both distance tables from the positions at the state's end, also for the fields named
// AtInterval. The closest fields are set only for the side that has the ball holder; otherwise
// they stay zero and null, where zero means none found.
void cMatch::cMatchGatheredTeamData::PopulatePlayerDistances(cMatch* match, cTeam* team) {
    closestTeammateAtInterval = 0.0f;
    closestOppositionAtInterval = 0.0f;
    closestMidfielderDistanceToPoB = 0.0f;
    closestPlayerToPoB = nullptr;
    closestMidfielderToPoB = nullptr;
    if (!otherTeamData) throw std::logic_error("cMatchGatheredTeamData::PopulatePlayerDistances: no other side");

    const cTeam* other = team->otherTeam;
    const int n = quickLength(team);
    const int m = other ? quickLength(other) : 0;
    cPlayer* onBall = match->currentlyPlayerWithBall ? match->playerWithBall : nullptr;
    // Stays -1 when nobody holds the ball or the holder is not in this side's slots, so no row
    // counts as his.
    int onBallIndex = -1;
    for (int k = 0; k < n && onBall; ++k)
        if (quickPlayer(team, k) == onBall) onBallIndex = k;

    // The loops count in locals; the fields are left as the loops leave them.
    int rowIndex = 0;
    // Starts from the field's old value, so j is unchanged when no row gets as far as the inner
    // loops.
    int colIndex = j;
    for (; rowIndex < n; ++rowIndex) {
        cMatchGatheredPlayerData& row = *playerData[static_cast<std::size_t>(rowIndex)];
        // An empty slot has no end position; its row keeps the zeros from the reset.
        if (!row.stateEndPos) continue;
        const v3d* rowEnd = row.stateEndPos.get();
        const bool onBallRow = rowIndex == onBallIndex;
        for (colIndex = 0; colIndex < n; ++colIndex) {
            const cMatchGatheredPlayerData& mate = *playerData[static_cast<std::size_t>(colIndex)];
            if (!mate.stateEndPos) continue;
            float& d = row.distancesToTeammates[static_cast<std::size_t>(colIndex)];
            // Zero marks a distance not yet computed. A player's distance to himself comes out as
            // zero anyway, which is why the search below leaves out his own column.
            if (d == 0.0f) d = distanceOf(rowEnd, mate.stateEndPos.get());
            if (onBallRow && colIndex != rowIndex) {
                // Not null here: a slot without a player had its end position cleared and was
                // skipped above.
                cPlayer* candidate = quickPlayer(team, colIndex);
                // Zero stands for no candidate yet, so the first teammate is taken. Distances 8, 5
                // and 6 leave 5; on a tie the earlier slot stays.
                if (closestTeammateAtInterval == 0.0f || closestTeammateAtInterval > d) {
                    closestTeammateAtInterval = d;
                    closestPlayerToPoB = candidate;
                }
                // A separate minimum over teammates in these tactical positions, so the same
                // player can be both closest teammate and closest midfielder.
                if (candidate->CurrentlyIsOneOfTheseTacticalPos(cFormationConstants::POS_DM_DMLR_MC_MLR) &&
                    (closestMidfielderDistanceToPoB == 0.0f || closestMidfielderDistanceToPoB > d)) {
                    closestMidfielderDistanceToPoB = d;
                    closestMidfielderToPoB = candidate;
                }
            }
        }
        for (colIndex = 0; colIndex < m; ++colIndex) {
            const cMatchGatheredPlayerData& opponent =
                *otherTeamData->playerData[static_cast<std::size_t>(colIndex)];
            if (!opponent.stateEndPos) continue;
            float& d = row.distancesToOpposition[static_cast<std::size_t>(colIndex)];
            if (d == 0.0f) d = distanceOf(rowEnd, opponent.stateEndPos.get());
            // Every opponent counts, whatever his slot in his own side.
            if (onBallRow && (closestOppositionAtInterval == 0.0f || closestOppositionAtInterval > d))
                closestOppositionAtInterval = d;
        }
    }
    i = rowIndex;
    j = colIndex;
}

// ---- one player ----------------------------------------------------------------------------

void cMatch::cMatchGatheredPlayerData::ResetPlayerData() {
    // The zeros make PopulatePlayerDistances compute these entries again; without them a reused
    // record would keep the distances of its previous moment.
    distancesToOpposition.fill(0.0f);
    distancesToTeammates.fill(0.0f);
}

void cMatch::cMatchGatheredPlayerData::PopulatePlayerPositionData(cPlayer* player, float matchTime) {
    cMatch* match = player->match;
    if (!match) throw std::logic_error("cMatchGatheredPlayerData: the player belongs to no match");
    stateStartPos = player->getPosition(0.0f);
    interval = matchTime - match->time;
    // At the state's very start the start position serves for both, which spares a second query.
    stateIntervalPos = interval == 0.0f ? stateStartPos : player->getPosition(interval);
    stateEndPos = player->getPosition(match->nextStateTime - match->time);
    usedOnce = true;
}

}  // namespace ME
