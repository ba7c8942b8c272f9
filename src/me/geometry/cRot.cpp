#include "me/geometry/cRot.h"

#include "me/geometry/cDebugMatch.h"
#include "me/geometry/cNewRun.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace ME {

namespace {

// A turn of delta made to point the way of dir (+1 or -1).
float towards(float delta, float dir) {
    if (delta < 0.0f && dir > 0.0f) return delta + cRot::TWO_PI;
    if (delta > 0.0f && dir < 0.0f) return delta - cRot::TWO_PI;
    return delta;
}

}  // namespace

cRot::cRot(float ang, float vel, float acc, float stopTime) : cRot(ang, vel, acc, stopTime, 1) {}

cRot::cRot(float ang, float vel, float acc, float stopTime, std::size_t capacity) {
    sections.reserve(capacity > 0 ? capacity : 1);
    sections.push_back(makeRef<cRotSection>(0.0f, ang, vel, acc));
    numSections = 1;
    stop = stopTime;
}

void cRot::addSection(float ang, float vel, float acc, float t, float stop_) {
    // Sections past the in-use count are dead; the new one follows the live ones.
    const std::size_t live = static_cast<std::size_t>(inUse());
    if (sections.size() != live) sections.resize(live);
    sections.push_back(makeRef<cRotSection>(t, ang, vel, acc));
    ++numSections;
    if (stop_ != 0.0f) stop = stop_;
}

int cRot::inUse() const {
    const int n = static_cast<int>(sections.size());
    return numSections < n ? (numSections > 0 ? numSections : 0) : n;
}

// The first section whose start is at or before t and whose successor starts
// after t; a time before every start falls to the last section.
const cRotSection& cRot::sectionAt(float t) const {
    const int n = inUse();
    // The last section answers whether or not it starts at or before t, so
    // the scan stops before it, and each start is read once.
    float start = sections[0]->t;
    for (int i = 0; i + 1 < n; ++i) {
        const float next = sections[i + 1]->t;
        if (t >= start && next > t) return *sections[i];
        start = next;
    }
    return *sections[n - 1];
}

// ---- queries ------------------------------------------------------------------

float cRot::angle(float t) const {
    if (inUse() == 0) return 0.0f;
    if (stop > 0.0f && t > stop) t = stop;
    if (t == 0.0f) return sections[0]->ang;
    const cRotSection& s = sectionAt(t);
    const float dt = t - s.t;
    return clamp(s.ang + dt * s.vel + dt * dt * s.acc / 2.0f);
}

float cRot::angvel(float t) const {
    if (inUse() == 0) return 0.0f;
    if (stop > 0.0f && t > stop) t = stop;
    if (t == 0.0f) return sections[0]->vel;
    const cRotSection& s = sectionAt(t);
    const float dt = t - s.t;
    return s.vel + dt * s.acc;
}

cRot::Motion cRot::motionAt(float t) const {
    // The branches of angle and angvel, which take the same ones for the same t.
    if (inUse() == 0) return {};
    if (stop > 0.0f && t > stop) t = stop;
    if (t == 0.0f) return {sections[0]->ang, sections[0]->vel};
    const cRotSection& s = sectionAt(t);
    const float dt = t - s.t;
    return {clamp(s.ang + dt * s.vel + dt * dt * s.acc / 2.0f), s.vel + dt * s.acc};
}

cRot::Motion cRot::motionAtInOrder(float t) const {
    if (inUse() == 0) return {};
    if (stop > 0.0f && t > stop) t = stop;
    if (t == 0.0f) return {sections[0]->ang, sections[0]->vel};
    const int n = inUse();
    int i = n - 1;
    while (i > 0 && !(sections[i]->t <= t)) --i;
    if (!(sections[i]->t <= t)) i = n - 1;
    const cRotSection& s = *sections[i];
    const float dt = t - s.t;
    const Motion m{clamp(s.ang + dt * s.vel + dt * dt * s.acc / 2.0f), s.vel + dt * s.acc};
#ifndef NDEBUG
    const Motion scanned = motionAt(t);
    assert(std::bit_cast<std::uint32_t>(scanned.angle) == std::bit_cast<std::uint32_t>(m.angle) &&
           std::bit_cast<std::uint32_t>(scanned.angvel) == std::bit_cast<std::uint32_t>(m.angvel) &&
           "cRot::motionAtInOrder: the search from the end found another section than the scan");
#endif
    return m;
}

bool cRot::startsInOrderFrom(int from) const {
    const int n = inUse();
    for (int i = from > 1 ? from : 1; i < n; ++i)
        if (!(sections[i]->t >= sections[i - 1]->t)) return false;
    return true;
}

float cRot::averageAngvel() const {
    // Without an end there is no span to average over.
    if (stop == 0.0f) return 0.0f;
    return clamp(angle(stop) - angle(0.0f)) / stop;
}

// ---- editing ------------------------------------------------------------------

void cRot::chopEnd(float interval) {
    numSections = inUse();
    // The first section always stays, so the rotation keeps an answer.
    while (numSections > 1 && interval < sections[numSections - 1]->t) --numSections;
    sections.resize(static_cast<std::size_t>(numSections));
    stop = std::min(stop, interval);
}

bool cRot::chopStart(float interval) {
    if (interval >= stop || inUse() == 0) return false;
    const float a = angle(interval);
    const float v = angvel(interval);
    numSections = inUse();
    sections.resize(static_cast<std::size_t>(numSections));
    int drop = 0;
    while (numSections - drop >= 2 && interval > sections[drop + 1]->t) ++drop;
    sections.erase(sections.begin(), sections.begin() + drop);
    numSections -= drop;
    cRotSection& first = *sections[0];
    first.t = 0.0f;
    first.ang = a;
    first.vel = v;
    for (int i = 1; i < numSections; ++i) sections[i]->t -= interval;
    stop -= interval;
    return true;
}

void cRot::combine(cRot* rot) {
    const int n = rot->inUse();
    // Copy the values first: rot may be this very rotation.
    std::vector<cRotSection> add;
    add.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) add.push_back(*rot->sections[i]);
    const float addStop = rot->stop;
    sections.resize(static_cast<std::size_t>(inUse()));
    for (const cRotSection& s : add) {
        Ref<cRotSection> c = makeRef<cRotSection>(s.t + stop, s.ang, s.vel, s.acc);
        c->mode = s.mode;
        sections.push_back(c);
        ++numSections;
    }
    stop += addStop;
}

Ref<cRot> cRot::copy(cRot* oldData) const {
    Ref<cRot> target = oldData;
    if (!target) {
        // A new rotation as cRot(0, 0, 0, 0) makes it, with room for every
        // section from the start (not a list of one, grown at once).
        target = makeRef<cRot>();
        target->sections.reserve(static_cast<std::size_t>(std::max(inUse(), 1)));
        target->sections.push_back(makeRef<cRotSection>(0.0f, 0.0f, 0.0f, 0.0f));
        target->numSections = 1;
        target->stop = 0.0f;
    }
    if (target.get() == this) return target;
    const int reusable = std::min(target->numSections, static_cast<int>(target->sections.size()));
    const int n = inUse();
    target->numSections = n;
    target->stop = stop;
    target->debugAng1 = debugAng1;
    target->flag = flag;
    target->sections.resize(static_cast<std::size_t>(std::min(std::max(reusable, 0), n)));
    target->sections.reserve(static_cast<std::size_t>(n));  // one allocation, not one per doubling
    for (int i = 0; i < n; ++i) {
        const cRotSection& s = *sections[i];
        if (i < reusable) {
            cRotSection& d = *target->sections[i];
            d.t = s.t;
            d.ang = s.ang;
            d.vel = s.vel;
            d.acc = s.acc;
        } else {
            target->sections.push_back(makeRef<cRotSection>(s.t, s.ang, s.vel, s.acc));
        }
    }
    return target;
}

void cRot::equals(cRot* r) const {
    if (stop != r->stop) cDebugMatch::breaky();
    if (flag != r->flag) cDebugMatch::breaky();
    const int n = inUse();
    if (n != r->inUse()) {
        cDebugMatch::breaky();
        return;
    }
    for (int i = 0; i < n; ++i) {
        const cRotSection& a = *sections[i];
        const cRotSection& b = *r->sections[i];
        if (a.t != b.t) cDebugMatch::breaky();
        if (a.ang != b.ang) cDebugMatch::breaky();
        if (a.vel != b.vel) cDebugMatch::breaky();
        if (a.acc != b.acc) cDebugMatch::breaky();
    }
}

// ---- builders -----------------------------------------------------------------

Ref<cRot> cRot::moveTo(float ang, float ang1, float w0, float w1, int dir, float W, float A) {
    float delta = clamp(ang1 - ang);
    const float L = W - 0.0001f;
    if (std::fabs(w0) >= L) w0 = L * sign(w0);
    if (std::fabs(w1) > L) w1 = L * sign(w1);
    if (dir == 0) {
        delta = fastest(delta, w0, A);
        dir = static_cast<int>(sign(delta));
    }
    const float fdir = static_cast<float>(dir);
    const float V = fdir * W;  // signed peak speed
    const float a = fdir * A;
    const float t1 = (V - w0) / a;     // time to reach V
    const float t3 = (w1 - V) / (-a);  // time to slow from V to w1
    // Turn made by speeding up to V and at once slowing to w1.
    const float D = V * t3 + w0 * t1 + a * t1 * t1 / 2.0f - a * t3 * t3 / 2.0f;

    Ref<cRot> rot = makeRef<cRot>();
    if (fdir * D < fdir * delta) {
        // Speed up, cruise at V, slow down.
        const float tc = (delta - D) / V;
        const float ang2 = ang + w0 * t1 + a * t1 * t1 / 2.0f;
        rot->addSection(ang, w0, a, 0.0f);
        rot->addSection(ang2, V, 0.0f, t1);
        rot->addSection(ang2 + V * tc, V, -a, t1 + tc);
        rot->stop = t1 + tc + t3;
    } else {
        // The peak is lowered to what the turn allows.
        const float f = std::sqrt(std::max(V * V - a * (D - delta), 0.0f)) * fdir;
        const float g = (V - f) / a;
        float t1b = t1 - g;
        float t3b = t3 - g;
        if (t1b > -0.01f && t1b < 0.0f) t1b = 0.0f;
        if (t3b > -0.01f && t3b < 0.0f) t3b = 0.0f;
        if (t1b >= 0.0f && t3b >= 0.0f) {
            if (t1b == 0.0f && t3b == 0.0f) {
                // No turn is needed.
                rot->addSection(ang, w0, 0.0f, 0.0f);
                rot->stop = 0.0f;
                rot->flag = 0;
                return rot;
            }
            // The slowing section starts at the signed top speed V, not at the
            // lower peak the first section actually reaches: peers and stored
            // replays build this very rotation, so it ends short of (or past)
            // the target rather than exactly on it.
            rot->addSection(ang, w0, a, 0.0f);
            rot->addSection(ang + w0 * t1b + a * t1b * t1b / 2.0f, V, -a, t1b);
            rot->stop = t1b + t3b;
        } else {
            // The turn is too short for the present spin: slow down, then turn
            // back at V, by the closed form every peer uses.
            const float m = w0 + w1 - a * (w0 - w1);
            const float o = (a * a - a) / 2.0f;
            const float k = (w0 - w1) * (w0 - w1) / 2.0f - w1 * (w0 - w1) / a - delta;
            const float b = (std::sqrt(std::max(m * m - 4.0f * o * k, 0.0f)) - m) / (2.0f * o);
            const float end = b + (w0 - a * b - w1) / (-a);
            if (std::isfinite(b) && std::isfinite(end) && b >= 0.0f && end >= 0.0f) {
                rot->addSection(ang, w0, -a, 0.0f);
                rot->addSection(ang + w0 * b - a * b * b / 2.0f, V, a, b);
                rot->stop = end;
            } else {
                // Where that form has no answer (o = 0 divides by zero) or
                // answers with a negative time, the turn is planned by plain
                // kinematics instead: slow down through the lowest speed p that
                // still lands on the target, then speed up to w1, so that
                // (w0^2 - p^2)/2a + (w1^2 - p^2)/2a = delta.
                const float X = (w0 * w0 + w1 * w1) / 2.0f - a * delta;
                const float p = -fdir * std::sqrt(std::max(X, 0.0f));
                const float bk = (w0 - p) / a;
                rot->addSection(ang, w0, -a, 0.0f);
                rot->addSection(ang + w0 * bk - a * bk * bk / 2.0f, p, a, bk);
                rot->stop = bk + (w1 - p) / a;
            }
        }
    }
    rot->flag = 1;
    return rot;
}

cRot::TurnInTime cRot::planTurnInTime(float ang, float ang1, float w0, float T, int dir, float A, float maxAccel) {
    float delta = clamp(ang1 - ang);
    if (dir == 0) {
        // Turns of at most 2.3 rad always take the shorter way.
        if (std::fabs(delta) > 2.3f) delta = fastest(delta, w0, A);
        dir = static_cast<int>(sign(delta));
    } else if (delta * static_cast<float>(dir) < 0.0f && w0 * static_cast<float>(dir) >= 0.0f) {
        // Asked to turn away from a target behind while not spinning toward
        // it: go round the way asked (the phase times below need a turn the
        // way of dir or a spin toward the target).
        delta = towards(delta, static_cast<float>(dir));
    }
    const float fdir = static_cast<float>(dir);

    float b = 0.0f;   // end of the first phase
    float c = 0.0f;   // acceleration of the first phase
    float k = 1.0f;   // 0: the second phase holds still; 1: it keeps the speed reached
    bool twoPhases = false;
    if (w0 * T * fdir > delta * fdir) {
        // The present spin alone would pass the target within T: even
        // slowing that stops exactly on the target at b.
        b = 2.0f * delta / w0;
        c = -w0 / b;
        if (T > b) {
            twoPhases = true;
            k = 0.0f;
        }
    } else {
        c = fdir * A;
        if (delta * fdir >= fdir * (w0 + c * T / 2.0f) * T) {
            // Full acceleration for T does not pass the target.
            c = 2.0f * (delta - w0 * T) / (T * T);
        } else {
            const float e = std::sqrt(T * T - 2.0f * (delta - w0 * T) / c);
            b = T - e;
            twoPhases = true;
            k = 1.0f;
        }
    }
    if (std::fabs(c) > maxAccel) c = sign(c) * maxAccel;

    TurnInTime turn;
    turn.sections[0] = {0.0f, ang, w0, c};
    turn.count = 1;
    turn.stop = T;
    if (twoPhases) {
        turn.sections[1] = {b, ang + b * w0 + b * b * c / 2.0f, k * (b * c + w0), 0.0f};
        turn.count = 2;
    }
    return turn;
}

Ref<cRot> cRot::moveToTime(float ang, float ang1, float w0, float T, int dir, float A, float maxAccel) {
    const TurnInTime turn = planTurnInTime(ang, ang1, w0, T, dir, A, maxAccel);
    const TurnInTime::Section& first = turn.sections[0];
    Ref<cRot> rot = makeRef<cRot>(first.ang, first.vel, first.acc, turn.stop);
    for (int i = 1; i < turn.count; ++i) {
        const TurnInTime::Section& s = turn.sections[static_cast<std::size_t>(i)];
        rot->addSection(s.ang, s.vel, s.acc, s.t);
    }
    rot->flag = 1;
    return rot;
}

Ref<cRot> cRot::rotFromRun(cNewRun* run, float ang, float /*timeLimit*/) {
    // The absolute form always samples 10 s ahead, whatever the limit.
    return followVelocities([run](float tau) { return run->velocity(tau); }, ang, 10.0f);
}

Ref<cRot> cRot::slowToStop(float ang, float vel, float acc) {
    const float tau = -vel / acc;
    // Room for both sections from the start (every player's facing at every
    // state's start is one of these).
    Ref<cRot> rot = makeRef<cRot>(ang, vel, tau < 0.0f ? -acc : acc, std::fabs(tau), 2);
    rot->addSection(rot->angle(rot->stop), 0.0f, 0.0f, rot->stop);
    return rot;
}

Ref<cRot> cRot::constRot(float ang, float vel, float stop) { return makeRef<cRot>(ang, vel, 0.0f, stop); }

// ---- angle functions ----------------------------------------------------------

float cRot::clamp(float a) {
    // Infinities would never leave the loops below.
    if (!std::isfinite(a)) return a;
    while (a > PI) {
        const float n = a - TWO_PI;
        // So large that a whole turn no longer changes the float: reduce
        // in double precision first.
        if (n == a) {
            a = static_cast<float>(std::fmod(static_cast<double>(a), static_cast<double>(TWO_PI)));
            continue;
        }
        a = n;
    }
    while (a < -PI) {
        const float n = a + TWO_PI;
        if (n == a) {
            a = static_cast<float>(std::fmod(static_cast<double>(a), static_cast<double>(TWO_PI)));
            continue;
        }
        a = n;
    }
    return a;
}

float cRot::fastest(float delta, float w, float acc) {
    if (delta * w >= 0.0f) return delta;
    const float s = sign(delta);
    const float tau = (-w / acc) * s;
    // Turn the other way when the target, plus the angle drifted while
    // stopping, lies beyond pi.
    if (delta > tau * w + s * tau * tau * acc / 2.0f + PI) return delta - TWO_PI * s;
    return delta;
}

bool cRot::insideArc(float ang, float ang0, float ang1) {
    float d = clamp(ang - ang0);
    if (d < 0.0f) d += TWO_PI;
    float e = clamp(ang1 - ang0);
    if (e < 0.0f) e += TWO_PI;
    return e > d;
}

float cRot::clampToArc(float ang, float ang0, float ang1) {
    if (clamp(ang - ang0) < 0.0f) return ang0;
    if (clamp(ang - ang1) > 0.0f) return ang1;
    return ang;
}

bool cRot::arcOverlap(float a0, float a1, float b0, float b1) {
    return insideArc(a0, b0, b1) || insideArc(a1, b0, b1) || insideArc(b0, a0, a1) || insideArc(b1, a0, a1);
}

bool cRot::arcIntersection(Arc& a, const Arc& b) {
    if (!arcOverlap(a[0], a[1], b[0], b[1])) return false;
    if (clamp(a[0] - b[0]) < 0.0f) a[0] = b[0];
    if (clamp(a[1] - b[1]) > 0.0f) a[1] = b[1];
    return true;
}

float cRot::vectorToAngle(v3d* start, v3d* end) {
    return std::atan2(end->vx - start->vx, start->vy - end->vy);
}

Ref<v3d> cRot::angleToVector(float angle) { return makeRef<v3d>(std::sin(angle), -std::cos(angle), 0.0f); }

float cRot::pitchAngle(float angle, int goalDirection) {
    return goalDirection == -1 ? clamp(angle + PI) : angle;
}

cRot::Arc cRot::getKickArc(float halfArc, int goalDirection) {
    const float p = goalDirection == -1 ? PI : 0.0f;
    return {clamp(PI / 2.0f - halfArc + p), clamp(PI / 2.0f + halfArc + p)};
}

float cRot::turnTime(float ang, float ang1, float w0, float W, float A, int dir) {
    float delta = clamp(ang1 - ang);
    if (delta == 0.0f) return 0.0f;
    if (dir == 0) {
        delta = fastest(delta, w0, A);
        dir = static_cast<int>(sign(delta));
    }
    const float fdir = static_cast<float>(dir);
    const float a = fdir * A;
    delta = towards(delta, a);
    const float tau = (fdir * W - w0) / a;
    const float t1 = std::max(tau, 0.0f);
    const float a2 = tau < 0.0f ? -a : a;
    const float d = t1 * w0 + t1 * t1 * a2 / 2.0f;
    if (fdir * d < fdir * delta) return t1 + (delta - d) / (fdir * W);
    // The target is reached before the top speed: the positive root of
    // w0 t + a2 t^2 / 2 = delta, whichever way the turn goes.
    return (sign(a2) * std::sqrt(w0 * w0 + 2.0f * a2 * delta) - w0) / a2;
}

float cRot::turnDist(float ang, float w0, float t, int dir, float W, float A) {
    const float fdir = static_cast<float>(dir);
    const float a = fdir * A;
    float delta;
    if (std::fabs(a * t + w0) <= std::fabs(fdir * W)) {
        delta = w0 * t + a * t * t / 2.0f;
    } else {
        const float tau = (fdir * W - w0) / a;
        delta = fdir * W * (t - tau) + tau * w0 + a * tau * tau / 2.0f;
    }
    // A full turn is possible: the reachable edge lies just behind the start.
    if (std::fabs(delta) > TWO_PI) delta = -fdir * 0.00001f;
    return clamp(ang + delta);
}

cRot::Arc cRot::turnDistArc(float ang, float w0, float t, float W, float A) {
    return {turnDist(ang, w0, t, -1, W, A), turnDist(ang, w0, t, 1, W, A)};
}

float cRot::turnTimeArc(float ang, float ang0, float ang1, float w0, float& target, float W, float A) const {
    ang0 = clamp(ang0);
    ang1 = clamp(ang1);
    if (insideArc(ang, ang0, ang1)) {
        target = ang;
        return 0.0f;
    }
    target = ang0;
    float time = turnTime(ang, ang0, w0, W, A, 0);
    const float time1 = turnTime(ang, ang1, w0, W, A, 0);
    if (time1 < time) {
        target = ang1;
        time = time1;
    }
    if (time > 0.0f) return time;
    target = ang0;
    return 0.0f;
}

}  // namespace ME
