#pragma once
// The timeline and placement utilities every cut-scene script uses: muting
// tracks by name or name prefix, binding tracks to what they drive (the
// camera tracks to the cut-scene camera's brain), the nearest point on the
// edge of a centred rectangle, and pitch positions in a pitch object's
// local frame.
#include "me/geometry/v3d.h"
#include "me/setup/SeFixtureInfo.h"
#include "platform/Vector3.h"

#include <string>
#include <vector>

class CameraBrain;
class Component;
class GameObject;
class Transform;
namespace ME {
class cTeam;
}
class PlayableDirector;

struct CutSceneUtil {
    // The first object of the name at or below `t` (depth first); null when none.
    static GameObject* FindBelow(Transform* t, const std::string& name);
    // The named object anywhere in the scene of `self` (any depth), or below
    // `self` when it is in no scene; null when none. A menu cut-scene's
    // loader finds its scene's parts so.
    static GameObject* FindInOwnScene(const Component& self, const std::string& name);
    static void MutePlayableDirectorTrack(PlayableDirector* director, const std::string& which, bool muted);
    static void MutePlayableDirectorTracksThatStartsWith(PlayableDirector* director, const std::string& which,
                                                         bool muted);
    static void AssignPlayableDirectorTrack(PlayableDirector* director, const std::string& which,
                                            CameraBrain* objectToAssign);
    // A side's line-up order: the captain's index first, then every other
    // index in order; index i stands for slot i+1 of the side's record. The
    // captain's index is his place among the engine team's players on the
    // pitch (0 when he is not found or there is no team).
    static std::vector<int> GetLineupIndices(const ME::SeFixtureInfo::SeFixtureInfoTeamData& info,
                                             const ME::cTeam* team);
    // The same order for `slots` slots and the captain's index.
    static std::vector<int> LineupOrder(int slots, int captain);
    // On x and z of the rectangle ±bounds.x by ±bounds.z; y is 0. A point
    // strictly inside moves to the nearest edge (ties: +x, -x, +z, -z); any
    // other point is clamped onto it.
    static Vector3 GetClosestPosToPointOnRect(const Vector3& point, const Vector3& bounds);
    // A pitch position (x along, y across, z up) in a pitch object's frame.
    static Vector3 PitchToScreen(const Vector3& v, const Vector3& local_pos, const Vector3& local_scale,
                                 bool useHeight);
    static Vector3 PitchToScreen(const ME::v3d& v, const Vector3& local_pos, const Vector3& local_scale,
                                 bool useHeight);
};
