// The open-play plans of the two sides. Once the shape of the state is
// placed, the attacking side lets its players choose their off-ball runs and
// keeps them onside; the defending side lets its players choose, grades the
// attackers' marking need, sends one player (sometimes two) to press the man
// on the ball, puts markers goal-side of dangerous attackers, and sends the
// keeper out to an attacker who is through on goal. Plans work by
// overwriting targets of the side's shape report (its own frame) and by
// giving players a formation action; the movement pass then runs them there.
#include "me/team/cTeam.h"

#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/flow/engineStates.h"
#include "me/geometry/cRand.h"
#include "me/pitch/cBall.h"
#include "me/pitch/RunningEngine.h"
#include "me/pitch/cPlaces.h"
#include "me/player/cPlayer.h"
#include "me/setup/MatchDebugSettings.h"
#include "me/setup/MatchdayTacticsData.h"
#include "me/setup/cInstructions.h"
#include "me/setup/cMatchSetup.h"
#include "me/team/ShapeMath.h"
#include "me/team/SmallSortedFloats.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>

namespace ME {

using shape::clamp01;
using shape::clampf;
using shape::lerp;
using TacticalPos = MatchdayTacticsData::TacticalPos;

namespace {

bool isAny(const cPlayer* p, std::initializer_list<TacticalPos> set) {
    for (TacticalPos t : set)
        if (p->currentTacticalPos == t) return true;
    return false;
}

// Where the player will be when the state ends, or his start position if no end has been set.
Ref<v3d> endOf(cPlayer* p) { return p->stateEndPosition ? p->stateEndPosition : p->startPosition; }

// The point d metres from `from` towards `to`.
Ref<v3d> towards(v3d* from, v3d* to, float d) {
    // The distance is not limited to the gap between the points: 3 m towards a point 2 m away ends
    // 1 m beyond it.
    Ref<v3d> step = v3d::normalize(v3d::sub(to, from, true), false);
    return v3d::add(from, v3d::scale(step, d, true), true);
}

// The point t of the way from a to b, as a plain value for a rule that only
// reads it, and as a shared vector.
v3d lerpValue(v3d* a, v3d* b, float t) {
    return v3d(lerp(a->vx, b->vx, t), lerp(a->vy, b->vy, t), lerp(a->vz, b->vz, t));
}

Ref<v3d> lerpPoint(v3d* a, v3d* b, float t) { return makeRef<v3d>(lerpValue(a, b, t)); }

}  // namespace

// ---- the attacking side ------------------------------------------------------------------------

void cTeam::BuildAttackingPlan(cFormationParams& params) {
    for (int i = 0; i < quickLength(); ++i) {
        cPlayer* p = quickTeamPos[static_cast<std::size_t>(i)];
        // An attacker keeps his earlier choice until he is due a new one, whereas
        // BuildDefensivePlan asks every quick player in each call.
        if (p && p->makeNewDecision) p->SelectOffBallDecision(params.time);
    }
    // Comes last so that it can cap the targets the decisions have left.
    StayOnside(params.ballPos);
}

void cTeam::StayOnside(v3d* ballPos) {
    cMatch* m = match();
    if (!otherTeam) throw std::logic_error("cTeam::StayOnside: the side has no opponents");
    // The opponents' targets in this side's frame; the second one from the top
    // is normally the last outfield defender behind their keeper.
    SmallSortedFloats<> theirs;
    const std::vector<v2d>& their = otherTeam->formationReport.formationPositions;
    for (const auto& [position, opponent] : otherTeam->teamPos) {
        if (position < 1 || static_cast<std::size_t>(position) > their.size()) continue;
        // The two sides' frames point in opposite directions, so x changes sign: a defender at -30
        // in his own frame stands at 30 in this one.
        theirs.push(-their[static_cast<std::size_t>(position - 1)].x);
    }
    // The line is read from the second entry, so fewer than two opponents would leave nothing to
    // read.
    if (theirs.size() < 2) throw std::logic_error("cTeam::StayOnside: needs at least two opponents on the pitch");
    theirs.sort(std::greater<float>());
    // A player level with or behind the ball is onside, so the ball moves the line up when it is
    // further forward. Opponents at 50, 30 and 28 give 30; with the ball at 35 the line is 35.
    const float line = std::max(ballPos->vx * static_cast<float>(goalDirection), theirs[1]);

    cRand& rand = *soccerEngine->rand;
    for (const auto& [position, p] : teamPos) {
        // The keeper and the man on the ball need no cap. Players with a formation action and the
        // receiver of a targeted pass are passed over as well, since their targets serve another
        // purpose.
        if (!p || position == 1 || p->playerNum == m->playerOnBall) continue;
        if (p->currentFormationData.formationAction != formationActions::NONE) continue;
        if (hasTargettedPass && p == targettedPassReciever) continue;
        // Less concentrated players stray further either side of the line.
        const float r = rand.Float();
        // For r from 0 to 1, a player with concentration 1 gets a limit between 0.7 m behind the
        // line and 1.3 m beyond it; with concentration 0 the range doubles to -1.4 and 2.6.
        const float limit = line + (r - 0.35f) * 2.0f * (2.0f - p->attributes->concentration.value);
        v2d& target = formationReport.formationPositions[static_cast<std::size_t>(position - 1)];
        // Targets are just pulled back, never pushed up to the line.
        if (target.x > limit) target.x = limit;
    }
}

// ---- the defending side ------------------------------------------------------------------------

void cTeam::BuildDefensivePlan(cFormationParams& params) {
    cMatch* m = match();
    const MatchDebugSettings& settings = MatchDebugSettings::Instance();
    for (int i = 0; i < quickLength(); ++i)
        if (cPlayer* p = quickTeamPos[static_cast<std::size_t>(i)]) p->SelectOffBallDecision(params.time);
    // The attackers are graded before the steps below pick men to press and mark them.
    if (otherTeam)
        for (int i = 0; i < otherTeam->quickLength(); ++i)
            if (cPlayer* p = otherTeam->quickTeamPos[static_cast<std::size_t>(i)]) p->DetermineMarkingPriority(params.time);

    const bool openPlay = m->currentSetPiece == eFormationSetPiece::NONE;
    if (settings.debugPressurePOBEnabled && openPlay) {
        pressuringPlayer = nullptr;
        pressuringPlayer = PressurePlayerOnball(formationReport.formationPositions, formationReport, true, nullptr);
    }
    // Markers are assigned before a second presser is looked for, because that search passes over
    // men who are marking a very dangerous attacker. The second call further down hands out
    // marking again, now without the second presser.
    if (settings.debugMarkingEnabled) StayGoalside();
    // A second presser is considered just while the ball is within 22.15 m of the pitch's long
    // axis, not out near the touchlines.
    if (settings.debugPressurePOBEnabled && openPlay && pressuringPlayer && std::fabs(params.ballPos->vy) < 22.15f) {
        const float dir = static_cast<float>(goalDirection);
        Ref<v3d> ballStart = m->ball->startPosition ? m->ball->startPosition : m->ball->getPosition(0.0f);
        // A second man goes when the ball is already past the first, or its
        // holder is very dangerous.
        const bool pastFirst = ballStart->vx * dir < pressuringPlayer->startPosition->vx * dir;
        const bool dangerous =
            m->playerWithBall && m->playerWithBall->threat > cMatchSetup::PRESSURE_PLAYER_THREAT_DOUBLE_UP.value;
        if (pastFirst || dangerous)
            PressurePlayerOnball(formationReport.formationPositions, formationReport, false, pressuringPlayer);
    }
    if (settings.debugMarkingEnabled) StayGoalside();
    // Runs last because it overwrites the keeper's target and nothing after it may replace that.
    KeeperCharge(params.ballPos);
}

cPlayer* cTeam::PressurePlayerOnball(std::vector<v2d>& formationPositions, FormationReport& /*report*/,
                                     bool useIntended, cPlayer* firstPresser) {
    // Works in two modes. With useIntended the first presser is sought around the target himself;
    // without it a second man is sought for a point on the goal side, and firstPresser must be
    // given. A null return leaves targets and actions untouched; otherwise the chosen man has both
    // set.
    cMatch* m = match();
    auto sideOf = [&](TeamID id) -> cTeam* {
        // An undefined side gives null instead of being passed to the match lookup.
        return (id == TeamID::HOME || id == TeamID::AWAY) ? m->team(id) : nullptr;
    };
    cTeam* inPlay = sideOf(m->teamInPlay);
    cPlayer* target = inPlay ? inPlay->players.get(m->playerOnBall) : nullptr;
    if (!target) return nullptr;

    // When the ball is about to change hands, or is being contested, the first presser goes for
    // the man it is meant for, and no second man is sent. If no such man is found, the present
    // holder stays the target.
    const bool nextSet = m->nextTeamInPlay != TeamID::UNDEFINED;
    if ((nextSet && (m->nextPlayerOnBall != m->playerOnBall || m->nextTeamInPlay != m->teamInPlay)) ||
        m->fiftyFiftyState) {
        if (!useIntended) return nullptr;
        if (cTeam* next = sideOf(m->nextTeamInPlay))
            if (cPlayer* intended = next->players.get(m->nextPlayerOnBall)) target = intended;
    }
    // Checked after the swap above, so a ball on its way to one of this side's own players is not
    // pressed either.
    if (target->team == this) return nullptr;
    // A goalkeeper who has the ball is left alone.
    if (cPlayer* holder = m->ball->getPlayer(0.0f); holder && holder->currentTacticalPos == TacticalPos::GK)
        return nullptr;

    const float dir = static_cast<float>(goalDirection);
    cPlaces& places = RunningEngine::places("cTeam::PressurePlayerOnball", m);
    Ref<v3d> ownGoal = places.goal[static_cast<std::size_t>(dirIndex)];
    Ref<v3d> targetEnd = endOf(target);
    Ref<v3d> goalSide = towards(targetEnd, ownGoal, 3.0f);

    Ref<v3d> search;
    if (useIntended) {
        search = target->startPosition;
    } else {
        if (!firstPresser) return nullptr;
        // The first man is already well goal-side.
        if (firstPresser->startPosition->vx * dir < target->startPosition->vx * dir - 4.0f) return nullptr;
        search = goalSide;
    }

    const std::vector<cPlayer*> candidates = GetPlayersInCircleQuick(search, 20.0f, 1, true);
    // Runs from 0 when the target ends 26.5 m from this side's goal line (x = -25.5) to 1 at about
    // 61 m (x = 9.17). It lets defenders step out further as play moves away from their goal.
    const float progress = clampf((targetEnd->vx * dir + 52.0f - 26.5f) / 34.666668f, 0.0f, 1.0f);
    Ref<v3d> target40 = lerpPoint(target->startPosition, targetEnd, 0.4f);
    cPlayer* presser = nullptr;
    float best = 0.0f;
    for (cPlayer* c : candidates) {
        if (c->isIndependent(0.0f) && c->isOnGround(0.0f)) continue;
        // How far upfield of the candidate the target may be, both taken 40 percent of the way
        // through their moves. A centre-back at -30 with progress 0 has a reach of 7 and goes for
        // a target up to -23. Positions not named here have 14 throughout.
        float reach = 14.0f;
        if (isAny(c, {TacticalPos::DC, TacticalPos::DLR})) reach = lerp(7.0f, 12.0f, progress);
        else if (c->currentTacticalPos == TacticalPos::DM) reach = lerp(9.0f, 12.0f, progress);
        else if (c->currentTacticalPos == TacticalPos::DMLR) reach = lerp(11.0f, 13.0f, progress);
        Ref<v3d> c40 = lerpPoint(c->startPosition, endOf(c), 0.4f);
        if (target40->vx * dir > reach + c40->vx * dir) continue;
        if (!useIntended) {
            if (c == firstPresser) continue;
            const cPlayer::FormationOffsetData& job = c->currentFormationData;
            // The second man must not be taken from an attacker with a threat of 0.8 or more.
            if (job.formationAction == formationActions::MARKING && job.formationActionTargetPlayer &&
                job.formationActionTargetPlayer->threat >= 0.8f)
                continue;
        }
        Ref<v3d> from = useIntended ? c->startPosition : endOf(c);
        Ref<v3d> to = useIntended ? target->startPosition : goalSide;
        float d = v3d::dist(from, to);
        // Chasing from behind counts for more.
        const float cx = c->startPosition->vx * dir;
        const float tx = target->startPosition->vx * dir;
        // A candidate more than 1 m upfield of the target has his distance stretched, up to 2.5
        // times at 6 m. At 3.5 m the factor is 1.75, so 10 m counts as 17.5 and a man on the goal
        // side 15 m away is preferred.
        if (cx > tx + 1.0f) d *= 1.0f + 1.5f * clampf((cx - (tx + 1.0f)) / 5.0f, 0.0f, 1.0f);
        if (!presser || d < best || best == 0.0f) {
            presser = c;
            best = d;
        }
    }
    if (!presser) return nullptr;
    // StayGoalside passes over players with this action, so the press is not replaced by a marking
    // job.
    presser->currentFormationData.formationAction = formationActions::PRESSURE_POB;
    presser->currentFormationData.formationActionTargetPlayer = target;

    // Where he meets the man on the ball, a little goal-side of him.
    const float dur = m->nextStateTime - m->time;
    Ref<v3d> v = target->getVelocity(dur);
    Ref<v3d> g = places.GetClosestGoalLinePoint(dirIndex, target);
    // Points from the goal line towards the target, so subtracting a multiple of it moves a point
    // to the goal side.
    Ref<v3d> u = v3d::normalize(v3d::sub(target->startPosition, g, true), false);
    const float d = v3d::dist(target->startPosition, presser->startPosition);
    // A fifth of the distance between the two, held between 1 and 4 m: 10 m apart gives 2 m, and
    // anything beyond 20 m gives 4. A presser with far to go aims deeper, so that he is not
    // outrun.
    Ref<v3d> back = v3d::scale(u, clampf(d / 5.0f, 1.0f, 4.0f), true);
    const float pd = cMatchSetup::PRESSURE_PLAYER_DISTANCE.value;
    const float pcd = cMatchSetup::PRESSURE_PLAYER_CLOSE_DISTANCE.value;
    const float pcs = cMatchSetup::PRESSURE_PLAYER_CLOSE_START.value;
    const float s = lerp(-pd, -pcd, clampf((d + pcd) / (pcd + pcs), 0.0f, 1.0f));
    const float S = presser->maxSpeed(true) * cMatchSetup::PRESSURE_PLAYER_ESTIMATED_SPEED.value;
    const float targetTop = target->maxSpeed(true);
    // The target's speed as a share of his top speed, raised to 0.7: half speed gives about 0.62.
    // The lower bound keeps some movement in the estimate for a man standing still, and a top
    // speed of 0 is kept out of the division.
    const float pace = clampf(std::pow(targetTop > 0.0f ? v3d::length(v) / targetTop : 0.0f, 0.7f), 0.2f, 0.9f);
    // The intercept is not given the target's real direction. It gets a velocity along the line
    // between him and the goal line point, whose sign comes from s.
    Ref<v3d> w = v3d::scale(u, s * S * pace, true);
    Ref<v3d> zero = makeRef<v3d>();
    Ref<v3d> P = FirstOrderIntercept(presser->startPosition, zero, S, targetEnd, w, g, s);
    P = v3d::sub(P, back, true);
    const v2d j = presser->RandomPointInCircle(0.8f, 0.8f, 11, 12);
    const float marking = presser->attributes->marking.value;
    // The better his marking, the smaller the random error; at 1 it is gone.
    P->vx -= lerp(std::fabs(j.x), 0.0f, marking);
    P->vy -= lerp(j.y, 0.0f, marking);
    // Within 3 m of the meeting point he is drawn towards the man himself: at 1.5 m halfway, and
    // at most 80 percent of the way. Without this he would stop at the point in front of the
    // attacker and not close him down.
    P = lerpPoint(P, targetEnd, std::min(0.8f, 1.0f - clampf(v3d::dist(P, presser->startPosition) / 3.0f, 0.0f, 1.0f)));

    // The target is kept short of the goal line at 52, by 2 m in the central strip and by 1 m
    // outside it.
    const float c = std::fabs(P->vy) > 7.15f ? 51.0f : 50.0f;
    // The work above was in pitch coordinates; multiplying x and y by dir gives the side's own
    // frame, in which the report is kept. Positions count from 1 and the vector from 0.
    if (presser->teamPos >= 1 && static_cast<std::size_t>(presser->teamPos) <= formationPositions.size())
        formationPositions[static_cast<std::size_t>(presser->teamPos - 1)] =
            v2d(clampf(P->vx * dir, -c, c), clampf(P->vy * dir, -37.0f, 37.0f));
    return presser;
}

void cTeam::StayGoalside() {
    cMatch* m = match();
    if (!otherTeam) throw std::logic_error("cTeam::StayGoalside: the side has no opponents");
    const float dir = static_cast<float>(goalDirection);
    // The instruction values 1 to 3 become indexes 0 to 2 into the tables below; any other value
    // gets the middle column.
    const int pressing = instructionsInForce().pressingid.value;
    const int k = pressing >= 1 && pressing <= 3 ? pressing - 1 : 1;
    Ref<v3d> ballStart = m->ball->startPosition ? m->ball->startPosition : m->ball->getPosition(0.0f);
    const float backline = formationReport.formationEdges.backline;

    for (const auto& [position, D] : teamPos) {
        if (!D || position == 1) continue;
        if (D->currentFormationData.formationAction == formationActions::PRESSURE_POB) continue;
        Ref<v3d> base = D->formationPosBaseShape ? D->formationPosBaseShape : D->startPosition;
        // Read here and by the in-circle query only.
        v3d P = lerpValue(D->startPosition, base, 0.8f);

        // How far he looks, how far past him an attacker may be, and how
        // dangerous the attacker must be, by his position and the pressing.
        float r, e, c;
        // Backs look 3 m around them and take just very dangerous attackers, so they hold their
        // line. For most others harder pressing widens the search and lowers the bar: a forward
        // goes from 8 m and 0.2 to 10 m and 0.
        switch (D->currentTacticalPos) {
            case TacticalPos::DC: r = 3.0f; e = 3.0f; c = 0.9f; break;
            case TacticalPos::DLR: r = 3.0f; e = 3.0f; c = 0.8f; break;
            case TacticalPos::DM:
                r = 10.0f;
                e = std::array<float, 3>{3.0f, 4.0f, 5.0f}[static_cast<std::size_t>(k)];
                c = std::array<float, 3>{0.2f, 0.15f, 0.1f}[static_cast<std::size_t>(k)];
                break;
            case TacticalPos::DMLR:
            case TacticalPos::MLR: r = 10.0f; e = 4.0f; c = 0.15f; break;
            case TacticalPos::AM:
            case TacticalPos::AMLR:
            case TacticalPos::FC:
            case TacticalPos::FLR:
                r = std::array<float, 3>{8.0f, 9.0f, 10.0f}[static_cast<std::size_t>(k)];
                e = std::array<float, 3>{6.0f, 7.0f, 8.0f}[static_cast<std::size_t>(k)];
                c = std::array<float, 3>{0.2f, 0.1f, 0.0f}[static_cast<std::size_t>(k)];
                break;
            default:
                r = std::array<float, 3>{10.0f, 11.0f, 12.0f}[static_cast<std::size_t>(k)];
                e = std::array<float, 3>{6.0f, 6.5f, 7.0f}[static_cast<std::size_t>(k)];
                c = std::array<float, 3>{0.25f, 0.175f, 0.1f}[static_cast<std::size_t>(k)];
                break;
        }

        for (cPlayer* A : otherTeam->GetPlayersInCircleQuick(&P, r, 0, false)) {
            Ref<v3d> aEnd = endOf(A);
            const v3d a80 = lerpValue(A->startPosition, aEnd, 0.8f);
            // Opposing forwards who end no further than 5 m inside the other half are taken
            // whatever their threat, provided their side's front line is below 67.
            const bool forwardCase = isAny(A, {TacticalPos::FC, TacticalPos::FLR}) &&
                                     otherTeam->formationReport.formationEdges.frontline < 67.0f &&
                                     aEnd->vx * dir < 5.0f;
            const float a80x = a80.vx * dir;
            // Attackers within 11 m of the ball at a free kick do not qualify by threat; a forward
            // among them can still qualify by the case above.
            const bool nearFreeKick = m->currentSetPiece == eFormationSetPiece::FREE_KICK &&
                                      v3d::dist(A->startPosition, ballStart) < 11.0f;
            // Besides being dangerous enough, the attacker must start no more than 3 m behind the
            // back line. He must then end within 16.5 m of the goal line, or be at most e plus 0
            // to 3 m upfield of the defender. With P at -20, e = 3 and the attacker at -17.75, the
            // margin adds 1.5, the limit is -15.5 and he qualifies.
            const bool threatCase =
                A != m->playerWithBall && A->playerNum != m->playerOnBall && !nearFreeKick && A->threat > c &&
                A->startPosition->vx * dir + 52.0f > backline - 3.0f &&
                (aEnd->vx * dir < -35.5f ||
                 a80x < P.vx * dir + e + lerp(0.0f, 3.0f, clampf((a80x + 52.0f - 16.5f) / 35.5f, 0.0f, 1.0f)));
            if (!forwardCase && !threatCase) continue;
            const float toRun = v3d::dist(endOf(D), aEnd);
            const float toFormation = v3d::dist(base, aEnd);
            const float toStart = v3d::dist(D->startPosition, A->startPosition);
            const MatchdayTacticsData::PosPriority priority =
                MatchdayTacticsData::GetMarkingPosPriority(D->currentTacticalPos, A->currentTacticalPos);
            // The pairing is stored on both men with the same distances, so it can be weighed from
            // the attacker's side as well as the defender's.
            D->currentFormationData.markingOptions.emplace_back(A, toRun, toFormation, toStart, priority);
            A->currentFormationData.markingOptions.emplace_back(D, toRun, toFormation, toStart, priority);
        }
    }

    closestMarkerSearches = 0;
    // All pairings must be collected before this, or an attacker would be matched from an
    // incomplete list. The loop after it places each defender by the target player he then holds.
    for (const auto& [position, opponent] : otherTeam->teamPos)
        if (opponent && position > 1) FindClosestMarkingPlayer(opponent, true);

    cPlaces& places = RunningEngine::places("cTeam::StayGoalside", m);
    for (const auto& [position, D] : teamPos) {
        if (!D || position <= 1) continue;
        cPlayer::FormationOffsetData& job = D->currentFormationData;
        // A presser also has a target player, but his place was set by PressurePlayerOnball and
        // must stay.
        if (!job.HasTargetPlayer() || job.formationAction == formationActions::PRESSURE_POB) continue;
        cPlayer* A = job.formationActionTargetPlayer;
        Ref<v3d> aEnd = endOf(A);
        Ref<v3d> g = places.GetClosestGoalLinePoint(dirIndex, A);
        Ref<v3d> M;
        if (A->markingRequirement == cPlayer::MarkingType::TIGHT) {
            M = towards(aEnd, g, cMatchSetup::MARKING_TIGHT_DISTANCE.value);
        } else {
            M = towards(aEnd, g, cMatchSetup::MARKING_LOOSE_DISTANCE.value);
            // Loose marking covers just part of the way from the defender's start to the marking
            // point. The attacker's threat sets that share between the two smoothness settings; a
            // share of 0.5 leaves him halfway.
            const float t = lerp(cMatchSetup::MARKING_LOOSE_SMOOTHNESS_MIN.value,
                                 cMatchSetup::MARKING_LOOSE_SMOOTHNESS_MAX.value, A->threat);
            M->vx = lerp(D->startPosition->vx, M->vx, t);
            M->vy = lerp(D->startPosition->vy, M->vy, t);
        }
        v2d mark(M->vx * dir, M->vy * dir);
        // Back players mark no deeper than a metre in front of their line.
        if (isAny(D, {TacticalPos::DC, TacticalPos::DLR, TacticalPos::DM, TacticalPos::DMLR}) &&
            mark.x + 52.0f < backline - 1.0f)
            mark.x = backline - 1.0f - 52.0f;
        job.formationAction = formationActions::MARKING;
        const v2d j = D->RandomPointInCircle(2.5f, 0.3f, 5, 6);
        const float marking = D->attributes->marking.value;
        // The random error comes after the limit above, so a weak marker can still end a little
        // deeper than it. It fades to nothing at a marking value of 1.
        mark.x = clampf(mark.x + lerp(j.x, 0.0f, marking), -49.0f, 49.0f);
        mark.y += lerp(j.y, 0.0f, marking);
        formationReport.formationPositions[static_cast<std::size_t>(position - 1)] = mark;
    }
}

void cTeam::KeeperCharge(v3d* ballPos) {
    cMatch* m = match();
    cPlayer* A = m->currentlyPlayerWithBall ? m->playerWithBall : nullptr;
    // With the ball loose there is nobody to charge.
    if (!A) return;
    const float dir = static_cast<float>(goalDirection);
    float deepest = 0.0f;
    for (const auto& [position, p] : teamPos) {
        if (!p || position <= 1 || !isAny(p, {TacticalPos::DC, TacticalPos::DLR})) continue;
        const float x = p->startPosition->vx * dir;
        // Zero doubles as the mark for no defender found yet. If the side has no centre-back or
        // full-back it stays 0, and the test against -26 below decides on its own.
        if (deepest == 0.0f || x < deepest) deepest = x;
    }
    Ref<v3d> vg = A->getVecToGoal(0.0f);
    const bool inRange = A->inShootingRange(ballPos, vg);
    const float ax = A->startPosition->vx * dir;
    const float toGoal = v3d::length(vg);
    // The attacker must be nearer the goal than the last back, past -26 in this side's frame, in
    // shooting range, under 20 m from goal and dribbling. Within 5 m of goal the keeper comes out
    // without these tests, unless the ball is out or about to be.
    const bool through = ax < deepest && ax < -26.0f && inRange && toGoal < 20.0f && m->action == actions::DRIBBLE;
    const bool onTopOfGoal =
        toGoal < 5.0f && m->engineState != engineStates::OUT_OF_PLAY && m->nextEngineState != engineStates::OUT_OF_PLAY;
    if (!through && !onTopOfGoal) return;

    cPlayer* keeper = teamPos.get(1);
    if (!keeper) return;
    cPlaces& places = RunningEngine::places("cTeam::KeeperCharge", m);
    // He aims 1 m to the goal side of where the attacker will finish, so he arrives between him
    // and the goal.
    Ref<v3d> target = towards(endOf(A), places.goal[static_cast<std::size_t>(dirIndex)], 1.0f);
    keeper->currentFormationData.formationAction = formationActions::KEEPER_CHARGE;
    // Index 0 belongs to position 1, the keeper.
    formationReport.formationPositions[0] = v2d(target->vx * dir, target->vy * dir);
    keeperCharging = 4;
}

// ---- intercept geometry ------------------------------------------------------------------------

Ref<v3d> cTeam::FirstOrderIntercept(v3d* shooterPosition, v3d* shooterVelocity, float shotSpeed, v3d* targetPosition,
                                    v3d* targetVelocity, v3d* pointToBlock, float distance) {
    Ref<v3d> relPos = v3d::sub(targetPosition, shooterPosition, true);
    Ref<v3d> relVel = v3d::sub(targetVelocity, shooterVelocity, true);
    const float t = FirstOrderInterceptTime(shotSpeed, relPos, relVel);
    // A time of 0, which also stands for no solution, gives the target's own position.
    if (t <= 5.0f) return v3d::add(targetPosition, v3d::scale(relVel, t, true), true);
    // For an intercept more than 5 s off, the point is set at a fixed distance from the target on
    // the line through pointToBlock. A positive distance leads away from that point, a negative
    // one towards it.
    Ref<v3d> away = v3d::normalize(v3d::sub(targetPosition, pointToBlock, true), false);
    return v3d::add(targetPosition, v3d::scale(away, distance, true), true);
}

float cTeam::FirstOrderInterceptTime(float s, v3d* p, v3d* v) {
    const float vv = v3d::lengthSquared(v);
    // A target that hardly moves needs no lead, so the aim is his present place.
    if (vv < 0.001f) return 0.0f;
    // Solves for the time t at which the distance covered at speed s equals the distance to the
    // moving target: (vv - s*s)t^2 + 2(v.p)t + pp = 0.
    const float a = vv - s * s;
    const float vp = v3d::dot(v, p);
    const float pp = v3d::lengthSquared(p);
    // With equal speeds the square term vanishes and the equation is linear. A target 10 m away
    // coming closer at 5 against s = 5 gives 100 / 100 = 1 s. A target moving away cannot be
    // caught; the negative time becomes 0.
    if (std::fabs(a) < 0.001f) return std::max(pp / (-2.0f * vp), 0.0f);
    const float b = 2.0f * vp;
    const float disc = b * b - 4.0f * a * pp;
    if (disc > 0.0f) {
        const float root = std::sqrt(disc);
        const float t1 = (-b + root) / (2.0f * a);
        const float t2 = (-b - root) / (2.0f * a);
        // Of two positive times the earlier is the first chance to meet. For a target 10 m away
        // fleeing at 5 with s = 10, the roots are -0.67 and 2, and the last line returns 2: both
        // have then reached 20 m.
        if (t1 > 0.0f) return t2 > 0.0f ? std::min(t1, t2) : t1;
        return std::max(t2, 0.0f);
    }
    // No real root means that the target cannot be reached at this speed; callers see the same 0
    // as for a target standing still.
    if (disc < 0.0f) return 0.0f;
    return std::max(-b / (2.0f * a), 0.0f);
}

}  // namespace ME
