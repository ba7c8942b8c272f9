// The corner kick, from the ball crossing the goal line off a defender until
// the cross is struck. The attacking side repeats the prepare state (ball to
// the corner spot, the taker to his run-up point, a wait for the opponents
// to retreat) and then steps up in the corner state and crosses. In every
// state both sides line up from the corner templates: attackers around the
// goal, defenders marking the best headers or holding zones, shuffling
// between two template variants until the kick, when a third gives their
// runs. Wide free kicks use the same positioning.
#include "me/team/cTeam.h"

#include "me/flow/actions.h"
#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/flow/cStateInfo.h"
#include "me/flow/engineStates.h"
#include "me/geometry/cNewRun.h"
#include "me/geometry/cRand.h"
#include "me/geometry/cRot.h"
#include "me/interaction/MatchInputPass.h"
#include "me/pitch/cBall.h"
#include "me/player/cActions.h"
#include "me/player/cPlan.h"
#include "me/player/cPlayResult.h"
#include "me/player/cPlayer.h"
#include "me/setup/cInstructions.h"
#include "me/setup/cMatchSetup.h"
#include "me/team/SetPieceInfo.h"
#include "me/team/SetPieceInput.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>

namespace ME {

namespace {

using namespace setpiece;

constexpr float kCornerX = 51.57f;
constexpr float kCornerY = 38.12f;
constexpr float kAttackOffset = 3.5f;   // m: the largest random shift of an attacker
constexpr float kMarkOffset = 2.5f;     // m: the largest random shift of a marker
constexpr float kDeepest = 50.5f;       // m: nobody is placed nearer the goal line
constexpr float kRunUpLength = 5.0f;    // m: the longest run-up
// Compared with a squared distance, so this is a reach of about 0.71 m.
constexpr float kAtBall2 = 0.5f;        // m^2: the taker this close (horizontally) is at the ball
constexpr float kWalk = 1.0f;           // m/s to the run-up point
constexpr float kWaitStep = 1.0f;       // s between looks at the opponents
constexpr float kCrossAim = 13.0f;      // m in front of goal the cross looks for team-mates
// In radians, 30 degrees; used when the taker's plan holds no long ball.
constexpr float kDefaultLaunch = 0.5235988f;

// Only the attackers' first, the aerial scale of defenders and the marking
// offset differ between the sides.
constexpr float kDefenderAerial = 1.75f;

// The angle is taken from the given point and not from where the player is now, so he faces the
// ball once he has got there.
void faceBallFrom(cPlayer* p, v3d* from, v3d* ball) {
    const float angle = cRot::vectorToAngle(from, ball);
    p->rot = cRot::moveTo(p->rot->angle(0.0f), angle, p->rot->angvel(0.0f), 0.0f, 0, 3.0f, 30.0f);
}

// Multiplying by the direction lets one test serve both ends: -52 with goalDir -1 becomes 52, is
// over the limit and gives -50.5. Only the end being attacked is limited. goalDir must be 1 or -1.
float limitDepth(float x, int goalDir) {
    const float d = static_cast<float>(goalDir);
    return x * d > kDeepest ? kDeepest * d : x;
}

cTeam* opponentsOf(const cTeam& t, cMatch* m) {
    return t.otherTeam ? t.otherTeam : m->team(cSoccerEngine::otherTeam(t.homeAway));
}

}  // namespace

// ---- takers and places --------------------------------------------------------------------

Ref<v3d> cTeam::getCornerPos(v3d* crossingPoint) const {
    // A missing crossing point, or one at y 0, gives the corner on the positive side.
    const float side = !crossingPoint || crossingPoint->vy >= 0.0f ? 1.0f : -1.0f;
    return makeRef<v3d>(kCornerX * static_cast<float>(goalDirection), kCornerY * side, 0.0f);
}

int cTeam::getCornerTaker(v3d* cornerSpot) {
    cMatch* m = match();
    if (homeAway == m->managedTeam && inst && cornerSpot) {
        // Left depends on the way the side attacks: y -38.12 is left when goalDirection is 1, and
        // y 38.12 when it is -1.
        const bool left = cornerSpot->vy * static_cast<float>(goalDirection) < 0.0f;
        // The instructions count players from 0 and shirts from 1. If the chosen player is not in
        // the side, the choice falls through to the skill comparison.
        const int chosen = (left ? inst->cornertakerleft.value : inst->cornertakerright.value) + 1;
        if (players.get(chosen)) return chosen;
    }
    // Among equals the keeper comes last: he is not sent the length of the
    // pitch to a corner an outfield player takes as well.
    const int keeper = keeperNumOrNone();
    int best = 0;
    float bestSkill = -std::numeric_limits<float>::infinity();
    for (const auto& [num, p] : players) {
        const float skill = p->attributes->corners.value;
        // An outfield player level with the keeper replaces him, but one level with another
        // outfield player does not, so the first of those stays. An empty side returns 0.
        if (skill > bestSkill || (skill == bestSkill && best == keeper)) {
            bestSkill = skill;
            best = num;
        }
    }
    return best;
}

std::vector<int> cTeam::getBestAerialPlayers(bool attacking) const {
    using TacticalPos = MatchdayTacticsData::TacticalPos;
    std::vector<std::pair<float, int>> scored;
    for (const auto& [pos, p] : teamPos) {
        if (attacking) {
            // Attackers left out here still take up a place, but no marker is assigned to them.
            // Defenders left out below get neither a marker's place nor a zone, since both are
            // handed out from this list alone.
            if (pos == 1 || pos == 2 || pos == 3 || pos == 5) continue;
        } else if (pos == 1 || p->currentTacticalPos == TacticalPos::FC || p->currentTacticalPos == TacticalPos::FLR) {
            continue;
        }
        float score = p->ratePlayerForRole("aerial");
        if (!attacking && p->type == formPlayerTypes::defender) score *= kDefenderAerial;
        scored.emplace_back(score, p->playerNum);
    }
    std::stable_sort(scored.begin(), scored.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<int> out;
    for (const auto& [score, num] : scored) out.push_back(num);
    return out;
}

// ---- template positions -------------------------------------------------------------------

cTeam::PositionSet cTeam::getCornerPreferredAttackingPositions(int takerNum, int variant, v3d* ballPos, int goalDir) {
    cMatch* m = match();
    const cMatchSetup& setup = *m->matchSetup;
    if (setup.corners.empty()) throw std::logic_error("cTeam: the match set-up holds no corner templates");
    const cStateInfo* info = m->engineStateInfo.get();
    // A missing, negative or too large index falls back to the first template: with five
    // templates, 7 becomes 0.
    std::size_t idx = static_cast<std::size_t>(std::max(0, intOr(info, "cornerIdx", 0)));
    if (idx >= setup.corners.size()) idx = 0;
    const cMatchSetup::cCorner& corner = setup.corners[idx];
    cRand& rand = *soccerEngine->rand;

    PositionSet out;
    for (const auto& [pos, p] : teamPos) {
        if (p->playerNum == takerNum || pos == 1) continue;
        // Template entries begin with position 2, as the keeper has none. The taker's own entry
        // stays unused, and a position beyond the template gets no target.
        const std::size_t entry = static_cast<std::size_t>(pos - 2);
        if (entry >= corner.players.size()) continue;
        const auto& variants = corner.players[entry].pos;
        const cMatchSetup::cCornerPos& cp = variants.at(static_cast<std::size_t>(variant));
        Ref<v3d> at = getPosFromRel(cp, ballPos, goalDir);
        // The reach of the shift is itself drawn, up to 3.5 m, and drawn anew in each state, so
        // the attackers keep moving even when the same variant comes round again.
        const float r = rand.Float();
        Ref<v3d> shift = rand.randXY(r * kAttackOffset);
        Ref<v3d> target = makeRef<v3d>(limitDepth(at->vx + shift->vx, goalDir), at->vy + shift->vy, 0.0f);
        out.emplace_back(p->playerNum, target);
    }
    return out;
}

cTeam::PositionSet cTeam::getCornerPreferredDefendingPositions(int variant, const PositionSet& attacking, v3d* ballPos,
                                                               int goalDir) {
    cMatch* m = match();
    const cMatchSetup& setup = *m->matchSetup;
    cRand& rand = *soccerEngine->rand;
    cTeam* attackers = opponentsOf(*this, m);

    const std::vector<int> A = attackers->getBestAerialPlayers(true);
    const std::vector<int> D = getBestAerialPlayers(false);
    // Goal-side of the attacker and towards the ball's touchline.
    const float markX = -2.0f * static_cast<float>(goalDirection);
    const float markY = ballPos->vy >= 0.0f ? 0.5f : -0.5f;

    PositionSet out;
    std::vector<bool> placed(D.size(), false);
    std::size_t nextDefender = 0;
    for (std::size_t j = 0; j < A.size() && j < D.size(); ++j) {
        const auto it = std::find_if(attacking.begin(), attacking.end(),
                                     [&](const auto& entry) { return entry.first == A[j]; });
        // An attacker without a target, such as the taker, is passed over without using up a
        // defender.
        if (it == attacking.end()) continue;
        while (nextDefender < D.size() && placed[nextDefender]) ++nextDefender;
        if (nextDefender >= D.size()) break;
        const float r = rand.Float();
        Ref<v3d> shift = rand.randXY(r * kMarkOffset);
        v3d* at = it->second;
        Ref<v3d> target = makeRef<v3d>(limitDepth(at->vx + markX + shift->vx, goalDir), at->vy + markY + shift->vy,
                                       0.0f);
        out.emplace_back(D[nextDefender], target);
        placed[nextDefender] = true;
    }
    // The rest hold the zones in order.
    std::size_t zone = 0;
    for (std::size_t k = 0; k < D.size(); ++k) {
        if (placed[k]) continue;
        // Once the zones run out, the remaining defenders get no target.
        if (zone >= setup.cornerDefencePos.size()) break;
        const auto& variants = setup.cornerDefencePos[zone++];
        out.emplace_back(D[k], getPosFromRel(variants.at(static_cast<std::size_t>(variant)), ballPos, goalDir));
    }
    // Nobody inside the protected circle before the kick: each one found
    // there goes onto it, fanned out from the line into the pitch.
    if (variant == 0 || variant == 1) {
        const float radius = setup.dimensions.cornerwall;
        const float intoPitch = ballPos->vy >= 0.0f ? -1.0f : 1.0f;
        const float towardsHalfway = ballPos->vx >= 0.0f ? -1.0f : 1.0f;
        // Spreads a quarter circle over the starting number: with 11 the step is about 8.2
        // degrees. The first player found goes straight infield from the ball, the next 8.2
        // degrees round towards halfway. The floor of 1 avoids a division by zero.
        const float step = std::numbers::pi_v<float> / (2.0f * static_cast<float>(std::max(1, numStarting)));
        int found = 0;
        for (auto& [num, target] : out) {
            if (!tooCloseToDeadBall(radius, ballPos, target)) continue;
            const float turn = static_cast<float>(found++) * step;
            target = makeRef<v3d>(ballPos->vx + radius * towardsHalfway * std::sin(turn),
                                  ballPos->vy + radius * intoPitch * std::cos(turn), 0.0f);
        }
    }
    return out;
}

float cTeam::cornerPositioning(int takerNum, int variant, v3d* ballPos, float time) {
    cMatch* m = match();
    cTeam* defenders = opponentsOf(*this, m);
    // The attackers' targets must come first, because the markers are placed from them.
    const PositionSet attacking = getCornerPreferredAttackingPositions(takerNum, variant, ballPos, goalDirection);
    const PositionSet defending =
        defenders->getCornerPreferredDefendingPositions(variant, attacking, ballPos, goalDirection);
    headForMulti(attacking, time, true);
    defenders->headForMulti(defending, time, true);
    // Only the two waiting variants send the defending keeper to his line. For the kick,
    // processCornerKick sees to him.
    if (variant == 0 || variant == 1) {
        if (cPlayer* keeper = defenders->teamPos.get(1)) {
            Ref<v3d> line = makeRef<v3d>(-51.5f * static_cast<float>(defenders->goalDirection), 0.0f, 0.0f);
            keeper->syncToState();
            keeper->headFor(line, time, cNewRun::jogRange());
            keeper->runFromFormation = true;
        }
    }
    if (cPlayer* keeper = teamPos.get(1)) keeper->standStill(0.1f);
    return time;
}

// ---- the corner's states ------------------------------------------------------------------

void cTeam::processCornerKick() {
    cMatch* m = match();
    if (m->teamInPlay != homeAway) return;
    m->afterGoalmouthDeadball = goalDirection;
    const cStateInfo* info = m->engineStateInfo.get();

    // The spot, the taker and the progress of the routine travel from state to state in the state
    // information. The first state lacks kickPos and works the spot out from where the ball
    // crossed the line.
    Ref<v3d> spot = info ? info->tryV3d("kickPos") : nullptr;
    if (!spot) {
        Ref<v3d> crossing = info ? info->tryV3d("pPos") : nullptr;
        spot = getCornerPos(crossing ? crossing.get() : makeRef<v3d>(0.0f, 0.0f, 0.0f).get());
    }
    bool doneRunDown = boolOr(info, "doneRunDown", false);
    float waitStart = floatOr(info, "waitStart", -1.0f);
    // Turns the last variant over: 0 gives 1 and 1 gives 0. Without a flag it starts at 0, and a
    // stored 2 gives -1, which is reset to 0.
    int variant = info && info->has("formationPosFlag") ? 1 - intOr(info, "formationPosFlag", 1) : 0;
    if (variant != 0 && variant != 1) variant = 0;
    int takerNum = intOr(info, "takerNum", 0);
    // The taker is kept between states and chosen again only if his number no longer finds a
    // player.
    if (takerNum == 0 || !players.get(takerNum)) takerNum = getCornerTaker(spot);
    cPlayer* taker = players.get(takerNum);
    if (!taker) throw std::logic_error("cTeam::processCornerKick: the side has nobody to take the corner");

    int nextState = engineStates::CORNER_PREPARE;
    float duration = 0.0f;
    int onBall = taker->playerNum;
    Ref<cPlayResult> kick;
    const bool resting = ballOnSpot(spot);

    // Until the ball lies on the spot nothing else counts, so the run-up and the wait start
    // afresh. The player bringing the ball may be another than the taker, hence the separate
    // onBall.
    if (!resting) {
        const cDeadballPlayerNum got = bringBallToSpot(taker, spot, cMatchSetup::movements.at("jog"), 0.1f);
        duration = got.time;
        onBall = got.playerNum;
        doneRunDown = false;
        waitStart = -1.0f;
    } else {
        taker->syncToState();
        Ref<v3d> at = taker->getPosition(0.0f);
        // With the ball in place, each state takes one step: walk to the run-up point, wait there
        // for the opponents, step up to the ball, kick. Being within reach of the ball is what
        // tells the kick from the wait.
        if (!doneRunDown) {
            Ref<v3d> runUp = m->getKickerPos(spot, goalDirection, taker, kRunUpLength);
            duration = std::max(taker->moveTo(runUp, kWalk), 0.1f);
            faceBallFrom(taker, runUp, spot);
            doneRunDown = true;
        } else if (v3d::distSquaredXY(at, spot) > kAtBall2) {
            // Set at the first look only and carried on, so the wait is measured from its start
            // and not from the latest look.
            if (waitStart < 0.0f) waitStart = m->time;
            if (matchReadyForFreeKick(spot, waitStart)) {
                duration = taker->moveTo(spot, cNewRun::jogRange());
                faceBallFrom(taker, at, spot);
                nextState = engineStates::CORNER;
            } else {
                taker->standStill(0.1f);
                duration = kWaitStep;
            }
        } else {
            // The kick. The taker jogs off into the box once it is struck.
            Ref<v3d> away = makeRef<v3d>(spot->vx * 0.85f, spot->vy * 0.7f, 0.0f);
            // From a spot at (51.57, 38.12) this is about (43.8, 26.7).
            taker->moveTo(away, 6.0f);
            taker->newRun->slowToStop(9.0f, 9.0f);

            Ref<v3d> target = makeRef<v3d>(42.0f * static_cast<float>(goalDirection), 0.0f, 0.0f);
            float launch = kDefaultLaunch;
            // The plan's last long ball supplies the target and the launch angle. Without one, the
            // cross goes to the middle, 42 m up the pitch, at the default angle.
            if (Ref<cPlan> plan = taker->crossBall(kCrossAim, nullptr, 0.0f)) {
                if (auto* lb = dynamic_cast<cActionLongball*>(plan->findLastActionOfType(cAction::Type::LONG_BALL))) {
                    if (lb->passPos) target = v3d::clone(lb->passPos);
                    launch = lb->angle;
                }
            }
            // The curl depends on the target, so it follows the plan. A valid user input then
            // replaces both target and curl but leaves the launch angle as it was.
            Ref<v3d> curl = taker->getCrossCurl(target, 0.0f);
            if (auto* input = dynamic_cast<MatchInputPass*>(validSetPieceInput(*m))) {
                target = makeRef<v3d>(input->target.vx, input->target.vy, input->target.vz);
                curl = makeRef<v3d>(input->curl.vx, input->curl.vy, input->curl.vz);
            }
            const std::vector<cPlayer*> ignore{taker};
            kick = taker->longKick(target, launch, 0.0f, TeamID::UNDEFINED, &ignore, curl, false, 1000.0f, false);
            if (!kick) throw std::logic_error("cTeam::processCornerKick: the cross gave no result");
            m->afterGoalmouthDeadball = goalDirection;
            cTeam* defenders = opponentsOf(*this, m);
            // The kick variant gives this keeper no run, so he is made to stand unless something
            // has already moved him.
            if (cPlayer* keeper = defenders->teamPos.get(1); keeper && !keeper->moved) keeper->standStill(0.1f);
            duration = kick->t;
            variant = 2;
            doneRunDown = true;
        }
    }

    // Comes after the branches because they settle the variant and the duration, and both sides
    // time their moves to that duration.
    cornerPositioning(taker->playerNum, variant, spot, duration);

    Ref<cStateInfo> next;
    if (kick) {
        // Information that came with the kick is added to, not replaced, and is tied back to the
        // result before setMatchState receives it.
        next = kick->engineStateInfo ? kick->engineStateInfo : makeRef<cStateInfo>();
        kick->engineStateInfo = next;
    } else {
        next = makeRef<cStateInfo>();
        next->set("type", std::string("corner"));
    }
    next->set("kickPos", v3d::clone(spot));
    next->set("takerNum", static_cast<std::int32_t>(taker->playerNum));
    next->set("doneRunDown", doneRunDown);
    next->set("waitStart", waitStart);
    next->set("formationPosFlag", static_cast<std::int32_t>(variant));
    if (kick) {
        setMatchState(kick);
        m->stateType = cAction::Type::LONG_BALL;
        m->action = actions::CROSS;
        // The kick's next state comes from its result, so the assignments below, which are for the
        // preparation, must not run.
        return;
    }
    if (resting) next->set("endDeadballSpeedUp", true);
    m->nextEngineState = nextState;
    m->nextEngineStateInfo = next;
    m->nextStateTime = m->time + duration;
    m->nextTeamInPlay = m->teamInPlay;
    // Whoever fetched the ball while it was being brought to the spot, otherwise the taker.
    m->nextPlayerOnBall = onBall;
    m->action = static_cast<actions>(0);
}

}  // namespace ME
