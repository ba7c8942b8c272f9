/*
 * Stateless helpers that cut-scene scripts and their director call while an asset is being
 * prepared. The timeline helpers change or bind the tracks whose name matches, then rebuild the
 * director's graph; without a director or a timeline they do nothing. The geometry helpers work on
 * plain values, and the object searches walk the transform tree from the top down and stop at the
 * first match.
 */
#include "match/cutscenes/CutSceneUtil.h"

#include "me/team/cTeam.h"
#include "platform/anim/CameraBrain.h"
#include "platform/anim/PlayableDirector.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"

#include <algorithm>

namespace {

// Visits both the root tracks and the output tracks, so a group at the root and a track nested in
// it can each be matched by name. A track in both lists just gets the same flag twice. The graph
// is rebuilt once at the end, even when nothing matched.
template <typename Match>
void MuteWhere(PlayableDirector* director, bool muted, Match match) {
    if (!director || !director->playableAsset) return;
    for (const auto& t : director->playableAsset->rootTracks)
        if (match(t->name)) t->muted = muted;
    for (const auto& t : director->playableAsset->GetOutputTracks())
        if (match(t->name)) t->muted = muted;
    director->RebuildGraph();
}

}  // namespace

void CutSceneUtil::MutePlayableDirectorTrack(PlayableDirector* director, const std::string& which, bool muted) {
    MuteWhere(director, muted, [&](const std::string& name) { return name == which; });
}

// A prefix also catches the numbered siblings: "Varlo Track" matches "Varlo Track" and "Varlo
// Track 1". An empty prefix matches every track.
void CutSceneUtil::MutePlayableDirectorTracksThatStartsWith(PlayableDirector* director, const std::string& which,
                                                            bool muted) {
    MuteWhere(director, muted, [&](const std::string& name) { return name.starts_with(which); });
}

void CutSceneUtil::AssignPlayableDirectorTrack(PlayableDirector* director, const std::string& which,
                                               CameraBrain* objectToAssign) {
    if (!director || !director->playableAsset) return;
    // Only output tracks are looked at here, unlike when muting. There is no stop at the first
    // match, so tracks sharing the name are all bound to the same brain.
    for (const auto& t : director->playableAsset->GetOutputTracks())
        if (t->name == which) director->SetGenericBinding(t.get(), objectToAssign);
    director->RebuildGraph();
}

// With 5 slots and captain 2 the order is 2, 0, 1, 3, 4. A captain outside 0 to slots - 1 counts
// as 0, which gives the plain ascending order.
std::vector<int> CutSceneUtil::LineupOrder(int slots, int captain) {
    std::vector<int> order;
    if (slots <= 0) return order;
    if (captain < 0 || captain >= slots) captain = 0;
    order.push_back(captain);
    for (int i = 0; i < slots; ++i)
        if (i != captain) order.push_back(i);
    return order;
}

std::vector<int> CutSceneUtil::GetLineupIndices(const ME::SeFixtureInfo::SeFixtureInfoTeamData& info,
                                                const ME::cTeam* team) {
    int captain = 0;
    if (team && !team->teamPos.empty()) {
        const ME::cPlayer* wanted = team->GetCaptain();
        int i = 0;
        // The index is the captain's position in the iteration order of the players container, not
        // his key in it.
        for (const auto& [num, player] : team->players) {
            if (player == wanted) {
                captain = i;
                break;
            }
            ++i;
        }
    }
    // Slot 0 of the record is empty: the slots are the ones after it.
    return LineupOrder(static_cast<int>(info.players.size()) - 1, captain);
}

// The bounds are half extents and must not be negative, since std::clamp needs its low limit at or
// below its high one. With bounds x 50 and z 30, the point (45, 10) has the distances 5, 95, 20
// and 40, so it moves to (50, 10).
Vector3 CutSceneUtil::GetClosestPosToPointOnRect(const Vector3& point, const Vector3& bounds) {
    const float bx = bounds.x, bz = bounds.z;
    if (point.x > -bx && point.x < bx && point.z > -bz && point.z < bz) {
        // Inside: to the nearest edge, the first in edge order on ties.
        const float d[4] = {bx - point.x, point.x + bx, bz - point.z, point.z + bz};
        int best = 0;
        for (int i = 1; i < 4; ++i)
            if (d[i] < d[best]) best = i;
        switch (best) {
            case 0: return {bx, 0.0f, point.z};
            case 1: return {-bx, 0.0f, point.z};
            case 2: return {point.x, 0.0f, bz};
            default: return {point.x, 0.0f, -bz};
        }
    }
    // Each axis is clamped by itself: with the same bounds (60, 40) ends on the corner (50, 30),
    // and a point already on an edge stays there.
    return {std::clamp(point.x, -bx, bx), 0.0f, std::clamp(point.z, -bz, bz)};
}

// The offset is taken off before scaling, and the axes cross over: pitch x is scaled by
// local_scale.z, and pitch y is negated and scaled by local_scale.x. With no offset and a scale of
// (2, 1, 3), the pitch position (10, 4) becomes x 30 and z -8.
Vector3 CutSceneUtil::PitchToScreen(const Vector3& v, const Vector3& local_pos, const Vector3& local_scale,
                                    bool useHeight) {
    return {(v.x - local_pos.x) * local_scale.z, useHeight ? (v.z - 0.05f - local_pos.y) * local_scale.y : 0.0f,
            (-v.y - local_pos.z) * local_scale.x};
}

Vector3 CutSceneUtil::PitchToScreen(const ME::v3d& v, const Vector3& local_pos, const Vector3& local_scale,
                                    bool useHeight) {
    return PitchToScreen(Vector3(v.vx, v.vy, v.vz), local_pos, local_scale, useHeight);
}

// The object itself is tested before its children, and a child's whole branch before the next
// sibling, so with duplicate names the first in that order wins.
GameObject* CutSceneUtil::FindBelow(Transform* t, const std::string& name) {
    if (!t) return nullptr;
    if (t->gameObject()->name == name) return t->gameObject();
    for (int i = 0; i < t->childCount(); ++i)
        if (GameObject* found = FindBelow(t->GetChild(i), name)) return found;
    return nullptr;
}

GameObject* CutSceneUtil::FindInOwnScene(const Component& self, const std::string& name) {
    Scene* scene = self.gameObject()->scene();
    if (!scene) return FindBelow(self.transform(), name);
    for (GameObject* root : scene->GetRootGameObjects())
        if (GameObject* found = root ? FindBelow(root->transform(), name) : nullptr) return found;
    return nullptr;
}
