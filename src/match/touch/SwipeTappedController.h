#pragma once
// The marker shown on the pitch where a dribble tap landed: its camera-
// facing billboard made visible and its animation's default clip played.
// Until the camera-facing labels exist the marker keeps what it was asked:
// whether its billboard shows and how often its clip was started.
#include "platform/scene/Component.h"

class SwipeTappedController : public Component {
public:
    bool billboardVisible = false;
    int defaultClipPlays = 0;

    void Show();
    void Hide() { billboardVisible = false; }
};
