// A player's facing over an engine state. Once the state's runs are known,
// his side rebuilds his rotation from a rule of what he should look at: the
// ball, a team-mate, the referee, a goal, a kick's target or the way he runs.
// The rotation is part of the simulation (kicks and foot choices read it), so
// the rules read only engine state, and the same state gives the same turns
// in every role.
#include "me/player/cPlayer.h"

#include "me/flow/SeController.h"
#include "me/flow/cMatch.h"
#include "me/flow/cStateInfo.h"
#include "me/flow/engineStates.h"
#include "me/geometry/cGameutil.h"
#include "me/geometry/cRot.h"
#include "me/geometry/cSimClock.h"
#include "me/pitch/RunningEngine.h"
#include "me/pitch/cBall.h"
#include "me/pitch/cPlaces.h"
#include "me/pitch/cReferee.h"
#include "me/player/FacingPlaces.h"
#include "me/team/cTeam.h"

#include <bit>
#include <cassert>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace ME {

namespace {

// The turn that takes each step of the facing: from rest at the end, with
// these limits on the angular acceleration.
constexpr float kTurnAcceleration = 60.0f;
constexpr float kTurnMaxAcceleration = 40.0f;
constexpr int kTurnInTime = 2;
// Beyond the last full step, a remainder this much longer than a step is
// split off into another step.
constexpr float kStepSlack = 0.01f;
// Standing players (speed at most 5 m/s) off the ball watch it.
constexpr float kStandingSpeedSquared = 25.0f;
// The next player on the ball watches the one passing to him shortly before the pass.
constexpr float kReceiverLookAhead = 0.8f;
// Closer than this there is no direction to a target.
constexpr float kSameSpot = 0.001f;

bool isCardState(int s) {
    return s == engineStates::YELLOW_CARD || s == engineStates::RED_CARD || s == engineStates::CARD_DECISION ||
           s == engineStates::NO_CARD || s == engineStates::SECOND_YELLOW_CARD;
}

float angleTo(v3d* from, v3d* to) { return std::atan2(to->vx - from->vx, -(to->vy - from->vy)); }

float groundDistance(v3d* a, v3d* b) {
    const float dx = b->vx - a->vx;
    const float dy = b->vy - a->vy;
    return std::sqrt(dx * dx + dy * dy);
}

cMatch& matchOf(cPlayer& p, const char* who) {
    if (!p.match) throw std::logic_error(std::string(who) + ": the player belongs to no match");
    return *p.match;
}

// The player's speed squared at t, as getVelocity's vector gives it. The
// vector getVelocity hands out is a draw from the vector pool; while the pool
// holds anything that draw is made as always (which vector each draw returns
// is behaviour, and a pooled vector may still be held elsewhere). From an
// empty pool the draw is a new vector that only this test reads before it is
// dropped, so then the velocity is written into the rule's own vector
// instead (getVelocityInto), as long as nothing else holds it (its
// count says so). The velocity queries put nothing into the pool.
float speedSquaredAt(cPlayer& p, float t) {
    if (v3d::cache.cacheTotal > 0) {
        Ref<v3d> v = p.getVelocity(t);
        return v3d::lengthSquared(v);
    }
    thread_local Ref<v3d> own;
    if (!own || own->refCount() != 1) own = makeRef<v3d>();
    // v3d::lengthSquared's sum, written here.
    const Ref<v3d> v = p.getVelocityInto(t, own);
    return v->vx * v->vx + v->vy * v->vy + v->vz * v->vz;
}

// The facing toward the ball, as getRotationToFaceBall gives it. That rule
// reads three vectors (the ball's place, the player's, and the way from one to
// the other) and drops them; while the vector pool holds anything they are
// drawn as always (which vector a draw returns is behaviour, and a pooled
// vector may still be held elsewhere). From an empty pool they are new vectors
// that only this rule reads, so then the places are written into the rule's
// own vectors instead, through the same queries and branches, as long as
// nothing else holds them (their counts say so). The position queries put
// nothing into the pool, so each later draw would have found it empty too.
// Where another player of the side asked for the ball's place at the same
// time, the place he read is taken (FacingPlaces): the same values, and
// a held ball's query from an empty pool is a new vector of its holder's.
float faceBallAt(cPlayer& p, float t) {
    if (v3d::cache.cacheTotal > 0 || !p.match || !p.match->ball) return p.getRotationToFaceBall(t, true);
    thread_local Ref<v3d> ownBall, ownAt, ownWay;
    for (Ref<v3d>* own : {&ownBall, &ownAt, &ownWay})
        if (!*own || (*own)->refCount() != 1) *own = makeRef<v3d>();
    p.currRotationData.method = cPerson::RotationMethod::BALL;
    cBall* b = p.match->ball.get();
    Ref<v3d> ball;
    if (const FacingPlaces::Place* kept = FacingPlaces::ball(b, t)) {
        ownBall->vx = kept->x;
        ownBall->vy = kept->y;
        ownBall->vz = kept->z;
        ball = ownBall;
#ifndef NDEBUG
        Ref<v3d> fresh = b->getPosition(t, makeRef<v3d>());
        assert(std::bit_cast<std::uint32_t>(fresh->vx) == std::bit_cast<std::uint32_t>(kept->x) &&
               std::bit_cast<std::uint32_t>(fresh->vy) == std::bit_cast<std::uint32_t>(kept->y) &&
               std::bit_cast<std::uint32_t>(fresh->vz) == std::bit_cast<std::uint32_t>(kept->z) &&
               "faceBallAt: the ball's kept place is not where the ball is");
#endif
    } else {
        // A held ball is where its holder holds it, a vector of the holder's.
        ball = b->getPosition(t, ownBall);
        FacingPlaces::keepBall(b, t, ball->vx, ball->vy, ball->vz);
    }
    p.getPositionInto(t, ownAt);
    v3d::sub(ownWay, ball, ownAt);
    // On top of the ball there is no direction to it: keep the facing.
    if (v3d::length(ownWay) > 0.001f) return std::atan2(ownWay->vx, -ownWay->vy);
    return p.rot->angle(t);
}

// The side's player nearest to a place at t, as the side's getClosePlayer2
// finds him (the distance |dx| + |dy|, the first of equals in the side's
// order). The places it reads are the side's GetOwn draws: while the vector
// pool holds anything they are drawn as always; from an empty pool they go
// into a vector of the side's, no draw, and then another player of the
// facing side who asked at the same time read the very places (FacingPlaces),
// and they are taken from there.
cNearest nearestOf(cTeam& side, v3d* here, float t) {
    if (v3d::cache.cacheTotal > 0) return side.getClosePlayer2(here, t, nullptr);
    const FacingPlaces::Side* kept = FacingPlaces::side(&side, t);
    if (!kept) {
        FacingPlaces::Side* room = FacingPlaces::keepSide(&side, t);
        if (!room) return side.getClosePlayer2(here, t, nullptr);
        thread_local Ref<v3d> own;
        for (const auto& [num, player] : side.players) {
            Ref<v3d> p = player->getPositionInto(t, v3d::unheldOrNew(own));
            room->players.push_back({player, p->vx, p->vy});
        }
        kept = room;
    }
    cNearest best(nullptr, std::numeric_limits<float>::infinity());
    for (const FacingPlaces::Side::Player& q : kept->players) {
        const float d = std::fabs(q.x - here->vx) + std::fabs(q.y - here->vy);
        if (d < best.dist) best = cNearest(q.player, d);
    }
#ifndef NDEBUG
    const cNearest fresh = side.getClosePlayer2(here, t, nullptr);
    assert(fresh.player == best.player &&
           std::bit_cast<std::uint32_t>(fresh.dist) == std::bit_cast<std::uint32_t>(best.dist) &&
           "nearestOf: the kept places give another nearest player than the side's search");
#endif
    return best;
}

// The side's player on the pitch with that number, or none.
cPlayer* onPitch(cMatch& m, TeamID side, int playerNum) {
    if (side != TeamID::HOME && side != TeamID::AWAY) return nullptr;
    cTeam* t = m.team(side);
    return t ? t->players.get(playerNum) : nullptr;
}

// The places of the update running on this thread; the lists keep their
// room from one update to the next.
struct KeptPlaces {
    bool running = false;
    std::uint32_t simTime = 0;  // the bits of the simulation time of the places
    const cBall* ball = nullptr;
    std::vector<FacingPlaces::Place> places;
    std::vector<FacingPlaces::Side> sides;
    std::size_t sidesInUse = 0;
    // Where the next time is looked for first: each player asks for the
    // times in the order the first one did, which is the order they are kept.
    std::size_t nextPlace = 0;
    std::size_t nextSide = 0;

    void clear() {
        ball = nullptr;
        places.clear();
        sidesInUse = 0;
        nextPlace = 0;
        nextSide = 0;
    }
    // The places while an update runs, cleared when they were taken at another
    // simulation time.
    KeptPlaces* current() {
        if (!running) return nullptr;
        const std::uint32_t now = std::bit_cast<std::uint32_t>(cSimClock::simTime);
        if (simTime != now) {
            clear();
            simTime = now;
        }
        return this;
    }
};
thread_local KeptPlaces keptPlaces;

}  // namespace

FacingPlaces::FacingPlaces() {
    keptPlaces.clear();
    keptPlaces.simTime = std::bit_cast<std::uint32_t>(cSimClock::simTime);
    keptPlaces.running = true;
}

FacingPlaces::~FacingPlaces() {
    keptPlaces.running = false;
    keptPlaces.clear();
}

const FacingPlaces::Place* FacingPlaces::ball(const cBall* ball, float t) {
    KeptPlaces* k = keptPlaces.current();
    if (!k || k->ball != ball) return nullptr;
    const std::uint32_t time = std::bit_cast<std::uint32_t>(t);
    const std::size_t n = k->places.size();
    if (k->nextPlace < n && k->places[k->nextPlace].time == time) return &k->places[k->nextPlace++];
    for (std::size_t i = 0; i < n; ++i) {
        if (k->places[i].time == time) {
            k->nextPlace = i + 1;
            return &k->places[i];
        }
    }
    return nullptr;
}

void FacingPlaces::keepBall(const cBall* ball, float t, float x, float y, float z) {
    KeptPlaces* k = keptPlaces.current();
    if (!k) return;
    if (k->ball != ball) {
        k->ball = ball;
        k->places.clear();
    }
    k->places.push_back({std::bit_cast<std::uint32_t>(t), x, y, z});
}

const FacingPlaces::Side* FacingPlaces::side(const cTeam* team, float t) {
    KeptPlaces* k = keptPlaces.current();
    if (!k) return nullptr;
    const std::uint32_t time = std::bit_cast<std::uint32_t>(t);
    const std::size_t n = k->sidesInUse;
    if (k->nextSide < n && k->sides[k->nextSide].team == team && k->sides[k->nextSide].time == time)
        return &k->sides[k->nextSide++];
    for (std::size_t i = 0; i < n; ++i) {
        const Side& s = k->sides[i];
        if (s.team == team && s.time == time) {
            k->nextSide = i + 1;
            return &s;
        }
    }
    return nullptr;
}

FacingPlaces::Side* FacingPlaces::keepSide(const cTeam* team, float t) {
    KeptPlaces* k = keptPlaces.current();
    if (!k) return nullptr;
    if (k->sidesInUse == k->sides.size()) k->sides.emplace_back();
    Side& s = k->sides[k->sidesInUse++];
    s.time = std::bit_cast<std::uint32_t>(t);
    s.team = team;
    s.players.clear();
    return &s;
}

void cPlayer::updateRotation(float interval) {
    cMatch& m = matchOf(*this, "cPlayer::updateRotation");
    if (!rot) throw std::logic_error("cPlayer::updateRotation: the player has no rotation");
    // An action planned this facing itself.
    if (rot->flag != 0) return;
    // One turn per step, unless the match is played out quickly.
    const bool stepwise = !m.sceneController().InFastMode();
    // Each turn appends at most two sections: room for all of them at once.
    std::size_t turns = 1;
    if (stepwise)
        for (float left = interval; left > rotationDuration + kStepSlack; left -= rotationDuration) ++turns;
    // From the facing and the turning speed at the state's start, at rest in acceleration.
    rot = makeRef<cRot>(rot->angle(0.0f), rot->angvel(0.0f), 0.0f, 0.0f, 1 + 2 * turns);
    // Each turn asks for the motion at the rotation's end. The new rotation's
    // sections are made by its appends alone and held by nobody else, and the
    // facing rules between the turns only read rotations, so the order of
    // its starts is checked once for each section appended and then known
    // for the next turn's search from the end (while the player still has
    // this rotation and it holds just the sections checked).
    const cRot* built = rot;
    int checked = 1;
    bool inOrder = true;
    auto turnTo = [&](float target, float time) {
        const bool known = inOrder && rot.get() == built && rot->sectionsInUse() == checked;
        cRot::append(this, target, 0.0f, kTurnAcceleration, kTurnInTime, time, kTurnMaxAcceleration, known);
        inOrder = known && rot.get() == built && rot->startsInOrderFrom(checked);
        checked = rot->sectionsInUse();
    };
    float remaining = interval;
    if (stepwise) {
        float t = 0.0f;
        while (remaining > rotationDuration + kStepSlack) {
            t += rotationDuration;
            const float target = oldGetRotation(t);
            turnTo(target, rotationDuration);
            remaining -= rotationDuration;
        }
    }
    // The last turn takes what is left of the state.
    const float target = oldGetRotation(interval);
    turnTo(target, remaining);
}

float cPlayer::oldGetRotation(float t) {
    cMatch& m = matchOf(*this, "cPlayer::oldGetRotation");
    gotRotationFromVel = false;
    const int state = m.engineState;
    const bool keeper = teamPos == 1;
    auto fromVelocity = [&]() {
        gotRotationFromVel = true;
        return getRotationFromVel(t);
    };
    auto faceBall = [&]() { return faceBallAt(*this, t); };
    auto facePoint = [&](float x, float y) {
        Ref<v3d> point = makeRef<v3d>(x, y, 0.0f);
        return getRotationToFacePoint(point, t);
    };

    auto decide = [&]() -> float {
        // Sliding, falling or hurt: the body goes where it goes.
        const indyTypes indy = getIndyType(t);
        if (indy == indyTypes::SLIDING || indy == indyTypes::FALLING || indy == indyTypes::INJURED)
            return rot->angle(t);
        if (m.tutorialRunning() || state == engineStates::KICK_OFF_PREPARE) return faceBall();
        // The line-up: eye to eye with the nearest opponent.
        if (state == engineStates::KICKOFF_LINEUP_SHAKE) {
            Ref<v3d> here = getPosition(t);
            cTeam* opponents = team ? team->otherTeam : nullptr;
            cNearest nearest = opponents ? nearestOf(*opponents, here, t) : cNearest{};
            if (nearest.player) return getRotationToFacePlayer(nearest.player, t);
            return fromVelocity();
        }
        if (isInjured) return fromVelocity();
        // A keeper in the shoot-out watches the spot, or walks.
        if (keeper && m.shootoutRunning() && m.nextEngineState != engineStates::SHOOTOUT_CELEBRATE) {
            if (state == engineStates::SHOOTOUT_PREPARE) return fromVelocity();
            return facePoint(0.0f, 0.0f);
        }
        // A keeper watches the man who shot at him.
        if (keeper) {
            if (m.engineStateInfo) {
                if (std::optional<std::int32_t> taker = m.engineStateInfo->tryInt("shotTaker"))
                    if (cPlayer* shooter = onPitch(m, m.teamInPlay, *taker))
                        return getRotationToFacePlayer(shooter, t);
            }
            if (m.prevEngineStateInfo) {
                if (std::optional<std::int32_t> taker = m.prevEngineStateInfo->tryInt("shotTaker"))
                    if (cPlayer* shooter = onPitch(m, m.prevTeamInPlay, *taker))
                        return getRotationToFacePlayer(shooter, t);
            }
        }
        // The shoot-out's kicker looks at the goal he shoots at.
        if ((state == engineStates::SHOOTOUT_RUN_DOWN || state == engineStates::SHOOTOUT_RUN_UP ||
             state == engineStates::SHOOTOUT_PENALTY) &&
            isPOB()) {
            std::optional<std::int32_t> dir = m.engineStateInfo ? m.engineStateInfo->tryInt("goalDir") : std::nullopt;
            const int index = cGameutil::convertGoalDir(dir.value_or(1), 1, 0);
            cPlaces& places = RunningEngine::places("cPlayer::oldGetRotation", &m);
            return getRotationToFacePoint(places.goal[static_cast<std::size_t>(index)], t);
        }
        if (isHoldingBall) {
            if (keeper && state == engineStates::KEEPER_KICK_PREPARE) return facePoint(0.0f, 0.0f);
            return fromVelocity();
        }
        const bool shootoutPause = state == engineStates::SHOOTOUT_PREPARE ||
                                   state == engineStates::SHOOTOUT_BALL_RETURN ||
                                   state == engineStates::SHOOTOUT_IN_PLAY || state == engineStates::SHOOTOUT_LOOP;
        if ((keeper && !shootoutPause) || state == engineStates::SHOOTOUT_RUN_DOWN) return faceBall();
        // The shoot-out is won: the winners turn to their hero.
        if (m.nextEngineState == engineStates::SHOOTOUT_CELEBRATE && m.nextEngineStateInfo &&
            m.nextEngineStateInfo->has("celebrator")) {
            std::optional<TeamID> winners = m.nextEngineStateInfo->tryTeam("winners");
            std::optional<std::int32_t> hero = m.nextEngineStateInfo->tryInt("celebrator");
            if (team && winners && *winners == team->homeAway && hero && *hero != playerNum)
                if (cPlayer* celebrator = team->players.get(*hero)) return getRotationToFacePlayer(celebrator, t);
            return fromVelocity();
        }
        // After a goal the scorer's team-mates turn to him.
        if (state == engineStates::GOAL) {
            const InfoValue* players = m.engineStateInfo ? m.engineStateInfo->find("players") : nullptr;
            const auto* ids = players ? std::get_if<std::vector<cPlayerID>>(players) : nullptr;
            if (ids && !ids->empty() && team && ids->front().team == team->homeAway &&
                ids->front().playerNum != playerNum)
                if (cPlayer* scorer = team->players.get(ids->front().playerNum))
                    return getRotationToFacePlayer(scorer, t);
            return fromVelocity();
        }
        if (state == engineStates::HALF_END_DEPART || state == engineStates::SUB_START) return fromVelocity();
        // A card: everyone but the fouled man watches the referee.
        if (isCardState(state) && !isFouled) return getRotationToFaceReferee(t);
        if (verticalOffset > 0.0f) return faceBall();
        if (!isSentOff && !isUpset) {
            const bool pob = isPOB();
            const bool nextPob = isNextPOB();
            if (pob || nextPob) {
                Ref<cPlayerAnimation> due = GetAnimationAtTime(t);
                if (due && due->targetPos && teamPos != 1) return getRotationToFaceTarget(due->targetPos, t, true);
                if (nextPob && m.nextStateTime - m.time < t + kReceiverLookAhead)
                    if (cPlayer* passer = onPitch(m, m.teamInPlay, m.playerOnBall))
                        return getRotationToFacePlayer(passer, t);
            } else if (state != engineStates::SHOOTOUT_CELEBRATE) {
                const float now = speedSquaredAt(*this, t);
                const float soon = speedSquaredAt(*this, t + rotationDuration);
                if (now <= kStandingSpeedSquared && soon <= kStandingSpeedSquared) return faceBall();
            }
        }
        return fromVelocity();
    };

    const float a = decide();
    rotation = a;
    return cRot::clamp(a);
}

float cPlayer::getRotationToFacePoint(v3d* point, float time) {
    if (!point) throw std::invalid_argument("cPlayer::getRotationToFacePoint: no point");
    currRotationData.method = RotationMethod::POINT;
    currRotationData.point = point;
    Ref<v3d> here = getPosition(time);
    return angleTo(here, point);
}

float cPlayer::getRotationToFaceReferee(float time) {
    cMatch& m = matchOf(*this, "cPlayer::getRotationToFaceReferee");
    if (!m.referee) throw std::logic_error("cPlayer::getRotationToFaceReferee: the match has no referee");
    currRotationData.method = RotationMethod::REFEREE;
    currRotationData.facingPlayer = m.referee.get();
    Ref<v3d> ref = m.referee->getPosition(time);
    Ref<v3d> here = getPosition(time);
    return angleTo(here, ref);
}

float cPlayer::getRotationToFaceTarget(v3d* target, float time, bool updateRotType) {
    if (!target) throw std::invalid_argument("cPlayer::getRotationToFaceTarget: no target");
    cMatch& m = matchOf(*this, "cPlayer::getRotationToFaceTarget");
    if (updateRotType) {
        if (!targetRotv3d) targetRotv3d = makeRef<v3d>();
        v3d::copy(target, targetRotv3d);
        currRotationData.method = RotationMethod::TARGET;
        currRotationData.point = targetRotv3d;
    }
    // The thrower stands on his line and throws infield.
    if (m.engineState == engineStates::THROW_IN && isPOB()) {
        const float y = startPosition ? startPosition->vy : 0.0f;
        return std::atan2(y, 0.0f);
    }
    Ref<v3d> here = getPosition(time);
    if (groundDistance(here, target) <= kSameSpot) return rot->angle(time);
    return angleTo(here, target);
}

float cPlayer::getRotationToFaceGoal(bool yourGoal) {
    if (!team) throw std::logic_error("cPlayer::getRotationToFaceGoal: the player has no side");
    if (!startPosition) throw std::logic_error("cPlayer::getRotationToFaceGoal: the player has no start position");
    currRotationData.method = RotationMethod::GOAL;
    currRotationData.yourGoal = yourGoal;
    const float gd = static_cast<float>(team->goalDirection);
    Ref<v3d> goal = makeRef<v3d>((yourGoal ? gd : -gd) * 52.0f, 0.0f, 0.0f);
    return angleTo(startPosition, goal);
}

}  // namespace ME
