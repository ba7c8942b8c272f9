#pragma once
// A level-of-detail group: the renderers of each level and the screen
// height (a fraction of the screen) below which the level is culled. The
// second copy of a player's hair or beard sits alone in a one-level group,
// so it is not drawn once the model is small on screen.
#include "platform/render/Bounds.h"
#include "platform/scene/Component.h"

#include <vector>

class SkinnedMesh;

class LodGroup : public Component {
public:
    struct LOD {
        float screenRelativeTransitionHeight = 0.0f;
        std::vector<SkinnedMesh*> renderers;
    };

    void SetLODs(std::vector<LOD> lods) { lods_ = std::move(lods); }
    const std::vector<LOD>& GetLODs() const { return lods_; }
    int lodCount() const { return static_cast<int>(lods_.size()); }

    // The box around every renderer of every level, in the group's local space.
    void RecalculateBounds();
    const render::Bounds& localBounds() const { return bounds_; }

protected:
    void RemapReferences(const CloneMap& map) override;

private:
    std::vector<LOD> lods_;
    render::Bounds bounds_;
};
