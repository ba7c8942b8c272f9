#pragma once
// The highlight banner of the match overlay: during a goal's celebration it
// shows a goal title, the scorer's name and photo and one extra line about
// the goal (first goal, hat-trick or goal count in a friendly; first season
// goal or the fifth and tenth of the season otherwise). It is inert until it
// is given a goal, shrinks away while the overview panel is open, lets its
// opacity follow the panel's, and finishes after a replay or once the
// celebration is over. It hides when the match is finished.
#include "platform/Routine.h"
#include "platform/scene/Component.h"

#include <cstdint>

#include <string>
#include <utility>
#include <vector>

class Animator;
enum class MatchEventType : std::int32_t;
namespace ui {
class CanvasGroup;
class Image;
class Text;
}  // namespace ui

namespace overlay {

class HighlightInfoDisplay : public Component {
public:
    static HighlightInfoDisplay* Instance();

    Animator* anim = nullptr;  // plays "Show"; bool "FinishedShowing"
    ui::CanvasGroup* canvasGroup = nullptr;
    ui::Text* playerName = nullptr;
    ui::Text* eventName = nullptr;
    ui::Text* otherDetails = nullptr;  // its parent object shows and hides with it
    ui::Image* playerImage = nullptr;
    int playerShowing = -1;
    int teamShowing = -1;
    float time = -1.0f;  // negative: no banner
    float finishTime = -1.0f;
    bool hasEvent = false;
    bool highlightStarted = false;
    bool replayStarted = false;
    bool shouldHideDisplay = false;
    bool matchQuitting = false;
    int maxOrdinal = 30;
    std::string ordinalKey = "ordinal-name-";
    std::string firstGoal = "highlight-firstgoal";
    std::string hatTrick = "hattrick";
    std::string firstSeasonGoal = "highlight-firstseasongoal";
    std::string goalsThisSeason = "highlight-goalsthisseason";
    std::string goalCount = "highlight-goalcount";

    // Fills and shows the banner for a player's goal (half a second on;
    // nothing while a replay runs). Start it with StartCoroutine.
    Routine ShowDetails(int playerNum, int team, float timeToDisplay, float finishTime);
    void SetHighlightData(::MatchEventType type, int playerNum, int team);
    void SetAdditionalDetails(const std::string& text);
    void HideAdditionalDetails();
    void SetHighlightStart();
    void SetHighlightFinish();
    int PlayerShown() const { return playerShowing; }
    int TeamShown() const { return teamShowing; }
    void OnOpenMenu();
    void OnCloseMenu();
    static bool ShouldDisplayHighlight(::MatchEventType type, int playerNum, int team);
    // Called every frame with the match time; it has nothing to check.
    void PerformHighlightEventCheck(float) {}
    std::string GetGoalsText(int numGoal) const;
    std::string GetCompetitionGoalText(int numGoalsInSeason) const;
    std::vector<std::pair<std::string, std::string>> GetReplacements(int numGoal) const;
    std::string GetTranslatedGoalNumber(int goals) const;
    static std::string GetPostFix(int i);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void finish();
    Routine finishSoon();
    bool finishing_ = false;
    bool restoreAlpha_ = false;
};

}  // namespace overlay
