#pragma once
// The overview panel's score: both goal counts. While a scene controller
// presents the match they are the display's (`MatchOnDisplay::ShownGoals`),
// taken each frame the panel is active, not the UI bus's goals, which come
// from the engine's live update and can arrive long after the picture
// showed the goal; otherwise they are counted from the goals of the
// match-day UI bus from the moment the panel starts. The club badges
// beside it are filled by the overlay's set-up with every other badge.
#include "platform/scene/Component.h"

namespace ME {
class MatchdayScoreEvent;
}
namespace ui {
class Image;
class Text;
}  // namespace ui

namespace overlay {

class MatchdayOverviewScoreUI : public Component {
public:
    ui::Text* HomeScore = nullptr;
    ui::Text* AwayScore = nullptr;
    ui::Image* HomeLogo = nullptr;
    ui::Image* AwayLogo = nullptr;
    int lastHomeScore = 0;
    int lastAwayScore = 0;

    void OnGoalScored(const ME::MatchdayScoreEvent& e);
    void RefreshScoreUI();
    // Takes the display's score where there is one; whether there is.
    bool FollowDisplay();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool listening_ = false;
};

}  // namespace overlay
