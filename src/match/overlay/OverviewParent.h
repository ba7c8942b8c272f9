#pragma once
// The overview panel's root: the match overlay's information and pause
// screen (match details, the tabs, the play button, the countdown of a
// tactics pause and the tactics changes left). It opens and closes through
// its canvas group; after every change of what the match presents it
// decides whether it comes back (up while the match fast-forwards between
// highlights or is paused, away during live highlights). A multiplayer
// match never closes it.
#include "platform/scene/Component.h"

#include <memory>

class GameObject;
namespace ui {
class CanvasGroup;
class Text;
}  // namespace ui

namespace overlay {

class OverviewParent : public Component {
public:
    GameObject* homeTeamScore = nullptr;
    GameObject* awayTeamScore = nullptr;
    GameObject* homeTeamIcon = nullptr;
    GameObject* awayTeamIcon = nullptr;
    GameObject* allGames = nullptr;
    GameObject* liveTable = nullptr;
    GameObject* liveScores = nullptr;
    GameObject* allGamesHeader = nullptr;
    GameObject* latestScoresTitle = nullptr;
    GameObject* leagueTableHeader = nullptr;
    GameObject* goalScorersHome = nullptr;
    GameObject* goalScorersAway = nullptr;
    GameObject* matchStatsPanel = nullptr;
    GameObject* lastFiveDisplay = nullptr;
    GameObject* playerRatingsTable = nullptr;
    ui::CanvasGroup* menu = nullptr;
    ui::Text* pauseTimeText = nullptr;
    ui::Text* changesRemainingText = nullptr;

    // The panel of the loaded scenes (found on first use; that first look
    // runs the quick-match check when a scene controller exists); none.
    static OverviewParent* Instance();

    void ShowOverview();
    void HideOverview();
    bool isOpen() const;
    float GetAlpha() const;
    void CheckOverviewForReenable();
    void ShowPauseTimer(int time);
    void HidePauseTimer();
    void ShowChangesRemaining(int changesRemaining);
    void QuickMatchCheck();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::shared_ptr<class OverviewPauseView> installedView_;
};

}  // namespace overlay
