// The goal celebration: the scorer runs to a celebration point with his
// celebration (a slide ends the run, any other one is played on the way and
// topped with a flourish), and the nearest three to six team-mates follow
// his path in a fan behind him with background flourishes. The celebration's
// kind, point and the scorer's starting point go into the information the
// presentation reads.
#include "me/team/cTeam.h"

#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/flow/cStateInfo.h"
#include "me/geometry/cRand.h"
#include "me/geometry/cRot.h"
#include "me/geometry/cRun.h"
#include "me/player/cPlayer.h"
#include "me/player/cPlayerAnimation.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace ME {

namespace {

constexpr float kPi = 3.1415927f;
constexpr int kPathPoints = 7;
// With no scorer the return value comes from this: 5 + 4 is 9, which the final clamp cuts to 8 s.
constexpr float kNoScorerStop = 5.0f;

using celebTypes = cSoccerEngine::celebTypes;

// The time is match time, while a run's stop counts from the moment the run starts, so callers add
// m->time to it.
void addAnimation(cPlayer* p, PlayerAnimation kind, float time, int variant) {
    Ref<cPlayerAnimation> request = makeRef<cPlayerAnimation>(kind, time, static_cast<std::int32_t>(variant));
    p->AddPlayerAnimation(request);
}

// A run on from the end of the player's relative run, around the goal frames.
void runOn(cPlayer* p, v3d* to, float speed, float acceleration) {
    p->appendAvoidGoal(to, 1, speed, 0.0f, acceleration);
}

}  // namespace

// Replaces the runs of the scorer and of the chosen team-mates and returns the length of the
// celebration in seconds. A celebrator number that finds no player leaves S null, and the
// team-mates then gather round the point alone.
float cTeam::celebrateGoal(cStateInfo* info, int /*shootoutDir*/) {
    cMatch* m = match();
    cSoccerEngine& engine = *m->soccerEngine;
    cRand& rand = *engine.rand;
    if (!info) throw std::invalid_argument("cTeam::celebrateGoal: no celebration information");

    const float b = cRun::randSpeed("sprint");
    (void)cRun::randSpeed("jog");
    const celebTypes c = engine.GetRandomCelebration();
    const cSoccerEngine::flourishTypes d = engine.GetRandomFlourish();

    const int dir = info->getInt("goalDirection");
    cPlayer* S = players.get(info->getInt("celebrator"));
    info->setEnum("celebType", eInfoDictionaryTypes::celebType, static_cast<std::int32_t>(c));
    info->set("celebCount", std::int32_t{0});
    const bool shootout = info->has("shootout");

    // The point farthest from where the scorer starts, compared as stored.
    Ref<v3d> P;
    if (shootout) {
        const float r = rand.Float();
        P = makeRef<v3d>(48.5f, r < 0.5f ? 19.5f : -19.5f, 0.0f);
        Ref<v3d> jitter = rand.randXYSingleUse(2.0f);
        P->vx += jitter->vx;
        P->vy += jitter->vy;
    } else if (S) {
        // Starting below zero lets the first point win even at distance 0; on a tie the earlier
        // point stays. The list must not be empty, or P would still be null when it is mirrored
        // below.
        float far = -1.0f;
        for (const Ref<v3d>& point : celebrationPoints) {
            const float d2 = v3d::distSquared(point, S->startPosition);
            if (d2 > far) {
                far = d2;
                P = v3d::clone(point);
            }
        }
    } else {
        P = v3d::clone(celebrationPoints.back());
    }
    // Points are held for an attack towards positive x, so only x is mirrored: 48.5 becomes -48.5
    // when dir is -1.
    P->vx *= static_cast<float>(dir);
    info->set("celebPoint", v3d::clone(P));

    // The scorer.
    float stop = kNoScorerStop;
    Ref<v3d> origin = S ? v3d::clone(S->startPosition) : makeRef<v3d>(0.0f, 0.0f, 0.0f);
    if (S) {
        Ref<v3d> from = S->getPosition(0.0f);
        info->set("runStartPoint", v3d::clone(from));
        // u ends up as the flat unit vector from the point back to the scorer, so P + k * u lies k
        // metres short of P on his side. The height must go before the length is taken, and the
        // length before u is normalized.
        Ref<v3d> u = v3d::sub(from, P, true);
        u->vz = 0.0f;
        const float span = v3d::length(u);
        v3d::normalize(u, false);
        S->run = makeRef<cRun>(S->startPosition, S->startVelocity, 0.0f);
        S->moved = true;
        float arrive = 0.0f;
        if (c == celebTypes::KNEE_SLIDE || c == celebTypes::CHEST_SLIDE) {
            runOn(S, v3d::add(P, v3d::scale(u, 8.0f, true), true), 8.0f, 10.0f);
            // Read before the braking is added, so the slide starts as he reaches the spot 8 m
            // short of the point and not once he has stopped.
            arrive = S->run->stop;
            cRun::slowToStop(S->run, 4.0f, 0.0f);
            addAnimation(S, PlayerAnimation::CELEBRATION, m->time + arrive, static_cast<int>(c));
        } else {
            // The first leg covers 30% of the way, the second goes on to 3 m short. From 20 m out
            // he starts celebrating after 6 m, with 14 m left, and the flourish comes half a
            // second before he stands.
            runOn(S, v3d::add(P, v3d::scale(u, 0.7f * span, true), true), b - 3.0f, 10.0f);
            arrive = S->run->stop;
            runOn(S, v3d::add(P, v3d::scale(u, 3.0f, true), true), 7.0f, 3.0f);
            cRun::slowToStop(S->run, 4.0f, 0.0f);
            addAnimation(S, PlayerAnimation::CELEBRATION, m->time + arrive, static_cast<int>(c));
            addAnimation(S, PlayerAnimation::FLOURISH, m->time + S->run->stop - 0.5f, static_cast<int>(d));
        }
        stop = S->run->stop;
        CELEBRATE_END_TIME = stop + 2.0f;
    }

    // The team-mates nearest the scorer's start.
    struct Candidate {
        cPlayer* player;
        float dist;
    };
    std::vector<Candidate> near;
    Ref<v3d> measureFrom = S ? v3d::clone(S->startPosition) : v3d::clone(P);
    for (const auto& [pos, p] : teamPos) {
        if (p == S || (p->isIndependent(0.0f) && p->isOnGround(0.0f))) continue;
        near.push_back({p, v3d::dist(p->startPosition, measureFrom)});
    }
    const std::size_t keep = shootout ? 10u : static_cast<std::size_t>(rand.Int(4) + 3);
    // Drops the farthest candidate until the wanted number is left, ten at most. Erasing keeps the
    // others in teamPos order, which is also the order in which they get their places in the fan.
    for (int removals = 0; near.size() > keep && removals < 10; ++removals) {
        std::size_t farthest = 0;
        for (std::size_t i = 1; i < near.size(); ++i)
            if (near[i].dist > near[farthest].dist) farthest = i;
        near.erase(near.begin() + static_cast<std::ptrdiff_t>(farthest));
    }

    // The scorer's path.
    const float e = std::max(CELEBRATE_END_TIME / 7.0f, 0.1f);
    std::array<Ref<v3d>, kPathPoints> path;
    for (int k = 0; k < kPathPoints; ++k)
        path[static_cast<std::size_t>(k)] =
            S ? S->getPosition(e * static_cast<float>(k + 1) + CELEBRATE_START_DELAY_TIME) : makeRef<v3d>();

    // The fan behind him.
    const float N = static_cast<float>(near.size());
    const float spread = 3.0f * kPi / 4.0f;
    // Each team-mate gets the middle of an equal slice of 135 degrees. With three of them the
    // slices are 45 degrees, and they stand 22.5, 67.5 and 112.5 degrees on from the scorer's
    // heading.
    float theta = cRot::vectorToAngle(origin, P) - spread / (2.0f * N) + kPi / 4.0f;
    for (const Candidate& cand : near) {
        cPlayer* T = cand.player;
        const auto g = engine.GetRandomBackgroundFlourish();
        const float t = rand.Float();
        const float v = rand.Float();
        addAnimation(T, PlayerAnimation::BACKRGOUND_FLOURISH, t < 0.4f ? m->time + stop * v : m->time - 1.0f + 3.0f * v,
                     static_cast<int>(g));
        Ref<v3d> jitter = rand.randXYSingleUse(0.5f);
        // One offset, about 3 m long, serves all seven path points, so a team-mate keeps his place
        // in the group all the way.
        Ref<v3d> o = makeRef<v3d>(3.0f * std::cos(theta) + jitter->vx, 3.0f * std::sin(theta) + jitter->vy, 0.0f);
        theta += spread / N;

        T->run = makeRef<cRun>(T->startPosition, T->startVelocity, 0.0f);
        T->moved = true;
        cRun::slowToStop(T->run, 5.0f, 0.0f);
        // Cutting the braking here makes the chase begin after the start delay, even if he has not
        // yet come to rest.
        cRun::chopEnd(T->run, CELEBRATE_START_DELAY_TIME);
        for (int k = 0; k < kPathPoints; ++k) {
            Ref<v3d> target = v3d::add(path[static_cast<std::size_t>(k)], o, true);
            Ref<v3d> here = T->getPosition(e * static_cast<float>(k));
            here->vz = 0.0f;
            // Aims to cover 80% of the gap in one step, so he trails the scorer: 5 m with a step
            // of 1 s gives 4 m/s. The sprint speed b caps it.
            const float speed = std::min(b, std::max(0.1f, 0.8f * v3d::dist(here, target) / e));
            runOn(T, target, speed, 15.0f);
            // Each leg but the last is cut on schedule, reached or not, so the next one starts on
            // time. The last runs to its target before the braking is added.
            if (k + 1 < kPathPoints)
                cRun::chopEnd(T->run, e * static_cast<float>(k + 1) + CELEBRATE_START_DELAY_TIME);
        }
        cRun::slowToStop(T->run, 10.0f, 0.0f);
        T->rot = cRot::slowToStop(T->rot->angle(0.0f), T->rot->angvel(0.0f), 30.0f);
        T->rot->stop += 15.0f;
    }

    // A run that stops after 3 s gives 7 s; one of 4 s or longer gives the full 8.
    return std::clamp(stop + 4.0f, 4.0f, 8.0f);
}

}  // namespace ME
