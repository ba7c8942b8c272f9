#pragma once
// Keeps stadium meshes from hiding the view when the match camera moves
// inside them: every camera position raised through CheckForIntersection
// reaches every fixer of the scene, and each object of its list whose mesh
// contains the position is no longer drawn but still casts its shadow;
// the others are drawn with their shadows.
#include "platform/Vector3.h"
#include "platform/scene/Component.h"

#include <vector>

class GameObject;

class StadiumIntersectionFixer : public Component {
public:
    // One checked object (its stadium renderer is switched).
    struct ObjectVisiblityData {
        GameObject* baseObj = nullptr;
        void HideObj() const;
        void ShowObj() const;
    };

    // Set in the scene.
    std::vector<GameObject*> toCheck;
    std::vector<ObjectVisiblityData> data;

    // Raised by the camera each frame with its world position.
    static void CheckForIntersection(const Vector3& position);
    void PerformCheckForIntersection(const Vector3& position);

protected:
    void Awake() override;
    void OnDestroy() override;
};
