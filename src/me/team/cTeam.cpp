/*
 * Carries one side of the match from state to state: it creates the players, works out who is on
 * the pitch, hands the current state to a handler and saves or restores the result. initState has
 * to run first, because it fills playerCache, and prepareNextState and loadState rebuild players
 * and teamPos from that cache. runState then chooses a handler by the match's engine state; with
 * the ball in play, the player's result goes through setMatchState into the match's next-state
 * fields, which prepareNextState reads when it looks for a leaving player. Formations pass from
 * grid cells to percentages to metres whenever the formation id changes.
 */
#include "me/team/cTeam.h"

#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/flow/engineStates.h"
#include "me/geometry/cRand.h"
#include "me/pitch/cBall.h"
#include "me/pitch/cPlayerCollision.h"
#include "me/player/cPlayResult.h"
#include "me/player/cPlayer.h"
#include "me/setup/MatchDebugSettings.h"
#include "me/setup/cInstructions.h"
#include "me/setup/cMatchStats.h"
#include "me/setup/cSquad.h"
#include "me/setup/cTactics.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace ME {

// One list per thread, shared by both sides and by any other cTeam on that thread; it belongs to
// no single side.
thread_local std::vector<int> cTeam::OppSubs;

namespace {

// Halves to the even integer.
float nearest(float v) { return std::nearbyint(v); }

}  // namespace

// ---- construction -------------------------------------------------------------------

cTeam::cTeam(TeamID homeAway_, cSoccerEngine* soccerEngine_) : cTeam(homeAway_, nullptr, nullptr, soccerEngine_) {}

// teamInfo_ and squad_ may be null, as the short constructor passes them, but initState then
// throws. Any side other than AWAY, UNDEFINED included, gets index 0.
cTeam::cTeam(TeamID homeAway_, SeFixtureInfo::SeFixtureInfoTeamData* teamInfo_, cSquad* squad_,
             cSoccerEngine* soccerEngine_) {
    initDefaults();
    soccerEngine = soccerEngine_;
    teamInfo = teamInfo_;
    homeAway = homeAway_;
    index = homeAway_ == TeamID::AWAY ? 1 : 0;
    formationID = 0;
    totalPlayers = 16;
    charge = -1;
    numStarting = 11;
    numSubs = 5;
    offsideTrapLine = -52.0f;
    lastFreshnessUpdate = 0.0f;
    setGoalDirection(1);
    squad = squad_;
}

// The players leave the person list of their match as they go.
cTeam::~cTeam() = default;

void cTeam::initDefaults() {
    gPICQsubV3d = makeRef<v3d>();
    offsideLineBallPos = makeRef<v3d>();
    // These lists hold pairs: the even places rise through the list and the odd places hold the
    // value that goes with them, so longBallDist has -1 at 15, 0 at 20 and 1 at 25. Keep pairs
    // whole and in rising order. The array sizes are fixed in the header: leaving a pair out
    // without shrinking the array compiles and puts a 0, 0 pair at the end.
    longBallDist = {0, -1, 15, -1, 20, 0, 25, 1, 30, 1.5f, 40, 1, 45, -1};
    longBallForward = {-50, -10, -10, -2, 0, 0, 10, 0, 30, 1, 50, 1, 55, -1};
    longBallAbsPos = {-53, 1, -25, 1, -20, 0, 53, 0};
    longBallSideBothFlanks = {0, 1, 15, 1, 20, 0, 35, 0, 40, 1, 100, 1};
    longBallSideMiddle = {0, 0, 15, 0, 20, 1, 35, 1, 40, 0, 100, 0};
    longBallSideRightFlank = {0, 0, 60, 1, 80, 1, 100, 1};
    longBallSideLeftFlank = {0, 1, 20, 1, 80, 0, 100, 0};
    spaceBallGoalPos = makeRef<v3d>(52.0f, 0.0f, 0.0f);
    currentSpaceBallTargets[4] = makeRef<v3d>(1.0f, 0.0f, 0.0f);
    // Mirrored pairs, one point on either side of the pitch's long axis. With a pitch of 104 by 78
    // metres around a centre origin, they all lie inside the lines at 52 and 39.
    celebrationPoints = {makeRef<v3d>(49.5f, 36.5f, 0.0f), makeRef<v3d>(49.5f, -36.5f, 0.0f),
                         makeRef<v3d>(27.0f, 36.5f, 0.0f),   makeRef<v3d>(27.0f, -36.5f, 0.0f),
                         makeRef<v3d>(49.5f, 24.0f, 0.0f),   makeRef<v3d>(49.5f, -24.0f, 0.0f)};
    pullDist = {0, 1, 10, 0.75f, 18, 0.5f, 35, 0.7f, 40, 1, 100, 1};
}

// Throws rather than returning null, so callers use the result unchecked. The engine root keeps
// ownership of the match.
cMatch* cTeam::match() const {
    if (!soccerEngine || !soccerEngine->match)
        throw std::logic_error("cTeam: the side belongs to no engine root with a match");
    return soccerEngine->match.get();
}

// ---- per-state lifecycle --------------------------------------------------------------

void cTeam::initState(int goalDirection_) {
    if (!teamInfo) throw std::logic_error("cTeam::initState: the side has no fixture team record");
    if (!squad) throw std::logic_error("cTeam::initState: the side has no squad");
    setGoalDirection(goalDirection_);

    const int entries = static_cast<int>(teamInfo->players.size());
    // Entry 0 of the fixture record is skipped so that k is the player number itself. Squad slots
    // count from 0, hence k - 1 below: player 5 is slot 4. Everybody gets an object and a cache
    // entry, substitutes too, but only available numbers up to numStarting enter the two on-pitch
    // maps.
    for (int k = 1; k < entries; ++k) {
        ownedPlayers.push_back(std::make_unique<cPlayer>(this, teamInfo, k, soccerEngine));
        cPlayer* player = ownedPlayers.back().get();
        playerCache.set(k, player);
        player->initState();
        if (k <= numStarting && squad->isAvailable(k - 1)) {
            players.set(k, player);
            teamPos.set(k, player);
        }
    }

    // The instructions and the formation must be in place before processLineup runs, since
    // setFormation is what fills formation and formationMetres.
    inst = squad->currentInst;
    if (!inst) throw std::logic_error("cTeam::initState: the squad holds no instructions");
    setFormation(inst->formationid);

    processLineup();

    // This takes one draw from the match generator. Moving, adding or dropping a draw shifts the
    // later ones and so changes how the same seed plays out.
    debugSubTime = soccerEngine->rand->Float();
}

// Keeps dirIndex in step with the direction: 0 for a positive one, 1 otherwise. Change the
// direction through this method, not by writing the field.
void cTeam::setGoalDirection(int goalDirection_) {
    goalDirection = goalDirection_;
    dirIndex = goalDirection_ > 0 ? 0 : 1;
}

void cTeam::changeEnds() { setGoalDirection(-goalDirection); }

void cTeam::setFormation(int formationID_) {
    formationID = formationID_;
    formationGridToPercentage(FormationData::GetFormation(formationID_));
    formationMetres = formationToMetres(formation);

    // k counts the leading places with depth 0, the first of them being team position 1, the
    // keeper's. Depths 0, 0, 0, 0, 0, 30 give k = 5 and mark entries 1 to 4. Fewer than three
    // places beside the first mark nothing, and neither does a formation with no place further
    // forward.
    std::size_t k = 0;
    while (k < formation.size() && formation[k].x == 0.0f) ++k;
    // Set only, never cleared.
    if (k >= 4 && k < formation.size())
        for (std::size_t i = 1; i < k && i < teamPosInfo.size(); ++i) teamPosInfo[i].backRow = true;
}

// The number map has the player before he is prepared, the position map only afterwards. If two
// players are given the same position, the later one replaces the earlier in teamPos while both
// stay in players.
void cTeam::putOnPitch(cPlayer* player, int teamPosition, float nextStateInterval) {
    players.set(player->playerNum, player);
    player->prepareNextState(nextStateInterval, teamPosition);
    teamPos.set(teamPosition, player);
}

void cTeam::prepareNextState(float nextStateInterval) {
    cMatch* m = match();
    if (!squad) throw std::logic_error("cTeam::prepareNextState: the side has no squad");

    keeperCharging -= 1;
    // Both maps are emptied and refilled in the order the squad lists its slots, which then
    // becomes the order of the per-state loops and their random draws.
    players.clear();
    teamPos.clear();
    currentStateTactics = m->getTeamTactics(homeAway, true);

    const bool clearOffsets = MatchDebugSettings::Instance().debugFormationsFromOppositionPositions;
    for (int slot : squad->getPlayersOnPitch()) {
        const int n = slot + 1;
        cPlayer* player = playerCache.get(n);
        if (!player) throw std::logic_error("cTeam::prepareNextState: squad slot without a player object");
        // The line-up is indexed by slot and holds positions counted from 0. Slot 4 with line-up
        // value 8 is player 5 in team position 9.
        const int p = (*squad->currentLineUp)[static_cast<std::size_t>(slot)] + 1;
        putOnPitch(player, p, nextStateInterval);
        if (m->playerCollision) m->playerCollision->addPerson(player);
        if (clearOffsets) player->currentFormationData.Clear();
    }

    // Runs once more than 60 seconds have passed since the last update: with the last at 0, a
    // state at 60 does nothing and one at 61 recalculates. Only players already in the map at this
    // point are covered.
    if (lastFreshnessUpdate < m->time - 60.0f) {
        lastFreshnessUpdate = m->time;
        for (const auto& [number, player] : players) player->calcFreshness();
    }

    // The old edges have to be copied before the next line resets them to -1, or the previous
    // shape would be lost.
    prevFormationToX = formationToX;
    prevFormationFromX = formationFromX;
    formationToX = formationFromX = formationBallX = prevFormationBallX = -1.0f;

    // The squad may no longer list a player who is sent off or withdrawn, yet he still has to take
    // part in the state that shows him leaving. He is therefore added back from playerCache, on
    // the side named in the state's information only.
    const int next = m->nextEngineState;
    if (next == engineStates::RED_CARD || next == engineStates::SENDING_OFF ||
        next == engineStates::INJURY_WITHDRAWAL) {
        cStateInfo* info = m->nextEngineStateInfo.get();
        if (!info) throw std::out_of_range("cTeam::prepareNextState: the leaving player's state has no information");
        if (info->getTeam("team") == homeAway) {
            const int n = info->getInt("playerNum");
            cPlayer* player = playerCache.get(n);
            if (!player)
                throw std::out_of_range("cTeam::prepareNextState: no player under the leaving player's number");
            const int p = (*squad->currentLineUp).at(static_cast<std::size_t>(n - 1)) + 1;
            // Still available, he was prepared with the others above; a second
            // preparation would shift his timed actions and rotation records twice.
            if (p >= 1 && p <= 11 && !players.contains(n)) putOnPitch(player, p, nextStateInterval);
        }
    }

    // Both counts lose a tenth per state, so 1.0 falls to about 0.35 after ten states without
    // additions; the lower bound lifts a negative count to 0.
    playedSafeCount = std::max(0.0f, playedSafeCount * 0.9f);
    holdUpCount = std::max(0.0f, holdUpCount * 0.9f);
}

void cTeam::runState() {
    cMatch* m = match();
    if (squad) {
        // The squad's instructions are fetched before the handler is chosen, so a change of
        // formation already applies to this state. The shape is rebuilt only when the id differs.
        inst = squad->currentInst;
        if (inst && inst->formationid != formationID) setFormation(inst->formationid);
    }

    switch (m->engineState) {
        // An interception and a keeper's save share the handler for open play; it tells the save
        // apart by the engine state.
        case engineStates::PLAYER_IN_CONTROL:
        case engineStates::INTERCEPT:
        case engineStates::KEEPER_MAKING_SAVE:
            processPlayerInControl();
            break;
        case engineStates::KICK_OFF:
        case engineStates::KICK_OFF_PREPARE:
        case engineStates::KICK_OFF_DECISION:
            processKickOff();
            break;
        case engineStates::THROW_IN:
        case engineStates::THROW_IN_PREPARE:
            processThrowIn();
            break;
        case engineStates::GOAL_KICK:
        case engineStates::GOAL_KICK_PREPARE:
            processGoalKick();
            break;
        case engineStates::KEEPER_KICK:
        case engineStates::KEEPER_KICK_PREPARE:
            processKeeperKick();
            break;
        case engineStates::CORNER:
        case engineStates::CORNER_PREPARE:
            processCornerKick();
            break;
        case engineStates::FREE_KICK:
        case engineStates::FREE_KICK_PREPARE:
            processFreeKick();
            break;
        case engineStates::PENALTY:
        case engineStates::PENALTY_PREPARE:
            processPenalty();
            break;
        case engineStates::TACTICS_CHANCE:
            processTacticsCheck();
            break;
        case engineStates::MATCH_FIRST_STATE:
        case engineStates::KICKOFF_LINEUP_SHAKE:
        case engineStates::KICKOFF_LINEUP_TO_FORMATION:
            processLineup();
            break;
        case engineStates::YELLOW_CARD:
        case engineStates::RED_CARD:
        case engineStates::CARD_DECISION:
        case engineStates::NO_CARD:
        case engineStates::SECOND_YELLOW_CARD:
            processCard();
            break;
        case engineStates::SENDING_OFF:
            processSendingOff();
            break;
        case engineStates::INJURY_ASSESS:
        case engineStates::INJURY_PHYSIO_RUN_ON:
        case engineStates::INJURY_PHYSIO_ASSESS:
        case engineStates::INJURY_MEDICS_ASSESS:
        case engineStates::INJURY_NO_WITHDRAWAL:
        case engineStates::INJURY_WITHDRAWAL:
        case engineStates::INJURY_TEMP_WITHDRAWAL:
            processInjury();
            break;
        case engineStates::TACTICS_START:
        case engineStates::TACTICS_FAIL:
        case engineStates::TACTICS_END:
        case engineStates::SUB_START:
        case engineStates::SUB_END:
        case engineStates::SWAP_START:
        case engineStates::SWAP_END:
        case engineStates::INST_START:
        case engineStates::INST_END:
            processInstructions();
            break;
        default:
            // Fouls, period ends, departures and breaks, tackles, injuries and
            // the tactics preparation need nothing of the sides.
            break;
    }
}

void cTeam::processPlayerInControl() {
    cMatch* m = match();
    // Both sides are asked to run the state, but only the one in play may write the match's next
    // state.
    if (m->teamInPlay != homeAway) return;
    cPlayer* onBall = players.get(m->playerOnBall);
    if (!onBall)
        throw std::logic_error("cTeam::processPlayerInControl: the player on the ball is not on this side's pitch");
    const bool keeperSave = m->engineState == engineStates::KEEPER_MAKING_SAVE;
    Ref<cPlayResult> result = keeperSave ? onBall->processKeeperMakingSave(false, 0) : onBall->orchestrate();
    // Without a plan there is no result: the next state stays as it was, and
    // the match chooses a plan for it.
    if (!result) return;
    // Must come before the test on nextEngineState below, which is meant to see the state this
    // result has just chosen.
    setMatchState(result);
    Ref<v3d> at = onBall->getPosition(0.0f);
    // Turned into the attacking frame, where positive x is the opponents' half. For direction -1,
    // a player at (-30, 25) has x = 30 and is more than 20 off the long axis, so the bias is 0.3;
    // at (30, 25) x is -30 and the bias is 0.
    const float x = at->vx * static_cast<float>(goalDirection);
    const float attackBiasMod = std::fabs(at->vy) > 20.0f && x > 0.0f ? 0.3f : 0.0f;
    // The shape is requested for the moment the result ends, with the ball where it will be after
    // result->t. Saves and card decisions leave the formation parameters untouched.
    if (!keeperSave && m->nextEngineState != engineStates::CARD_DECISION)
        m->formationParams.Set(FormationScenario::PlayerInControl, this, result->t, m->ball->getPosition(result->t),
                               result->teamInPlay, attackBiasMod, 0.0f);
}

void cTeam::setMatchState(cPlayResult* result) {
    if (!result) throw std::invalid_argument("cTeam::setMatchState: no play result");
    cMatch* m = match();
    m->nextEngineState = result->engineState;
    m->nextEngineStateInfo = result->engineStateInfo;
    // result->t is a duration and nextStateTime a match time: at 120 with t = 1.5, the next state
    // is due at 121.5.
    m->nextStateTime = m->time + result->t;
    m->nextTeamInPlay = result->teamInPlay;
    m->action = result->action;
    m->nextPlayerOnBall = result->playerOnBall;
}

Ref<cTeamState> cTeam::saveState(cTeamState* /*oldState*/) {
    const int total = squad ? squad->totalPlayers : totalPlayers;
    std::size_t onPitch = 0;  // the numbers 1 to total the side has a player under
    bool ascending = true;     // and whether the map holds them in ascending number
    int last = 0;
    for (const auto& [number, player] : players)
        if (player && number >= 1 && number <= total) {
            // This count sizes the block, so the filter here and those in the saving loops below
            // must accept the same players. Map order 1, 2, 5 counts as ascending; 1, 5, 2 does
            // not.
            ++onPitch;
            ascending = ascending && number > last;
            last = number;
        }
    // The side's state and its players' records in one block.
    Ref<cTeamState> state = cTeamState::withRoomFor(onPitch);
    state->players.reserve(onPitch);  // one allocation, not one per doubling
    // Saved in ascending number: the map's own order where it is that (as
    // every state's making leaves it), else number by number.
    if (ascending) {
        for (const auto& [number, player] : players)
            if (player && number >= 1 && number <= total)
                state->players.push_back(player->saveState(state->newPlayerRecord()));
    } else {
        for (int n = 1; n <= total; ++n) {
            cPlayer* player = players.get(n);
            if (player) state->players.push_back(player->saveState(state->newPlayerRecord()));
        }
    }
    state->goalDirection = goalDirection;
    state->charge = charge;
    state->lastFreshnessUpdate = lastFreshnessUpdate;
    state->prevFromX = prevFormationFromX;
    state->prevToX = prevFormationToX;
    state->fromX = formationFromX;
    state->toX = formationToX;
    state->ballX = formationBallX;
    state->prevBallX = prevFormationBallX;
    state->patience = patience;
    state->structure = structure;
    state->energy = energy;
    state->hasRunMaker = playerIsMakingRun;
    state->runMaker = runMaker;
    state->runEndTime = runEndTime;
    state->previousPlayer = previousTeammate;
    state->formationReport = formationReport;
    state->keeperCharging = keeperCharging;
    state->playedSafeCount = playedSafeCount;
    state->slideDribbleCount = slideDribbleCount;
    state->targettedPassReciever = targettedPassReciever;
    state->targettedPassPos = targettedPassPos;
    state->hasTargettedPass = hasTargettedPass;
    return state;
}

void cTeam::loadState(cTeamState* state) {
    if (!state) throw std::invalid_argument("cTeam::loadState: no saved team state");
    players.clear();
    teamPos.clear();
    for (const Ref<cPlayerState>& saved : state->players) {
        // Looked up in playerCache, not in players, so someone who has left the pitch since the
        // save can return. The cache itself is never rebuilt here.
        cPlayer* player = playerCache.get(saved->playerNum);
        if (!player) throw std::out_of_range("cTeam::loadState: the saved state names a player this side lacks");
        players.set(saved->playerNum, player);
        player->loadState(saved);
        // The position key is read from the player after his own loadState, so these calls must
        // keep their order.
        teamPos.set(player->teamPos, player);
    }
    charge = state->charge;
    lastFreshnessUpdate = state->lastFreshnessUpdate;
    prevFormationFromX = state->prevFromX;
    prevFormationToX = state->prevToX;
    formationFromX = state->fromX;
    formationToX = state->toX;
    formationBallX = state->ballX;
    prevFormationBallX = state->prevBallX;
    playerIsMakingRun = state->hasRunMaker;
    runMaker = state->runMaker;
    runEndTime = state->runEndTime;
    patience = state->patience;
    structure = state->structure;
    energy = state->energy;
    previousTeammate = state->previousPlayer;
    formationReport = state->formationReport;
    keeperCharging = state->keeperCharging;
    playedSafeCount = state->playedSafeCount;
    slideDribbleCount = state->slideDribbleCount;
    targettedPassReciever = state->targettedPassReciever;
    targettedPassPos = state->targettedPassPos;
    hasTargettedPass = state->hasTargettedPass;
    // Goes through the setter so that dirIndex follows the restored direction. The instructions
    // and formation are not restored here; runState takes them from the squad again.
    setGoalDirection(state->goalDirection);
}

// ---- formation data -------------------------------------------------------------------

void cTeam::formationGridToPercentage(const FormationData::FormationDataFor2DPitch& formationData) {
    const float cols = static_cast<float>(formationData.numcols);
    const float rows = static_cast<float>(formationData.numrows);
    std::vector<v2d> raw;
    raw.reserve(formationData.positions.size());
    float minX = std::numeric_limits<float>::infinity();
    float maxX = -std::numeric_limits<float>::infinity();
    for (const FormationPosData& place : formationData.positions) {
        // Takes the centre of the grid cell as a percentage: column 2 of 5 gives 50, row 4 of 10
        // gives 45. The depth then drops by 28 and stops at 0, so row 4 becomes 17, and the column
        // is mirrored by 100 - c.
        const float c = nearest(100.0f / cols * (static_cast<float>(place.pos[0]) + 0.5f));
        const float r = nearest(100.0f / rows * (static_cast<float>(place.pos[1]) + 0.5f));
        const float x = std::max(r - 28.0f, 0.0f);
        const float y = 100.0f - c;
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        raw.emplace_back(x, y);
    }
    formation.clear();
    // Stretches the depths by their span, so with depths from 0 to 50 a 17 becomes 34. The
    // smallest depth is not subtracted, so the result runs from 0 to 100 only when that depth is
    // 0. The order of places is kept, as it is the team position less one.
    for (const v2d& p : raw) formation.emplace_back(nearest(p.x * 100.0f / (maxX - minX)), p.y);
}

std::vector<v2d> cTeam::formationToMetres(const std::vector<v2d>& formation_) const {
    std::vector<v2d> out;
    out.reserve(formation_.size());
    // The result is dereferenced without a check, which holds because convertCoord knows exactly
    // this pair of units.
    for (const v2d& place : formation_) out.push_back(*convertCoord(place, "percent", "metres"));
    return out;
}

std::optional<v2d> cTeam::convertCoord(const v2d& coord, const std::string& from, const std::string& to) {
    // Measured from a corner, not from the centre: (50, 50) becomes (52, 39), the middle of a 104
    // by 78 metre pitch.
    if (from == "percent" && to == "metres") return v2d(coord.x / 100.0f * 104.0f, coord.y / 100.0f * 78.0f);
    return std::nullopt;
}

// ---- state handlers of other parts of the team play -----------------------------------


// ---- operations of the formation and workload code -------------------------------------


void cTeam::UpdatePlayerAnimations(float time) {
    for (const auto& [position, player] : teamPos)
        if (player) player->UpdateAnimations(time);
}

void cTeam::RemoveEndAnimations() {
    for (const auto& [number, player] : players)
        if (player) player->RemoveEndAnimations();
}

void cTeam::teamFormAddons(float chance, float score) {
    if (!soccerEngine || !soccerEngine->rand)
        throw std::logic_error("cTeam::teamFormAddons: no match generator to draw from");
    for (const auto& [number, player] : players) {
        // Drawn before the player and his form are tested, so the number of draws depends only on
        // the size of the map. With chance 0.25, a draw of 0.1 applies the score and one of
        // exactly 0.25 does not.
        const float r = soccerEngine->rand->Float();
        if (chance > r && player && player->form) player->form->adjust(0.0f, 0.0f, score);
    }
}

}  // namespace ME
