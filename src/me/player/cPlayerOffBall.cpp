// Decisions off the ball. A player of the attacking side weighs following
// his formation against the runs he may make (peeling away from a defender,
// running between the lines, showing for a pass, looking for space,
// supporting the man on the ball, a midfield run, a run into the box,
// meeting a targeted pass); each run has its gate, its dice and its search
// over a table of offsets, and a completed run holds a score, a target and
// how long it stands. The winner is picked with a fuzz that shrinks with
// concentration. A defending player follows his formation; the defending
// side grades each attacker's marking need from his threat.
//
// Draws of one attacking decision, in order: the formation's duration, then
// each scorer's own (listed with it), then one per positive result for the
// winner.
#include "me/player/cPlayer.h"

#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/flow/engineStates.h"
#include "me/geometry/cGameutil.h"
#include "me/geometry/cPitch.h"
#include "me/geometry/cRand.h"
#include "me/pitch/cBall.h"
#include "me/setup/cDecisionConstants.h"
#include "me/setup/cFormationConstants.h"
#include "me/team/cTeam.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace ME {

namespace {

using TacticalPos = MatchdayTacticsData::TacticalPos;
using PlayerRoles = MatchdayTacticsData::PlayerRoles;
using Gathered = cMatch::cMatchGatheredData;
using GatheredTeam = cMatch::cMatchGatheredTeamData;
using GatheredPlayer = cMatch::cMatchGatheredPlayerData;
using Att = eAttackingDecisions;

constexpr float kPi = 3.1415927f;
// Starting value for searches for the largest x. It survives when no outfield opponent is found;
// the runs that compare a player with the line then fail their test, while the box run falls back
// to the ball's x.
constexpr float kNoLine = -1000.0f;

const char* const kMovementReason = "Failed a dice roll based on this players movement attribute";
// Given when a search ends with no index above 0 chosen. That covers both a table in which no
// other point scored well enough and one whose other points were all ruled out.
const char* const kSameAsDefault = "The best index for run was the same as the default point";
const char* const kOffsideReason = "This player would end up too far offside with the selected run";
const char* const kNoDefender = "No opposition player close enough";

// The weight is clamped, so the result stays between a and b even for an attribute outside 0 to 1.
// lerp(0.3, 0.0, 0.5) gives 0.15, and a weight of 1.4 gives the same as 1.0.
float lerp(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }

// Builds the message and throws out of line, so that the inlined test in matchOf adds little more
// than a branch to each scorer.
[[noreturn, gnu::cold, gnu::noinline]] void notInAMatch(const char* who) {
    throw std::logic_error(std::string(who) + ": the player belongs to no initialised match");
}

// The test is written into every score that asks it; the refusal is out of the way.
[[gnu::always_inline]] inline cMatch& matchOf(cPlayer& p, const char* who) {
    // Callers use the ball, the engine and the team after this without testing them again. The
    // decision set and the attributes are not part of the test, so a scorer called directly needs
    // both in place.
    if (!p.match || !p.match->ball || !p.match->soccerEngine || !p.team) [[unlikely]]
        notInAMatch(who);
    return *p.match;
}

// The dice here all come from the match's one generator, so adding, dropping or moving a call
// shifts each later draw of the match. Keep the order of gates and draws when editing a scorer.
float draw(cMatch& m) { return m.soccerEngine->rand->Float(); }

// Bounds the stored length to 0 to 11, so a bad count cannot carry the index loops past a side of
// eleven.
int quickLength(const cTeam& t) { return std::clamp(t.quickTeamLength, 0, 11); }

// The side's quick-array entries in order, with their rows of a snapshot.
struct Row {
    // Both pointers are borrowed. The data belongs to the gathered snapshot, so the caller keeps
    // its Ref to the snapshot for as long as it uses the rows.
    cPlayer* player;
    GatheredPlayer* data;
};
std::vector<Row> rowsOf(const cTeam& t, GatheredTeam& g) {
    std::vector<Row> rows;
    for (int i = 0; i < quickLength(t); ++i) {
        // Empty slots and players without a start position are left out, so a row's index in the
        // result may differ from the quick-array index. Distance tables must be indexed by
        // player->quickTeamPos, not by the place in this list.
        cPlayer* p = t.quickTeamPos[static_cast<std::size_t>(i)];
        GatheredPlayer* d = g.playerData.at(static_cast<std::size_t>(i)).get();
        if (p && d && d->stateStartPos) rows.push_back({p, d});
    }
    return rows;
}

GatheredPlayer* rowOf(cPlayer& p, GatheredTeam& g) {
    // A negative quick position turns into a huge unsigned value, so the one bounds check below
    // refuses it along with positions that are too large.
    const std::size_t i = static_cast<std::size_t>(p.quickTeamPos);
    if (i >= g.playerData.size() || !g.playerData[i]->stateStartPos)
        throw std::logic_error("cPlayer: the player has no row in the gathered match data");
    return g.playerData[i].get();
}

// The opponents' last line (their largest x in this side's direction, the
// goalkeeper left out), at the state's start or at the snapshot's moment.
float lastLine(const std::vector<Row>& opponents, float dir, bool atInterval) {
    // Multiplying by dir makes a larger number mean further forward for the asking side. With dir
    // -1 and defenders at x -30 and -20 the values are 30 and 20, and the line is 30.
    float line = kNoLine;
    for (const Row& r : opponents) {
        if (r.player->currentTacticalPos == TacticalPos::GK) continue;
        const v3d* at = atInterval ? r.data->stateIntervalPos.get() : r.data->stateStartPos.get();
        line = std::max(line, at->vx * dir);
    }
    return line;
}

// The opponents within a state-end distance of the player, in quick-array order.
std::vector<Row> opponentsWithin(const GatheredPlayer& me, const std::vector<Row>& opponents, float radius,
                                 const cTeam& opp) {
    std::vector<Row> near;
    // The outer loop runs over quick positions and the inner one finds the matching row, because
    // rows may have gaps. The resulting order settles ties later: of two equally near defenders
    // the first one is kept. A distance equal to the radius is outside.
    for (int j = 0; j < quickLength(opp); ++j) {
        const float d = me.distancesToOpposition[static_cast<std::size_t>(j)];
        for (const Row& r : opponents)
            if (r.player->quickTeamPos == j && d < radius) near.push_back(r);
    }
    return near;
}

// The nearest centre-back or full-back among them, and his distance.
const Row* nearestDefender(const GatheredPlayer& me, const std::vector<Row>& near, float& distance) {
    // The result points into near, so that vector must outlive it. With no defender in the list it
    // is null and the distance is 0, which the callers' test for a distance above 0 refuses as
    // well.
    const Row* best = nullptr;
    distance = 0.0f;
    for (const Row& r : near) {
        if (!r.player->CurrentlyIsOneOfTheseTacticalPos(cFormationConstants::POS_DC_DLR)) continue;
        const float d = me.distancesToOpposition[static_cast<std::size_t>(r.player->quickTeamPos)];
        if (!best || d < distance) {
            best = &r;
            distance = d;
        }
    }
    return best;
}

// The largest direction match from `from` to p and to each of the others.
float worstCrowding(v3d* from, v3d* p, const std::vector<Row>& others) {
    float v = 0.0f;
    bool any = false;
    for (const Row& r : others) {
        const float c = v3d::CompareDirection(from, p, r.data->stateIntervalPos);
        // The first value replaces the 0 instead of being compared with it, so a result below 0
        // can come through. With nobody in the list the answer is 0, which still beats the 1 that
        // the searches start from.
        v = any ? std::max(v, c) : c;
        any = true;
    }
    return v;
}

// dir mirrors the offset along the pitch and sideSign across it; the height is dropped. Base (10,
// 5) with offset (4, 3), dir -1 and sideSign 1 gives (6, 8).
Ref<v3d> offsetPoint(v3d* base, const v3d* offset, float dir, float sideSign) {
    return makeRef<v3d>(base->vx + offset->vx * dir, base->vy + offset->vy * sideSign, 0.0f);
}

// Coordinates are measured from the centre spot, so the absolute value covers both halves and both
// sides. A point exactly on a limit still counts as on the pitch.
bool offPitch(const v3d* p, float xLimit, float yLimit) {
    return std::fabs(p->vx) > xLimit || std::fabs(p->vy) > yLimit;
}

void complete(cDecisionResult* r, float score, float duration, const v3d* target) {
    // Only x and y of the target are copied into the result, so callers may pass a temporary point
    // or one that is overwritten later.
    r->SetAsCompleted(score, nullptr);
    r->duration = duration;
    r->positionData.runTarget = v2d(target->vx, target->vy);
}

// The ball holder and his row in the snapshot; none in a free ball.
struct Holder {
    cPlayer* player = nullptr;
    GatheredPlayer* data = nullptr;
};
Holder holderOf(cMatch& m, Gathered& G) {
    Holder h;
    // An empty Holder is the sign of a free ball, and callers test player before they touch data.
    // When player is set, data is set too, since rowOf throws instead of returning null.
    if (!m.currentlyPlayerWithBall || !m.playerWithBall || !m.playerWithBall->team) return h;
    h.player = m.playerWithBall;
    // The half of the snapshot is picked by the holder's own team, not by the team of the player
    // who asks.
    h.data = rowOf(*h.player, *G.GetTeamData(h.player->team->homeAway));
    return h;
}

// The gate shared by showing for a pass and looking for space: the holder's
// distance at the state's end, or a negative value after a rejection.
float passOptionGate(cPlayer& p, cDecisionResult* r, Gathered& G, const Holder& h) {
    if (!h.player) {
        r->Reject("No passing options during a free ball");
        return -1.0f;
    }
    const float d = v3d::dist(rowOf(p, *G.GetTeamData(p.team->homeAway))->stateEndPos, h.data->stateEndPos);
    // Written as a negated comparison so that a distance that is not a number is refused along
    // with 0. The holder himself measures 0 and is turned away here.
    if (!(d > 0.0f)) {
        r->Reject("This player is too close to the ball to make themselves a pass option");
        return -1.0f;
    }
    // The same upper limit serves both scorers. A player at exactly this distance is already too
    // far.
    if (d >= cPlayerConstants::showForPassMaxDistance) {
        r->Reject("This player is too far away from the ball to make themselves a pass option");
        return -1.0f;
    }
    // A player without a formation spot skips this test. With one, 8 m or more away from it sends
    // him back before he may offer himself.
    if (p.formationPitchPos && v3d::dist(p.startPosition, p.formationPitchPos) >= 8.0f) {
        r->Reject("This player is too far away from formation, they need to get back first");
        return -1.0f;
    }
    return d;
}

// Base chance of a midfield run when the player's line stands perfectly level. GetMidfieldRunScore
// scales it down as the line spreads; roles without an entry use 0.4.
float roleRunChance(PlayerRoles role) {
    switch (role) {
        case PlayerRoles::BALL_WINNING_MID: return 0.6f;
        case PlayerRoles::DEEP_LYING_PLAYMAKER: return 0.3f;
        case PlayerRoles::BOX_TO_BOX: return 0.7f;
        case PlayerRoles::GENERAL_MID: return 0.4f;
        case PlayerRoles::PLAYMAKER: return 0.3f;
        case PlayerRoles::WIDE_MID: return 0.5f;
        case PlayerRoles::WINGER: return 0.7f;
        default: return 0.4f;
    }
}

// Scales the chance that a midfield run goes backward. A ball-winning midfielder at 0.9 drops back
// nearly as often as the ball's position suggests, a box-to-box player at 0.5 half as often.
float roleBackwardFactor(PlayerRoles role) {
    switch (role) {
        case PlayerRoles::BALL_WINNING_MID: return 0.9f;
        case PlayerRoles::DEEP_LYING_PLAYMAKER: return 0.8f;
        case PlayerRoles::BOX_TO_BOX: return 0.5f;
        case PlayerRoles::GENERAL_MID: return 0.7f;
        case PlayerRoles::PLAYMAKER: return 0.6f;
        case PlayerRoles::WIDE_MID: return 0.6f;
        default: return 0.5f;
    }
}

// A role outside the list stays out of the box and is also not counted when a team-mate checks how
// many are already going. A new role therefore has to be added here before it can take part.
bool roleMakesBoxRuns(PlayerRoles role) {
    switch (role) {
        case PlayerRoles::WING_BACK:
        case PlayerRoles::DEEP_LYING_PLAYMAKER:
        case PlayerRoles::BOX_TO_BOX:
        case PlayerRoles::GENERAL_MID:
        case PlayerRoles::PLAYMAKER:
        case PlayerRoles::WIDE_MID:
        case PlayerRoles::WINGER:
        case PlayerRoles::ADV_PLAYMAKER:
        case PlayerRoles::SUPPORT_STRIKER:
        case PlayerRoles::TARGET_MAN:
        case PlayerRoles::FINISHER:
        case PlayerRoles::WIDE_FORWARD:
        case PlayerRoles::DEEP_LYING_FORWARD:
        case PlayerRoles::GENERAL_FORWARD:
            return true;
        default:
            return false;
    }
}

}  // namespace

// ---- choosing ---------------------------------------------------------------------------

void cPlayer::SelectOffBallDecision(float interval) {
    cMatch& m = matchOf(*this, "cPlayer::SelectOffBallDecision");
    // The man on the ball is left untouched: his decision fields and makeNewDecision keep their
    // values.
    if (isPOB()) return;
    if (!playerDecisions) throw std::logic_error("cPlayer::SelectOffBallDecision: the player has no decision set");
    if (team->IsAttacking()) SelectAttackingPlan(interval);
    else GetFollowFormationScore(false);
    // Missing attributes count as concentration 0, which gives the full fuzz of 50. A
    // concentration of 0.8 leaves 10, and 1.0 leaves none, so the highest score then wins
    // outright.
    const float concentration = attributes ? attributes->concentration.value : 0.0f;
    cDecisionResult* winner = playerDecisions->GetHighestScoringResult(50.0f - 50.0f * concentration);
    bestDecisionResult = winner;
    // The formation action changes only for an attacker whose winner is a real run. A winner of
    // type -1 or plain formation following leaves the action as it was.
    if (playerDecisions->decisionSet == eDecisionSet::ATTACKING && winner->type != -1 &&
        winner->type != static_cast<std::int32_t>(Att::FOLLOW_FORMATION))
        currentFormationData.formationAction = formationActions::MAKE_RUN;
    playerDecisions->bestDecisionIndex = winner->type;
    // Time and duration are stored together, so the age of the choice can be measured against the
    // time it was meant to stand.
    playerDecisions->decisionTime = m.time;
    playerDecisions->decisionDuration = winner->duration;
    playerDecisions->decisionMade = true;
    makeNewDecision = false;
}

void cPlayer::SelectAttackingPlan(float interval) {
    cMatch& m = matchOf(*this, "cPlayer::SelectAttackingPlan");
    // Scored first and without any gate, so at least one completed result is there for the winner
    // to be picked from, even when all the runs are refused.
    GetFollowFormationScore(true);
    // In any other engine state no run is scored, and the runs' draws are not taken either.
    if (m.engineState != engineStates::PLAYER_IN_CONTROL) return;
    // The order of these calls is the order of their draws. Swapping two of them changes the
    // outcome of a match even though each scorer writes to its own result.
    GetPeelAwayScore(interval);
    GetBetweenLinesScore(interval);
    GetShowForPassScore(interval);
    GetLookForSpaceScore(interval);
    GetSupportScore(interval);
    GetOverlappingRunScore();
    GetMidfieldRunScore(interval);
    GetRunIntoBoxScore();
    GetReceiveBallScore();
}

void cPlayer::SelectDefendingPlan(float /*interval*/) { GetFollowFormationScore(false); }

// The flag makes no difference: both sides get the same score and the same kind of duration. A
// draw of 0.5 gives a duration of 2.5.
void cPlayer::GetFollowFormationScore(bool /*attacking*/) {
    cMatch& m = matchOf(*this, "cPlayer::GetFollowFormationScore");
    cDecisionResult* r = playerDecisions->results.at(0).get();
    currentDecisionResult = r;
    r->SetAsConsidered();
    const float duration = 2.0f + draw(m);
    r->SetAsCompleted(cDecisionConstants::SCORE_MAX_FORMATION_RUN, nullptr);
    r->duration = duration;
}

// ---- the runs ---------------------------------------------------------------------------

void cPlayer::GetPeelAwayScore(float interval) {
    cMatch& m = matchOf(*this, "cPlayer::GetPeelAwayScore");
    const float dir = static_cast<float>(team->goalDirection);
    cDecisionResult* r = playerDecisions->results.at(static_cast<std::size_t>(Att::FORWARD_RUN_PEEL_AWAY)).get();
    currentDecisionResult = r;
    // The position and energy gates come before the first draw, so a player they turn away uses
    // none. A position that does not fit returns without a rejection reason.
    if (!CurrentlyIsOneOfTheseTacticalPos(cFormationConstants::POS_AM_AMLR_FC_FLR)) return;
    if (energy < cDecisionConstants::FORWARD_RUNS_MINIMUM_ENERGY) return r->Reject("Not enough energy.");
    // The better the movement attribute, the rarer this failure. At 0.5 a draw below 0.15 ends the
    // attempt, and at 1.0 the limit is 0.
    if (draw(m) < lerp(0.3f, 0.0f, attributes->movement.value)) return r->Reject(kMovementReason);
    // The snapshot looks ahead by interval: start positions describe the state's beginning,
    // interval positions the moment asked for here.
    Ref<Gathered> G = m.GatherMatchData(m.time + interval);
    r->SetAsConsidered();
    if (draw(m) < 0.3f) return r->Reject("Failed random chance dice roll");
    GatheredPlayer& me = *rowOf(*this, *G->GetTeamData(team->homeAway));
    const std::vector<Row> opponents = rowsOf(*team->otherTeam, *G->GetOppositionData(team->homeAway));
    const float L = lastLine(opponents, dir, false);
    // He must start at least 2 m short of the last line. With the line at 30, a player at 28.5 is
    // refused and one at 28 may go.
    if (me.stateStartPos->vx * dir > L - 2.0f) return r->Reject(kOffsideReason);
    const std::vector<Row> near = opponentsWithin(me, opponents, 25.0f, *team->otherTeam);
    float dD = 0.0f;
    const Row* D = nearestDefender(me, near, dD);
    // The defender must be nearer than 5 m, although the search radius is 25 m. The wider list is
    // still needed below, where each opponent in it counts as crowding.
    if (!D || !(dD > 0.0f && dD < 5.0f)) return r->Reject(kNoDefender);
    const float myY = me.stateIntervalPos->vy * dir;
    const float defY = D->data->stateStartPos->vy * dir;
    float s = myY > 0.0f ? 1.0f : -1.0f;
    // True when he stands further out than the defender on his own side of the pitch, for example
    // at 12 against 9, or at -12 against -9.
    const bool wider = (myY > 0.0f && myY > defY) || (myY <= 0.0f && myY < defY);
    if (wider) {
        const float keep = CurrentlyIsOneOfTheseTacticalPos(cFormationConstants::POS_AMLR_FLR) ? 0.2f : 0.5f;
        // A wide forward turns to the other side on a draw above 0.2, the others on one above 0.5.
        // The draw is made only when he is wider, so the number of draws varies from one attempt
        // to the next.
        if (draw(m) > keep) s = -s;
    }
    float best = 1.0f;
    int bestK = -1;
    for (std::size_t k = 0; k < peelRunOffsets.size(); ++k) {
        // The candidate points hang on the defender's place, not on the runner's, because the run
        // is meant to come off that defender.
        Ref<v3d> P = offsetPoint(D->data->stateIntervalPos, peelRunOffsets[k], dir, s);
        if (offPitch(P, 47.5f, 39.0f)) continue;
        const float v = worstCrowding(me.stateStartPos, P, near);
        // Index 0 is the default point and may not win. Another point must score strictly below 1,
        // and on a tie the earlier index is kept.
        if (k > 0 && v < best) {
            best = v;
            bestK = static_cast<int>(k);
        }
    }
    if (bestK < 0) return r->Reject(kSameAsDefault);
    const float duration = 1.5f + 1.5f * draw(m);
    complete(r, cDecisionConstants::SCORE_MAX_ATT_PEEL_AWAY, duration,
             offsetPoint(D->data->stateIntervalPos, peelRunOffsets[static_cast<std::size_t>(bestK)], dir, s));
}

void cPlayer::GetBetweenLinesScore(float interval) {
    cMatch& m = matchOf(*this, "cPlayer::GetBetweenLinesScore");
    const float dir = static_cast<float>(team->goalDirection);
    cDecisionResult* r =
        playerDecisions->results.at(static_cast<std::size_t>(Att::FORWARD_RUN_BETWEEN_LINES)).get();
    currentDecisionResult = r;
    if (!CurrentlyIsOneOfTheseTacticalPos(cFormationConstants::POS_AM_AMLR_FC_FLR)) return;
    // The dice come before the energy test here, unlike in GetPeelAwayScore, so a tired player
    // still uses up one draw.
    if (draw(m) < 0.3f) return r->Reject("Failed random chance dice roll");
    if (energy < cDecisionConstants::FORWARD_RUNS_MINIMUM_ENERGY) return r->Reject("Not enough energy.");
    if (draw(m) < lerp(0.3f, 0.0f, attributes->movement.value)) return r->Reject(kMovementReason);
    Ref<Gathered> G = m.GatherMatchData(m.time + interval);
    r->SetAsConsidered();
    GatheredPlayer& me = *rowOf(*this, *G->GetTeamData(team->homeAway));
    const std::vector<Row> opponents = rowsOf(*team->otherTeam, *G->GetOppositionData(team->homeAway));
    const float L = lastLine(opponents, dir, true);
    // Needs at least 3 m between him and the last line, both taken at the interval. At 20 with the
    // line at 22 he is refused, with the line at 23 he may go.
    if (L < me.stateIntervalPos->vx * dir + 3.0f) return r->Reject(kOffsideReason);
    const std::vector<Row> near = opponentsWithin(me, opponents, 25.0f, *team->otherTeam);
    float dD = 0.0f;
    const Row* D = nearestDefender(me, near, dD);
    // The defender serves only as a condition for the run; the points below are laid out from the
    // player's own place.
    if (!D || !(dD > 0.0f && dD < 5.0f)) return r->Reject(kNoDefender);
    v3d* base = me.stateIntervalPos;
    float s = me.stateStartPos->vy * dir > 0.0f ? 1.0f : -1.0f;
    // The side he starts on is only the default. A draw below 0.5 sends him across to the other
    // one.
    if (draw(m) < 0.5f) s = -s;
    float best = 1.0f;
    int bestK = -1;
    for (std::size_t k = 0; k < forwardRunOffsets.size(); ++k) {
        Ref<v3d> P = offsetPoint(base, forwardRunOffsets[k], dir, s);
        if (offPitch(P, 52.0f, 39.0f)) continue;
        // Compares the direction of the run with the direction to the ball, both from his start.
        // The lowest match wins, so the run that leads furthest away from the ball's direction is
        // preferred.
        const float v = near.empty() ? 0.0f : v3d::CompareDirection(me.stateStartPos, P, G->ballIntervalPos);
        if (k > 0 && v < best) {
            best = v;
            bestK = static_cast<int>(k);
        }
    }
    if (bestK < 0) return r->Reject(kSameAsDefault);
    const float duration = 2.0f + 1.5f * draw(m);
    complete(r, cDecisionConstants::SCORE_MAX_ATT_BETWEEN_LINES, duration,
             offsetPoint(base, forwardRunOffsets[static_cast<std::size_t>(bestK)], dir, s));
}

void cPlayer::GetShowForPassScore(float interval) {
    cMatch& m = matchOf(*this, "cPlayer::GetShowForPassScore");
    const float dir = static_cast<float>(team->goalDirection);
    // Goalkeepers and centre-backs leave before the result is looked up, so currentDecisionResult
    // still points at the scorer that ran before.
    if (currentTacticalPos == TacticalPos::GK || currentTacticalPos == TacticalPos::DC) return;
    cDecisionResult* r = playerDecisions->results.at(static_cast<std::size_t>(Att::SHOW_FOR_PASS)).get();
    currentDecisionResult = r;
    // Even a movement of 1.0 leaves a limit of 0.1 here, so the best movers can fail too.
    if (draw(m) < lerp(0.5f, 0.1f, attributes->movement.value)) return r->Reject(kMovementReason);
    Ref<Gathered> G = m.GatherMatchData(m.time + interval);
    const Holder h = holderOf(m, *G);
    // The distance returned also sets the score further down. With the 18 m and 30 m noted there,
    // a player 24 m from the holder gets half the maximum.
    const float d = passOptionGate(*this, r, *G, h);
    if (d < 0.0f) return;
    // Only a crowded player shows for the ball.
    r->SetAsConsidered();
    GatheredTeam& mine = *G->GetTeamData(team->homeAway);
    GatheredPlayer& me = *rowOf(*this, mine);
    const std::vector<Row> opponents = rowsOf(*team->otherTeam, *G->GetOppositionData(team->homeAway));
    std::vector<Row> crowd = opponentsWithin(me, opponents, cPlayerConstants::LOOK_FOR_SPACE_MAX_RADIUS,
                                             *team->otherTeam);
    float closest = 0.0f;
    bool anyone = false;
    for (const Row& c : crowd) {
        const float dist = me.distancesToOpposition[static_cast<std::size_t>(c.player->quickTeamPos)];
        closest = anyone ? std::min(closest, dist) : dist;
        anyone = true;
    }
    for (const Row& mate : rowsOf(*team, mine)) {
        // He himself and the holder are no crowd. Counting the holder would also spoil the search,
        // since directions are measured from the holder's place.
        if (mate.player == this || mate.player == h.player) continue;
        const float dist = me.distancesToTeammates[static_cast<std::size_t>(mate.player->quickTeamPos)];
        if (dist < cPlayerConstants::LOOK_FOR_SPACE_MAX_RADIUS) {
            crowd.push_back(mate);
            closest = anyone ? std::min(closest, dist) : dist;
            anyone = true;
        }
    }
    // Nobody inside the radius, or the closest 5 m or more away, ends the attempt without a
    // rejection reason; the result stays considered but not completed.
    if (!anyone || !(closest > 0.0f && closest < 5.0f)) return;
    const float L = lastLine(opponents, dir, false);
    // One angle is drawn for the whole search, so the candidate points are turned together and
    // keep their layout. A draw of 0.5 gives an eighth of pi, or 22.5 degrees. A player who left
    // above has not used this draw.
    const float R = draw(m) * kPi / 4.0f;
    const float holderX = h.data->stateIntervalPos->vx * dir;
    const float backline = team->formationReport.formationEdges.backline;
    const bool forward = CurrentlyIsOneOfTheseTacticalPos(cFormationConstants::POS_AM_AMLR_FC_FLR);
    float best = 1.0f;
    int bestK = -1;
    for (std::size_t k = 0; k < showForBallOffsets.size(); ++k) {
        Ref<v3d> o = makeRef<v3d>(showForBallOffsets[k]->vx * dir, showForBallOffsets[k]->vy, 0.0f);
        v3d::rotateXY(o, R, false);
        Ref<v3d> P = v3d::add(me.stateIntervalPos, o, true);
        P->vz = 0.0f;
        if (offPitch(P, 47.5f, 39.0f)) continue;
        const float px = P->vx * dir;
        // Adding 52 turns the centre-based x into a distance from the own goal line, the measure
        // in which backline is kept. With a backline of 30 a point needs at least 40, that is an x
        // of -12 or more.
        if (px + 52.0f < backline + 10.0f) continue;
        if (v3d::dist(P, h.data->stateIntervalPos) < 8.0f) continue;
        if (px > L - 1.0f) continue;
        // While the holder has not yet reached 30.5, a forward must stay at least 2 m ahead of
        // him. With the holder at 10, points short of 12 are dropped; past 30.5 a forward may also
        // show behind the ball.
        if (forward && holderX < 30.5f && px < holderX + 2.0f) continue;
        // Measured from the holder, so a point is poor when someone in the crowd stands in the
        // same direction as the pass to it.
        const float v = worstCrowding(h.data->stateIntervalPos, P, crowd);
        if (k > 0 && v < best) {
            best = v;
            bestK = static_cast<int>(k);
        }
    }
    if (bestK < 0) return r->Reject(kSameAsDefault);
    // Full up to 18 m from the holder, nothing at 30 m.
    const float score = (1.0f - std::clamp((d - showForPassDeteriorateStart) /
                                               (showForPassMaxDistance - showForPassDeteriorateStart),
                                           0.0f, 1.0f)) *
                        cDecisionConstants::SCORE_MAX_ATT_SHOW_FOR_PASS;
    const float duration = 1.5f + 1.5f * draw(m);
    complete(r, score, duration, offsetPoint(me.stateIntervalPos, showForBallOffsets[static_cast<std::size_t>(bestK)],
                                             dir, 1.0f));
}

void cPlayer::GetLookForSpaceScore(float interval) {
    cMatch& m = matchOf(*this, "cPlayer::GetLookForSpaceScore");
    const float dir = static_cast<float>(team->goalDirection);
    if (currentTacticalPos == TacticalPos::GK || currentTacticalPos == TacticalPos::DC) return;
    cDecisionResult* r = playerDecisions->results.at(static_cast<std::size_t>(Att::LOOK_FOR_SPACE)).get();
    currentDecisionResult = r;
    if (draw(m) < lerp(0.5f, 0.1f, attributes->movement.value)) return r->Reject(kMovementReason);
    Ref<Gathered> G = m.GatherMatchData(m.time + interval);
    const Holder h = holderOf(m, *G);
    // The same gate as in GetShowForPassScore, but distance works the other way round in the
    // score: it is nothing near the holder and grows with distance, so the two options take over
    // from each other between 18 m and 30 m.
    const float d = passOptionGate(*this, r, *G, h);
    if (d < 0.0f) return;
    r->SetAsConsidered();
    cTeam& opp = *team->otherTeam;
    float c = team->GetScaledClosePlayerDistanceQuick(startPosition, 10.0f, 0.2f, teamPos, true);
    // The opponents are asked only when his own side leaves him 2 or more. One close player on
    // either side is enough for him to go looking.
    if (c >= 2.0f) c = opp.GetScaledClosePlayerDistanceQuick(startPosition, 10.0f, 0.2f, 0, true);
    if (c >= 2.0f) return r->Reject("This player is already in space");
    GatheredPlayer& me = *rowOf(*this, *G->GetTeamData(team->homeAway));
    const std::vector<Row> opponents = rowsOf(opp, *G->GetOppositionData(team->homeAway));
    const float L = lastLine(opponents, dir, false);
    const float R = draw(m) * kPi / 4.0f;
    const float backline = team->formationReport.formationEdges.backline;
    // The most space any point offers, counting both sides.
    float best = 1.0f;
    int bestK = -1;
    for (std::size_t k = 0; k < showForBallOffsets.size(); ++k) {
        Ref<v3d> o = makeRef<v3d>(showForBallOffsets[k]->vx * dir, showForBallOffsets[k]->vy, 0.0f);
        v3d::rotateXY(o, R, false);
        Ref<v3d> P = v3d::add(me.stateIntervalPos, o, true);
        P->vz = 0.0f;
        if (offPitch(P, 47.5f, 39.0f)) continue;
        const float px = P->vx * dir;
        if (px + 52.0f < backline + 10.0f) continue;
        if (v3d::dist(P, h.data->stateIntervalPos) < 8.0f) continue;
        if (px > L - 1.0f) continue;
        const float theirs = opp.GetScaledClosePlayerDistanceQuick(P, 10.0f, 0.2f, 0, false);
        const float ours = team->GetScaledClosePlayerDistanceQuick(P, 10.0f, 0.2f, teamPos, false);
        // A point is only as good as its worse side. With 3.0 from the opponents and 1.5 from his
        // own team it counts as 1.5.
        const float v = std::min(theirs, ours);
        // Larger is better here, the reverse of the direction searches, and a point has to offer
        // more than 1 to be taken at all.
        if (k > 0 && v > best) {
            best = v;
            bestK = static_cast<int>(k);
        }
    }
    if (bestK < 0) return r->Reject(kSameAsDefault);
    // Nothing up to 18 m from the holder, full at 30 m.
    const float score = std::clamp((d - lookForSpaceScoreStart) / (lookForSpaceMaxDistance - lookForSpaceScoreStart),
                                   0.0f, 1.0f) *
                        cDecisionConstants::SCORE_MAX_ATT_LOOK_FOR_SPACE;
    const float duration = 1.5f + 1.5f * draw(m);
    complete(r, score, duration, offsetPoint(me.stateIntervalPos, showForBallOffsets[static_cast<std::size_t>(bestK)],
                                             dir, 1.0f));
}

void cPlayer::GetSupportScore(float interval) {
    cMatch& m = matchOf(*this, "cPlayer::GetSupportScore");
    const float dir = static_cast<float>(team->goalDirection);
    if (currentTacticalPos == TacticalPos::GK || currentTacticalPos == TacticalPos::FC ||
        currentTacticalPos == TacticalPos::FLR)
        return;
    cDecisionResult* r = playerDecisions->results.at(static_cast<std::size_t>(Att::SUPPORT_PLAYER_ON_BALL)).get();
    currentDecisionResult = r;
    if (draw(m) < lerp(0.35f, 0.0f, attributes->movement.value)) return r->Reject(kMovementReason);
    Ref<Gathered> G = m.GatherMatchData(m.time + interval);
    const Holder h = holderOf(m, *G);
    if (!h.player) return r->Reject("No passing options during a free ball");
    GatheredTeam& mine = *G->GetTeamData(team->homeAway);
    const float t = mine.closestTeammateAtInterval;
    // Both limits belong to the refusal: a team-mate at exactly the exclude distance already
    // counts as support, and one at exactly the search distance is already too far.
    if (t <= supportExcludeDistance) return r->Reject("The player with the ball has neaby support");
    if (t >= supportMidfieldSearchDistance) return r->Reject("All players are too far from the player with ball");
    // Midfielders come first. As soon as one is inside the search distance, he alone may go, even
    // if a defender is nearer. Without one, the nearest player goes, within the general search
    // distance. Either way a snapshot names one man, so the team does not send two.
    const bool byMidfielder =
        mine.closestMidfielderToPoB && mine.closestMidfielderDistanceToPoB < supportMidfieldSearchDistance;
    const bool chosen = byMidfielder ? mine.closestMidfielderToPoB == this
                                     : t < supportGeneralSearchDistance && mine.closestPlayerToPoB == this;
    if (!chosen) return r->Reject("This player is not the best distance or position");
    r->SetAsConsidered();
    GatheredPlayer& me = *rowOf(*this, mine);
    const std::vector<Row> opponents = rowsOf(*team->otherTeam, *G->GetOppositionData(team->homeAway));
    const std::vector<Row> near = opponentsWithin(me, opponents, 10.0f, *team->otherTeam);
    // Halfway to the holder, then the offset; the points are made once and reused.
    const float apart = v3d::dist(me.stateEndPos, h.data->stateEndPos);
    // The direction comes from the interval positions, the length from the state-end distance. If
    // the two end up 12 m apart, the vector is scaled to 6 m.
    Ref<v3d> towards = v3d::sub(h.data->stateIntervalPos, me.stateIntervalPos, true);
    towards->vz = 0.0f;
    // A zero vector has no direction to scale, so when both stand on the same spot the offsets are
    // laid out from his own place.
    if (v3d::length(towards) > 0.0f) v3d::normScale(towards, apart / 2.0f, false);
    for (std::size_t k = 0; k < supportPitchPositions.size(); ++k) {
        // The points are members that each call overwrites. A completed result is not disturbed by
        // that, since it holds its own copy of x and y.
        if (!supportPitchPositions[k]) supportPitchPositions[k] = makeRef<v3d>();
        const v3d* o = supportPlayerOffsets[k];
        v3d::set(supportPitchPositions[k], me.stateIntervalPos->vx + towards->vx + o->vx * dir,
                 me.stateIntervalPos->vy + towards->vy + o->vy, 0.0f);
    }
    supportPitchPositionsPopulated = true;
    // Index 0 counts here, and is the fallback.
    const float backline = team->formationReport.formationEdges.backline;
    float best = 1.0f;
    std::size_t bestK = 0;
    for (std::size_t k = 0; k < supportPitchPositions.size(); ++k) {
        v3d* P = supportPitchPositions[k];
        if (offPitch(P, 52.0f, 39.0f) || P->vx * dir + 52.0f < backline + 10.0f) continue;
        // With no opponent within 10 m each allowed point scores 0, and the first of them wins.
        const float v = worstCrowding(h.data->stateIntervalPos, P, near);
        if (v < best) {
            best = v;
            bestK = k;
        }
    }
    const float duration = 1.5f + 1.5f * draw(m);
    complete(r, cDecisionConstants::SCORE_MAX_ATT_SUPPORT_PLAYER, duration, supportPitchPositions[bestK]);
}

void cPlayer::GetOverlappingRunScore() {
    currentDecisionResult = playerDecisions->results.at(static_cast<std::size_t>(Att::OVERLAPPING_RUN)).get();
}

void cPlayer::GetMidfieldRunScore(float interval) {
    cMatch& m = matchOf(*this, "cPlayer::GetMidfieldRunScore");
    const float dir = static_cast<float>(team->goalDirection);
    cDecisionResult* r = playerDecisions->results.at(static_cast<std::size_t>(Att::FORWARD_RUN_MIDFIELD)).get();
    currentDecisionResult = r;
    if (!CurrentlyIsOneOfTheseTacticalPos(cFormationConstants::POS_MC_MLR_AM_AMLR)) return;
    r->SetAsConsidered();
    // He must stand more than 26.5 m from his own goal line. An x of -25.5 in his direction is
    // exactly 26.5 and is refused.
    if (startPosition->vx * dir + 52.0f <= 26.5f)
        return r->Reject(
            "The average position of your midfield players is too far away from the intended formation shape");
    if (formationPitchPos && v3d::dist(startPosition, formationPitchPos) >= 5.0f)
        return r->Reject("Player is too far out of position to run");
    // His line of the midfield and how level it stands.
    std::span<const TacticalPos> group = cFormationConstants::POS_MC_MLR;
    if (currentTacticalPos == TacticalPos::DM || currentTacticalPos == TacticalPos::DMLR)
        group = cFormationConstants::POS_DM_DMLR;
    else if (currentTacticalPos == TacticalPos::AM || currentTacticalPos == TacticalPos::AMLR)
        group = cFormationConstants::POS_AM_AMLR;
    float sum = 0.0f;
    float most = -std::numeric_limits<float>::infinity();
    float least = std::numeric_limits<float>::infinity();
    int count = 0;
    for (int i = 0; i < quickLength(*team); ++i) {
        cPlayer* mate = team->quickTeamPos[static_cast<std::size_t>(i)];
        if (!mate || !mate->CurrentlyIsOneOfTheseTacticalPos(group)) continue;
        // The player's own x belongs in these figures, as he is part of the line being measured.
        // The gap between most and least is the spread.
        const float x = mate->startPosition->vx * dir;
        sum += x;
        most = std::max(most, x);
        least = std::min(least, x);
        ++count;
    }
    // If nobody is counted, his own x stands in for the mean and the spread is 0, which avoids a
    // division by zero.
    const float mean = count > 0 ? sum / static_cast<float>(count) : startPosition->vx * dir;
    const float spread = count > 0 ? most - least : 0.0f;
    if (spread >= MIDFIELD_MAX_VARIANCE) return r->Reject("Player is too far out of position to run");
    const PlayerRoles role = currentTacticalRole;
    // The more level the line, the likelier the run. With a spread of half the maximum and a
    // box-to-box role the chance is 0.5 times 0.7, or 0.35. A spread at or over the maximum was
    // refused above without a draw.
    if (!(draw(m) < (1.0f - spread / MIDFIELD_MAX_VARIANCE) * roleRunChance(role)))
        return r->Reject("Failed dice roll for chance to run");
    // Back when the ball is behind the line, on when it is ahead of it.
    Ref<Gathered> G = m.GatherMatchData(m.time + interval);
    const float b = cGameutil::GetScoreBetweenLimits(G->ballStartPos->vx * dir, mean - 34.666668f, mean, mean + 1.0f);
    // Maps b from the range -1 to 1 onto 0 to 1 and turns it round. With b at 0 and a factor of
    // 0.5 the chance of going back is 0.25; with b at 1 it is 0, and the run goes forward.
    const bool backward = draw(m) < (1.0f - (b + 1.0f) / 2.0f) * roleBackwardFactor(role);
    const std::vector<Ref<v3d>>& offsets = backward ? midfieldBackwardRunOffsets : midfieldForwardRunOffsets;
    GatheredPlayer& me = *rowOf(*this, *G->GetTeamData(team->homeAway));
    const std::vector<Row> opponents = rowsOf(*team->otherTeam, *G->GetOppositionData(team->homeAway));
    const std::vector<Row> near = opponentsWithin(me, opponents, 20.0f, *team->otherTeam);
    const float L = lastLine(opponents, dir, true);
    const float backline = team->formationReport.formationEdges.backline;
    float best = 1.0f;
    int bestK = -1;
    for (std::size_t k = 0; k < offsets.size(); ++k) {
        Ref<v3d> P = offsetPoint(me.stateIntervalPos, offsets[k], dir, 1.0f);
        if (offPitch(P, 52.0f, 39.0f)) continue;
        const float px = P->vx * dir;
        // The run must end at least 1 m short of the last line and at least 10 m ahead of his own
        // backline, whichever table is in use.
        if (px > L - 1.0f || px + 52.0f < backline + 10.0f) continue;
        const float v = worstCrowding(me.stateStartPos, P, near);
        if (k > 0 && v < best) {
            best = v;
            bestK = static_cast<int>(k);
        }
    }
    if (bestK < 0) return r->Reject(kSameAsDefault);
    const float duration = 1.5f + 1.5f * draw(m);
    complete(r, cDecisionConstants::SCORE_MAX_ATT_MIDFIELD_RUN, duration,
             offsetPoint(me.stateIntervalPos, offsets[static_cast<std::size_t>(bestK)], dir, 1.0f));
}

bool cPlayer::HasRoleValidForIntoBoxRun() const { return roleMakesBoxRuns(currentTacticalRole); }

void cPlayer::GetRunIntoBoxScore() {
    cMatch& m = matchOf(*this, "cPlayer::GetRunIntoBoxScore");
    const float dir = static_cast<float>(team->goalDirection);
    // The places below are predicted for the next state's start. The floor of 0.01 keeps the
    // look-ahead positive when that state is due or overdue.
    const float end = std::max(0.01f, m.nextStateTime - m.time);
    cDecisionResult* r = playerDecisions->results.at(static_cast<std::size_t>(Att::RUN_INTO_BOX)).get();
    currentDecisionResult = r;
    r->SetAsConsidered();
    if (!CurrentlyIsOneOfTheseTacticalPos(cFormationConstants::POS_MC_MLR_AM_AMLR_FC_FLR))
        return r->Reject("Only midifield and forward players can make runs into the box");
    if (!HasRoleValidForIntoBoxRun()) return r->Reject("This players role isn't appropriate for making runs into the box");
    // Onside first.
    Ref<v3d> ballEnd = m.ball->getPosition(end);
    float line = kNoLine;
    // The places below are read and let go of (v3dCache::GetOwn).
    thread_local Ref<v3d> own;
    for (const auto& [pos, opponent] : team->otherTeam->teamPos) {
        if (opponent->currentTacticalPos == TacticalPos::GK) continue;
        line = std::max(line, opponent->getPositionInto(0.0f, v3d::cache.GetOwn(own))->vx * dir);
    }
    // He is held against the ball or the last outfield opponent, whichever is further forward.
    // With the ball at 35 and the line at 31 the limit is 35; a player at 36 is refused, one at
    // 35.9 may go.
    const float A = std::max(ballEnd->vx * dir, line);
    if (startPosition->vx * dir >= A + 1.0f) return r->Reject("Player must get onside first before making a run into the box");
    // A wide ball near the goal line he attacks.
    const float ballX = ballEnd->vx * dir + 52.0f;
    const float ballY = std::fabs(ballEnd->vy);
    v3d::set(v3d::unheldOrNew(boxRunBallRelativePosition), ballX, ballY, ballEnd->vz);
    // The pitch is 104 m long in this frame, so the ball must be in the last 21.5 m and more than
    // 10.15 m away from the middle axis, on either side.
    if (!(boxRunBallRelativePosition->vy > 10.15f && boxRunBallRelativePosition->vx > 82.5f))
        return r->Reject("The ball is not in a crossing position");
    // Only so many central midfielders go.
    if (currentTacticalPos == TacticalPos::MC || currentTacticalPos == TacticalPos::MLR) {
        const float half = static_cast<float>(team->formationCounts.midfielders) * 0.5f;
        // An odd number is rounded up when there is a defensive midfielder to stay behind,
        // otherwise down. Three midfielders give 2 with one and 1 without; a single midfielder
        // without one gives 0, and nobody goes.
        const int n = static_cast<int>(team->formationCounts.totalDMC >= 1 ? std::ceil(half) : std::floor(half));
        if (n < 1) return r->Reject("Not safe for any players from this formation row to get into the box");
        // The x is read out into a plain number at once, because the loop reuses the same scratch
        // vector for each team-mate.
        const float mine = getPositionInto(end, v3d::cache.GetOwn(own))->vx * dir;
        int going = 0;
        for (int i = 0; i < quickLength(*team); ++i) {
            cPlayer* mate = team->quickTeamPos[static_cast<std::size_t>(i)];
            if (!mate || mate == this || !mate->CurrentlyIsOneOfTheseTacticalPos(cFormationConstants::POS_MC_MLR))
                continue;
            // Counts team-mates who will be further forward and whose role allows the run. The
            // increment stands last so that it happens only when both other tests hold. With n at
            // 2, the two most advanced may go and the third is refused.
            if (mate->getPositionInto(end, v3d::cache.GetOwn(own))->vx * dir > mine && mate->HasRoleValidForIntoBoxRun() &&
                ++going >= n)
                return r->Reject("Maximum number of players from my formation row are making runs");
        }
    }
    // The run area in the attacking frame.
    Ref<v3d> E = getPosition(end);
    // In this frame the side attacks towards x 104 whatever its direction, so one set of bounds
    // serves both teams.
    Ref<v3d> attacking = makeRef<v3d>(E->vx * dir + 52.0f, E->vy * dir, 0.0f);
    Ref<v3d> closest = cPitch::PENALTY_AREA_RUN_BOUNDS.ClosestPoint(attacking);
    // The exact comparison relies on ClosestPoint handing back the same coordinates for a point
    // already inside the bounds.
    const bool inside = closest->vx == attacking->vx && closest->vy == attacking->vy;
    // Undoes the attacking frame. With dir -1 an x of 90 becomes 38 and then -38.
    Ref<v3d> C = makeRef<v3d>((closest->vx - 52.0f) * dir, closest->vy * dir, 0.0f);
    // A copy, so that shifting the target leaves the closest point C as it was.
    Ref<v3d> T = v3d::clone(C);
    float radius = 3.0f;
    if (!inside) {
        Ref<v3d> u = makeRef<v3d>(E->vx - C->vx, E->vy - C->vy, 0.0f);
        v3d::normalize(u, false);
        T->vx += lerp(11.0f, 0.0f, formationNoiseValues[10]) * dir;
        T->vy += u->vy * dir;
        radius = 8.0f;
    } else {
        // Already in the area, he gets a depth from his stored noise: 0 gives 46.5 from the
        // centre, 5.5 m off the goal line, and 1 gives 35.5, 16.5 m off it.
        T->vx = (52.0f - lerp(5.5f, 16.5f, formationNoiseValues[10])) * dir;
    }
    // Spread by the stored noise values, no draw.
    const v2d q = RandomPointInCircle(radius, 0.1f, 8, 9);
    T->vx += q.x;
    T->vy += q.y;
    // Keeps the spread target between 6.5 m and 17.5 m from the goal line. With dir -1 the
    // products are -34.5 and -45.5, so min and max put them in order; std::clamp needs its lower
    // bound not to exceed the upper one.
    T->vx = std::clamp(T->vx, std::min(34.5f * dir, 45.5f * dir), std::max(34.5f * dir, 45.5f * dir));
    complete(r, cDecisionConstants::SCORE_MAX_ATT_INTO_BOX, 0.0f, T);
}

void cPlayer::GetReceiveBallScore() {
    cDecisionResult* r = playerDecisions->results.at(static_cast<std::size_t>(Att::RECEIVE_PASS)).get();
    currentDecisionResult = r;
    // The pass must name this very player. Everyone else is rejected before the result is marked
    // as considered.
    if (!team->hasTargettedPass || team->targettedPassReciever != this) return r->Reject("No targetted pass found");
    r->SetAsConsidered();
    if (!team->targettedPassPos) return r->Reject("No pass destination provided");
    // The destination is copied as it stands now; if the team moves it, the target follows only
    // when this is scored again.
    complete(r, cDecisionConstants::SCORE_MAX_RECEIVE_PASS, 0.0f, team->targettedPassPos);
}

// ---- marking ----------------------------------------------------------------------------

void cPlayer::DetermineMarkingPriority(float /*interval*/) {
    // The limits themselves fall into the lower grade: a threat of exactly 0.6 is marked loosely
    // and one of exactly 0.1 not at all. threat has to be up to date before the call, since
    // nothing is computed here.
    if (threat > 0.6f) markingRequirement = MarkingType::TIGHT;
    else if (threat > 0.1f) markingRequirement = MarkingType::LOOSE;
    else markingRequirement = MarkingType::NONE;
}

void cPlayer::GetMarkPlayerScore() {
    cDecisionResult* r = playerDecisions->results.at(3).get();
    r->SetAsConsidered();
    const int pos = static_cast<int>(currentTacticalPos);
    // Relies on the order of the enum: the values from DC to MLR must stay one unbroken block, or
    // a reordering would change who is rejected.
    if (pos < static_cast<int>(TacticalPos::DC) || pos > static_cast<int>(TacticalPos::MLR))
        r->Reject("Playing in a position not requiring to mark");
}

}  // namespace ME
