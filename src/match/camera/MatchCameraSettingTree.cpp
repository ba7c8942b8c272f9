/*
 * Prepares a list of setting nodes once, then blends them on request. Awake doubles the authored
 * children with mirrored clones and records where each node stands; UpdateClosestPoints turns the
 * distances from targetPos into weights that add up to 1 and sums the weighted values into the
 * setting on the tree's own object. Awake must have run first, since without nodes the update
 * returns and leaves the last blend as it was.
 */
#include "match/camera/MatchCameraSettingTree.h"

#include "match/camera/MatchCameraSetting.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"

#include <algorithm>
#include <cmath>

void MatchCameraSettingTree::Awake() {
    if (!instance_) {
        instance_ = this;
    } else if (instance_.get() != this) {
        // A second tree removes its whole object and clones nothing, so the first one stays the
        // instance.
        Destroy(gameObject());
        return;
    }
    // The count is taken before cloning because the clones join the same parent; testing
    // childCount() in the loop would clone clones without end.
    const int authored = transform()->childCount();
    for (int i = 0; i < authored; ++i) {
        GameObject* clone = Instantiate(transform()->GetChild(i)->gameObject(), transform());
        Vector3 p = clone->transform()->position();
        p.x = -p.x;
        clone->transform()->SetPosition(p);
        if (MatchCameraSetting* s = clone->GetComponent<MatchCameraSetting>()) s->MirrorLeftToRight();
    }
    matchCameraSettingNodes.clear();
    for (Transform* child : transform()->children())
        if (MatchCameraSetting* s = child->gameObject()->GetComponent<MatchCameraSetting>()) {
            // Positions are read only now, after the clones have moved to their mirrored x.
            s->SetPitchPosition();
            matchCameraSettingNodes.emplace_back(s);
        }
    blendedCameraData = gameObject()->GetComponent<MatchCameraSetting>();
}

void MatchCameraSettingTree::UpdateClosestPoints() {
    std::vector<MatchCameraSetting*> nodes;
    for (const auto& h : matchCameraSettingNodes)
        if (h) nodes.push_back(h.get());
    if (nodes.empty()) return;
    std::vector<float> d(nodes.size());
    float nearest = 0.0f;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const float dx = targetPos.x - nodes[i]->pitchPosition.x;
        const float dz = targetPos.y - nodes[i]->pitchPosition.y;
        d[i] = std::sqrt(dx * dx + dz * dz);
        // A target exactly on a node would divide by zero below, so the distance becomes 0.001 and
        // that node dominates the blend.
        if (d[i] == 0.0f) d[i] = 0.001f;
        nearest = i == 0 ? d[i] : std::min(nearest, d[i]);
    }
    float sum = 0.0f;
    std::vector<float> w(nodes.size(), 0.0f);
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        // Distances of 10, 20 and 200 give ratios 1, 0.5 and 0.05. The last is below 0.1 and gets
        // nothing; the others cube to 1 and 0.125, which the sum of 1.125 turns into weights of
        // about 0.89 and 0.11.
        const float r = nearest / d[i];
        if (r >= 0.1f) {
            w[i] = r * r * r;
            sum += w[i];
        }
    }
    // The nearest node has ratio 1, so the sum is at least 1 and the division is defined.
    for (std::size_t i = 0; i < nodes.size(); ++i) nodes[i]->weight = w[i] / sum;
    MatchCameraSetting* blend = blendedCameraData.get();
    if (!blend) return;
    // The values below are accumulated, so the previous blend has to be cleared first.
    blend->Reset();
    auto add4 = [](render::Vector4& to, const render::Vector4& v, float k) {
        to.x += v.x * k;
        to.y += v.y * k;
        to.z += v.z * k;
        to.w += v.w * k;
    };
    for (MatchCameraSetting* n : nodes) {
        const float k = n->weight;
        if (k <= 0.0f) continue;
        blend->cameraFOV += n->cameraFOV * k;
        blend->cameraZoom += n->cameraZoom * k;
        blend->leftRightTargetOffset += n->leftRightTargetOffset * k;
        blend->rightLeftTargetOffset += n->rightLeftTargetOffset * k;
        blend->leftRightFOVOffset += n->leftRightFOVOffset * k;
        blend->leftRightZoomOffset += n->leftRightZoomOffset * k;
        blend->rightLeftFOVOffset += n->rightLeftFOVOffset * k;
        blend->rightLeftZoomOffset += n->rightLeftZoomOffset * k;
        add4(blend->leftToRightViewportLimits, n->leftToRightViewportLimits, k);
        add4(blend->rightToLeftViewportLimits, n->rightToLeftViewportLimits, k);
    }
}
