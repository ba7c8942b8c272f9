// The walk to the tunnel at the end of a half or of the match. Players who
// are already near the tunnel, and everybody on the pitch side of it, head
// for a point further into it, so that nobody stops in its mouth.
#include "me/team/cTeam.h"

#include "me/flow/cSoccerEngine.h"
#include "me/geometry/cRun.h"
#include "me/pitch/cPlaces.h"
#include "me/player/cPlayer.h"

#include <algorithm>
#include <stdexcept>

namespace ME {

namespace {

constexpr float kNearTunnel = 3.0f;
constexpr float kDeeper = 8.0f;
constexpr float kPitchSideY = 34.0f;
constexpr float kStopDeceleration = 100.0f;

}  // namespace

float cTeam::returnPlayersToTunnel(float /*speed*/) {
    if (!soccerEngine || !soccerEngine->places)
        throw std::logic_error("cTeam::returnPlayersToTunnel: the side belongs to no engine root with places");
    const Ref<v3d> tunnel = soccerEngine->places->tunnel();
    float longest = 0.1f;
    for (const auto& [number, player] : players) {
        if (!player) continue;
        Ref<v3d> from = player->getPosition(0.0f);
        Ref<v3d> target = v3d::clone(tunnel);
        if (v3d::dist(from, tunnel) < kNearTunnel || from->vy < kPitchSideY) target->vy -= kDeeper;
        if (v3d::dist(from, target) > kNearTunnel) {
            const float walk = cRun::randSpeed("walk");
            longest = std::max(longest, player->moveAndRotate(target, 1, walk, 0.0f, kStopDeceleration, 1.0f));
        }
    }
    return longest;
}

}  // namespace ME
