#pragma once
// The overview panel's score: both goal counts, counted from the goals of
// the match-day UI bus from the moment the panel starts. The club badges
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

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool listening_ = false;
};

}  // namespace overlay
