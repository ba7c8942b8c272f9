#pragma once
// The overview's latest-scores block: its scores panel and row template.
// Nothing fills it yet.
#include "platform/scene/Component.h"

class GameObject;

namespace overlay {

class LatestScoresParent : public Component {
public:
    GameObject* scoresPanel = nullptr;
    GameObject* tableEntry = nullptr;

    static LatestScoresParent* Instance();

protected:
    void OnDestroy() override;
};

}  // namespace overlay
