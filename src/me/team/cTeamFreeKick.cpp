// The free kick, from the foul until the taker kicks. The side in play
// repeats the prepare state (ball to the foul position, the taker to his
// run-up point, a wait for the opponents to retreat, the step up) and at each
// step arranges both sides for the kind of free kick: a wall for a direct
// kick, a line of attackers with a companion beside the taker and cover at
// halfway, corner positions for a wide kick. The kick is the taker's own
// decision; its result becomes the next state.
#include "me/team/cTeam.h"

#include "me/flow/actions.h"
#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/flow/cStateInfo.h"
#include "me/flow/engineStates.h"
#include "me/geometry/cNewRun.h"
#include "me/geometry/cRand.h"
#include "me/geometry/cRot.h"
#include "me/pitch/cBall.h"
#include "me/player/PlayerAnimation.h"
#include "me/player/cPlayResult.h"
#include "me/player/cPlayer.h"
#include "me/player/cPlayerAnimation.h"
#include "me/setup/cMatchSetup.h"
#include "me/team/FormationScenario.h"
#include "me/team/SetPieceInfo.h"
#include "me/team/eFormationSetPiece.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace ME {

namespace {

using namespace setpiece;

constexpr float kRunUpLength = 5.0f;   // m: the longest run-up
constexpr float kAtBall2 = 0.5f;       // m^2: the taker this close (horizontally) is at the ball
constexpr float kWalk = 1.0f;          // m/s to the run-up point
constexpr float kStep = 1.0f;          // s of a waiting or delayed state
constexpr float kPlacingStand = 0.5f;  // s the taker stands after placing the ball
constexpr float kPositionSpeed = 3.0f; // m/s of the free-kick positioning runs
constexpr float kNearArea = 25.5f;     // m into the attacking frame: a direct kick this close gets four in the wall
// Metres in the kicking side's attacking frame; a kick that is not direct and is taken beyond this
// x is labelled a long ball.
constexpr float kLongBallHalf = 17.333332f;

// Zero gives 0, not a side: offsets scaled by it vanish for a kick on the pitch's long axis.
float signOf(float v) { return v > 0.0f ? 1.0f : (v < 0.0f ? -1.0f : 0.0f); }

// The turn starts from the player's present angle and angular velocity, while its target is the
// direction from the given point to the ball. The point may be a place he has yet to reach.
void faceBallFrom(cPlayer* p, v3d* from, v3d* ball) {
    const float angle = cRot::vectorToAngle(from, ball);
    p->rot = cRot::moveTo(p->rot->angle(0.0f), angle, p->rot->angvel(0.0f), 0.0f, 0, 3.0f, 30.0f);
}

cTeam* opponentsOf(const cTeam& t, cMatch* m) {
    return t.otherTeam ? t.otherTeam : m->team(cSoccerEngine::otherTeam(t.homeAway));
}

// The player heads for target within time at the positioning speed; his run time.
float headThere(cPlayer* p, v3d* target, float time) {
    p->syncToState();
    return p->headFor(target, time, kPositionSpeed);
}

// Makes a new ground-level vector: a stays as it was and its height is dropped.
Ref<v3d> plus(v3d* a, float dx, float dy) { return makeRef<v3d>(a->vx + dx, a->vy + dy, 0.0f); }

}  // namespace

// ---- the kind of free kick and its geometry ----------------------------------------------

cTeam::freeKickTypes cTeam::getFreeKickType(v3d* position, cPlayer* taker, int goalDir) {
    if (!position) throw std::invalid_argument("cTeam::getFreeKickType: no position");
    // Mirrors the pitch so that positive x leads to the goal being attacked; a goalDir of 0 counts
    // as positive.
    const float d = goalDir < 0 ? -1.0f : 1.0f;
    const float x = position->vx * d;
    const float y = std::fabs(position->vy * d);
    // Only this central block can give a direct kick. A spot 44 m or more up the pitch fails the
    // test even in the middle and ends as WIDE below.
    if (x < 44.0f && y < 25.0f) {
        // Skill stretches the shooting range: without a taker the kick is direct beyond x = 52 -
        // 25 = 27; with the two values adding up to 1 the limit drops to 52 - 27.5 = 24.5.
        const float skill = taker ? taker->attributes->longshots.value + taker->attributes->freekicks.value : 0.0f;
        return x > 52.0f - (25.0f + 5.0f * skill / 2.0f) ? freeKickTypes::DIRECT : freeKickTypes::INDIRECT;
    }
    // At y = 30, x = 40 is a wide kick and x = 20 an indirect one.
    return x > 32.0f ? freeKickTypes::WIDE : freeKickTypes::INDIRECT;
}

Ref<v3d> cTeam::getFreeKickNearPost(v3d* kickPos) const {
    const float postY = match()->matchSetup->dimensions.goal->vy / 2.0f + 1.0f;
    return makeRef<v3d>(52.0f * static_cast<float>(goalDirection), kickPos->vy > 0.0f ? postY : -postY, 0.0f);
}

// The direction from the ball to the near-post point, scaled to the wall distance. Adding it to
// the kick position gives the wall's place.
Ref<v3d> cTeam::getWallOffset(v3d* kickPos) const {
    Ref<v3d> post = getFreeKickNearPost(kickPos);
    Ref<v3d> d = makeRef<v3d>(post->vx - kickPos->vx, post->vy - kickPos->vy, 0.0f);
    const float len = std::sqrt(d->vx * d->vx + d->vy * d->vy);
    const float wall = match()->matchSetup->dimensions.wall;
    // A kick from the post point itself has no direction; the zero vector avoids dividing by zero,
    // and buildWall checks for it.
    if (len <= 0.0f) return makeRef<v3d>(0.0f, 0.0f, 0.0f);
    return makeRef<v3d>(d->vx / len * wall, d->vy / len * wall, 0.0f);
}

Ref<v3d> cTeam::getFreeKickLineStart(v3d* kickPos) {
    if (!kickPos) throw std::invalid_argument("cTeam::getFreeKickLineStart: no kick position");
    Ref<v3d> w = getWallOffset(kickPos);
    // Starts level with the wall and 10 m across from it, towards the side of the pitch away from
    // the kick.
    Ref<v3d> L = makeRef<v3d>(kickPos->vx + w->vx, kickPos->vy + w->vy + (kickPos->vy > 0.0f ? -10.0f : 10.0f), 0.0f);
    // Keeps the line from forming too far from goal: a start at x = 29 is moved up to 36, on the
    // side this team attacks.
    if (std::fabs(L->vx) < 36.0f) L->vx = 36.0f * static_cast<float>(goalDirection);
    return L;
}

// ---- the wall -------------------------------------------------------------------------------

float cTeam::buildWall(v3d* kickPos, std::vector<int>& wall, freeKickTypes type) {
    cMatch* m = match();
    cTeam* kickers = opponentsOf(*this, m);
    // Called on the defending side, so the kick's x is measured in the opponents' direction.
    const float ax = kickPos->vx * static_cast<float>(kickers->goalDirection);
    const std::size_t size = type == freeKickTypes::DIRECT && ax > kNearArea ? 4 : 2;
    // Finds the outfield player furthest forward in his own side's direction, to be kept out of
    // the wall; position 1, the keeper, is passed over. On a tie the earlier one stays.
    cPlayer* front = nullptr;
    for (const auto& [pos, p] : teamPos) {
        if (pos == 1) continue;
        if (!front) {
            front = p;
            continue;
        }
        // The two positions are drawn one at a time, in this order, so every compiler hands out the same
        // pooled vectors.
        const float ahead = p->getPosition(0.0f)->vx * static_cast<float>(goalDirection);
        const float frontAhead = front->getPosition(0.0f)->vx * static_cast<float>(goalDirection);
        if (ahead > frontAhead) front = p;
    }
    // The keeper, the front man and players busy with something else cannot join the wall.
    std::vector<cPlayer*> candidates;
    for (const auto& [pos, p] : teamPos)
        if (pos != 1 && p != front && !p->isIndependent(0.0f)) candidates.push_back(p);
    // Takes the last ones in teamPos order: of 9 candidates for a wall of four, indices 5 to 8.
    // With too few candidates all of them are used.
    const std::size_t first = candidates.size() > size ? candidates.size() - size : 0;
    Ref<v3d> offset = kickers->getWallOffset(kickPos);
    const float len = std::sqrt(offset->vx * offset->vx + offset->vy * offset->vy);
    // The unit vector along the wall is the offset turned by a quarter, flipped if needed so that
    // its y points to the kick's side of the pitch. Counting along it therefore runs from the
    // inside outwards on either flank.
    float ux = 0.0f, uy = 0.0f;
    if (len > 0.0f) {
        ux = -offset->vy / len;
        uy = offset->vx / len;
        const float side = kickPos->vy > 0.0f ? 1.0f : -1.0f;
        if (uy * side < 0.0f) {
            ux = -ux;
            uy = -uy;
        }
    }
    const float wx = kickPos->vx + offset->vx;
    const float wy = kickPos->vy + offset->vy;
    float longest = 0.0f;
    for (std::size_t k = first; k < candidates.size(); ++k) {
        // Men stand 0.75 m apart: four get -1.2, -0.45, 0.3 and 1.05 m along the wall, two get
        // only the first two places.
        const float along = 0.75f * static_cast<float>(k - first) - 1.2f;
        Ref<v3d> at = makeRef<v3d>(wx + along * ux, wy + along * uy, 0.0f);
        // A place this far out towards or past the goal line is dropped with its man; the others
        // keep their spacing, so the wall just gets shorter.
        if (std::fabs(at->vx) >= 52.5f) continue;
        cPlayer* p = candidates[k];
        wall.push_back(p->playerNum);
        p->syncToState();
        longest = std::max(longest, p->moveToX(at, 0.0f, cNewRun::jogRange()));
        p->standStill(5.0f);
    }
    return longest;
}

// Stops the men of the wall and turns them to the ball; numbers with no player are skipped, and an
// empty list does nothing.
void cTeam::freezeWall(v3d* kickPos, const std::vector<int>& wall, bool jump) {
    cMatch* m = match();
    for (int num : wall) {
        cPlayer* p = players.get(num);
        if (!p) continue;
        p->syncToState();
        // The braking is written into newRun first and takes effect as his run through setNewRun,
        // so these calls must stay in this order.
        p->newRun->slowToStop(9.0f, 9.0f);
        p->setNewRun();
        p->playerMoved(true, false);
        faceBallFrom(p, p->getPosition(0.0f), kickPos);
        if (jump) {
            // One draw per man staggers the jumps: r = 0 dates the animation 0.175 s before the
            // present time, r = 1 dates it 0.425 s before.
            const float r = soccerEngine->rand->Float();
            p->AddPlayerAnimation(PlayerAnimation::WALL_JUMP, m->time - (0.3f + (r * 0.25f - 0.125f)));
        }
    }
}

// ---- the attackers' arrangements ------------------------------------------------------------

float cTeam::buildFreekickLine(v3d* kickPos, float time) {
    // Steps from one man to the next: first towards the goal, then across the pitch. The signs for
    // the direction of play and the flank are applied where a step is used.
    static constexpr std::array<std::array<float, 2>, 10> kSteps{{{0.1f, 3.0f}, {-0.15f, 2.5f}, {0.1f, 2.5f},
                                                                  {0.35f, 3.0f}, {-0.25f, 2.5f}, {0.2f, 3.0f},
                                                                  {-0.15f, 2.0f}, {0.1f, 4.0f}, {-0.2f, 2.5f},
                                                                  {-0.25f, 2.0f}}};
    cRand& rand = *soccerEngine->rand;
    // The line runs away from the kick's flank, towards lower y for a kick at positive y.
    const float h = kickPos->vy > 0.0f ? -1.0f : 1.0f;
    // A random entry point into the cycle of ten steps varies the line's form from call to call.
    int i = rand.Int(10);
    Ref<v3d> L = getFreeKickLineStart(kickPos);
    // Never returns less than 0.1 s, even when nobody is free to be placed.
    float longest = 0.1f;
    for (int pos : {11, 10, 9, 8, 7, 6}) {
        cPlayer* p = teamPos.get(pos);
        if (!p || p->moved) continue;
        // The scatter goes only into this man's target, not into L, so it does not build up along
        // the line. A skipped player uses up neither a step nor a place.
        Ref<v3d> shift = rand.randXY(1.75f);
        Ref<v3d> target = plus(L, shift->vx, shift->vy);
        longest = std::max(longest, headThere(p, target, time));
        const auto& s = kSteps[static_cast<std::size_t>(i)];
        L = plus(L, s[0] * static_cast<float>(goalDirection), s[1] * h);
        i = (i + 1) % 10;
    }
    return longest;
}

// Places up to four men: a companion near the taker, positions 2 and 3 around halfway, and one
// opponent there too. The moved flag keeps a man who already has a run from being placed again.
float cTeam::buildFreekickCentre(v3d* kickPos, float time) {
    cMatch* m = match();
    cRand& rand = *soccerEngine->rand;
    float longest = 0.0f;
    bool anyone = false;
    for (int pos = 2; pos <= 10; ++pos) {
        cPlayer* p = teamPos.get(pos);
        if (!p || p->moved) continue;
        Ref<v3d> shift = rand.randXY(1.5f);
        // Before the scatter he stands behind the ball and nearer the middle: for a kick at (30,
        // 12) that is (26.5, 9).
        Ref<v3d> target =
            plus(kickPos, -3.5f * signOf(kickPos->vx) + shift->vx, -3.0f * signOf(kickPos->vy) + shift->vy);
        longest = std::max(longest, headThere(p, target, time));
        anyone = true;
        break;
    }
    // If position 2 or 3 already has a run, for example as the companion, that place stays empty;
    // no one else is sought for it.
    const std::array<std::pair<int, float>, 2> cover{{{2, -5.0f}, {3, 5.0f}}};
    for (const auto& [pos, y] : cover) {
        cPlayer* p = teamPos.get(pos);
        if (!p || p->moved) continue;
        Ref<v3d> shift = rand.randXY(3.75f);
        Ref<v3d> target = makeRef<v3d>(shift->vx, y + shift->vy, 0.0f);
        longest = std::max(longest, headThere(p, target, time));
        anyone = true;
    }
    cTeam* opponents = opponentsOf(*this, m);
    // Searches from the highest position down, so the opponent left near the centre spot is the
    // first free one from 11.
    for (int pos = 11; pos >= 2; --pos) {
        cPlayer* p = opponents->teamPos.get(pos);
        if (!p || p->moved) continue;
        Ref<v3d> shift = rand.randXY(2.75f);
        Ref<v3d> target = makeRef<v3d>(shift->vx, shift->vy, 0.0f);
        longest = std::max(longest, headThere(p, target, time));
        anyone = true;
        break;
    }
    return anyone ? longest : 0.1f;
}

// A wide kick borrows the corner arrangement, with the player on the ball as its taker.
float cTeam::wideFreeKickPositioning(v3d* crossPos, float time, int variant) {
    return cornerPositioning(match()->playerOnBall, variant, crossPos, time);
}

float cTeam::freekickFormations(freeKickTypes type, v3d* kickPos, v3d* formationBallPos, float takerTime,
                                int variant) {
    cMatch* m = match();
    cTeam* defenders = opponentsOf(*this, m);
    const float dir = static_cast<float>(goalDirection);
    cFormationOptions options;
    options.speed = kPositionSpeed;
    options.destOffside = true;
    // Works on a copy, so the caller's vector is not shared with the shape calls.
    Ref<v3d> ballPos = v3d::clone(formationBallPos);
    float longest = 0.0f;

    if (type == freeKickTypes::WIDE) return wideFreeKickPositioning(kickPos, takerTime, variant);
    // A kick from deep, less than 15 m into the attacking half, needs only the ordinary shape with
    // the free-kick option; nobody is sent to the line or the wall's neighbourhood.
    if (type == freeKickTypes::INDIRECT && kickPos->vx * dir < 15.0f) {
        options.freeKick = true;
    } else {
        options.pullScale = 1.0f;
        // Replaces the caller's ball position: both sides take their shape as if the ball were 45
        // m up the middle, close to the goal.
        ballPos = makeRef<v3d>(45.0f * dir, 0.0f, 0.0f);
        if (cPlayer* keeper = defenders->teamPos.get(1)) {
            keeper->syncToState();
            // The keeper stands 1.5 m off the goal line at x = 52 and a quarter of a metre to the
            // side away from the kick.
            Ref<v3d> post = makeRef<v3d>(50.5f * dir, -0.25f * signOf(kickPos->vy), 0.0f);
            longest = std::max(longest, keeper->moveToX(post, 0.0f, kPositionSpeed));
            keeper->standStill(0.1f);
        }
        // The centre chooses before the line, because its search for a companion can reach
        // positions 6 to 10, which the line also draws on.
        longest = std::max(longest, buildFreekickCentre(kickPos, takerTime));
        longest = std::max(longest, buildFreekickLine(kickPos, takerTime));
        m->nextTeamInPlay = m->teamInPlay;
        m->nextPlayerOnBall = m->playerOnBall;
        defenders->markPlayers(takerTime, true);
    }
    options.maxTime = takerTime;
    longest = std::max(longest, formationToBallPos(ballPos, m->teamInPlay, &options));
    // The defenders get options of their own, so that the kickers' offside, free-kick and pull
    // settings do not carry over.
    cFormationOptions defending;
    defending.speed = kPositionSpeed;
    defending.maxTime = takerTime;
    std::vector<int> wall;
    // The state stores player numbers while the formation ignores by team position, hence the
    // lookup. Men of the wall must be left out, or the shape would pull them away.
    if (intListOf(m->engineStateInfo.get(), "wallPlayers", wall))
        for (int num : wall)
            if (cPlayer* p = defenders->players.get(num)) defending.playersToIgnore.push_back(p->teamPos);
    longest = std::max(longest, defenders->formationToBallPos(ballPos, m->teamInPlay, &defending));
    // Runs after the shape, since it corrects the places the shape has just given to defenders too
    // close to the ball.
    longest = std::max(longest, defenders->fixEncroachment(kickPos, m->matchSetup->dimensions.wall, takerTime, ""));
    if (kickPos->vx * dir > 0.0f) defenders->fixDeepDefenders(kickPos, takerTime);
    return longest;
}

// ---- the free kick's states ------------------------------------------------------------------

void cTeam::processFreeKick() {
    cMatch* m = match();
    // Only the side in play goes on, and it arranges both sides; the other one's call must change
    // nothing.
    if (m->teamInPlay != homeAway) return;
    const cStateInfo* info = m->engineStateInfo.get();
    cTeam* defenders = opponentsOf(*this, m);
    m->currentSetPiece = eFormationSetPiece::FREE_KICK;
    // The sign tells formationsToBallPos which goal mouth to watch: -1 means (-52, 0). It keeps
    // the goal-mouth shape until the ball is over 22 m away or somebody holds it.
    m->afterGoalmouthDeadball = goalDirection;

    Ref<v3d> kickPos = info ? info->tryV3d("foulPos") : nullptr;
    if (!kickPos) {
        cPlayer* onBall = players.get(m->playerOnBall);
        // Copied because the height is cleared next, which must not alter the player's or the
        // ball's own position.
        kickPos = onBall ? v3d::clone(onBall->getPosition(0.0f)) : v3d::clone(m->ball->getPosition(0.0f));
        kickPos->vz = 0.0f;
    }
    auto type = static_cast<freeKickTypes>(intOr(info, "fkType", static_cast<int>(freeKickTypes::INDIRECT)));
    bool doneRunDown = boolOr(info, "doneRunDown", false);
    float waitStart = floatOr(info, "waitStart", -1.0f);
    const int side = intOr(info, "kickType", static_cast<int>(eFreeKickType::OFFENSIVE));
    // The stored flag is flipped on each pass: no flag gives 0, the next pass 1, then 0 again.
    // Anything outside 0 and 1 falls back to 0.
    int variant = info && info->has("formationPosFlag") ? 1 - intOr(info, "formationPosFlag", 1) : 0;
    if (variant != 0 && variant != 1) variant = 0;
    std::vector<int> wall;
    const bool hasWall = intListOf(info, "wallPlayers", wall);
    int takerNum = intOr(info, "takerNum", 0);
    // The taker chosen on the first pass is kept through the repeats and replaced only if his
    // number no longer yields a player.
    if (takerNum == 0 || !players.get(takerNum)) takerNum = getKickTaker(kickPos, type);
    cPlayer* taker = players.get(takerNum);
    if (!taker) throw std::logic_error("cTeam::processFreeKick: the side has nobody to take the free kick");

    float duration = 0.0f;
    int onBall = taker->playerNum;
    bool resting = false;
    const bool busy = taker->isIndependent(0.0f);
    if (busy) {
        // A taker still busy with something else delays the kick.
        duration = kStep;
        onBall = m->playerOnBall;
    } else if (!ballOnSpot(kickPos)) {
        const cDeadballPlayerNum got =
            bringBallToSpot(taker, kickPos, cMatchSetup::movements.at("jog"), kPlacingStand);
        duration = got.time;
        onBall = got.playerNum;
        // Moving the ball cancels earlier progress: the run-up and the wait for the opponents
        // start again once it lies on the spot.
        doneRunDown = false;
        waitStart = -1.0f;
    } else {
        resting = true;
        taker->syncToState();
        Ref<v3d> at = taker->getPosition(0.0f);
        // With the ball in place, successive passes lead to the run-up point, then through the
        // wait to the step up, then to the kick. doneRunDown and the distance to the ball select
        // the stage.
        if (!doneRunDown) {
            Ref<v3d> runUp = m->getKickerPos(kickPos, goalDirection, taker, kRunUpLength);
            duration = taker->moveTo(runUp, kWalk);
            // Measured from the run-up point, not from where he is now, so that he faces the ball
            // on arrival.
            faceBallFrom(taker, runUp, kickPos);
            doneRunDown = true;
        } else if (v3d::distSquaredXY(at, kickPos) > kAtBall2) {
            // A negative value means no wait has begun. The start is noted once and carried along,
            // so the wait is counted over all the one-second repeats.
            if (waitStart < 0.0f) waitStart = m->time;
            if (matchReadyForFreeKick(kickPos, waitStart)) {
                // This run brings him to the ball; a later pass finds him within about 0.7 m (0.5
                // squared metres) and kicks.
                duration = taker->moveTo(kickPos, cNewRun::jogRange());
                faceBallFrom(taker, at, kickPos);
            } else {
                taker->standStill(kStep);
                duration = kStep;
            }
        } else {
            // The kick.
            m->currentSetPiece = eFormationSetPiece::NONE;
            // The kind is judged afresh from the spot and this taker's skill, so it can differ
            // from the one stored while preparing.
            type = getFreeKickType(kickPos, taker, goalDirection);
            m->afterDirectFreekick = type == freeKickTypes::DIRECT;
            Ref<cStateInfo> options = makeRef<cStateInfo>();
            if (hasWall) options->set("ignorePlayers", InfoIntList{std::vector<std::int32_t>(wall.begin(), wall.end())});
            // The wall is stopped and its jump set before the taker decides, so his kick is worked
            // out against a wall already in its final state.
            defenders->freezeWall(kickPos, wall, true);
            Ref<cPlayResult> result = taker->freeKick(type, options);
            if (!result) throw std::logic_error("cTeam::processFreeKick: the taker's free kick gave no result");
            // The result may come without state info; one is made so that the flag below has
            // somewhere to go.
            if (!result->engineStateInfo) result->engineStateInfo = makeRef<cStateInfo>();
            result->engineStateInfo->set("endDeadballSpeedUp", true);
            if (type == freeKickTypes::WIDE) {
                wideFreeKickPositioning(kickPos, result->t, variant);
            } else {
                // Read after the kick, so the shape is aimed at where the ball will be when the
                // result's time is up.
                m->formationParams.Set(FormationScenario::FreeKick, this, result->t,
                                       m->ball->getPosition(result->t), m->teamInPlay, 0.0f, 0.0f);
            }
            m->engineState = engineStates::FREE_KICK;
            setMatchState(result);
            // These labels are set after setMatchState so that they have the last word. A shorter
            // kick that is not direct keeps the ones it has.
            if (type == freeKickTypes::DIRECT) {
                m->stateType = cAction::Type::SHOOT;
                m->action = actions::SHOOT;
            } else if (kickPos->vx * static_cast<float>(goalDirection) > kLongBallHalf) {
                m->stateType = cAction::Type::LONG_BALL;
                m->action = actions::LONG_BALL;
            }
            // Leaves before the code below, which would otherwise queue another prepare state over
            // the kick.
            return;
        }
    }

    Ref<v3d> formationBall;
    if (type == freeKickTypes::DIRECT) {
        formationBall = makeRef<v3d>(45.0f * static_cast<float>(goalDirection), 0.0f, 0.0f);
        if (!busy) defenders->buildWall(kickPos, wall, type);
    } else {
        const float lineX = 52.0f * static_cast<float>(goalDirection);
        // Midway between the kick and the goal line: a kick at (10, 20) attacking positive x gives
        // (31, 20).
        formationBall = makeRef<v3d>((kickPos->vx + lineX) / 2.0f, kickPos->vy, 0.0f);
    }
    freekickFormations(type, kickPos, formationBall, duration, variant);

    // Everything the next pass needs travels in this info, since the locals are lost between
    // states; a key left out would fall back to its default there.
    Ref<cStateInfo> next = makeRef<cStateInfo>();
    next->set("type", std::string("freeKick"));
    next->set("foulPos", v3d::clone(kickPos));
    next->setEnum("fkType", eInfoDictionaryTypes::freeKickTypes, static_cast<std::int32_t>(type));
    next->setEnum("kickType", eInfoDictionaryTypes::fkType, side);
    next->set("takerNum", static_cast<std::int32_t>(taker->playerNum));
    next->set("doneRunDown", doneRunDown);
    next->set("waitStart", waitStart);
    if (type == freeKickTypes::DIRECT || hasWall)
        next->set("wallPlayers", InfoIntList{std::vector<std::int32_t>(wall.begin(), wall.end())});
    else next->set("wallPlayers", std::monostate{});
    next->set("formationPosFlag", static_cast<std::int32_t>(variant));
    // Set only when the ball already lay on its spot and the taker was free, not while it is being
    // fetched.
    if (resting) next->set("endDeadballSpeedUp", true);
    m->nextEngineState = engineStates::FREE_KICK_PREPARE;
    m->nextEngineStateInfo = next;
    // The prepare state comes round again when the taker's current move or wait is over.
    m->nextStateTime = m->time + duration;
    m->nextTeamInPlay = m->teamInPlay;
    m->nextPlayerOnBall = onBall;
    m->action = static_cast<actions>(0);
}

}  // namespace ME
