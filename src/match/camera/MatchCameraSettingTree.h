#pragma once
// Blends the authored camera settings of its child nodes by their distance
// to a pitch point. When made it mirrors every authored node to the other
// end of the pitch, so the authored half serves both. Nothing in the match
// flow sets the point or reads the blend yet.
#include "match/camera/MatchCameraSetting.h"
#include "platform/Vector2.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <vector>

class MatchCameraSettingTree : public Component {
public:
    std::vector<Handle<MatchCameraSetting>> matchCameraSettingNodes;
    Vector2 targetPos;  // pitch x and z
    Handle<MatchCameraSetting> blendedCameraData;

    static MatchCameraSettingTree* instance() { return instance_.get(); }
    static void ClearInstance() { instance_ = nullptr; }

    MatchCameraSetting* cameraData() const { return blendedCameraData.get(); }
    void UpdateWeights() { UpdateClosestPoints(); }
    // Weights by the cube of the nearest distance over each distance (nodes
    // more than ten times the nearest distance away get none), and the
    // blend of the weighted values into the tree's own setting.
    void UpdateClosestPoints();

protected:
    void Awake() override;

private:
    static inline Handle<MatchCameraSettingTree> instance_;
};
