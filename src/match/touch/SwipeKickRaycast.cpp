/*
 * Finds the nearest point where a ray meets either the pitch plane or a player's capsule. Cast
 * picks the shape by layer name; for players it turns each usable collider into a world-space axis
 * segment and hands that to RayCapsule, which tries the round body first and the end spheres after
 * it. Both normalise the direction, so a distance is in scene units whatever the length of the
 * caller's vector.
 */
#include "match/touch/SwipeKickRaycast.h"

#include "match/touch/CapsuleCollider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include <cmath>

namespace GVX {

std::optional<float> SwipeKickRaycast::RayCapsule(const render::Ray& ray, const Vector3& a, const Vector3& b,
                                                  float r) {
    const Vector3 d = ray.direction.normalized();
    const Vector3 ba = b - a, oa = ray.origin - a;
    const float baba = Vector3::Dot(ba, ba), bard = Vector3::Dot(ba, d), baoa = Vector3::Dot(ba, oa);
    const float rdoa = Vector3::Dot(d, oa), oaoa = Vector3::Dot(oa, oa);
    // The round body.
    const float qa = baba - bard * bard;
    // qa nears zero when the ray runs along the axis or the axis has no length (a sphere).
    // Dividing by it would fail, so only the end caps are tested then.
    if (qa > 1e-9f) {
        const float qb = baba * rdoa - baoa * bard;
        const float qc = baba * oaoa - baoa * baoa - r * r * baba;
        const float h = qb * qb - qa * qc;
        if (h >= 0.0f) {
            const float t = (-qb - std::sqrt(h)) / qa;
            // Place of the hit along the axis, scaled by baba: 0 at a, baba at b. Outside that
            // range the endless cylinder was hit beyond the segment, and the caps decide.
            const float y = baoa + t * bard;
            if (y > 0.0f && y < baba) {
                if (t >= 0.0f) return t;
                return std::nullopt;  // the ray starts inside the body
            }
        }
    }
    // The end caps: the sphere at the nearer end of the axis.
    float best = -1.0f;
    for (const Vector3& end : {a, b}) {
        const Vector3 oc = ray.origin - end;
        const float pb = Vector3::Dot(d, oc);
        const float pc = Vector3::Dot(oc, oc) - r * r;
        const float h = pb * pb - pc;
        if (h < 0.0f) continue;
        const float t = -pb - std::sqrt(h);
        if (t >= 0.0f && (best < 0.0f || t < best)) best = t;
    }
    if (best >= 0.0f) return best;
    return std::nullopt;
}

std::optional<RaycastHit> SwipeKickRaycast::Cast(const render::Ray& ray, std::string_view layerName) {
    const Vector3 d = ray.direction.normalized();
    if (layerName == PITCH_MARKINGS) {
        // The pitch surface: seen from above only.
        if (d.y >= -1e-6f) return std::nullopt;
        // Solves origin.y + t * d.y = 0: from height 10 with d.y = -0.5, t is 20. A negative t
        // means the origin is already below the plane.
        const float t = -ray.origin.y / d.y;
        if (t < 0.0f) return std::nullopt;
        RaycastHit hit;
        hit.distance = t;
        hit.point = ray.origin + d * t;
        hit.point.y = 0.0f;
        return hit;
    }
    if (layerName != PITCH_PLAYERS) return std::nullopt;
    std::optional<RaycastHit> best;
    for (CapsuleCollider* c : Object::FindObjectsOfType<CapsuleCollider>()) {
        GameObject* go = c->gameObject();
        if (!c->enabled() || !go || !go->activeInHierarchy() || go->layer != PITCH_PLAYERS_LAYER) continue;
        const Transform* t = c->transform();
        const Vector3 centre = t->TransformPoint(c->center);
        // Half the axis without the round ends: height 3 and radius 1.25 leave 0.25. A height
        // under two radii gives 0, which RayCapsule handles as a sphere.
        const float half = std::fmax(0.0f, c->height * 0.5f - c->radius);
        const Vector3 up = t->up();
        const auto along = RayCapsule({ray.origin, d}, centre - up * half, centre + up * half, c->radius);
        if (!along || (best && *along >= best->distance)) continue;
        best = RaycastHit{ray.origin + d * *along, *along, c, go};
    }
    return best;
}

}  // namespace GVX
