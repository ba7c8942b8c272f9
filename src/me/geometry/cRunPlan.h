#pragma once
// The closed-form phases shared by the relative and absolute planners: a
// move toward a destination split into at most three phases of constant
// acceleration (along the line to the destination plus a sideways braking
// that brings the person back onto the line on arrival).
#include "me/geometry/meConst.h"
#include "me/geometry/v3d.h"

#include <cmath>

namespace ME {

struct cRunPlan {
    struct Vec {
        float x = 0.0f, y = 0.0f, z = 0.0f;
    };

    int count = 0;       // phases in use (2 or 3)
    float dur[3] = {};   // phase durations, s
    Vec acc[3];          // phase accelerations
    float total = 0.0f;  // length of the whole plan, s

    // Sideways braking over ts: acceleration aL for tL seconds that returns
    // the sideways offset of velocity lat to 0 at ts. The sideways velocity
    // is reversed on the way and kept to the end. `from` and `to` are where
    // the plan starts and ends on the pitch and `hardest` the hardest he may
    // brake sideways (the run's own acceleration): see atTheBoards.
    static void sideways(const Vec& lat, float ts, const Vec& from, const Vec& to, float hardest, Vec& aL,
                         float& tL);
    [[gnu::always_inline]] static void sidewaysBraking(const Vec& lat, float ts, const Vec& from, const Vec& to,
                                                       float hardest, Vec& aL, float& tL) {
        if (!(ts > 0.0f)) {
            // No time to brake in: leave the sideways motion alone.
            aL = {};
            tL = 0.0f;
            return;
        }
        const float l = std::sqrt(lat.x * lat.x + lat.y * lat.y + lat.z * lat.z);
        const float q = l / 3.0f / ts;
        float brake;  // how hard the braking chosen slows what is sideways, m/s^2
        if (0.01f < q && q < 0.375f) {
            // The unit vector of lat: q above 0.01 means its length l is
            // positive and finite.
            aL = {lat.x / l * -3.0f, lat.y / l * -3.0f, lat.z / l * -3.0f};
            tL = ts * (1.0f - std::sqrt(1.0f - 2.0f * q));
            brake = 3.0f;
        } else if (q <= 0.01f && l > kNoSideways) {
            // A long plan with a real sideways speed (a walk of a minute
            // begun at a run): braked evenly over half the plan, he would
            // drift on sideways for half a minute, out through the boards.
            // He brakes at 3 m/s^2 like any other sideways speed.
            firmSideways(lat, l, q, ts, aL, tL);
            brake = 3.0f;
        } else {
            const float k = -(2.6666667f / ts);
            aL = {lat.x * k, lat.y * k, lat.z * k};
            tL = ts / 2.0f;
            brake = 2.6666667f / ts * l;
        }
        if (l > kNoSideways) atTheBoards(lat, l, ts, brake, from, to, hardest, aL, tL);
    }

    // A sideways speed below this (m/s) is no sideways speed: it is left to
    // the even braking over half the plan.
    static constexpr float kNoSideways = 1e-3f;
    // The sideways braking at 3 m/s^2 against lat (of length l, q = l / 3 /
    // ts), for the time that brings the offset back to 0 at ts; written in
    // the form that stays exact for a small q.
    [[gnu::always_inline]] static void firmSideways(const Vec& lat, float l, float q, float ts, Vec& aL, float& tL) {
        aL = {lat.x / l * -3.0f, lat.y / l * -3.0f, lat.z / l * -3.0f};
        tL = ts * (2.0f * q / (1.0f + std::sqrt(1.0f - 2.0f * q)));
    }

    // The boards round the pitch (the lines the engine keeps a ball inside).
    static constexpr float kBoardsX = meConst::BOARDS_X;
    static constexpr float kBoardsY = meConst::BOARDS_Y;
    static constexpr float kBoardsTunnelY = meConst::BOARDS_TUNNEL_Y;
    [[gnu::always_inline]] static bool insideBoards(const Vec& p) {
        return -kBoardsX <= p.x && p.x <= kBoardsX && kBoardsTunnelY <= p.y && p.y <= kBoardsY;
    }
    // How far from (x, y) along the unit direction (ux, uy) on the ground
    // the boards are: 0 or less from a point at or behind them going out,
    // kFarFromBoards along no direction on the ground.
    static constexpr float kFarFromBoards = 1e9f;
    [[gnu::always_inline]] static float roomToBoards(float x, float y, float ux, float uy) {
        float room = kFarFromBoards;
        if (ux > 0.0f) {
            const float r = (kBoardsX - x) / ux;
            if (r < room) room = r;
        } else if (ux < 0.0f) {
            const float r = (-kBoardsX - x) / ux;
            if (r < room) room = r;
        }
        if (uy > 0.0f) {
            const float r = (kBoardsY - y) / uy;
            if (r < room) room = r;
        } else if (uy < 0.0f) {
            const float r = (kBoardsTunnelY - y) / uy;
            if (r < room) room = r;
        }
        return room;
    }
    // A sideways braking of `brake` m/s^2 against lat (of length l) carries
    // him l^2 / (2 brake) across before he turns back: from a run towards
    // the goal line at 8 m/s, braked at 3 m/s^2, 10.7 m, through the boards
    // 3.7 m behind it. Where that reach passes the boards, he brakes as hard
    // as stopping at them needs, up to `hardest`; from at or behind them,
    // going out, at `hardest`. A braking that keeps him inside, or that
    // brakes as hard already, stands. The harder braking brings the offset
    // back to 0 at ts as the others do (in the form of firmSideways).
    // The room is the lesser of that from the plan's start and from its end:
    // the room along one direction is least at an end of any straight way
    // inside the boards, so the sideways reach added to wherever he is on
    // his way there stays inside them. A plan to a point behind the boards
    // (the tunnel, the benches) goes there through their gap: it stands.
    [[gnu::always_inline]] static void atTheBoards(const Vec& lat, float l, float ts, float brake, const Vec& from,
                                                   const Vec& to, float hardest, Vec& aL, float& tL) {
        if (!insideBoards(to)) return;
        const float ux = lat.x / l, uy = lat.y / l;
        const float fromStart = roomToBoards(from.x, from.y, ux, uy);
        const float fromEnd = roomToBoards(to.x, to.y, ux, uy);
        const float room = fromStart < fromEnd ? fromStart : fromEnd;
        const float reach = l * l / (2.0f * brake);
        if (!(reach > room)) return;
        float b = hardest;
        if (room > 0.0f) {
            const float need = l * l / (2.0f * room);
            if (need < b) b = need;
        }
        if (!(b > brake)) return;
        const float qb = l / b / ts;
        aL = {lat.x / l * -b, lat.y / l * -b, lat.z / l * -b};
        tL = ts * (2.0f * qb / (1.0f + std::sqrt(1.0f - 2.0f * qb)));
    }

    // By speed: reach `speed`, then hold it until arrival (with what is kept
    // sideways, see cruiseAlongLine). A standing start (|w|^2 < 1e-7) is
    // written into w as 1 m/s toward the destination.
    static cRunPlan bySpeed(v3d* p0, v3d* w, v3d* dest, float speed, float acc);
    // In a time: arrive exactly after t, unless that would take him faster
    // than topSpeed; then by speed at topSpeed with the acceleration the
    // plan in the time asked for, arriving later (see `total`).
    static cRunPlan inTime(v3d* p0, v3d* w, v3d* dest, float t, float acc);

    // The fastest any person runs: the runs' sprint speed, m/s.
    static constexpr float topSpeed = 12.0f;
    // The highest speed the plan reaches from w: the largest at the end of
    // a phase (the speed under a constant acceleration is highest at one
    // end of it, and a start above it is only slowed from).
    float fastest(const v3d* w) const;

    // The along-line part of a plan by speed: from speed u along the line,
    // over dist, toward top speed `speed` at acceleration acc. tA is how long
    // the speed changes (the whole plan where the destination comes before
    // the speed is reached), a the signed acceleration along the line, total
    // the plan's length before its floor of 0.01 s. Written here once for the
    // planner and for the searches that need the length alone: the same
    // operations in the same order give both the same bits.
    struct AlongLine {
        float tA;
        float a;
        float total;
    };
    [[gnu::always_inline]] static AlongLine alongLine(float u, float dist, float speed, float acc) {
        float tA = (speed - u) / acc;
        float a = acc;
        if (tA < 0.0f) {
            tA = -tA;
            a = -acc;
        }
        const float D = u * tA + a * tA * tA / 2.0f;
        float T;
        if (speed == 0.0f || D < dist) {
            T = tA;
            if (speed > 0.0f) T += (dist - D) / speed;
        } else {
            // The destination comes before the speed is reached.
            const float disc = u * u + 2.0f * a * dist;
            T = (std::sqrt(disc > 0.0f ? disc : 0.0f) - u) / a;
            tA = T;
        }
        return {tA, a, T};
    }

    // The along-line part of a plan by speed for a start with sideways
    // velocity lat. The sideways braking keeps a reversed sideways velocity
    // to the end, and what is left of the sideways velocity when the speed
    // along the line is reached comes on top of it too: a cruise at `speed`
    // along the line would be faster than `speed`. The cruise is slowed so
    // that with the sideways velocity at its start and at the end the speed
    // is at most `speed` (never below half of it). The speed in between is
    // no more than at those ends and at the start, both parts changing
    // evenly between them. A slower cruise reaches its speed sooner, with
    // more sideways left: it is checked again, a few times at most.
    // `from` and `to` are the plan's ends, for the sideways braking at the
    // boards.
    [[gnu::always_inline]] static AlongLine cruiseAlongLine(float u, float dist, float speed, float acc,
                                                            const Vec& lat, const Vec& from, const Vec& to) {
        AlongLine phase = alongLine(u, dist, speed, acc);
        if (!(speed > 0.0f)) return phase;
        const float top2 = speed * speed;
        float cruise = speed;
        for (int pass = 0; pass < 3 && phase.tA < phase.total; ++pass) {
            const float ts = phase.total > 0.01f ? phase.total : 0.01f;
            Vec aL;
            float tL;
            sidewaysBraking(lat, ts, from, to, acc, aL, tL);
            const float tC = phase.tA < tL ? phase.tA : tL;
            const Vec atCruise{lat.x + aL.x * tC, lat.y + aL.y * tC, lat.z + aL.z * tC};
            const Vec kept{lat.x + aL.x * tL, lat.y + aL.y * tL, lat.z + aL.z * tL};
            const float c2 = atCruise.x * atCruise.x + atCruise.y * atCruise.y + atCruise.z * atCruise.z;
            const float k2 = kept.x * kept.x + kept.y * kept.y + kept.z * kept.z;
            const float side2 = c2 > k2 ? c2 : k2;
            if (!(side2 > 1e-8f) || cruise * cruise + side2 <= top2 * 1.0001f) break;
            const float least = top2 / 4.0f;
            const float slower = std::sqrt(top2 - side2 > least ? top2 - side2 : least);
            if (!(slower < cruise)) break;
            cruise = slower;
            phase = alongLine(u, dist, cruise, acc);
        }
        return phase;
    }

    // Preconditions the closed forms divide by.
    static void requirePositive(float value, const char* what) {
        if (!(value > 0.0f)) notPositive(what);
    }
    [[noreturn]] static void notPositive(const char* what);
};

}  // namespace ME
