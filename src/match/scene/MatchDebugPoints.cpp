/*
 * Places marker objects under one root object and keeps a record of each with its template name
 * and colour. Every draw goes through DrawDebugPoint, which converts pitch coordinates to scene
 * ones; records are only added, so drawing the goal set twice doubles it.
 */
#include "match/scene/MatchDebugPoints.h"

#include "match/scene/MatchSceneVisuals.h"
#include "me/flow/cSoccerEngine.h"
#include "me/pitch/cPlaces.h"
#include "platform/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"

#include <filesystem>

namespace ME {

MatchDebugPoints::MatchDebugPoints() { root_ = GameObject::Create("PitchDebugPoints"); }

MatchDebugPoints::~MatchDebugPoints() {
    // The handle is asked again because the root may no longer be there to destroy.
    if (GameObject* root = root_.get()) Object::Destroy(root);
}

GameObject* MatchDebugPoints::DrawDebugPoint(const MatchDebugSettings::pitchDebugPoint& point, bool transparent) {
    GameObject* root = root_.get();
    if (!root || !point.point) return nullptr;
    std::string resource = transparent ? "PitchPointTransparent" : "PitchPoint";
    // The suffix goes on last: a see-through cross becomes "PitchPointTransparent_X".
    if (point.shape == MatchDebugSettings::pitchDebugPoint::Cross) resource += "_X";
    const Vector3 at = MatchSceneVisuals::PitchToScene(point.point->vx, point.point->vy, point.point->vz);
    // The template when it is installed; without one the marker is a plain object.
    GameObject* object = nullptr;
    if (std::filesystem::exists(Resources::DataFolder() / (resource + ".json")))
        if (const GameObject* original = Resources::Load(resource))
            object = Object::Instantiate(original, root->transform());
    // Covers both a template file that is absent and a load that gave nothing, so a marker is
    // still made.
    if (!object) object = GameObject::Create(resource, root->transform());
    object->transform()->SetPosition(at);
    std::array<float, 4> colour = point.color;
    // Replaces the point's own alpha in the copy; the caller's point keeps its colour.
    if (transparent) colour[3] = 0.3f;
    markers_.push_back({object, resource, colour});
    return object;
}

void MatchDebugPoints::DrawGoalDebugPoints(const cPlaces& places) {
    // The local reference keeps the temporary point alive for the whole call; the marker stores no
    // pointer to it.
    auto draw = [this](float x, float y, float z) {
        const Ref<v3d> p = makeRef<v3d>(x, y, z);
        DrawDebugPoint(MatchDebugSettings::pitchDebugPoint(p.get()), false);
    };
    // Takes only x and y from the landmark, so one post can be marked at the ground and at the
    // bar; a landmark that is not set is skipped.
    auto drawAt = [&](const Ref<v3d>& p, float z) {
        if (p) draw(p->vx, p->vy, z);
    };
    for (std::size_t g = 0; g < 2; ++g) {
        drawAt(places.frontPost[g], 0.0f);
        drawAt(places.backPost[g], 0.0f);
        drawAt(places.bottomCorner[g], 0.0f);
        drawAt(places.topCorner[g], 0.0f);
        drawAt(places.frontPost[g], cSoccerEngine::goalZ);
        drawAt(places.backPost[g], cSoccerEngine::goalZ);
    }
    draw(0.0f, 0.0f, 0.0f);
    const cRect& area = places.penaltyArea[1];
    drawAt(area.topLeft, 0.0f);
    drawAt(area.bottomRight, 0.0f);
    // 21 steps across by 6 heights, 126 markers.
    for (int x = -10; x <= 10; ++x)
        for (int z = 0; z <= 5; ++z) draw(static_cast<float>(x), 0.0f, static_cast<float>(z));
}

}  // namespace ME
