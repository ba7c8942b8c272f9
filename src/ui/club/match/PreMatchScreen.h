#pragma once
// The screen between the club menus and a match: the user's team at once
// (name, division, formation pitch with the starters, average rating, form,
// stadium) and an opponent box that searches until the match server names
// the opponent; then the opponent is drawn the same way and the match scene
// loads five seconds later. While matchmaking runs it follows the
// matchmaking client's status once a frame and offers a cancel.
//
// The matchmaking client and the match scene are below the game program,
// not below this library: the game installs the links (status and failure
// of the search, its cancel, the match scene's loading, the kit-clash rule,
// the map's return to its overview) and hands the opponent to
// `OpponentFound`.
#include "app/records/TeamData.h"
#include "ui/shell/BaseScreenUI.h"

#include <functional>
#include <optional>
#include <vector>

namespace ui {
class Button;
}

namespace GVX {

class PreMatchScreen : public BaseScreenUI {
public:
    enum class MatchmakingStatus : int {
        QUEUED = 0, SEARCHING = 1, REQUIRES_ACCEPTANCE = 2, PLACING = 3,
        COMPLETED = 4, FAILED = 5, CANCELLED = 6, TIMED_OUT = 7,
    };
    static constexpr float LoadDelaySeconds = 5;

    struct Links {
        // The matchmaking client's status and failure flag, which its worker
        // thread writes; each read takes the value whole.
        std::function<MatchmakingStatus()> status;
        std::function<bool()> failed;
        std::function<void()> cancelFindingGame;
        std::function<void()> loadMatchScene;
        // The kit the opponent wears against the user's home kit.
        std::function<std::int32_t(std::int32_t opponentKit, std::int32_t userKit)> resolveKitClash;
        std::function<void()> panToMapOverview;
    };
    static Links& links();
    static inline Handle<PreMatchScreen> Instance;
    // The opponent the match server named, for the screen in front.
    static void OpponentFound(TeamData& opponent);

    MatchmakingStatus status = MatchmakingStatus::QUEUED;
    bool opponentFound = false;
    bool looking = false;  // the opponent box's "Looking"
    float loadIn = -1;     // seconds to the match scene's loading; < 0 none
    float userAverage = 0, opponentAverage = 0;
    Handle<GameObject> searchingPanel, userTeam, oppTeam;
    Handle<ui::Button> cancelButton;

    void ToggleScreenElementsForFriendly(bool enabled);
    void DrawUserTeam();
    void DrawOpponent(TeamData& opponent);
    void CancelMatch();
    void SetStatusLabel(MatchmakingStatus s);
    // The average level rating of the first eleven, rounded.
    static float CalculateTeamOverall(const std::vector<std::int32_t>& startingLineup, const TeamData* teamData);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void setPlayerInfo(const std::vector<std::int32_t>& players, const TeamData* teamData);
    MatchmakingStatus readStatus() const;
};

}  // namespace GVX
