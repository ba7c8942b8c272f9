#pragma once
// Kinds of recorded match events. The highlight reports use KickOff,
// Prematch and Tutorial; the other values name recorded events and other
// highlight kinds.
#include <cstdint>

enum class MatchEventType : std::int32_t {
    None = 0,
    Goal = 1,
    Pass = 2,
    Tackle = 3,
    Shot = 4,
    Intercept = 5,
    Cross = 6,
    Dribble = 7,
    Clearance = 8,
    FailedTackle = 9,
    Smother = 10,
    Penalty = 11,
    Incident = 12,
    InjuryAssess = 13,
    Injury = 14,
    AerialChallenge = 15,
    KickOff = 16,
    HalfStart = 17,
    HalfEnd = 18,
    Interaction = 19,
    FreeKick = 20,
    Corner = 21,
    Substitution = 22,
    Shootout = 23,
    MatchEnd = 24,
    Prematch = 25,
    Tutorial = 26,
};
