#pragma once
// The in-match statistics view: what has happened so far in the presented
// match for one selected team, one topic at a time (possession by thirds,
// passes, tackles, shots, dribbles, the ball's and the players' positions),
// on a 2D pitch. The view draws nothing itself: it chooses what is shown and
// hands the drawing to the per-type renderers, the heatmaps, the player
// markers and the thirds display, and it writes the figures beside its
// toggles. Everything that draws or counts per player asks it whether a
// player is shown: it is the one place where the player filter lives.
#include "match/stats/MatchEvent.h"
#include "platform/Color.h"
#include "platform/scene/Component.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class GameObject;
class Transform;

namespace ui {
class Button;
class Dropdown;
class Image;
class Slider;
class Text;
}  // namespace ui

namespace stats {

class PlayerToggleButton;
class RadialButton;

enum class OverviewMenuOptions : std::int32_t {
    Possession = 0,
    Pass = 1,
    Tackle = 2,
    Shot = 3,
    Dribbles = 4,
    Ball = 5,
    Players = 6
};

class StatsOverviewController : public Component {
public:
    // The registered view; found in the loaded scenes (inactive ones included) when none is.
    static StatsOverviewController* Instance();
    static TeamID NegativeEndTeam();
    static TeamID PositiveEndTeam();

    // Lays the view out inside its own rectangle (the pitch area with its
    // drawing layers, the team buttons, the topic drop-down, the toggles).
    void Build();

    void Init();
    void Refresh();
    void OnDropdownValueChange(int newValue);
    bool AreStatsOpen() const;
    void SetSelectedTeam(TeamID team);
    TeamID GetSelectedTeam() const { return selectedTeam; }
    bool ShouldPlayerBeRendererd(int playerNum, TeamID team) const;
    bool IsPlayerFilteredOut(TeamID team, int playerNum) const;
    void RefreshPlayerFilterButtons();
    void CheckForMissingPlayers();
    void ForceAllFilteredPlayerValues(bool val);
    void RefreshEvents(MatchEventType me);
    void OnEventToRenderChange(float f);
    void OnFilterAllPlayers();
    // The close button: hands over to the tactics tab.
    void Close();
    float DisplayedMatchTime() const;
    float toClockTime(float time, bool FTclamp) const;
    std::vector<std::string> GetDropdownOptions() const;
    static std::string GetDropdownText(OverviewMenuOptions toGet);

    // ---- the figures ----
    void SetAdditionalDataForButtons();
    void SetButtonExtraInfo(MatchEventType toGet);
    static std::string GetRichColouredText(const std::string& text, Color c);
    static std::string MetersToString(int m);
    // The ball-in-play line: "<in play>:m:ss" newline "<out of play>:m:ss".
    static std::string BallInPlayText(float inPlay, float outOfPlay);

    PlayerToggleButton* CreateNewPlayerButton(int id, TeamID team, bool validityCheck);
    PlayerToggleButton* GeneratePlayerToggleButton(int playerNum, TeamID team, bool validityCheck);
    void SetFilterAllPlayersState(bool val, bool changeValues);
    const std::map<int, PlayerToggleButton*>* toggles(TeamID team) const;
    RadialButton* filterToggle(const std::string& name) const;

    // Opens the overview's tactics tab; the tab itself tells the match day
    // that the tactics are open. None installed: the view tells it.
    static std::function<void()> forceTacticsTabOpen;

    bool init = false;
    TeamID selectedTeam = TeamID::HOME;
    bool shouldShowAllPlayers = true;
    int lastSelectedOption = -1;
    std::vector<MatchEventPtr> currentEvents;

    ui::Button *leftTeamSelectButton = nullptr, *rightTeamSelectButton = nullptr, *filterAllPlayers = nullptr,
               *closeButton = nullptr;
    ui::Text *leftTeamText = nullptr, *rightTeamText = nullptr, *filterAllPlayersText = nullptr;
    ui::Image* filterAllPlayersIcon = nullptr;
    ui::Dropdown* optionsSelectDropdown = nullptr;
    ui::Slider* eventSelect = nullptr;
    Transform* playerToggleParent = nullptr;
    Transform* pitchArea = nullptr;
    RadialButton *showCrosses = nullptr, *showOnTarget = nullptr, *showGoals = nullptr, *showOffTarget = nullptr,
                 *showBlocked = nullptr, *showFailedTackles = nullptr, *showPenalties = nullptr,
                 *showIncidents = nullptr, *showIntercepts = nullptr, *showShortPasses = nullptr,
                 *showThroughPasses = nullptr, *showLongPasses = nullptr, *showNormalPasses = nullptr,
                 *showTackles = nullptr, *showArialChallenges = nullptr;
    ui::Text* ballInPlayTime = nullptr;

protected:
    void OnDestroy() override;

private:
    void InitPlayerToggleButtons();
    void InitTeamSelectButtons();
    void InitOptionsDropdown();
    void InitEventsControl();
    void InitRadialButtons();
    void ClearExtraButtonInfo();
    void showToggles(std::initializer_list<RadialButton*> which, bool visible);

    std::unique_ptr<std::map<int, PlayerToggleButton*>> homePlayerButtons, awayPlayerButtons;
    std::vector<std::pair<std::string, RadialButton*>> filters_;
};

}  // namespace stats
