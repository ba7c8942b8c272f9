// The members of the set-up records that read the engine root or the match
// they configure. The records themselves are configuration (setup/) and
// include nothing above it; these members need the root's generator,
// landmarks, injury table and statistics, the match's clock and sides, or a
// player.
#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/geometry/cRand.h"
#include "me/pitch/cPlaces.h"
#include "me/player/cPlayer.h"
#include "me/setup/NumberOfSubs.h"
#include "me/setup/cInjuries.h"
#include "me/setup/cMatchSetup.h"
#include "me/setup/cMatchSetupTuning.h"
#include "me/setup/cMatchStats.h"
#include "me/setup/cSquad.h"
#include "me/team/cTeam.h"

#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>

// ---- the substitutes' entrances ----------------------------------------------------------

void NumberOfSubs::SetNumberOfSubsForFixture(int /*num*/) {
    ME::cSoccerEngine* engine = ME::cSoccerEngine::instance;
    if (!engine)
        throw std::logic_error("NumberOfSubs::SetNumberOfSubsForFixture: no engine root is set up");
    engine->InitSubEntrancePlaces(maxSubsForFixture);
}

namespace ME {

// ---- injuries: the draws come from the root's generator -------------------------------

cRand& cInjuries::engineRand() const {
    if (!soccerEngine || !soccerEngine->rand)
        throw std::logic_error("cInjuries: no engine root with a match generator set; it is needed for this draw");
    return *soccerEngine->rand;
}

// ---- statistics: the match clock and the goal counters ----------------------------------

namespace {

cMatch& matchOf(const cSoccerEngine* engine, const char* what) {
    if (!engine || !engine->match)
        throw std::logic_error(std::string("cMatchStats::") + what + " needs the engine root's match");
    return *engine->match;
}

}  // namespace

float cMatchStats::matchClockTime(float t) const { return matchOf(soccerEngine, "toClockTime").simTimeToMatchTime(t); }

int cMatchStats::matchPeriod() const { return matchOf(soccerEngine, "toClockTime").currentPeriod; }

void cMatchStats::countMatchGoal(TeamID side, int goalType) {
    matchOf(soccerEngine, "registerGoal").debugGoal(side, goalType);
}

// ---- squads: the root's tables and the side the squad plays as -------------------------

namespace {

// The engine root's injury table; a squad built without a root (tools and
// tests) reads the class-wide table, which has the same contents.
const std::map<int, cInjuries::cInjuredPart>& injuryTableOf(const cSoccerEngine* engine) {
    if (engine && engine->injuries) return engine->injuries->data;
    return cInjuries::dataStatic;
}

cMatchStats& matchStatsOf(const cSoccerEngine* engine) {
    if (!engine || !engine->matchStats)
        throw std::logic_error("cSquad::getFitness needs the engine root's match statistics");
    return *engine->matchStats;
}

cTeam* teamOf(cSoccerEngine* engine, TeamID side) {
    if (!engine || !engine->match) return nullptr;
    auto it = engine->match->teams.find(side);
    return it == engine->match->teams.end() ? nullptr : it->second.get();
}

// The current fitness of the side's player with that number, or nothing when
// the side's player table does not hold him.
std::optional<float> playerFitness(const cTeam& team, int playerNum) {
    auto it = team.players.find(playerNum);
    if (it == team.players.end() || !it->second) return std::nullopt;
    return it->second->getFitness();
}

}  // namespace

void cSquad::markTeamSetupChanged() {
    // Without a side object there is nobody to tell.
    if (cTeam* team = teamOf(soccerEngine, homeAway)) team->teamSetupChanged = true;
}

void cSquad::injure(int slot, float t, int injuryId, float length) {
    cSquadPlayer& p = existingPlayer(slot, "injure");
    const auto& table = injuryTableOf(soccerEngine);
    auto kind = table.find(injuryId);
    if (kind == table.end()) return;
    if (cInjuries::isMatchEnding(kind->second)) p.offInjuredTime = t;
    p.injuries.emplace_back(t, injuryId, length);
}

float cSquad::getFitness(int playerNum) {
    if (playerNum < 1 || playerNum > NUM_SLOTS)
        throw std::out_of_range("cSquad::getFitness: player number " + std::to_string(playerNum) +
                                " is outside 1 to 16");
    cMatchStats& stats = matchStatsOf(soccerEngine);
    const int slot = playerNum - 1;
    if (isAvailable(slot) && (*currentLineUp)[static_cast<std::size_t>(slot)] < numStart) {
        if (cTeam* team = teamOf(soccerEngine, homeAway))
            if (std::optional<float> fitness = playerFitness(*team, playerNum))
                stats.updateFitness(homeAway, playerNum, std::floor(*fitness));
    }
    const auto& entry = stats.team(homeAway).playerStats[static_cast<std::size_t>(playerNum)];
    if (!entry) throw std::logic_error("cSquad::getFitness: no statistics for player " + std::to_string(playerNum));
    return entry->fitness;
}

// ---- tuning: a player's own decision weights ---------------------------------------------

namespace {

// What the preparation reads of a player, checked before any weight changes.
struct PlayerWeightInputs {
    MatchdayTacticsData::PlayerRoles role;
    SeFixtureInfo::SePlayerInfo* attributes;
    int rating;
};

PlayerWeightInputs personalInputs(cPlayer* player, const char* who) {
    if (!player) throw std::invalid_argument(std::string(who) + ": no player");
    if (!player->attributes || !player->playerSetup)
        throw std::invalid_argument(std::string(who) + ": the player has no attribute or set-up record");
    return {player->currentTacticalRole, player->attributes, player->playerSetup->rating};
}

// The centre of the goal the player's side attacks.
v3d* oppositionGoal(cPlayer* player, const char* who) {
    cSoccerEngine* engine = player->soccerEngine;
    if (!engine || !engine->places)
        throw std::invalid_argument(std::string(who) + ": the player belongs to no engine root with pitch places");
    if (!player->team || !player->team->otherTeam)
        throw std::invalid_argument(std::string(who) + ": the player's side has no opposition");
    const int dirIndex = player->team->otherTeam->dirIndex;
    if (dirIndex < 0 || dirIndex > 1 || !engine->places->goal[static_cast<std::size_t>(dirIndex)])
        throw std::invalid_argument(std::string(who) + ": the opposition's goal is not placed");
    return engine->places->goal[static_cast<std::size_t>(dirIndex)];
}

float penaltySpotDistance(cPlayer* player, const char* who) {
    if (!player->soccerEngine->matchSetup)
        throw std::invalid_argument(std::string(who) + ": the player's engine root has no set-up");
    return player->soccerEngine->matchSetup->dimensions.penaltyspot;
}

}  // namespace

void cMatchSetupTuning::ModDecisionWeights(cPlayer* player, v3d* ballPosition) {
    static constexpr const char* who = "cMatchSetup::ModDecisionWeights";
    const PlayerWeightInputs in = personalInputs(player, who);
    v3d* goal = oppositionGoal(player, who);
    const float penaltySpot = penaltySpotDistance(player, who);
    ModDecisionWeights(in.role, in.attributes, in.rating, ballPosition, goal, penaltySpot);
}

void cMatchSetupTuning::PersonaliseDecisionWeights(cPlayer* player) {
    const PlayerWeightInputs in = personalInputs(player, "cMatchSetup::PersonaliseDecisionWeights");
    PersonaliseDecisionWeights(in.attributes, in.rating);
}

}  // namespace ME
