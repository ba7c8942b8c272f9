#pragma once
// The marker shown on the pitch where a dribble tap landed: its camera-
// facing billboard (the label on its own object, fetched when it is made)
// made visible and its animation's default clip played. The runtime has no
// legacy animations, so the marker counts how often its clip was started;
// whether its billboard was last asked to show is kept beside the label.
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

class CamFacingBillboard;

class SwipeTappedController : public Component {
public:
    Handle<CamFacingBillboard> billboard;
    bool billboardVisible = false;
    int defaultClipPlays = 0;

    void Show();
    void Hide();

protected:
    void Awake() override;
};
