#pragma once
// The engine's view of the match scene controller: the little the engine
// reads of it. In the client role the scene controller that owns the engine
// is one of these; in the server role the engine root makes a detached one
// that holds only the defaults, so the engine reads the same settings
// whichever role runs it.
#include "me/player/PlayerAnimation.h"

#include <map>
#include <string>

namespace ME {

class SeFixtureInfo;

class SeController {
public:
    // The engine match record the client-role match is built from; not owned.
    SeFixtureInfo* seFixInfo = nullptr;

    // Contact delays by clip name, read from the animator's clips when a
    // match scene is set up; empty where no scene exists (the server role).
    static thread_local std::map<std::string, float> animationDelays;

    SeController() = default;
    explicit SeController(SeFixtureInfo* fixture) : seFixInfo(fixture) {}

    // Animation timing, from the clip table every role shares.
    // Seconds an animation lasts: 5 for FOULED and FALL_OVER, 0 for a kind
    // without a clip, else the clip's length over its playback speed.
    static float GetAnimationLength(PlayerAnimation kind);
    // Seconds from an animation's start to its ball contact: the clip's
    // contact time for the kinds that touch the ball, the "KeeperKick" delay
    // (0 without one) for KEEPER_KICK, 0 for the rest.
    static float GetAnimationDelay(PlayerAnimation kind);
};

}  // namespace ME
