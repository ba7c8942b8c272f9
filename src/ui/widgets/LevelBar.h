#pragma once
// The season-pass level bar: the level, the XP gained within it against
// what the next level needs, a fill of that share and the season's
// remaining time. It redraws whenever the season pass changes while it is
// shown; at level 50 or above it shows a full grey bar and no XP.
#include "app/events/AppEvents.h"
#include "platform/Color.h"
#include "platform/scene/Component.h"

class ClipAnimation;

namespace GVX {

class LevelBar : public Component {
public:
    static constexpr int TopLevel = 50;
    static constexpr Color FillColour{149 / 255.0f, 1.0f, 121 / 255.0f, 1};
    static constexpr Color TopLevelColour{0.5f, 0.5f, 0.5f, 1};

    ClipAnimation* animation = nullptr;

    void SetSeasonPassValues();
    void OnSeasonPassUpdated(const UpdateSeasonPass&) { SetSeasonPassValues(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool listening_ = false;
};

}  // namespace GVX
