/*
 * Reduces weighted targets to spheres and derives one centre and radius from them. Spheres does
 * the weighing, and the other queries build on it afresh at each call, so they follow moving
 * targets without stored state.
 */
#include "platform/anim/TargetGroup.h"

#include "platform/scene/Transform.h"

#include <algorithm>

// Two passes are needed, as the pull depends on the mean and the heaviest weight. Weights 3 and 1
// at x = 0 and 8 give mean 2; the lighter point moves to 4 and its radius 3 shrinks to 1. With no
// counted target, `meanOut` is left unwritten.
std::vector<TargetGroup::Sphere> TargetGroup::Spheres(Vector3* meanOut) const {
    float total = 0.0f, heaviest = 0.0f;
    Vector3 mean;
    for (const Target& t : targets) {
        if (!t.target || !(t.weight > 0.0f)) continue;
        mean += t.target->position() * t.weight;
        total += t.weight;
        heaviest = std::max(heaviest, t.weight);
    }
    std::vector<Sphere> out;
    if (!(total > 0.0f)) return out;
    mean = mean / total;
    if (meanOut) *meanOut = mean;
    for (const Target& t : targets) {
        if (!t.target || !(t.weight > 0.0f)) continue;
        float pull = t.weight / heaviest;
        out.push_back({mean + (t.target->position() - mean) * pull, t.radius * pull});
    }
    return out;
}

void TargetGroup::RemapReferences(const CloneMap& map) {
    for (Target& t : targets) t.target = map.Remap(t.target);
}

bool TargetGroup::IsEmpty() const { return Spheres(nullptr).empty(); }

Vector3 TargetGroup::Centre() const {
    Vector3 mean;
    std::vector<Sphere> s = Spheres(&mean);
    if (s.empty()) return gameObject() ? transform()->position() : Vector3::zero();
    if (positionMode == PositionMode::GroupAverage) return mean;
    Vector3 lo = s[0].centre - Vector3::one() * s[0].radius, hi = s[0].centre + Vector3::one() * s[0].radius;
    for (const Sphere& x : s)
        for (int i = 0; i < 3; ++i) {
            lo[i] = std::min(lo[i], x.centre[i] - x.radius);
            hi[i] = std::max(hi[i], x.centre[i] + x.radius);
        }
    return (lo + hi) * 0.5f;
}

float TargetGroup::Radius() const {
    std::vector<Sphere> s = Spheres(nullptr);
    if (s.empty()) return 0.0f;
    Vector3 c = Centre();
    float r = 0.0f;
    // Continuing that example, with radius 0 for the heavier target, the box spans 0 to 5, the
    // centre is 2.5 and the radius 2.5.
    for (const Sphere& x : s) r = std::max(r, Vector3::Distance(c, x.centre) + x.radius);
    return r;
}
