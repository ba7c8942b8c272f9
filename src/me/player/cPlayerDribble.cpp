// One touch of a dribble. The player pushes the ball ahead along the
// action's direction, by a length that follows his running speed, the
// action's distance and his skill, then runs after it and turns to it. The
// ball's path is tested against the opponents: one already sliding in, a
// standing tackler who meets it (a duel of dribbling against tackling when
// he is close to the dribbler), or nobody, decide who has the ball when the
// next state starts.
//
// Draws, in order: the touch's variation (none when turning), the chance to
// keep the ball inside the lines, then those of the slide and interception
// checks; after a slide tackle the fall; in a challenge the tackle type
// (none for a header), the duel, then for a kept ball the avoid animation
// and the beaten tackler's reaction, or for a lost one the fall chance, the
// fall and the tackler's animation; after a clean touch one draw for the
// touch animation, then the avoid animation near an opponent.
#include "me/player/cPlayer.h"

#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/flow/engineStates.h"
#include "me/geometry/cRand.h"
#include "me/geometry/cRot.h"
#include "me/geometry/cRotSection.h"
#include "me/geometry/cRun.h"
#include "me/geometry/p3d.h"
#include "me/pitch/cBall.h"
#include "me/player/MeetTheBall.h"
#include "me/player/cActions.h"
#include "me/player/cPlan.h"
#include "me/player/cPlayResult.h"
#include "me/player/cPlayerDecisions.h"
#include "me/setup/MatchDebugSettings.h"
#include "me/setup/MatchdayData.h"
#include "me/setup/cConfidenceConstants.h"
#include "me/setup/cFormConstants.h"
#include "me/setup/cInstructions.h"
#include "me/setup/cMatchSetup.h"
#include "me/setup/cSquad.h"
#include "me/setup/cTactics.h"
#include "me/team/cTeam.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace ME {

namespace {

constexpr float kTimeStep = 1.0f / 15.0f;
constexpr float kStandOffSpeed = 4.0f;
constexpr float kHoldUpGrowth = 1.1f;
// Beyond this far up the pitch a dribble without a direction heads for goal.
constexpr float kHeadForGoal = 24.0f;
constexpr float kTurning = -0.1f;
constexpr float kNearGoal = 20.0f;
constexpr float kShortestTouch = 0.6f;
constexpr float kRunShort = 0.35f;
constexpr float kBigTurn = 0.9f;
constexpr float kChallengeReachSquared = 6.25f;
constexpr float kFallReachSquared = 2.25f;
constexpr float kFoulSpeed = 8.0f;
constexpr float kNearTouch = 3.0f;
constexpr float kTouchAnimationChance = 0.15f;
constexpr int kBookedStyleIndex = 3;
constexpr std::int32_t kDefender = static_cast<std::int32_t>(formPlayerTypes::defender);
constexpr std::int32_t kMidfieldAndForward =
    static_cast<std::int32_t>(formPlayerTypes::midfield) | static_cast<std::int32_t>(formPlayerTypes::forward);

constexpr std::array<PlayerAnimation, 8> kDribbleSteps{
    PlayerAnimation::DRIBBLE_LEFT,    PlayerAnimation::DRIBBLE_RIGHT,    PlayerAnimation::DRIBBLE_LEFT45,
    PlayerAnimation::DRIBBLE_RIGHT45, PlayerAnimation::DRIBBLE_LEFT135, PlayerAnimation::DRIBBLE_RIGHT135,
    PlayerAnimation::TURN_180DEG,     PlayerAnimation::DRIBBLE};

int tacklingStyleOf(cPlayer& p) {
    Ref<cTactics> tactics = p.team->currentStateTactics;
    if (!tactics || !tactics->inst) tactics = p.match->getTeamTactics(p.team->homeAway, true);
    if (!tactics || !tactics->inst) throw std::logic_error("cPlayer::dribble: the tackler's side has no instructions");
    return static_cast<int>(tactics->inst->tacklingstyle.value);
}

// The tackler's chance to win the ball from the dribbler.
float tacklerChance(cPlayer& dribbler, cPlayer& tackler) {
    float D = std::pow(dribbler.attributes->dribbling.value, cMatchSetup::TACKLING_DRIBBLER_SKILL_SKEW.Value());
    float Tk = 0.0f;
    if (tackler.teamPos == 1) {
        D *= 0.2f;
        Tk = tackler.attributes->oneOnOnes.value + 0.3f;
    } else {
        int style = tacklingStyleOf(tackler);
        if (tackler.team->squad && !tackler.team->squad->getYCs(tackler.playerNum - 1).empty())
            style = kBookedStyleIndex;
        Tk = tackler.TACKLING_STYLE_MOD.at(static_cast<std::size_t>(style)) + tackler.attributes->tackling.value;
    }
    D *= cMatchSetup::TACKLING_DRIBBLER_SKILL_WEIGHT.Value();
    Tk *= cMatchSetup::TACKLING_TACKLER_SKILL_WEIGHT.Value();
    const float M = std::max(D, Tk);
    // Two players without any skill: the tackler takes the ball.
    if (!(M > 0.0f)) return 1.0f;
    return std::pow((Tk / M - D / M + 1.0f) * cMatchSetup::TACKLING_SUCCESS_AVERAGE.Value(),
                    cMatchSetup::TACKLING_DRIBBLER_WINNER_PREFERENCE.Value());
}

void addBlended(cPlayer* p, PlayerAnimation id, float time, v3d* contact) {
    Ref<cPlayerAnimation> request = makeRef<cPlayerAnimation>(id, time);
    if (contact) request->SetContactPoint(contact);
    p->TryAddPlayerAnimationBlended(request, false);
}

}  // namespace

float cPlayer::GetDribbleSpeed(bool sprint) {
    if (!attributes) throw std::logic_error("cPlayer::GetDribbleSpeed: the player has no attributes");
    float lo = sprint ? 0.9f : 0.7f;
    float hi = sprint ? 1.0f : 0.85f;
    if (MatchDebugSettings::Instance().debugDribbleVelocity) {
        lo = 0.6f;
        hi = 0.7f;
    }
    return maxSpeed(true) * (lo + (hi - lo) * attributes->dribbling.value) * (0.87f + 0.13f * freshness);
}

float cPlayer::DribbleKickVariation() {
    if (!match || !match->soccerEngine || !attributes)
        throw std::logic_error("cPlayer::DribbleKickVariation: the player belongs to no initialised match");
    const float r = match->soccerEngine->rand->Float();
    return DRIBBLE_KICK_BASE + (DRIBBLE_SKILL_VARIATION * (1.0f - attributes->dribbling.value) +
                                DRIBBLE_FITNESS_VARIATION * (1.0f - freshness)) *
                                   2.0f * (r - 0.5f);
}

float cPlayer::dribbleError() const {
    if (!attributes) throw std::logic_error("cPlayer::dribbleError: the player has no attributes");
    return 3.0f - 1.8f * attributes->dribbling.value * (0.82f + 0.18f * freshness);
}

Ref<cPlayResult> cPlayer::dribble(cActionDribble* action) {
    if (!action) throw std::invalid_argument("cPlayer::dribble: no dribble action");
    if (!match || !match->ball || !match->soccerEngine || !team || !team->OtherTeam() || !attributes)
        throw std::logic_error("cPlayer::dribble: the player belongs to no initialised match");
    cMatch& m = *match;
    cBall& ball = *m.ball;
    cRand& rand = *m.soccerEngine->rand;
    cTeam& opponents = *team->OtherTeam();
    const int gd = team->goalDirection;
    const float g = static_cast<float>(gd);
    Ref<v3d> G = makeRef<v3d>(52.0f * g, 0.0f, 0.0f);
    Ref<v3d> P0 = getPosition(0.0f);
    Ref<v3d> V0 = getVelocity(0.0f);

    Ref<cPlayResult> result = makeRef<cPlayResult>();
    Ref<cStateInfo> info = makeRef<cStateInfo>();
    standOff = action->standoff;
    if (!standOff) team->holdUpCount *= kHoldUpGrowth;

    Ref<v3d> dir = action->direction;
    if (!dir) {
        dir = makeRef<v3d>(g, 0.0f, 0.0f);
        if (P0->vx * g > kHeadForGoal) dir = v3d::normalize(v3d::sub(G, P0, true), false);
    }
    const DribbleIntent I = action->intent;
    const float dist = action->distance;
    const float dot = v3d::dot(V0, dir);
    (void)dribbleError();

    // The touch.
    Ref<v3d> K;
    bool pushed = false;
    if (dot < kTurning) {
        Ref<v3d> bisector = v3d::add(v3d::normalize(V0, true), dir, false);
        K = v3d::scale(v3d::normalize(bisector, false), 0.5f, false);
    } else if (standOff) {
        const float r = rand.Float();
        K = v3d::scale(dir, 1.0f + r, true);
    } else {
        const float var = DribbleKickVariation();
        float s = 0.3f * dot + dist * var;
        if (v3d::dist(P0, G) < kNearGoal) s *= 0.6f;
        s = std::max(s, kShortestTouch);
        K = v3d::scale(dir, s, true);
        pushed = true;
    }
    Ref<v3d> T = v3d::add(P0, K, true);
    const float keepIn = rand.Float();
    if (keepIn < 1.0f - 0.4f * attributes->dribbling.value && !cSoccerEngine::isOnPitch(T, 1.0f))
        cMatch::clampToPitch(T, 1.0f);

    float sp = kStandOffSpeed;
    if (!standOff) {
        if (I == DribbleIntent::KNOCK_AND_RUN) {
            sp = GetDribbleSpeed(true);
        } else {
            sp = GetDribbleSpeed(false);
            if (I == DribbleIntent::SLOW) sp *= 0.6f;
            else if (I == DribbleIntent::HOLD) sp *= 0.85f;
        }
    }

    // He runs after the ball, just short of where a push sends it.
    Ref<v3d> runTarget = T;
    if (pushed) {
        Ref<v3d> l = v3d::sub(T, P0, true);
        Ref<v3d> short_ = v3d::sub(l, v3d::scale(v3d::normalize(l, true), kRunShort, false), true);
        if (v3d::dot(short_, l) >= 0.0f) runTarget = v3d::add(P0, short_, true);
    }
    const float tRun = move(runTarget, 1, sp, 0.0f, 0.0f, 0.7f);
    const float a0 = rot->angle(0.0f);
    const float a1 = cRot::vectorToAngle(P0, runTarget);
    if (std::fabs(a0 - a1) > kBigTurn) {
        const float w0 = rot->sections.empty() ? 0.0f : rot->sections.front()->vel;
        rot = cRot::moveToTime(a0, a1, w0, tRun, 0, 15.0f, 30.0f);
    } else {
        rot = cRot::moveTo(a0, a1, rot->angvel(0.0f), 0.0f, 0, 3.0f, 30.0f);
    }

    // The ball rolls to T as he gets there.
    Ref<v3d> B = ball.getPosition(0.0f);
    const float f = B->vz > 0.05f ? 0.1f : 0.5f;
    const float k = f / 0.4f;
    const float runStop = run ? run->stop : 0.0f;
    const double e = std::pow(2.7182817, -static_cast<double>(k) * static_cast<double>(runStop));
    const float h = v3d::distXY(B, T);
    const float speed = std::max(static_cast<float>(static_cast<double>(h) / ((1.0 - e) / static_cast<double>(k))), 0.1f);
    Ref<p3d> projectile = calcKick(T, cRange(speed, speed), 0.0f, nullptr, f, f, true, 0.0f, nullptr);
    ball.kick(projectile, false, false);
    const float r = std::max(0.01f, runStop);

    // Who meets the ball on its way.
    const bool contested = (I != DribbleIntent::SLOW && I != DribbleIntent::HOLD) ||
                           m.soccerEngine->inPenaltyArea(B, gd);
    Ref<SampleArray> pts = projectile->genPoints(&ball, r, kTimeStep, false);
    const std::vector<int> idx = p3d::prunePoints(*pts, ball.posListLength, false);
    const int last = static_cast<int>(idx.size()) - 1;
    Ref<cPlayResult> slide = opponents.sliderCheckInterception(*pts, idx, kTimeStep, last, 1.0f);
    const std::vector<int> ignore = opponents.getIndependent(false);
    cInterception icp;
    if (!standOff) icp = opponents.checkInterception(*pts, idx, kTimeStep, last, 0.05f, 0.0f, &ignore, 0.0f, 0.0f, 0.0f);

    // An opponent already sliding in gets there first.
    if (slide && contested &&
        (icp.index == -1 || slide->t <= static_cast<float>(idx.at(static_cast<std::size_t>(icp.index))) / 15.0f)) {
        info->set("tackleLoser", static_cast<std::int32_t>(playerNum));
        info->set("type", std::string("tackle"));
        cPlayer* slider = m.team(slide->teamInPlay)->players.get(slide->playerOnBall);
        if (!slider) throw std::logic_error("cPlayer::dribble: the sliding tackle names no player on the pitch");
        createFoulCheck(this, slider, tackleTypes::SLIDE, info);
        slide->engineStateInfo = info;
        fallOver();
        m.fiftyFiftyState = true;
        return slide;
    }

    if (contested && icp.index >= 0) {
        // A challenge.
        const int n = idx.at(static_cast<std::size_t>(icp.index));
        Ref<v3d> C = pts->at(static_cast<std::size_t>(n));
        const float rc = std::max(0.001f, static_cast<float>(n) / 15.0f);
        cPlayer* X = icp.player;
        if (!X) throw std::logic_error("cPlayer::dribble: an interception without a player");
        bool tacklerWins = true;
        tackleTypes tt = tackleTypes::NONE;
        const bool inReach = v3d::distSquared(C, getPosition(rc)) < kChallengeReachSquared;
        if (inReach) {
            X->move(C, 1, 0.8f * X->maxSpeed(true), rc, rc + 0.1f, 0.8f);
            X->rot = cRot::rotFromRun(X, X->rot->angle(0.0f), 5.0f);
            tt = getTackleType(icp, C, rc);
            const float pT = tacklerChance(*this, *X);
            const float u = rand.Float();
            if (u > pT) {
                tacklerWins = false;
                if (!AddChallengeAvoidAnim(this, rc, X)) {
                    addBlended(X, X->GetOpponentTackledAnim(), rc + m.time, ball.getPosition(rc));
                    X->standStill(0.3f);
                }
                result->engineState = engineStates::PLAYER_IN_CONTROL;
                result->action = actions::DRIBBLE;
                result->teamInPlay = team->homeAway;
                result->playerOnBall = playerNum;
                result->engineStateInfo = info;
                result->t = rc;
            }
        }
        if (tacklerWins) {
            const float fall = rand.Float();
            if (fall > attributes->strength.value && startPosition && X->startPosition &&
                v3d::distSquared(startPosition, X->startPosition) < kFallReachSquared)
                fallOver();
            else
                addBlended(this, PlayerAnimation::TACKLE_REACTION, rc + m.time, nullptr);
            m.fiftyFiftyState = true;
            Ref<cStateInfo> won = makeRef<cStateInfo>();
            won->set("type", std::string("tackle"));
            won->set("interceptVel", makeRef<v3d>(0.0f, 0.0f, 0.0f));
            if (tt != tackleTypes::SLIDE) {
                // Pooled vectors are drawn one at a time, in this order, so every compiler hands out the same ones.
                Ref<v3d> theirs = X->getVelocity(rc);
                Ref<v3d> mine = getVelocity(rc);
                const float closing = v3d::dist(mine, theirs);
                if (closing >= kFoulSpeed || MatchdayData::isMultiplayerMatch) createFoulCheck(this, X, tt, won);
            }
            if (!inReach) {
                // Taken away from the dribbler: the next state starts with the
                // ball at his feet where he meets it, so he runs there to meet
                // it (the challenge was judged on the speed he came in at).
                runToMeetTheBall(*X, C, rc);
                X->rot = cRot::rotFromRun(X, X->rot->angle(0.0f), 5.0f);
            }
            addBlended(X, X->GetOpponentTackledAnim(), rc + m.time, ball.getPosition(rc));
            // He decides next in his defending set, with the ball his.
            if (!X->defendingPlayerDecisions) throw std::logic_error("cPlayer::dribble: the tackler has no decision set");
            X->playerDecisions = X->defendingPlayerDecisions;
            X->playerDecisions->Reset();
            X->prevDecisionSet = eDecisionSet::DEFENDING;
            X->playerDecisions->decisionTime = m.time;
            X->playerDecisions->results.at(static_cast<std::size_t>(eDefensiveDecisions::INTERCEPT))
                ->SetAsCompleted(1.0f, nullptr);
            result->engineState = engineStates::INTERCEPT;
            result->action = actions::INTERCEPT;
            result->teamInPlay = X->team->homeAway;
            result->playerOnBall = X->playerNum;
            result->engineStateInfo = won;
            result->t = rc;
        }
        if (X->form)
            X->form->AddWinOrLoss(kDefender, tacklerWins, &cConfidenceConstants::defenderTackle,
                                  cFormConstants::defenderTackle);
        if (form)
            form->AddWinOrLoss(kMidfieldAndForward, !tacklerWins, &cConfidenceConstants::dodgedTackle,
                               cFormConstants::dodgedTackle);
    } else {
        // A clean touch.
        const float u = rand.Float();
        bool avoided = false;
        const std::vector<int> near = opponents.getPlayersInCircle(T, kNearTouch, nullptr, 0.0f);
        if (!near.empty()) avoided = AddChallengeAvoidAnim(this, r, opponents.players.get(near.front()));
        if (u < kTouchAnimationChance && !avoided &&
            !WillPlayerAnimationOverlapOthers(PlayerAnimation::DRIBBLE, kDribbleSteps, r + m.time))
            addBlended(this, PlayerAnimation::DRIBBLE, r + m.time, B);
        if (!MatchDebugSettings::Instance().debugFormationsFromOppositionPositions) opponents.block(this, 0.0f);
        result->engineState = engineStates::PLAYER_IN_CONTROL;
        result->engineStateInfo = info;
        result->t = r;
        if (!cSoccerEngine::isOnPitch(T, 0.0f)) rollGoesDead(*result, *pts, kTimeStep);
        result->action = actions::DRIBBLE;
        result->teamInPlay = team->homeAway;
        result->playerOnBall = playerNum;
    }

    IncreaseDribbleChain(I, result->t);
    return result;
}

bool cPlayer::handleDribbleControl(cDecisionResult* /*decisionResult*/, cPlan* plan, DribbleDirection* dribbleDirection,
                                   cControlInfo* controlInfo, float /*interval*/) {
    if (!plan || !dribbleDirection || !dribbleDirection->direction || !controlInfo) return false;
    if (controlInfo->height == controlHeight::HEAD) return false;
    // The ball is met at foot, knee or chest and sent on along the dribble.
    Ref<cActionDeflection> deflection = makeRef<cActionDeflection>();
    deflection->height = controlInfo->height;
    deflection->velocity = v3d::scale(dribbleDirection->direction, GetDribbleSpeed(false), true);
    plan->actions.push_back(deflection);
    return true;
}

}  // namespace ME
