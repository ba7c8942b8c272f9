/*
 * Carries one footballer through a match: sets him up from the fixture record, moves him from
 * state to state, saves and restores him, and answers questions about his place, speed, slot and
 * skills. His movement lies in two runs, newRun on absolute time and run relative to the current
 * state, and the place and speed queries choose between them by cMatch::simTime. The constructor
 * with a team record comes first, then initState, then prepareNextState, which renews his start,
 * limits, slot and role. saveState and loadState mirror each other, so a field added to one needs
 * its line in the other.
 */
#include "me/player/cPlayer.h"

#include "me/flow/actions.h"
#include "me/flow/cEvent.h"
#include "me/flow/cMatch.h"
#include "me/flow/cPersonEvent.h"
#include "me/flow/cSoccerEngine.h"
#include "me/flow/cUpdater.h"
#include "me/geometry/SectionClone.h"
#include "me/geometry/cDebugMatch.h"
#include "me/geometry/cGameutil.h"
#include "me/geometry/cNewRun.h"
#include "me/geometry/cRot.h"
#include "me/geometry/cRun.h"
#include "me/geometry/cloneInto.h"
#include "me/player/cActions.h"
#include "me/player/cPlan.h"
#include "me/setup/MatchDebugSettings.h"
#include "me/setup/MatchdayData.h"
#include "me/setup/cInstructions.h"
#include "me/setup/cMatchSetup.h"
#include "me/setup/cMatchStats.h"
#include "me/setup/cTactics.h"
#include "me/team/cTeam.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string>

namespace ME {

namespace {

constexpr float kTwoPi = 6.2831855f;

// Fitness 0..100 against freshness 0..1; the inverse pairs map back.
constexpr float kFitnessToFreshness[] = {0.0f, 0.0f, 78.5f, 0.85f, 85.0f, 0.92f, 100.0f, 1.0f};
// Pairs of input and output, the same points as above with the sides swapped: 0.85 gives 78.5 here
// as 78.5 gives 0.85 there. A point changed in one table has to change in the other, or getFitness
// no longer undoes fitnessToFreshness.
constexpr float kFreshnessToFitness[] = {0.0f, 0.0f, 0.85f, 78.5f, 0.92f, 85.0f, 1.0f, 100.0f};

using Attr = SeFixtureInfo::PlayerAttribute;
using Info = SeFixtureInfo::SePlayerInfo;

// The 32 skills that are copied and skewed, in copy order.
constexpr Attr Info::*kSkewedSkills[] = {
    &Info::aerialAbility, &Info::pace,        &Info::strength,     &Info::aggression,    &Info::composure,
    &Info::concentration, &Info::creativity,  &Info::leadership,   &Info::movement,      &Info::positioning,
    &Info::workRate,      &Info::commandOfArea, &Info::distribution, &Info::handling,    &Info::oneOnOnes,
    &Info::shotStopping,  &Info::flair,       &Info::marking,      &Info::tackling,      &Info::finishing,
    &Info::dribbling,     &Info::longshots,   &Info::crossing,     &Info::control,       &Info::longPassing,
    &Info::passing,       &Info::corners,     &Info::freekicks,    &Info::penalties,     &Info::stamina,
    &Info::volleying,     &Info::savingPenalties,
};
// initState walks this list to fill the player's own skills, so a skill left out keeps its default
// value there. The count makes an addition or a loss a compile error until the number is changed
// with it.
static_assert(sizeof(kSkewedSkills) / sizeof(kSkewedSkills[0]) == 32);

// A not-a-number value fails both comparisons and comes back unchanged, so the clamp bounds large
// numbers but does not repair a broken one.
float clampf(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }

bool isKeeperSlot(MatchdayTacticsData::TacticalPos pos) { return pos == MatchdayTacticsData::TacticalPos::GK; }

// A rotation record's own copy leaves out yourGoal; moving a record into or
// out of a saved state keeps all of it.
void wholeCopy(cPerson::RotationData& to, const cPerson::RotationData& from) {
    to = from;
    to.yourGoal = from.yourGoal;
}

// Gives a borrowed pointer, or null when the side, its current tactics or the instructions are
// absent. The callers turn null into a logic_error, because without a formation no slot can be
// looked up.
const cInstructions* instructionsInForce(const cTeam* team) {
    if (!team || !team->currentStateTactics) return nullptr;
    return team->currentStateTactics->inst.get();
}

// The tactical position of the slot (0 to 10) in the instructions' formation.
MatchdayTacticsData::TacticalPos tacticalPosOf(const cInstructions& inst, int slot) {
    // The slot counts from zero while teamPos counts from one, so callers pass teamPos - 1:
    // teamPos 1 asks for slot 0 and teamPos 11 for slot 10.
    return MatchdayTacticsData::GetTacticalPosFromPosition(
        MatchdayData::ExecuteFormationPosHandler(inst.formationid, slot));
}

// The role the instructions give the slot (0 to 10) whose tactical position
// is `pos`, and the role value it was read from (0 where none fits).
MatchdayTacticsData::PlayerRoles roleAt(MatchdayTacticsData::TacticalPos pos, const cInstructions& inst, int slot,
                                        int& roleValue) {
    const auto& available = MatchdayTacticsData::AvailableRoles();
    const auto it = available.find(pos);
    if (it == available.end() || it->second.empty()) return MatchdayTacticsData::PlayerRoles::EMPTY;
    roleValue = 0;
    const auto index = static_cast<std::size_t>(slot);
    if (index < inst.playerRoles.size() && inst.playerRoles[index]) roleValue = inst.playerRoles[index]->value;
    // A value outside the list for this position falls back to the first role in it. With three
    // roles on offer, a stored 5 becomes 0, which also happens when a formation change leaves a
    // value that suited a longer list. The unsigned cast is reached only after the test for
    // negatives.
    if (roleValue < 0 || static_cast<std::size_t>(roleValue) >= it->second.size()) roleValue = 0;
    return it->second[static_cast<std::size_t>(roleValue)];
}

std::string floatText(float v) {
    char buf[32];
    // to_chars writes the shortest text that reads back as the same float, whatever the locale,
    // and adds no terminating zero. The string therefore has to be cut at res.ptr.
    auto res = std::to_chars(buf, buf + sizeof(buf), v);
    return std::string(buf, res.ptr);
}

}  // namespace

// ---------------------------------------------------------------- construction

cPlayer::cPlayer()
    : form(std::make_unique<cForm>(this)),
      confidence(std::make_unique<cConfidence>(this)),
      attributes(makeRef<SePlayerInfo>()),
      onBallPlayerDecisions(makeRef<cPlayerOnBallDecisions>()),
      attackingPlayerDecisions(makeRef<cPlayerAttackingDecisions>()),
      defendingPlayerDecisions(makeRef<cPlayerDefendingDecisions>()),
      playerActions(makeRef<cPlayerActions>()) {}

cPlayer::cPlayer(cTeam* team_, SeFixtureInfoTeamData* teamRecord, int playerNumber, cSoccerEngine* engine)
    : cPlayer() {
    // The delegated constructor has already finished here, so a throw still runs the destructor on
    // the half-filled player. Number 0 is accepted as long as the record holds an entry for it.
    if (!teamRecord || playerNumber < 0 || static_cast<std::size_t>(playerNumber) >= teamRecord->players.size() ||
        !teamRecord->players[static_cast<std::size_t>(playerNumber)])
        throw std::out_of_range("cPlayer: the fixture team record has no player " + std::to_string(playerNumber));
    soccerEngine = engine;
    // Set before form and confidence are built again below. The delegated constructor made both
    // while the player had no match, side or record yet.
    if (engine && engine->match) match = engine->match.get();
    // The timelines start at the player's creation time.
    form = std::make_unique<cForm>(this);
    freshness = 1.0f;
    workDone = 0.0f;
    teamInfo = teamRecord;
    playerSetup = teamRecord->players[static_cast<std::size_t>(playerNumber)];
    attributes = makeRef<SePlayerInfo>();
    playerNum = playerNumber;
    // The squad number stands in for the formation slot until prepareNextState hands him a real
    // one.
    teamPos = playerNumber;
    team = team_;
    confidence = std::make_unique<cConfidence>(this);
}

cPlayer::~cPlayer() = default;

// ---------------------------------------------------------------- helpers

float cPlayer::matchTime() const {
    // Throws instead of giving a default time, so every caller, initState and prepareNextState's
    // action branch among them, needs the match pointer set beforehand.
    if (!match) throw std::logic_error("cPlayer: the player belongs to no match");
    return match->time;
}

void cPlayer::clearIndependent() {
    indyList.chopEnd(0.0f);
    // Reads the last section straight after the cut, so chopEnd has to leave at least one in the
    // list. A NONE section is added only when the list does not already end in one, which keeps
    // repeated calls from piling them up.
    auto last = indyList.sections.back().cast<cIndySection>();
    if (last->type != indyTypes::NONE)
        indyList.sections.push_back(makeRef<cIndySection>(cMatch::simTime, indyTypes::NONE));
}

void cPlayer::resetRelativeRun(float nextStateInterval) {
    // Held to the same bounds as the start velocity, so a broken run cannot
    // carry an absurd speed into the new state.
    startVelocity = getVelocity(nextStateInterval);
    // Works on the velocity just read, component by component: 63 becomes 50 and -70 becomes -50.
    // This has to happen before the new run is made from startVelocity.
    startVelocity->vx = clampf(startVelocity->vx, -50.0f, 50.0f);
    startVelocity->vy = clampf(startVelocity->vy, -50.0f, 50.0f);
    // The velocity above was read through the old run, so that run may be replaced only now.
    // startPosition is taken as it stands, which is why prepareNextState sets it before calling
    // here.
    run = makeRef<cRun>(startPosition, startVelocity, nextStateInterval);
    // While this flag is false, the place and speed queries ignore the run and answer from newRun.
    run->used = false;
    // The run a change of this state replaces is this one: one kept from an
    // earlier state starts where he was then, and a run restored from it
    // (appendRun) would carry him back there in one frame.
    oldRun = nullptr;
}

// ---------------------------------------------------------------- person operations

void cPlayer::update(float liveTime, cPersonEvent* ev) {
    eventInterval = 1.0f;
    const eventStates state = ev ? ev->state : eventStates::NONE;
    // A RUN event ends a run made for the formation; runs with another runState are left alone.
    if (state == eventStates::RUN && runState == runStates::FORMATION) runState = runStates::NONE;
    if (state == eventStates::CIRCLE_TEST) {
        syncToLiveTime(liveTime);
        // Half a radian per unit of time on a circle of radius 10, so one lap takes about 12.57.
        // At liveTime 20 the raw angle is 10, which fmod brings down to about 3.717.
        testAngle = std::fmod(liveTime * 0.5f, kTwoPi);
        Ref<v3d> target = v3d::cache.Get(10.0f * std::cos(testAngle), 10.0f * std::sin(testAngle), 0.0f);
        // The time headFor reports becomes both the length of the OCCUPIED section and the delay
        // to the next event, so the next target is chosen just as the present leg ends.
        eventInterval = headFor(target, 0.5f, 9.0f);
        setIndependent(indyTypes::OCCUPIED, 0.0f, eventInterval);
    }
    if (!match || !match->updater)
        throw std::logic_error("cPlayer::update: the player belongs to no match with an event queue");
    // Each update queues its own successor, which keeps the chain of events going. Only
    // CIRCLE_TEST is handed on to the next event; after any other state the next one carries NONE,
    // so a RUN event takes effect once.
    match->updater->add(liveTime + eventInterval, cEvent::PERSON, this,
                        state == eventStates::CIRCLE_TEST ? eventStates::CIRCLE_TEST : eventStates::NONE);
}

// The place and speed queries in one body each, which the queries with and
// without a vector to write into share inline.
namespace {

[[gnu::always_inline]] inline Ref<v3d> positionOf(cPlayer& p, float interval, v3d* into) {
    // newRun answers as long as it reaches the time asked for. With simTime 100 and newRun->stop
    // 102, an interval of 1.5 reads newRun and an interval of 3 reads run, provided run is in use.
    // Without a usable run newRun answers even past its end.
    if (p.newRun->stop >= cMatch::simTime + interval || !p.run || !p.run->used)
        return p.newRun->position(interval, into);
    // A caller's vector is wrapped in a counted Ref, so it has to be an object that may be held
    // that way. Without one the result comes from the pool.
    Ref<v3d> r = into ? Ref<v3d>(into) : v3d::cache.Get();
    cRun::positionVar(p.run, interval, r, true);
    return r;
}

[[gnu::always_inline]] inline Ref<v3d> velocityOf(cPlayer& p, float interval, v3d* into) {
    Ref<v3d> v;
    // Strictly greater here, where the position query has greater or equal: at the very moment
    // newRun stops, the place still comes from newRun but the velocity already comes from run.
    if (p.newRun->stop > cMatch::simTime + interval || !p.run || !p.run->used) {
        v = p.newRun->velocity(interval, into);
    } else {
        v = into ? Ref<v3d>(into) : v3d::cache.Get();
        p.run->velVar(interval, v);
    }
    // No footballer runs this fast; a developer break point, nothing more.
    // (v3d::lengthSquared's sum, written here.)
    if (v->vx * v->vx + v->vy * v->vy + v->vz * v->vz > 400.0f) cDebugMatch::breaky();
    return v;
}

}  // namespace

Ref<v3d> cPlayer::getPosition(float interval) { return positionOf(*this, interval, nullptr); }

Ref<v3d> cPlayer::getVelocity(float interval) { return velocityOf(*this, interval, nullptr); }

Ref<v3d> cPlayer::getPositionInto(float interval, v3d* into) { return positionOf(*this, interval, into); }

Ref<v3d> cPlayer::getVelocityInto(float interval, v3d* into) { return velocityOf(*this, interval, into); }

bool cPlayer::isPOB() {
    // Both the number and the side are compared, because the two teams use the same player
    // numbers. A player without a match or a side is simply not on the ball.
    return match && team && match->playerOnBall == playerNum && match->teamInPlay == team->homeAway;
}

bool cPlayer::isNextPOB() {
    return match && team && match->nextPlayerOnBall == playerNum && match->nextTeamInPlay == team->homeAway;
}

// ---------------------------------------------------------------- lifecycle

void cPlayer::initState() {
    personType = personTypes::PLAYER;
    // Pooled vectors are drawn one at a time, in this order, so every compiler hands out the same ones.
    Ref<v3d> vel = v3d::cache.Get();
    Ref<v3d> pos = v3d::cache.Get();
    run = makeRef<cRun>(pos, vel, 0.0f);
    startPosition = v3d::cache.Get();
    startVelocity = v3d::cache.Get();
    moved = false;
    overrideFormations = false;
    // Needs the match to be set, since matchTime throws without one.
    startTime = matchTime();
    newRun = makeRef<cNewRun>(v3d::cache.Get(), 0.0f);

    if (!playerSetup) throw std::logic_error("cPlayer::initState: the player has no fixture entry");
    const float skew = cMatchSetup::PLAYER_ATTRIBUTE_SKEW.value;
    SePlayerInfo& a = *attributes;
    const SePlayerInfo& s = *playerSetup;
    a.foreName = s.foreName;
    a.surName = s.surName;
    a.height = s.height;
    a.weight = s.weight;
    a.pos = s.pos;
    a.id = s.id;
    a.injType = s.injType;
    a.foot = s.foot;
    a.rating = s.rating;
    a.number = s.number;
    // Each skill becomes (value / 20) to the power of skew, written to the player's own attributes
    // so that the fixture entry stays as it was. A raw 10 gives 0.5 with a skew of 1 and 0.25 with
    // a skew of 2, while 20 gives 1 with either. Formulas further down count on this 0 to 1 scale.
    for (auto skill : kSkewedSkills) (a.*skill).value = skewAttribute((s.*skill).value, skew);
    // Fitness stays on its 0 to 100 scale and is not skewed, because the conversion to freshness
    // on the next line expects that range.
    a.fitness.value = s.fitness.value;
    freshness = fitnessToFreshness(a.fitness.value);

    cMatchStats* stats = match ? match->matchStats : nullptr;
    if (!stats) throw std::logic_error("cPlayer::initState: no match statistics to record the player's fitness in");
    // The statistics keep numbers 1 to 16; a larger squad's extra players
    // have no entry there.
    if (playerNum >= 1 && playerNum < cTeamStats::PLAYER_STATS_SIZE)
        stats->updateFitness(team ? team->homeAway : TeamID::UNDEFINED, playerNum, getFitness());
}

void cPlayer::prepareNextState(float nextStateInterval, int teamPos_) {
    // Start of the next state, kept on the pitch's scale after long or broken runs.
    startPosition = newRun->position(nextStateInterval);
    // Read from newRun directly and not through getVelocity, so the start of the state comes from
    // the absolute run even where a relative run is in use.
    startVelocity = newRun->velocity(nextStateInterval);
    startPosition->vx = clampf(startPosition->vx, -150.0f, 150.0f);
    startPosition->vy = clampf(startPosition->vy, -150.0f, 150.0f);
    startVelocity->vx = clampf(startVelocity->vx, -50.0f, 50.0f);
    startVelocity->vy = clampf(startVelocity->vy, -50.0f, 50.0f);

    // Limits for this state's runs.
    maxiAccel = maxAccel();
    // Uses freshness, energy and the tactical position as they stand now. The slot is looked up
    // further down, so the keeper or outfield formula is picked by the position held in the state
    // just ending.
    maxiSpeed = maxSpeed(true);
    maxInterceptSpeed = maxiSpeed;  // the same reckoning from the same values

    moved = false;
    overrideFormations = false;
    blockerNum = 0;

    // How the facing is chosen starts afresh; the saved states keep their own records.
    wholeCopy(prevRotationData, currRotationData);
    // Has to follow the copy into prevRotationData, or both records would be blank. wholeCopy also
    // resets yourGoal, which plain assignment would leave at its old value.
    wholeCopy(currRotationData, RotationData());

    // His slot in the formation.
    teamPos = teamPos_;
    // The position is looked up once: outside the tutorial, the role is the
    // one the instructions give the position just found for the slot.
    if (cSoccerEngine::hooksOf(soccerEngine).LaunchingTutorial() || teamPos > 11) {
        // Slots above 11 get UNKNOWN and EMPTY from these calls, so they need no tactics in force.
        // In the tutorial the position is FC, while the role is still worked out from the slot in
        // the instructions.
        currentTacticalPos = GetTacticalPos();
        currentTacticalRole = GetPlayerRole(true);
    } else {
        const cInstructions* inst = instructionsInForce(team);
        if (!inst) throw std::logic_error("cPlayer::prepareNextState: the side has no tactics in force");
        currentTacticalPos = tacticalPosOf(*inst, teamPos - 1);
        currentTacticalRole = roleAt(currentTacticalPos, *inst, teamPos - 1, roleValue);
    }

    // The old noise is kept before it is set to zero on the next line, so both the last and the
    // present value can be read during the state.
    prevFormationNoise = formationNoise;
    formationNoise = v2d(0.0f, 0.0f);
    runFromFormation = false;
    // Depends on the teamPos assigned above, so it cannot move ahead of that assignment.
    type = getPlayerType();

    // An action of his own (slide, dive, fall ...) carries on into the new state.
    // Without one, the run he was given in this state is his path into the next
    // and is left whole: cutting it at this state's start would undo every
    // absolute run of the state (a fetch of a dead ball, a walk to a spot).
    const indyTypes own = getIndyType(0.0f);
    // Three cases follow. With no action of his own he gets a fresh relative run and stays free to
    // be moved. When merely occupied he gets the same fresh run but already counts as moved. Any
    // other action keeps its run where that can still be carried on.
    if (own == indyTypes::NONE) {
        moved = false;
        overrideFormations = false;
        resetRelativeRun(nextStateInterval);
    } else if (own == indyTypes::OCCUPIED) {
        moved = true;
        resetRelativeRun(nextStateInterval);
    } else {
        const float now = matchTime();
        purifyIndependent(now);
        const bool inUse = run && run->used;
        // The action is dropped when its path cannot continue: either the relative run cannot be
        // cut to begin at the new state, or there is none in use and the absolute run is already
        // over. With now at 100 and newRun->stop at 99.5, the second case applies.
        if ((inUse && !cRun::chopStart(run, nextStateInterval)) || (!inUse && newRun->stop < now))
            clearIndependent();
        moved = true;
        overrideFormations = false;
        // Asked again because the steps above may have ended the action. If so, he is treated like
        // a player who had none and may be moved in this state.
        if (!isIndependent(0.0f)) {
            moved = false;
            resetRelativeRun(nextStateInterval);
        } else if (!inUse) {
            // His action lies in the absolute run alone: the relative run is
            // still the one an earlier state began with, where he was then,
            // and a run appended to it for after the action would start
            // there. It starts afresh where this state finds him.
            resetRelativeRun(nextStateInterval);
        }
    }

    // The turn still under way slows to a stop.
    const float angVel = clampf(rot->angvel(nextStateInterval), -60.0f, 60.0f);
    // The old rotation's angle is read before rot is replaced, so the new turn begins at the angle
    // the old one reaches at the start of the state and the facing does not jump.
    rot = cRot::slowToStop(rot->angle(nextStateInterval), angVel, 30.0f);

    // Timed actions still running after the state, moved to its start.
    if (playerActions->hasActions) {
        Ref<cPlayerActions> next = makeRef<cPlayerActions>();
        for (const cPlayerAction& a : playerActions->actions) {
            // With an interval of 2, an action from 1 to 3 becomes one from 0 to 1, since the
            // start is held at zero. An action ending exactly at 2 is dropped, because nothing of
            // it remains.
            if (a.actionEnd - nextStateInterval > 0.0f)
                next->AddAction(a.actionType, std::max(0.0f, a.actionStart - nextStateInterval),
                                std::max(0.0f, a.actionEnd - nextStateInterval));
        }
        playerActions = next;
    }
}

Ref<cPlayerState> cPlayer::saveState(cPlayerState* oldState) {
    // A state handed in is filled again in place and returned, which overwrites what it held; only
    // without one is a new state made.
    Ref<cPlayerState> s = oldState ? Ref<cPlayerState>(oldState) : makeRef<cPlayerState>();
    cPerson::saveState(s->personState);
    s->playerNum = playerNum;
    s->teamPos = teamPos;
    s->freshness = freshness;
    s->startTime = startTime;
    s->workDone = workDone;
    s->energy = energy;
    s->dribbleChain = dribbleChain;
    s->blockerNum = blockerNum;
    s->standingOff = standOff;
    s->makeNewDecision = makeNewDecision;
    // Decisions are kept only if they were taken at this very match time. Older ones are left out,
    // and a later load then leaves him with none.
    if (playerDecisions && playerDecisions->decisionTime == matchTime()) {
        // An index of -1 beside completed results means that the best one has not been picked yet.
        // It is picked now, so the saved index agrees with the saved scores.
        if (playerDecisions->bestDecisionIndex == -1 && playerDecisions->totalCompletedResults > 0)
            playerDecisions->bestDecisionIndex = playerDecisions->GetHighestScoringDecision();
        // The state shares this object with the player instead of copying it. The numbers that can
        // change afterwards are therefore copied out one by one below, and loadState writes them
        // back into the shared object.
        s->playerDecisions = playerDecisions;
        s->decisionTime = playerDecisions->decisionTime;
        s->decisionDuration = playerDecisions->decisionDuration;
        s->decisionMade = playerDecisions->decisionMade;
        s->bestDecisionIndex = playerDecisions->bestDecisionIndex;
        // The state has room for MOST_OPTIONS outcomes. Results beyond that are not recorded, and
        // loadState applies the same limit and leaves them untouched.
        const std::size_t n = std::min(playerDecisions->results.size(), cPlayerState::MOST_OPTIONS);
        for (std::size_t k = 0; k < n; ++k) {
            const cDecisionResult& r = *playerDecisions->results[k];
            s->decisionOptions.set(k, {r.scoreData.score, r.duration, r.positionData.runTarget,
                                       static_cast<std::uint8_t>(r.state), r.positionData.pitchSpace});
        }
        s->consideredOptions = playerDecisions->totalConsideredResults;
        s->completedOptions = playerDecisions->totalCompletedResults;
    } else {
        // In a reused state the other decision fields keep their old contents. That does no harm,
        // because loadState reads them only when playerDecisions is set.
        s->playerDecisions = nullptr;
    }
    s->prevDecisionSet = prevDecisionSet;
    const FormationOffsetData& job = currentFormationData;
    s->formationAction = static_cast<std::int32_t>(job.formationAction);
    s->formationActionTarget = job.formationActionTargetPlayer;
    s->markingDistanceScore = job.markingDistanceScore;
    s->markingPriority = job.markingPriority;
    s->secondaryMarker = job.secondaryMarker;
    // Only the length of the list is saved, not its entries; loadState uses it to cut off what was
    // added later.
    s->markingOptionCount = static_cast<std::uint32_t>(job.markingOptions.size());
    // The state keeps its own copies of what the player changes in place.
    s->playerActions.hasActions = playerActions->hasActions;
    s->playerActions.actions = playerActions->actions;
    s->formationReactionTime = formationReactionTime;
    s->independentRun = makingIndependentRun;
    s->formationPositionTemp = v3d::clone(formationPosBaseShape);
    s->lastFormationFromBallPos = v3d::clone(lastFormationFromBallPos);
    s->formationNoise = formationNoise;
    s->prevFormationNoise = prevFormationNoise;
    s->tacticalPos = currentTacticalPos;
    s->tacticalRole = currentTacticalRole;
    s->currRotationData = cPlayerState::SavedRotation(currRotationData);
    s->prevRotationData = cPlayerState::SavedRotation(prevRotationData);
    // What the shape code carries over to the next state.
    s->formationNoiseValues = formationNoiseValues;
    s->noiseSeedUpdateTime = noiseSeedUpdateTime;
    s->wideAttackingInfluence = wideAttackingInfluence;
    s->startThreat = startThreat;
    s->endThreat = endThreat;
    s->threat = threat;
    s->formationSpeed = formationSpeed;
    s->formationPosition = v3d::clone(formationPosition);
    s->formationPitchPos = v3d::clone(formationPitchPos);
    return s;
}

void cPlayer::loadState(cPlayerState* state) {
    if (!state) throw std::invalid_argument("cPlayer::loadState: no saved state");
    cPerson::loadState(&state->personState);
    playerNum = state->playerNum;
    teamPos = state->teamPos;
    // Start place and velocity come from the queries, after the person part has been loaded. An
    // interval of 0 means cMatch::simTime, so that clock, not the state's startTime, settles which
    // run answers.
    startPosition = getPosition(0.0f);
    startVelocity = getVelocity(0.0f);
    moved = false;
    overrideFormations = false;
    freshness = state->freshness;
    startTime = state->startTime;
    workDone = state->workDone;
    energy = state->energy;
    dribbleChain = state->dribbleChain;
    blockerNum = state->blockerNum;
    standOff = state->standingOff;
    makeNewDecision = state->makeNewDecision;
    playerDecisions = state->playerDecisions;
    // Puts the shared decision object back to the moment of saving. Anyone else holding the same
    // object sees these values change too.
    if (playerDecisions) {
        playerDecisions->decisionTime = state->decisionTime;
        playerDecisions->decisionDuration = state->decisionDuration;
        playerDecisions->decisionMade = state->decisionMade;
        playerDecisions->bestDecisionIndex = state->bestDecisionIndex;
        const std::size_t n = std::min(playerDecisions->results.size(), cPlayerState::MOST_OPTIONS);
        for (std::size_t k = 0; k < n; ++k) {
            cDecisionResult& r = *playerDecisions->results[k];
            const cPlayerState::OptionOutcomes& o = state->decisionOptions;
            r.state = static_cast<eDecisionState>(o.state(k));
            r.scoreData.score = o.score(k);
            r.duration = o.duration(k);
            r.positionData = {o.runTarget(k), o.pitchSpace(k)};
        }
        playerDecisions->totalConsideredResults = state->consideredOptions;
        playerDecisions->totalCompletedResults = state->completedOptions;
    }
    prevDecisionSet = state->prevDecisionSet;
    FormationOffsetData& job = currentFormationData;
    job.formationAction = static_cast<formationActions>(state->formationAction);
    job.formationActionTargetPlayer = state->formationActionTarget;
    job.markingDistanceScore = state->markingDistanceScore;
    job.markingPriority = state->markingPriority;
    job.secondaryMarker = state->secondaryMarker;
    // With three entries at the time of saving and five now, the last two are erased. A list that
    // is shorter than the saved count stays as it is, so this undoes additions at the end but not
    // removals.
    if (job.markingOptions.size() > state->markingOptionCount)
        job.markingOptions.erase(job.markingOptions.begin() + static_cast<std::ptrdiff_t>(state->markingOptionCount),
                                 job.markingOptions.end());
    // A list of his own, as the state holds its own; where nothing but the
    // player holds his current one, it is given the state's entries in place
    // of a new list that would replace it unseen.
    Ref<cPlayerActions> actions =
        playerActions && playerActions->refCount() == 1 ? playerActions : makeRef<cPlayerActions>();
    actions->hasActions = state->playerActions.hasActions;
    // The entries are copied and not shared, so later changes by the player do not reach the state
    // and it can be loaded again.
    actions->actions = state->playerActions.actions;
    playerActions = actions;
    formationReactionTime = state->formationReactionTime;
    makingIndependentRun = state->independentRun;
    cloneInto(formationPosBaseShape, state->formationPositionTemp);
    cloneInto(lastFormationFromBallPos, state->lastFormationFromBallPos);
    formationNoise = state->formationNoise;
    prevFormationNoise = state->prevFormationNoise;
    currentTacticalPos = state->tacticalPos;
    currentTacticalRole = state->tacticalRole;
    state->currRotationData.loadInto(currRotationData);
    state->prevRotationData.loadInto(prevRotationData);
    formationNoiseValues = state->formationNoiseValues;
    noiseSeedUpdateTime = state->noiseSeedUpdateTime;
    wideAttackingInfluence = state->wideAttackingInfluence;
    startThreat = state->startThreat;
    endThreat = state->endThreat;
    threat = state->threat;
    formationSpeed = state->formationSpeed;
    cloneInto(formationPosition, state->formationPosition);
    cloneInto(formationPitchPos, state->formationPitchPos);
}

// ---------------------------------------------------------------- attributes

float cPlayer::skewAttribute(float value, float skew) { return std::pow(value / 20.0f, skew); }

float cPlayer::fitnessToFreshness(float fitness) {
    // The floor of 0.2 means that a fitness of 0 does not give a freshness of 0, which would
    // otherwise pull the speed and acceleration factors down to their bare minimum.
    return clampf(cGameutil::scoreFromArray(fitness, kFitnessToFreshness), 0.2f, 1.0f);
}

float cPlayer::getFitness() const { return cGameutil::scoreFromArray(freshness, kFreshnessToFitness); }

formPlayerTypes cPlayer::getPlayerType() const {
    const std::vector<v2d>* m = team ? &team->formationMetres : nullptr;
    // No formation yet counts as an empty one.
    if (!m || teamPos - 1 < 0 || static_cast<std::size_t>(teamPos - 1) >= m->size()) return formPlayerTypes::midfield;
    // Comes after the range test, so with no formation loaded even slot 1 counts as a midfielder.
    // Once there is one, slot 1 is the keeper wherever he stands.
    if (teamPos == 1) return formPlayerTypes::keeper;
    // teamPos 5 reads entry 4. Both limits belong to the group further forward: an x of exactly 20
    // is midfield and an x of exactly 80 is forward.
    const float x = (*m)[static_cast<std::size_t>(teamPos - 1)].x;
    if (x < 20.0f) return formPlayerTypes::defender;
    if (x < 80.0f) return formPlayerTypes::midfield;
    return formPlayerTypes::forward;
}

MatchdayTacticsData::TacticalPos cPlayer::GetTacticalPos() const {
    if (cSoccerEngine::hooksOf(soccerEngine).LaunchingTutorial()) return TacticalPos::FC;
    // Tested before the tactics are looked up, so a player outside the first eleven gets an answer
    // even when no tactics are in force, instead of an exception.
    if (teamPos > 11) return TacticalPos::UNKNOWN;
    const cInstructions* inst = instructionsInForce(team);
    if (!inst) throw std::logic_error("cPlayer::GetTacticalPos: the side has no tactics in force");
    return tacticalPosOf(*inst, teamPos - 1);
}

MatchdayTacticsData::PlayerRoles cPlayer::GetPlayerRole(bool getNew) {
    // Gives the role stored by prepareNextState or loadState. With getNew the instructions are
    // read afresh and roleValue is overwritten, but currentTacticalRole changes only if the caller
    // stores the result.
    if (!getNew) return currentTacticalRole;
    if (teamPos > 11) return PlayerRoles::EMPTY;
    const cInstructions* instructions = instructionsInForce(team);
    if (!instructions) throw std::logic_error("cPlayer::GetPlayerRole: the side has no tactics in force");
    const int slot = teamPos - 1;
    return roleAt(tacticalPosOf(*instructions, slot), *instructions, slot, roleValue);
}

bool cPlayer::CurrentlyIsOneOfTheseTacticalPos(std::span<const TacticalPos> positions) {
    // The counter is a member, so after the call it still holds the place of the match, or the
    // length of the span when nothing matched.
    for (cIOOTTPindex = 0; cIOOTTPindex < static_cast<int>(positions.size()); ++cIOOTTPindex)
        if (positions[static_cast<std::size_t>(cIOOTTPindex)] == currentTacticalPos) return true;
    return false;
}

float cPlayer::maxSpeed(bool useEnergy) {
    const float f = freshness;
    // Pace runs from 0 to 1 and gives 7.5 to 9 before fitness counts, so 0.5 gives 8.25. Freshness
    // adds up to 0.18 to an outfield player's factor but only 0.03 to a keeper's, who thus loses
    // less speed as he tires.
    float base = (attributes->pace.value * 1.5f + 7.5f) *
                 (isKeeperSlot(currentTacticalPos) ? KEEPER_MIN_SPEED_FITNESS_MUL + 0.03f * f
                                                   : MIN_SPEED_FITNESS_MUL + 0.18f * f);
    // Debug switch that cuts the bot side to a fifth of its speed, apart from slot 1. The away
    // side is taken as the bots whenever the home side is not marked as one.
    if (MatchDebugSettings::Instance().debugKnobbleBots && teamPos != 1 && team && match) {
        auto home = match->teams.find(TeamID::HOME);
        const bool homeIsBot = home != match->teams.end() && home->second && home->second->isBot;
        const TeamID botSide = homeIsBot ? TeamID::HOME : TeamID::AWAY;
        if (team->homeAway == botSide) base *= 0.2f;
    }
    // maximumSpeed holds the answer of the latest call, so its meaning depends on whether that
    // call counted energy.
    maximumSpeed = base;
    if (!useEnergy) return base;
    const float e = cMatchSetup::ENERGY_TOP_SPEED_IMPACT;
    // Full energy leaves the base speed alone and zero energy takes off the share e. If e were
    // 0.2, an energy of 0.0625 would have a fourth root of 0.5 and give 0.9 of the base. The root
    // keeps the loss small until energy runs low.
    const float result = base * (1.0f - e + e * energyRoot());
    maximumSpeed = result;
    return result;
}

float cPlayer::energyRoot() {
    // Told by its bits, so that a not-a-number energy is its own key too.
    const std::uint32_t bits = std::bit_cast<std::uint32_t>(energy);
    // The root is worked out again only when energy differs from the value it was last made for.
    // Code that changes energy, such as loadState, therefore has nothing to reset. Comparing
    // floats directly would never match for not-a-number and would repeat the power each time.
    if (!energyRootKnown_ || bits != energyRootOf_) {
        energyRoot_ = std::pow(energy, 0.25f);
        energyRootOf_ = bits;
        energyRootKnown_ = true;
    }
    return energyRoot_;
}

float cPlayer::maxAccel() {
    const float f = freshness;
    // Same pattern as the speed: a fixed minimum share plus a part that grows with freshness, at
    // most 0.1 for outfield players and 0.03 for keepers.
    maximumAccel = MAX_ACCEL * (isKeeperSlot(currentTacticalPos) ? KEEPER_MIN_ACCEL_FITNESS_MUL + 0.03f * f
                                                                : MIN_ACCEL_FITNESS_MUL + 0.1f * f);
    return maximumAccel;
}

// Falls evenly as concentration rises: 0.55 at 0, 0.35 at 0.5 and 0.15 at 1.
float cPlayer::GetReactionTime() const { return 0.15f + 0.4f * (1.0f - attributes->concentration.value); }

bool cPlayer::isOnGround(float interval) const {
    const indyTypes t = getIndyType(interval);
    return t == indyTypes::SLIDING || t == indyTypes::FALLING || t == indyTypes::INJURED;
}

bool cPlayer::inControl() const {
    if (!match) return false;
    // Looks at the last action of the match as a whole, so a true result does not say that this
    // player was the one who made it.
    const actions previous = match->prevAction;
    return previous == actions::DRIBBLE || previous == actions::CONTROL;
}

float cPlayer::getOffsideError() const {
    // Better passers judge the line more closely. With the default of 4 and a passing skill of 0.8
    // the error is 4 - 2.8 = 1.2. A small team error could make the result negative, hence the
    // floor at zero below.
    const float error = (team ? team->offsideError : 4.0f) - 3.5f * attributes->passing.value;
    return error < 0.0f ? 0.0f : error;
}

float cPlayer::ratePlayerForRole(const char* role) const {
    if (!role) return 0.5f;
    if (std::strcmp(role, "aerial") == 0) {
        // Maps heights from 1.5 to 2.0 onto 0 to 1. The weights 2, 1 and 4 add up to 7, so height
        // counts most. Aerial ability 0.8, strength 0.6 and height 1.85 give (1.6 + 0.6 + 2.8) /
        // 7, about 0.71.
        const float h = clampf((attributes->height - 1.5f) / 0.5f, 0.0f, 1.0f);
        return (2.0f * attributes->aerialAbility.value + attributes->strength.value + 4.0f * h) / 7.0f;
    }
    return 0.5f;
}

cPlayer::Foot cPlayer::GetPreferredFoot(const char* code) {
    // Letters and digits are both accepted as codes. A missing or unknown code counts as
    // right-footed.
    if (!code) return Foot::RIGHT;
    const std::string_view c(code);
    if (c == "b") return Foot::BOTH;
    if (c == "r") return Foot::RIGHT;
    if (c == "l") return Foot::LEFT;
    if (c == "0") return Foot::RIGHT;
    if (c == "1") return Foot::LEFT;
    if (c == "2") return Foot::BOTH;
    return Foot::RIGHT;
}

bool cPlayer::UsingLeftFoot() const {
    if (match && match->plan) {
        const std::vector<Ref<cAction>>& actions = match->plan->actions;
        // Once a plan exists it alone decides: an index outside its actions gives false and does
        // not fall back to spotKickFoot, which counts only when there is no plan.
        if (match->planIndex < 0 || match->planIndex >= static_cast<int>(actions.size())) return false;
        const cAction* current = actions[static_cast<std::size_t>(match->planIndex)];
        return current && current->foot == Foot::LEFT;
    }
    return spotKickFoot == Foot::LEFT;
}

cPlayer::Foot cPlayer::chooseFoot(int /*actionType*/, v3d* ballPos, v3d* kickTarget, float /*interval*/) {
    Ref<v3d> d = v3d::normalize(v3d::sub(kickTarget, ballPos, true), false);
    const float a = rot->angle(0.0f);
    // The facing convention is that angle 0 looks along negative y, so the sine goes to x and the
    // negated cosine to y.
    const float fx = std::sin(a);
    const float fy = -std::cos(a);
    // To his right: (f.y, -f.x).
    const float side = d->vx * fy + d->vy * -fx;
    // At angle 0 his right is (-1, 0), so a target along positive x gives a side of -1 and the
    // left foot. A target straight ahead gives 0 and goes to the right foot. His preferred foot
    // plays no part.
    return side < 0.0f ? Foot::LEFT : Foot::RIGHT;
}

const v2d& cPlayer::RandomPointInCircle(float radius, float xSize, int noiseIndex1, int noiseIndex2) {
    float a = 0.0f;
    float b = 0.0f;
    // A -1 in either place makes both numbers come from the match generator, which moves its
    // sequence on by two. Two valid indices use the stored noise instead, which gives the same
    // point again and is saved with the state.
    if (noiseIndex1 == -1 || noiseIndex2 == -1) {
        if (!soccerEngine || !soccerEngine->rand)
            throw std::logic_error("cPlayer::RandomPointInCircle: no match generator to draw from");
        a = soccerEngine->rand->Float();
        b = soccerEngine->rand->Float();
    } else {
        auto outside = [](int i) { return i < 0 || i >= TOTAL_NOISE_VALUES; };
        if (outside(noiseIndex1) || outside(noiseIndex2))
            throw std::out_of_range("cPlayer::RandomPointInCircle: noise index outside 0.." +
                                    std::to_string(TOTAL_NOISE_VALUES - 1));
        a = formationNoiseValues[static_cast<std::size_t>(noiseIndex1)];
        b = formationNoiseValues[static_cast<std::size_t>(noiseIndex2)];
    }
    const float angle = a * kTwoPi;
    // The square root spreads points evenly over the area. With b at 0.25 the point lies at half
    // the radius, which encloses a quarter of the circle; without the root the points would crowd
    // around the centre.
    const float r = std::sqrt(b) * radius;
    randomCircleA = angle;
    randomCircleR = r;
    // xSize stretches only x and turns the circle into an ellipse. The result is a reference to a
    // member that the next call overwrites, so a caller needing two points must copy the first.
    randomCirclePoint = v2d(r * xSize * std::cos(angle), r * std::sin(angle));
    return randomCirclePoint;
}

// ---------------------------------------------------------------- animation requests

Ref<cPlayerAnimation> cPlayer::GetAnimationAtTime(float interval) {
    const float limit = matchTime() + interval;
    anim = nullptr;
    // Returns the first match in list order, not the latest in time. A request timed exactly at
    // the limit does not count. The index and anim are members and keep their last values after
    // the call.
    for (animationIndex = 0; animationIndex < static_cast<int>(animationList.size()); ++animationIndex) {
        const Ref<cPlayerAnimation>& a = animationList[static_cast<std::size_t>(animationIndex)];
        if (a->time < limit && IsNonStateAnimation(a->animationID)) {
            anim = a;
            return anim;
        }
    }
    return nullptr;
}

bool cPlayer::IsNonStateAnimation(PlayerAnimation animationID) {
    const int id = static_cast<int>(animationID);
    // Tests the numeric values of the enum: 8, 16, 17, 24 to 38 and anything above 105 are left
    // out. Inserting or reordering enumerators shifts these ranges without any compile error.
    return (id >= 0 && id <= 7) || (id >= 9 && id <= 15) || (id >= 18 && id <= 23) || (id >= 39 && id <= 105);
}

void cPlayer::AddPlayerAnimation(cPlayerAnimation* request) { TryAddPlayerAnimationBlended(request, false); }

void cPlayer::AddPlayerAnimation(PlayerAnimation animationID, float time) {
    Ref<cPlayerAnimation> request = makeRef<cPlayerAnimation>(animationID, time);
    AddPlayerAnimation(request);
}

void cPlayer::CheckAndInsertControlAnim() {
    // Only the first action of the plan is looked at; a control or deflection later in it starts
    // nothing here.
    if (!match || !match->plan || match->plan->actions.empty() || !match->plan->actions.front()) return;
    cAction* first = match->plan->actions.front();
    if (first->type == cAction::Type::CONTROL || first->type == cAction::Type::DEFLECTION)
        HandleControlAnimation(first);
}

// ---------------------------------------------------------------- runs

void cPlayer::runToNewRun(float time, float nextTime) {
    // With no relative run to copy, newRun is merely kept going until the next state, unless he is
    // occupied. Four engine states may arrive here without tripping the debug break.
    if (!run || !run->used || run->numSections <= 0 || run->sections.empty()) {
        const int state = match ? match->engineState : 0;
        if (state != 111 && state != 210 && state != 212 && state != 250) cDebugMatch::breaky();
        // He goes on as his run ends, never by a plan that never began.
        if (getIndyType(0.0f) != indyTypes::OCCUPIED) newRun->raiseStopTo(match ? match->nextStateTime : nextTime);
        return;
    }
    // Everything newRun planned after time is cut, and if it had ended earlier its stop is moved
    // up to time. The copied sections then follow on from time itself and no gap is left.
    newRun->chopEnd(time);
    if (newRun->stop < time) newRun->stop = time;
    const int count = std::min(run->numSections, static_cast<int>(run->sections.size()));
    for (int i = 0; i < count; ++i) {
        const cRunSection& s = *run->sections[static_cast<std::size_t>(i)];
        // A section lasts until the next one begins, and the last until the run stops. Sections
        // starting at 0 and 1.2 in a run that stops at 2 give lengths of 1.2 and 0.8.
        const float end = i + 1 < count ? run->sections[static_cast<std::size_t>(i + 1)]->t : run->stop;
        // The vectors are cloned so that a later change to the relative run cannot alter the
        // absolute one.
        SectionClone c = cloneSectionVectors(s);
        newRun->addSection(end - s.t, c.pos, c.vel, c.acc);
    }
    Ref<v3d> acc = v3d::cache.Get();
    Ref<v3d> vel = v3d::cache.Get();
    // The last section starts from where the relative run ends and covers the time left until
    // nextTime, so newRun has an answer for the whole state.
    Ref<v3d> endPos = cRun::position(run, run->stop);
    newRun->addSection(nextTime - newRun->stop, endPos, vel, acc);
    newRun->stop = nextTime;
}

void cPlayer::chargeBall(v3d* interceptPos, float t) {
    // Has to be asked before the action is cleared, since afterwards the answer would no longer
    // tell whether he was on a run of his own.
    if (!isIndependent(0.0f)) syncToState();
    clearIndependent();
    headFor(interceptPos, t, maxSpeed(true));
    moved = true;
    overrideFormations = false;
    runFromFormation = false;
}

void cPlayer::debugTestRunContinuity() {
    const float length = match ? match->nextStateTime - match->time : 0.0f;
    Ref<v3d> last = getPosition(0.0f);
    // Walks the state in steps of 0.01, so a jump of more than 1 between samples means a speed
    // above 100. Without a match the length is 0 and nothing is checked.
    for (float t = 0.01f; t <= length; t += 0.01f) {
        Ref<v3d> p = getPosition(t);
        if (v3d::dist(p, last) > 1.0f) cDebugMatch::breaky();
        last = p;
    }
}

// ---------------------------------------------------------------- developer helpers

std::string cPlayer::indexToName(int index, bool isKeeper) {
    switch (index) {
    case 0: return "aggression";
    case 1: return "composure";
    case 2: return "concentration";
    case 4: return "pace";
    case 5: return "strength";
    case 6: return "aerialAbility";
    case 8: return "leadership";
    default: break;
    }
    // From here on the same index means different skills: 10 is commandOfArea for a keeper and
    // marking for anyone else. The names above are shared by both, and an index with no name gives
    // an empty string.
    if (isKeeper) {
        switch (index) {
        case 10: return "commandOfArea";
        case 11: return "distribution";
        case 12: return "handling";
        case 13: return "oneOnOnes";
        case 14: return "shotStopping";
        case 15: return "positioning";
        case 16: return "savingPenalties";
        default: return "";
        }
    }
    switch (index) {
    case 7: return "flair";
    case 10: return "marking";
    case 11: return "tackling";
    case 12: return "positioning";
    case 13: return "creativity";
    case 14: return "movement";
    case 15: return "finishing";
    case 16: return "dribbling";
    case 17: return "longshots";
    case 18: return "crossing";
    case 19: return "control";
    case 20: return "longPassing";
    case 21: return "passing";
    case 22: return "corners";
    case 23: return "freekicks";
    case 24: return "penalties";
    case 25: return "stamina";
    case 27: return "workrate";
    default: return "";
    }
}

std::string cPlayer::CombineVals(float a, float b) { return floatText(a) + ":" + floatText(b) + "\n"; }

// Scales the distance from the middle value 0.5. With a bias of 0.4, an attribute of 0.9 becomes
// 0.66 and 0.1 becomes 0.34; a bias of 1 changes nothing and a bias of 0 makes all players equal.
float cPlayer::equalise(float attribute, float bias, float /*origin*/) { return (attribute - 0.5f) * bias + 0.5f; }

}  // namespace ME
