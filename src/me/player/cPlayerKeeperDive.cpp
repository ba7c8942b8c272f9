// A goalkeeper's dive against a shot: where along the shot's path he can
// best get to, when, and whether his hands reach the ball there; from the
// spot he reads the kick or guesses a side. The dive is his run for the
// state (reaction, dive, slide, lying for the get-up clip), his timed
// DIVING action and the dive animation; the keeper becomes independent.
//
// Draws: none, except from the spot: the read (one), the kicker's beating
// of it (one, only after a read), and a guessed side (two) otherwise.
#include "me/player/cPlayer.h"

#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/flow/engineStates.h"
#include "me/geometry/SectionClone.h"
#include "me/geometry/cRand.h"
#include "me/geometry/cRot.h"
#include "me/geometry/cRun.h"
#include "me/pitch/cBall.h"
#include "me/player/PlayerAnimationData.h"
#include "me/player/cPlayResult.h"
#include "me/setup/cMatchSetup.h"
#include "me/team/cTeam.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

namespace ME {

namespace {

constexpr float kDiveTolerance = 6.0f;
constexpr float kDiveHeightLimit = 2.6f;
constexpr float kWideOfPost = 0.5f;
constexpr float kOverBar = 0.15f;
constexpr float kOffTargetY = 3.7f;
constexpr float kSpotLine = 51.5f;
constexpr float kDiveLead = 0.666f;
constexpr float kSlideTime = 0.25f;

cMatch& matchOf(const cPlayer& p, const char* who) {
    if (!p.match || !p.match->ball || !p.match->soccerEngine || !p.match->matchSetup)
        throw std::logic_error(std::string(who) + ": the player belongs to no initialised match");
    if (!p.team) throw std::logic_error(std::string(who) + ": the player has no side");
    return *p.match;
}

Ref<v3d> startOf(cPlayer* p) { return p->startPosition ? v3d::clone(p->startPosition) : p->getPosition(0.0f); }

// The best place along the path to dive to: the smallest non-negative dive value.
struct DiveChoice {
    int index = -1;
    float value = 0.0f;
};

}  // namespace

bool cPlayer::checkDive(cPlayer* kicker, const cCollisionInfo& collInfo, cPlayResult* result, int goalDirection,
                        v3d* shotTarget, const std::vector<std::int32_t>& /*idxList*/, bool penalty,
                        bool shotOnTarget) {
    if (!kicker || !result || !shotTarget)
        throw std::invalid_argument("cPlayer::checkDive: a kicker, a result and a target");
    cMatch& m = matchOf(*this, "cPlayer::checkDive");
    cRand& rand = *m.soccerEngine->rand;
    const cMatchSetup::cDimensions& dims = m.matchSetup->dimensions;
    const SampleArray& buf = *m.ball->posList;
    const float step = 1.0f / 30.0f;
    const int last = std::min(m.ball->posListLength, static_cast<int>(buf.size())) - 2;
    auto sample = [&](int i) -> v3d* { return buf[static_cast<std::size_t>(i)]; };
    const bool tutorial = m.tutorialRunning();

    // The mouth he guards, a little wider and higher than the frame.
    bool onTarget = penalty;
    if (!onTarget && collInfo.pPos) {
        const v3d* p = collInfo.pPos;
        onTarget = std::fabs(p->vy) <= dims.goal->vy / 2.0f + kWideOfPost && p->vz <= dims.goal->vz + kOverBar;
    }
    Ref<v3d> kickerStart = startOf(kicker);
    Ref<v3d> keeperStart = startOf(this);

    auto diveAt = [&](v3d* target, float time, v3d* vectorFrom) {
        Ref<v3d> dive = CalculateDiveVector(kickerStart, keeperStart, vectorFrom);
        keeperDive(target, target, time, goalDirection, dive, penalty);
        if (!m.engineStateInfo) m.engineStateInfo = makeRef<cStateInfo>();
        m.engineStateInfo->set("dive", true);
        AddKeeperDiveAnimation(this, dive, time + m.time);
        setIndependent(indyTypes::DIVING, 0.0f, 0.0f);
    };

    if (onTarget) {
        // The sample below 2.6 m he gets to best, then a finer look either side of it.
        DiveChoice best;
        if (last >= 1) {
            for (int i = 1; i <= last; ++i) {
                if (sample(i)->vz >= kDiveHeightLimit) continue;
                const float v = interceptPointDive(sample(i), static_cast<float>(i) * step, kDiveTolerance);
                if (v >= 0.0f && (best.index < 0 || v < best.value)) best = {i, v};
            }
        }
        if (best.index >= 0) {
            const int c = best.index;
            Ref<v3d> ballPoint = v3d::clone(sample(c));
            float time = static_cast<float>(c) * step;
            bool found = false;
            float bestValue = 0.0f;
            for (int k = 0; k < 16; ++k) {
                Ref<v3d> cand = k < 8 ? v3d::Lerp(sample(c - 1), sample(c), static_cast<float>(k) / 8.0f)
                                      : v3d::Lerp(sample(c), sample(c + 1), static_cast<float>(k - 8) / 8.0f);
                if (!(std::fabs(cand->vx) < 52.0f && cand->vz < kDiveHeightLimit)) continue;
                const float t = static_cast<float>(c - 1) * step + static_cast<float>(k) * step * 0.0625f;
                const float v = interceptPointDive(cand, t, kDiveTolerance);
                if (v >= 0.0f && (!found || v < bestValue)) {
                    found = true;
                    bestValue = v;
                    ballPoint = cand;
                    time = t;
                }
            }

            // The dive point; from the spot he reads the kick or guesses.
            Ref<v3d> P = v3d::clone(ballPoint);
            // A shot going just wide is still dived at, but not beyond the post.
            if (!shotOnTarget) P->vy = std::clamp(P->vy, -kOffTargetY, kOffTargetY);
            if (penalty || tutorial) {
                const float g = static_cast<float>(goalDirection);
                P->vx = g * kSpotLine;
                bool read = false;
                if (rand.Float() < attributes->savingPenalties.value * 0.84999996f + 0.05f) {
                    read = !(rand.Float() < kicker->attributes->penalties.value * 0.5f + 0.1f);
                }
                if (!read || tutorial) {
                    const float W = dims.goal->vy;
                    P->vy = (W / 2.0f - 0.5f) - (W / 4.0f) * rand.Float();
                    if (rand.Float() > 0.5f) P->vy = -P->vy;
                }
                if (penalty) ballPoint->vx = g * kSpotLine;
            }

            diveAt(P, time, P);

            // His hands at the dive time against the ball there.
            const float s = std::pow(attributes->shotStopping.value, 4.0f);
            const float h = bodyHeight() / 1.8f;
            Ref<v3d> at = getPosition(time);
            Ref<v3d> toward = makeRef<v3d>(P->vx - at->vx, P->vy - at->vy, 0.0f);
            if (v3d::length(toward) > 0.0f) v3d::normScale(toward, (0.15f * s + 0.4f) * h, false);
            Ref<v3d> hands = v3d::add(at, toward, true);
            if (v3d::distXY(hands, ballPoint) <= (0.15f * s + 0.3f) * h) {
                Ref<cStateInfo> info = makeRef<cStateInfo>();
                info->set("type", std::string("tackle"));
                info->set("players", std::vector<cPlayerID>{cPlayerID(m.playerOnBall, m.teamInPlay),
                                                            cPlayerID(m.prevPlayerOnBall, m.prevTeamInPlay)});
                info->set("saveMethod", static_cast<std::int32_t>(cSoccerEngine::saveMethods::DIVE));
                info->set("shotPos", m.ball->getPosition(0.0f));
                result->t = time;
                result->engineState = engineStates::KEEPER_MAKING_SAVE;
                result->engineStateInfo = info;
                result->teamInPlay = team->homeAway;
                result->playerOnBall = playerNum;
                m.fiftyFiftyState = true;
                return true;
            }
            return false;
        }
        // Nothing he can get to: he goes for where it was struck.
        diveAt(shotTarget, collInfo.t, shotTarget);
        return false;
    }

    // Off target: he still dives, to the best place on its way, and never saves it.
    int target = last >= 1 ? last : -1;
    DiveChoice best;
    for (int i = 1; i <= last; ++i) {
        const float v = interceptPointDive(sample(i), static_cast<float>(i) * step, kDiveTolerance);
        if (v >= 0.0f && (best.index < 0 || v < best.value)) best = {i, v};
    }
    if (best.index >= 0) target = best.index;
    Ref<v3d> point = target >= 1 ? v3d::clone(sample(target)) : v3d::clone(shotTarget);
    Ref<v3d> dive = CalculateDiveVector(kickerStart, keeperStart, shotTarget);
    keeperDive(point, point, collInfo.t, goalDirection, dive, penalty);
    if (!m.engineStateInfo) m.engineStateInfo = makeRef<cStateInfo>();
    m.engineStateInfo->set("dive", true);
    AddKeeperDiveAnimation(this, dive, collInfo.t + m.time);
    setIndependent(indyTypes::DIVING, 0.0f, 0.0f);
    return false;
}

float cPlayer::keeperDive(v3d* /*startPos*/, v3d* target, float time, int /*goalDirection*/, v3d* diveVector,
                          bool penalty) {
    if (!target || !diveVector) throw std::invalid_argument("cPlayer::keeperDive: a target and a dive vector");
    const PlayerAnimationData& clips = PlayerAnimationData::instance();
    // He reacts, and sets off no earlier than two thirds of a second before the ball arrives.
    const float G = clips.keeperGetUpLength.GetDiveTime(std::fabs(diveVector->vy), diveVector->vz);
    const float r = penalty ? 0.05f : 0.2f + 0.1f * (1.0f - attributes->shotStopping.value);
    // Pooled vectors are drawn one at a time, in this order, so every compiler hands out the same ones.
    Ref<cRun> dive;
    if (run) {
        dive = cRun::copy(run);
    } else {
        Ref<v3d> vel = getVelocity(0.0f);
        Ref<v3d> pos = getPosition(0.0f);
        dive = makeRef<cRun>(pos, vel, 0.0f);
    }
    dive->used = true;
    cRun::chopEnd(dive, r);
    if (dive->stop <= 0.0f || dive->stop > r) dive->stop = r;
    const float t2 = std::max(r, time - kDiveLead);
    auto holdTo = [&](float t) {
        if (dive->stop >= t) return;
        Ref<v3d> still = v3d::cache.Get();
        Ref<v3d> at = cRun::position(dive, dive->stop);
        cRun::addSection(dive, dive->stop, at, still, nullptr);
        dive->stop = t;
    };
    auto continueWith = [&](cRun* leg, float from) {
        const int n = std::min(leg->numSections, static_cast<int>(leg->sections.size()));
        for (int i = 0; i < n; ++i) {
            const cRunSection& s = *leg->sections[static_cast<std::size_t>(i)];
            SectionClone c = cloneSectionVectors(s);
            cRun::addSection(dive, from + s.t, c.pos, c.vel, c.acc);
        }
        dive->stop = from + leg->stop;
    };
    holdTo(t2);

    // The dive itself, flat along the ground towards the target.
    Ref<v3d> from = cRun::position(dive, t2);
    from->vz = 0.0f;
    Ref<v3d> flat = makeRef<v3d>(target->vx, target->vy, 0.0f);
    const float a = v3d::distXY(from, flat);
    float t3 = dive->stop;
    if (a > 0.0f) {
        const float speed = std::max(0.0f, std::min(1.5f * maxSpeed(true), 2.0f * a));
        if (speed > 0.0f) {
            Ref<cRun> leg = cRun::moveTo(from, flat, v3d::cache.Get(), speed, maxiAccel * 1.5f);
            continueWith(leg, t2);
        }
        t3 = t2 + 0.5f;
    }

    // He slides on a quarter of the way he dived; his facing stays as it was at t2.
    cRun::chopEnd(dive, t3);
    if (dive->stop < t3) holdTo(t3);
    else dive->stop = t3;
    Ref<v3d> p3 = cRun::position(dive, t3);
    const float quarter = 0.25f * v3d::distXY(from, p3);
    if (quarter > 0.0f) {
        Ref<v3d> on = makeRef<v3d>(p3->vx - from->vx, p3->vy - from->vy, 0.0f);
        v3d::normScale(on, quarter, false);
        Ref<v3d> slideEnd = v3d::add(p3, on, true);
        const float slideTime = quarter / (4.0f * quarter);
        Ref<cRun> slide = cRun::moveToTime(p3, slideEnd, cRun::velocity(dive, t3), slideTime, maxiAccel * 1.5f);
        continueWith(slide, t3);
    }
    if (rot) {
        const float facing = rot->angle(t2);
        rot->chopEnd(t2);
        rot->addSection(facing, 0.0f, 0.0f, t2);
    }

    // He lies for the get-up clip.
    const float down = t3 + kSlideTime;
    cRun::chopEnd(dive, down);
    if (dive->stop < down) holdTo(down);
    else dive->stop = down;
    Ref<v3d> still = v3d::cache.Get();
    Ref<v3d> lying = cRun::position(dive, down);
    cRun::addSection(dive, down, lying, still, nullptr);
    dive->stop = down + G;
    setRun(dive);

    if (playerActions) playerActions->AddAction(playerAction::DIVING, t2, G + t3 + kSlideTime - 0.5f);
    return time - kDiveLead;
}

Ref<v3d> cPlayer::CalculateDiveVector(v3d* kickerStartPos, v3d* keeperStartPos, v3d* divePos) {
    if (!kickerStartPos || !keeperStartPos || !divePos)
        throw std::invalid_argument("cPlayer::CalculateDiveVector: three positions");
    debugDivePos = v3d::clone(divePos);
    Ref<v3d> v = v3d::sub(divePos, keeperStartPos, true);
    const float ax = kickerStartPos->vx - keeperStartPos->vx, ay = kickerStartPos->vy - keeperStartPos->vy;
    const float cross = ax * v->vy - ay * v->vx;
    v->vx = cross > 0.0f ? -1.0f : 1.0f;
    return v;
}

void cPlayer::AddKeeperDiveAnimation(cPlayer* keeper, v3d* diveVector, float interceptTime) {
    if (!keeper || !diveVector) throw std::invalid_argument("cPlayer::AddKeeperDiveAnimation: a keeper and a dive");
    const float T = PlayerAnimationData::instance().keeperDiveLength.GetDiveTime(std::fabs(diveVector->vy),
                                                                                 diveVector->vz);
    const bool positive = diveVector->vx > 0.0f;
    Ref<v3d> aim = makeRef<v3d>(0.0f, diveVector->vy, diveVector->vz);
    Ref<cPlayerAnimation> request =
        makeRef<cPlayerAnimation>(PlayerAnimation::DIVE_START, interceptTime - T, !positive, aim, 0.0f);
    keeper->TryAddPlayerAnimationBlended(request, false);
}

void cPlayer::clampToPenaltyArea(v3d* point, float delta) const {
    if (!point) throw std::invalid_argument("cPlayer::clampToPenaltyArea: no point");
    if (!match || !match->matchSetup) throw std::logic_error("cPlayer::clampToPenaltyArea: no set-up");
    const v2d& area = match->matchSetup->dimensions.penaltyarea;
    point->vx = std::min(point->vx, area.x - 52.0f - delta);
    const float halfWidth = area.y / 2.0f - delta;
    point->vy = std::clamp(point->vy, -halfWidth, halfWidth);
}

bool cPlayer::CheckPlayerExists(int n) const { return ConvertPlayerNumToPlayer(n, TeamID::UNDEFINED) != nullptr; }

cPlayer* cPlayer::ConvertPlayerNumToPlayer(int n, TeamID side) const {
    if (!match) return nullptr;
    const TeamID which = side == TeamID::UNDEFINED ? match->teamInPlay : side;
    if (which != TeamID::HOME && which != TeamID::AWAY) return nullptr;
    return match->team(which)->players.get(n);
}

}  // namespace ME
