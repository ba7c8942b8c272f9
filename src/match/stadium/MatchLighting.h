#pragma once
// The match scene's lighting: the stadium's reflection probe, rendered once
// the stands are built, so the players and the pitch reflect the stadium of
// this match. One per scene: the first to start is the instance, a second
// removes its own scene object; the instance is cleared when it goes.
#include "platform/scene/Component.h"

#include <functional>

class MatchLighting : public Component {
public:
    static MatchLighting* instance;

    // Renders the probe (the scene sets it); none: nothing to render.
    std::function<void()> reflections;

    // Renders the probe once.
    void CreateStadiumReflections();
    int reflectionRenders() const { return reflectionRenders_; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    int reflectionRenders_ = 0;
};
