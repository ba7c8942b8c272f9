#pragma once
// A score widget of the match overlay (the overview's score, the live
// entry of the latest scores, the score on the tactics screen of a break):
// both goal counts, and where the widget has them, the teams' names and
// colour swatches. While a scene controller presents the match the counts
// are the display's (`MatchOnDisplay::ShownGoals`), each frame the widget
// is active: the UI bus's goals come from the engine's live update, which
// in the scene's engine follows generation and can arrive half a minute
// after the picture showed the goal. Otherwise (an online client, a tool
// without a scene) it counts the goals of the match-day UI bus from the
// moment its listener is made (the overlay set-up makes it for every score
// widget, inactive ones included). It never reads the engine's statistics.
#include "platform/scene/Component.h"

#include <memory>

namespace ME {
class MatchdayScoreEvent;
}
namespace ui {
class Image;
class Text;
}  // namespace ui

namespace overlay {

class MatchdayScoreUI;

// The score widget's listener of goals on the UI bus.
class MatchdayUIController_Score {
public:
    // Registers for goals and fills the widget's names and colours.
    explicit MatchdayUIController_Score(MatchdayScoreUI* widget);
    ~MatchdayUIController_Score();
    MatchdayUIController_Score(const MatchdayUIController_Score&) = delete;
    MatchdayUIController_Score& operator=(const MatchdayUIController_Score&) = delete;

    void OnGoalScored(const ME::MatchdayScoreEvent& e);
    void OnGetTeamVisuals();
    void RemoveListener();

    MatchdayScoreUI* myUI;

private:
    bool listening_ = false;
};

class MatchdayScoreUI : public Component {
public:
    // Optional parts: a widget without names or swatches still counts.
    ui::Text* HomeAbvrText = nullptr;
    ui::Text* AwayAbrvText = nullptr;
    ui::Text* HomeScore = nullptr;
    ui::Text* AwayScore = nullptr;
    ui::Image* HomeColour = nullptr;
    ui::Image* AwayColour = nullptr;
    int lastHomeScore = 0;
    int lastAwayScore = 0;
    std::unique_ptr<MatchdayUIController_Score> uiController;

    MatchdayScoreUI() = default;
    // A copy (of a template) takes the parts and counts but no listener:
    // the overlay's set-up makes one for it.
    MatchdayScoreUI(const MatchdayScoreUI& other)
        : Component(other),
          HomeAbvrText(other.HomeAbvrText),
          AwayAbrvText(other.AwayAbrvText),
          HomeScore(other.HomeScore),
          AwayScore(other.AwayScore),
          HomeColour(other.HomeColour),
          AwayColour(other.AwayColour),
          lastHomeScore(other.lastHomeScore),
          lastAwayScore(other.lastAwayScore) {}
    MatchdayScoreUI& operator=(const MatchdayScoreUI&) = delete;

    // A fresh listener; the counts start again at 0 (or at the display's).
    void InitListener();
    void RefreshScoreUI();
    // Takes the display's score where there is one; whether there is.
    bool FollowDisplay();
    // Names in full and primary colours of the current fixture's teams.
    void PopulateVisuals();

protected:
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;
};

}  // namespace overlay
