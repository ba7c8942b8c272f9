#pragma once
// The screen after a match has been applied to the account: the score with
// both clubs' badges, name plates and names, the match events, the win,
// lose or draw banner, and for a division match the pack won, the
// season-pass experience by kind, the level bar and the rewards of the next
// (or just reached) level. Continue adds the match's cash (not after a
// friendly, whose wager is settled already) and finishes the launch-flow
// step that showed it.
//
// It draws from the account's stored post-match record (the match's own
// records in their JSON form: "homeTeamName" and "awayTeamName" of the
// fixture record, "score" of each side's statistics, the events as a list
// of {"minute", "home", "kind", "name"}) and from the post-match
// controller's rewards.
#include "app/core/GVXConstants.h"
#include "app/records/PostMatchRewardsData.h"
#include "app/records/TeamData.h"
#include "ui/shell/BaseScreenUI.h"

#include <optional>
#include <string>
#include <vector>

namespace GVX {

class PostMatchScreen : public BaseScreenUI {
public:
    struct MatchEvent {
        int minute = 0;
        bool home = true;
        std::string kind;  // "goal", "own-goal", "yellow", "red"
        std::string name;
    };
    // The rewards of the match when set; otherwise the post-match
    // controller's (PostMatchController::Current), which the launch flow's
    // post-match step applied.
    static inline std::optional<PostMatchRewardsData> Rewards;

    std::string homeName, awayName;
    int homeScore = 0, awayScore = 0;
    bool userAtHome = true;
    GVXConstants::MatchType matchType = GVXConstants::MatchType::Division;
    std::optional<TeamData> oppData;
    std::vector<MatchEvent> matchEvents;
    bool levelUpAnimation = false;

    void Refresh();
    void SetScore(int home, int away);
    void SetFixtureInfo();
    void DrawFixtureInfo();
    void SetUpVFX();
    void DrawMatchReward();
    void SetNoRewards();
    void DisableDivisionRewards();
    void SetXPBreakDown(const BPXPDetailed& detailed, int total);
    void SetRowXP(const std::string& statName, int xp);
    void DrawBattlePassRewards();
    void DrawBattlePassXPBar(bool levelled);
    void Continue();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void drawEvents();
    const ResultData* result() const;
};

}  // namespace GVX
