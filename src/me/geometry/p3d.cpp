#include "me/geometry/p3d.h"

#include "me/geometry/StartSearch.h"

#include "me/geometry/cSimClock.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace ME {

thread_local Ref<v3d> p3d::DEFAULT_GRAVITY_FORCE = makeRef<v3d>(0.0f, 0.0f, -9.81f);
thread_local std::array<float, 2> p3d::bounceRatios = {0.5f, 0.9f};
thread_local bool p3d::debugTestCollision = false;
thread_local int p3d::sectionCountTotal = 0;
thread_local float p3d::xPos = 0.0f;
thread_local float p3d::yPos = 0.0f;
thread_local float p3d::zPos = 0.0f;
thread_local float p3d::tSqrd = 0.0f;
thread_local float p3d::fexp = 0.0f;
thread_local float p3d::fexpSqrd = 0.0f;

namespace {

constexpr float kGoalLineX = 52.0f;
constexpr float kTouchLineY = 39.0f;
constexpr float kBarZ = 2.44f;

// The engine's sign: +1 for 0.
float sgn(float x) { return x < 0.0f ? -1.0f : 1.0f; }

// Boards and stands, (point, normal towards the pitch) pairs: the goal-line
// ends first, then the tunnel side, then the far side.
struct BoundaryPlanes {
    std::array<Ref<v3d>, 8> boards;
    std::array<Ref<v3d>, 8> stands;
    BoundaryPlanes() {
        auto fill = [](std::array<Ref<v3d>, 8>& planes, float x, float yNeg, float yPos) {
            planes = {makeRef<v3d>(x, 0.0f, 0.0f),     makeRef<v3d>(-1.0f, 0.0f, 0.0f),
                      makeRef<v3d>(-x, 0.0f, 0.0f),    makeRef<v3d>(1.0f, 0.0f, 0.0f),
                      makeRef<v3d>(0.0f, yNeg, 0.0f),  makeRef<v3d>(0.0f, 1.0f, 0.0f),
                      makeRef<v3d>(0.0f, yPos, 0.0f),  makeRef<v3d>(0.0f, -1.0f, 0.0f)};
        };
        fill(boards, 55.7f, -47.3f, 42.7f);
        fill(stands, 75.7f, -67.3f, 62.7f);
    }
};

BoundaryPlanes& boundaryPlanes() {
    static thread_local BoundaryPlanes planes;
    return planes;
}

// Whether a point lies inside the ring of walls the four planes make (on
// their pitch side, or on one of them). A wall stands only between its
// corners: a ball already behind the goal-line boards that crosses the line
// of a touch-line board beyond their corner crosses no board.
bool withinWalls(v3d* point, const std::array<Ref<v3d>, 8>& planes) {
    constexpr float kOnTheWall = 0.01f;
    for (int j = 0; j < 4; ++j)
        if (v3d::dot(point, planes[2 * j + 1]) - v3d::dot(planes[2 * j], planes[2 * j + 1]) < -kOnTheWall)
            return false;
    return true;
}

// The goal-net planes as (point, normal) pairs: back net, -y side net, +y
// side net, roof.
std::array<Ref<v3d>, 8> netPlanes(float backX, float normX, float sideY, float sideNormY, float roofNormZ) {
    return {makeRef<v3d>(backX, 0.0f, 0.0f), makeRef<v3d>(normX, 0.0f, 0.0f),
            makeRef<v3d>(52.0f, -sideY, 0.0f), makeRef<v3d>(0.0f, sideNormY, 0.0f),
            makeRef<v3d>(52.0f, sideY, 0.0f),  makeRef<v3d>(0.0f, -sideNormY, 0.0f),
            makeRef<v3d>(52.0f, 3.66f, 2.44f), makeRef<v3d>(0.0f, 0.0f, roofNormZ)};
}

// The thread's one copy of each set. A flight writes only the back plane's
// point and normal of the set it checks against (they follow the goal at the
// landing point's end); every other plane is only read, by the flight that
// holds it, and never handed to the pool or to anyone else, so all flights
// can share these.
struct SharedNetPlanes {
    std::array<Ref<v3d>, 8> mid = netPlanes(53.8f, -1.0f, 3.66f, 1.0f, -1.0f);
    std::array<Ref<v3d>, 8> in = netPlanes(53.77f, -1.0f, 3.63f, 1.0f, -1.0f);
    std::array<Ref<v3d>, 8> out = netPlanes(53.83f, 1.0f, 3.69f, -1.0f, 1.0f);
};

SharedNetPlanes& sharedNetPlanes() {
    static thread_local SharedNetPlanes planes;
    return planes;
}

// A flight's planes of one set. While the pool holds vectors, each plane is
// drawn from it, in order, as a vector of the flight's own: a released vector
// may still be held elsewhere, so which draw takes it is part of the match.
// With the pool empty a draw would make a new vector of the same values, so a
// plane the flight never writes (from firstShared on) is the shared one.
void setPlanes(std::array<Ref<v3d>, 8>& planes, const std::array<Ref<v3d>, 8>& shared, int firstShared) {
    for (int i = 0; i < 8; ++i) {
        v3d* s = shared[static_cast<std::size_t>(i)];
        if (i < firstShared || v3d::cache.cacheTotal > 0)
            planes[static_cast<std::size_t>(i)] = v3d::cache.Get(s->vx, s->vy, s->vz);
        else
            planes[static_cast<std::size_t>(i)] = s;
    }
}

// p0 + (p1 - p0) * f as a pooled vector.
Ref<v3d> alongChord(v3d* p0, v3d* p1, float f) {
    return v3d::cache.Get(p0->vx + (p1->vx - p0->vx) * f, p0->vy + (p1->vy - p0->vy) * f,
                          p0->vz + (p1->vz - p0->vz) * f);
}

void setHit(cHitRes& hit, float f, v3d* normal, v3d* pos, float restitution) {
    hit.minTime = f;
    hit.minNorm = normal;
    hit.minHitPos = pos;
    hit.restitution = restitution;
    hit.lastNet = false;
}

// Net hits near the corners and high up give back a little more.
float netRestitution(v3d* crossing) {
    return (std::fabs(crossing->vy) > 2.66f || crossing->vz > 2.0f) ? -1.05f : -1.02f;
}

}  // namespace

// ---- construction ----------------------------------------------------------------

p3d::p3d(v3d* pos, v3d* vel, v3d* force) {
    if (!pos || !vel) throw std::invalid_argument("p3d: a flight piece needs a kick position and velocity");
    SharedNetPlanes& shared = sharedNetPlanes();
    setPlanes(pcsGoalPlanesMid, shared.mid, 0);
    setPlanes(pcsGoalPlanesIn, shared.in, 2);
    setPlanes(pcsGoalPlanesOut, shared.out, 2);
    t = cSimClock::simTime;
    if (pos->vz < 0.0f) pos->vz = 0.0f;
    kickPosition = v3d::clone(pos);
    kickVelocity = v3d::clone(vel);
    kickForce = v3d::clone(force ? force : DEFAULT_GRAVITY_FORCE.get());
    if (kickPosition->vz <= 0.0f && kickVelocity->vz < 0.0f) {
        // A kick into the ground bounces at once.
        kickVelocity->vz = -bounceRatios[0] * kickVelocity->vz;
        kickVelocity->vx *= bounceRatios[1];
        kickVelocity->vy *= bounceRatios[1];
    }
}

Ref<p3d> p3d::clone() {
    Ref<v3d> pos = v3d::clone(kickPosition);
    Ref<v3d> vel = v3d::clone(kickVelocity);
    Ref<p3d> c = makeRef<p3d>(pos.get(), vel.get(), kickForce.get());
    // The copy's own force vector is replaced by this piece's, which it shares.
    v3d::cache.Add(c->kickForce);
    c->kickForce = kickForce;
    c->maxBounces = maxBounces;
    c->friction = friction;
    c->airFriction = airFriction;
    c->mass = mass;
    // The constructor kept copies; the temporaries are nobody's.
    v3d::cache.Add(pos);
    v3d::cache.Add(vel);
    return c;
}

void p3d::addForce(v3d* force) { v3d::add(kickForce, force); }

// ---- closed form -------------------------------------------------------------------

// Written into the place and speed queries, which only read the section.
[[gnu::always_inline]] inline cCurveSection* p3d::sectionAt(float time) {
    const int n = static_cast<int>(sections.size());
    if (n == 0) throw std::logic_error("p3d::useSectionAtTime: the flight piece has no sections");
    sectionCountTotal = n;
    return sections[indexInForceAt(sections, time)].get();
}

// Inline: the ball's place is asked some tens of thousands of times a match,
// each a search and this formula.
[[gnu::always_inline]] inline Ref<v3d> p3d::evalPosition(float tau, v3d* p, v3d* v, v3d* force, v3d* res) {
    const bool rolling = p->vz == 0.0f && v->vz == 0.0f && force->vz <= 0.0f;
    const float k = rolling ? friction : airFriction;
    const float m = mass;
    const float e = std::exp(-k * tau / m);
    fexp = m / k * (1.0f - e);
    fexpSqrd = fexp * fexp;
    xPos = p->vx + v->vx * fexp + 0.5f * force->vx * fexpSqrd;
    yPos = p->vy + v->vy * fexp + 0.5f * force->vy * fexpSqrd;
    if (rolling) {
        zPos = 0.0f;
    } else {
        // No drag on the height.
        tSqrd = tau * tau;
        zPos = p->vz + v->vz * tau + 0.5f * force->vz * tSqrd;
    }
    // Most callers read the place and let it go at once (v3d::unheldOrNew).
    thread_local Ref<v3d> own;
    Ref<v3d> r = res ? Ref<v3d>(res) : v3d::unheldOrNew(own);
    r->vx = xPos;
    r->vy = yPos;
    r->vz = zPos;
    return r;
}

Ref<v3d> p3d::evalVelocity(float tau, v3d* p, v3d* v, v3d* force, bool guardRolling) {
    const bool rolling = p->vz == 0.0f && v->vz == 0.0f && force->vz <= 0.0f;
    if (rolling) {
        if (guardRolling && (friction <= 0.0f || mass <= 0.0f)) return makeRef<v3d>(v->vx, v->vy, 0.0f);
        // The force is not part of the rolling velocity.
        const float e = std::exp(-friction * tau / mass);
        return makeRef<v3d>(v->vx * e, v->vy * e, 0.0f);
    }
    const float m = mass;
    const float k = airFriction;
    const float e = std::exp(-k * tau / m);
    const float mk = m / k;
    const float de = e - e * e;
    return makeRef<v3d>(v->vx * e + force->vx * mk * de, v->vy * e + force->vy * mk * de,
                        v->vz + force->vz * tau);
}

Ref<v3d> p3d::preCalcPosition(float time, v3d* res) {
    return evalPosition(time, kickPosition, kickVelocity, kickForce, res);
}

Ref<v3d> p3d::preCalcVelocity(float time) {
    return evalVelocity(time, kickPosition, kickVelocity, kickForce, false);
}

Ref<v3d> p3d::position(float time, v3d* pos, v3d* vel, v3d* force, v3d* res) {
    return evalPosition(time, pos, vel, force, res);
}

Ref<v3d> p3d::position(float time, v3d* res) {
    const float u = cSimClock::simTime - t + time;
    if (sections.empty()) return evalPosition(u, kickPosition, kickVelocity, kickForce, res);
    cCurveSection* s = sectionAt(u);
    return evalPosition(u - s->t, s->pos, s->vel, s->force, res);
}

Ref<v3d> p3d::velocity(float time) {
    const float u = cSimClock::simTime - t + time;
    if (sections.empty()) return evalVelocity(u, kickPosition, kickVelocity, kickForce, true);
    cCurveSection* s = sectionAt(u);
    return evalVelocity(u - s->t, s->pos, s->vel, s->force, true);
}

float p3d::verticalVelocity(float time) {
    const float u = cSimClock::simTime - t + time;
    v3d* p = kickPosition;
    v3d* v = kickVelocity;
    v3d* force = kickForce;
    float tau = u;
    if (!sections.empty()) {
        cCurveSection* s = sectionAt(u);
        p = s->pos;
        v = s->vel;
        force = s->force;
        tau = u - s->t;
    }
    // As evalVelocity: a rolling ball has no height speed; in the air
    // gravity alone changes it.
    const bool rolling = p->vz == 0.0f && v->vz == 0.0f && force->vz <= 0.0f;
    if (rolling) return 0.0f;
    return v->vz + force->vz * tau;
}

// ---- sections ----------------------------------------------------------------------

Ref<cCurveSection> p3d::useSectionAtTime(float time) { return Ref<cCurveSection>(sectionAt(time)); }

float p3d::maxHeight() {
    if (kickForce->vz < 0.0f) return kickVelocity->vz * kickVelocity->vz / (-2.0f * kickForce->vz);
    return 0.0f;
}

float p3d::maxHeight(float time) {
    if (sections.empty()) return maxHeight();
    return useSectionAtTime(cSimClock::simTime - t + time)->maxHeight();
}

void p3d::chopEnd(float time) {
    while (sections.size() > 1 && time <= sections.back()->t) sections.pop_back();
}

bool p3d::chopStart(float time) {
    bool removed = false;
    while (sections.size() > 1 && time > sections[1]->t) {
        sections.erase(sections.begin());
        removed = true;
    }
    return removed;
}

// ---- plane crossings ---------------------------------------------------------------

std::optional<cVecFloat> p3d::intersectGoalPlane(v3d* p0, v3d* p1, v3d* planePos, v3d* planeNorm) {
    const float d = v3d::dot(planePos, planeNorm);
    const float a = v3d::dot(p0, planeNorm) - d;
    const float b = v3d::dot(p1, planeNorm) - d;
    if (!(a * b < 0.0f)) return std::nullopt;
    const float f = a / (a - b);
    return cVecFloat{f, alongChord(p0, p1, f)};
}

std::optional<cVecFloat> p3d::intersectSidePlane(v3d* p0, v3d* p1, v3d* planePos, v3d* planeNorm) {
    const float d = v3d::dot(planePos, planeNorm);
    const float a = v3d::dot(p0, planeNorm) - d;
    const float b = v3d::dot(p1, planeNorm) - d;
    if (!(a > 0.0f && b < 0.0f)) return std::nullopt;
    const float f = a / (a - b);
    return cVecFloat{f, alongChord(p0, p1, f)};
}

// ---- precomputation ----------------------------------------------------------------

bool p3d::checkGoalNets(p3d* w, float time, v3d* p1, std::array<Ref<v3d>, 8>& planes, bool inside,
                        cHitRes& hit) {
    v3d* p0 = w->kickPosition;
    v3d* p = w->kickPosition;
    v3d* v = w->kickVelocity;
    v3d* F = w->kickForce;
    const float side = sgn(p1->vx);
    // The net of the goal at the landing point's end.
    planes[0]->vx = std::fabs(planes[0]->vx) * side;

    if (inside) {
        planes[1]->vx = -side;
        for (int j = 0; j < 3; ++j) {
            auto c = intersectGoalPlane(p0, p1, planes[2 * j], planes[2 * j + 1]);
            if (c && c->t < hit.minTime && std::fabs(c->pos->vx) > kGoalLineX)
                setHit(hit, c->t, planes[2 * j + 1], c->pos, netRestitution(c->pos));
        }
        // The roof from below, while rising.
        if (v->vz > 0.0f) {
            const float tr = (std::sqrt(v->vz * v->vz + 2.0f * F->vz * std::max(kBarZ - p->vz, 0.0f)) - v->vz) / F->vz;
            const float f = tr / time;
            if (f >= 0.0f && f < hit.minTime) {
                Ref<v3d> q = alongChord(p0, p1, f);
                if (std::fabs(q->vx) > kGoalLineX && std::fabs(q->vy) <= pcsPostY) {
                    q->vz = kBarZ;
                    setHit(hit, f, v3d::cache.Get(0.0f, 0.0f, -1.0f), q, -1.02f);
                }
            }
        }
        return hit.minTime < 1.0f;
    }

    // Outside: the ball hits the net where it last enters the goal's volume
    // before it leaves it again.
    hit.minTime = -1.0f;
    float exitBound = 1.0f;
    planes[1]->vx = side;
    for (int j = 0; j < 3; ++j) {
        auto c = intersectGoalPlane(p0, p1, planes[2 * j], planes[2 * j + 1]);
        if (!c) continue;
        v3d* n = planes[2 * j + 1];
        if (v3d::dot(n, v) >= 0.0f) {
            if (hit.minTime > c->t) hit.minTime = 1.0f;
            exitBound = c->t;
        } else if (c->t < exitBound && c->t > hit.minTime && std::fabs(c->pos->vx) > kGoalLineX) {
            // Only behind the goal line is there a net to hit: in front of it
            // the side planes cross open pitch.
            setHit(hit, c->t, n, c->pos, netRestitution(c->pos));
        }
    }
    // The roof from above, while coming down.
    const float td = (-v->vz - std::sqrt(v->vz * v->vz + 2.0f * F->vz * (kBarZ - p->vz))) / F->vz;
    const float f = td / time;
    if (f >= 0.0f && f < exitBound && f > hit.minTime) {
        Ref<v3d> q = alongChord(p0, p1, f);
        const float ax = std::fabs(q->vx);
        if (kGoalLineX < ax && ax < std::fabs(planes[0]->vx) && std::fabs(q->vy) <= pcsPostY) {
            q->vz = kBarZ;
            setHit(hit, f, v3d::cache.Get(0.0f, 0.0f, 1.0f), q, -1.2f);
            if (w->preCalcVelocity(time * f)->vz > -1.0f) {
                // A ball dropping slowly onto the roof rolls off the back.
                hit.restitution = -1.5f;
                hit.minNorm = v3d::cache.Get(0.1736f * sgn(q->vx), 0.0f, 0.9848f);
            }
        }
    }
    if (hit.minTime < 0.0f || hit.minTime > 1.0f) hit.minTime = 1.0f;
    return hit.minTime < 1.0f;
}

void p3d::checkBoundaries(p3d* w, float time, v3d* p1, bool rolling, cHitRes& hit) {
    if (!(std::fabs(p1->vx) > kGoalLineX || std::fabs(p1->vy) > kTouchLineY)) return;
    v3d* p0 = w->kickPosition;
    BoundaryPlanes& bp = boundaryPlanes();
    if (rolling) hit.lastNet = true;
    Ref<v3d> at = v3d::cache.Get();
    for (int j = 0; j < 4; ++j) {
        auto c = intersectSidePlane(p0, p1, bp.boards[2 * j], bp.boards[2 * j + 1]);
        // A high ball clears the boards.
        if (c && c->t < hit.minTime && withinWalls(c->pos, bp.boards) &&
            w->preCalcPosition(time * c->t, at)->vz < 1.0f)
            setHit(hit, c->t, bp.boards[2 * j + 1], c->pos, -1.2f);
    }
    if (hit.minTime < 1.0f) return;
    if (rolling) hit.lastNet = true;
    for (int j = 0; j < 4; ++j) {
        auto c = intersectSidePlane(p0, p1, bp.stands[2 * j], bp.stands[2 * j + 1]);
        if (c && c->t < hit.minTime && withinWalls(c->pos, bp.stands))
            setHit(hit, c->t, bp.stands[2 * j + 1], c->pos, -1.2f);
    }
}

void p3d::preCalcSections(bool checkGoal, bool checkSides) {
    // A kick near a line moving outwards may meet a net or the boards.
    if ((std::fabs(kickPosition->vx) > 51.75f && kickPosition->vx * kickVelocity->vx > 0.0f) ||
        (std::fabs(kickPosition->vy) > 38.75f && kickPosition->vy * kickVelocity->vy > 0.0f)) {
        checkGoal = true;
        checkSides = true;
    }

    sections.clear();
    sections.push_back(makeRef<cCurveSection>(0.0f, kickPosition.get(), kickVelocity.get(), kickForce.get()));
    // Without a downward force the first arc never lands.
    if (kickForce->vz >= 0.0f) return;

    Ref<p3d> w = clone();
    bool inside = true;
    if (checkGoal) {
        // A kick from outside the goal's volume meets the nets from outside.
        for (int j = 0; j < 4; ++j) {
            v3d* n = pcsGoalPlanesMid[2 * j + 1];
            if (v3d::dot(pcsGoalPlanesMid[2 * j], n) > v3d::dot(kickPosition, n)) {
                inside = false;
                break;
            }
        }
    }
    std::array<Ref<v3d>, 8>& planes = inside ? pcsGoalPlanesIn : pcsGoalPlanesOut;

    if (maxBounces + 1 < 1) return;
    float g = airFriction / mass;
    bool rolling = false;
    float s = 0.0f;
    cHitRes hit;
    int i = 0;
    do {
        // Held here: w lets go of them when it moves on to the next arc.
        Ref<v3d> p = w->kickPosition;
        Ref<v3d> v = w->kickVelocity;
        Ref<v3d> F = w->kickForce;

        // How long this arc lasts: until a rolling ball is down to 0.01 m/s,
        // or until a ball in the air is back on the ground.
        float time;
        if (v->vz == 0.0f && p->vz <= 0.0f) {
            const float speed = v3d::getLengthXY(v);
            time = std::max(0.0f, -std::log(0.01f / speed) / (friction / mass));
        } else {
            time = (-v->vz - std::sqrt(v->vz * v->vz - 2.0f * F->vz * std::max(p->vz, 0.0f))) / F->vz;
        }
        if (std::isnan(time)) time = 0.0f;
        hit.minTime = 1.0f;

        Ref<v3d> p1;
        if (checkGoal && time > 0.0f) {
            p1 = w->preCalcPosition(time, v3d::cache.Get());
            if (rolling) hit.lastNet = true;
            checkGoalNets(w, time, p1, planes, inside, hit);
        }
        if (checkSides && time > 0.0f && !(hit.minTime < 1.0f)) {
            if (!p1) p1 = w->preCalcPosition(time, v3d::cache.Get());
            checkBoundaries(w, time, p1, rolling, hit);
        }
        if (time <= 0.0f) break;

        // The velocity the next arc starts with.
        Ref<v3d> nv;
        if (hit.minTime < 1.0f) {
            if (v->vz == 0.0f && p->vz == 0.0f) g = friction / mass;
            const float d = v3d::distXY(p, hit.minHitPos);
            const float r = 1.0f - g * d / v3d::getLengthXY(v);
            if (r <= 0.00001f) {
                // The drag stops the ball before it gets there.
                hit.minTime = 1.0f;
            } else {
                if (std::isnan(r)) {
                    // No ground motion (a ball dropping straight onto the
                    // roof): the ground track cannot time the hit, the arc can.
                    time = time * hit.minTime;
                } else {
                    // The moment the ball's ground track reaches the hit point.
                    time = -std::log(r) / g;
                }
                Ref<v3d> u = w->preCalcVelocity(time);
                v3d* n = hit.minNorm;
                const float k = v3d::dot(n, u) * hit.restitution;
                nv = v3d::cache.Get(u->vx + n->vx * k, u->vy + n->vy * k, u->vz + n->vz * k);
            }
        }
        if (!(hit.minTime < 1.0f)) {
            Ref<v3d> u = w->preCalcVelocity(time);
            if (!rolling) {
                nv = v3d::cache.Get(u->vx * bounceRatios[1], u->vy * bounceRatios[1], -u->vz * bounceRatios[0]);
            } else {
                nv = u;
            }
        }

        Ref<v3d> q = w->preCalcPosition(time, v3d::cache.Get());
        w->kickPosition = q;
        w->kickVelocity = nv;

        // After the last bounce, or once the bounces have died down, it rolls.
        if (i == maxBounces || (nv->vz * nv->vz / (-2.0f * F->vz) < 0.05f && q->vz < 0.05f)) {
            nv->vz = 0.0f;
            q->vz = 0.0f;
            rolling = true;
            g = friction / mass;
        }

        // Curl acts only until the first bounce; a ball on the ground feels no gravity.
        Ref<v3d> nf = v3d::cache.Get(0.0f, 0.0f, F->vz);
        if (q->vz <= 0.0f && nv->vz <= 0.0f) nf->vz = 0.0f;
        w->kickForce = nf;

        s = s + time;
        if (std::isnan(s)) s = 0.0f;
        sections.push_back(makeRef<cCurveSection>(s, q.get(), nv.get(), nf.get()));

        if (rolling && hit.lastNet) break;
        ++i;
    } while (i < maxBounces + 1);
}

// ---- pool --------------------------------------------------------------------------

void v3dCache::Add(p3d* proj) {
    if (!proj) return;
    for (auto& section : proj->sections) Add(section.get());
}

}  // namespace ME
