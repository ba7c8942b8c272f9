#pragma once
// The last match of this run: its record and rewards, kept from the end of
// the match until the next one replaces it (a restart has none, which tells
// the post-match steps that no match was played in this run). When the
// launch flow reaches its post-match step, PostMatchUpdate applies the
// result to the account and shows the post-match screen.
#include "app/core/GVXConstants.h"
#include "app/records/PostMatchData.h"
#include "app/records/PostMatchRewardsData.h"

#include <functional>
#include <memory>
#include <optional>

namespace GVX {

class PostMatchController {
public:
    PostMatchRewardsData PostMatchRewards;
    std::optional<GVX::PostMatchData> PostMatchData;
    // The fixture's scores, home and away (the match hands them over).
    std::int32_t homeScore = 0;
    std::int32_t awayScore = 0;

    // The app controller's post-match controller: none until a match ended
    // in this run.
    static inline std::shared_ptr<PostMatchController> Current;
    // Makes the current one for a division match played to its end, with
    // its score, the user's side and the two clubs' names ("homeTeamName",
    // "awayTeamName", when the match has them), and no rewards of its own
    // (the backend applied them to the account).
    static void SetPlayedDivisionMatch(std::int32_t home, std::int32_t away, bool userAtHome,
                                       std::optional<nlohmann::json> fixtureInfo = std::nullopt);

    void SetResultData(ResultData result) { PostMatchRewards.ResultRewards = std::move(result); }
    void SetBattlePassReward(AfterMatchBattlePassData rewards) { PostMatchRewards.BattlePassRewards = std::move(rewards); }
    void SetPostMatchData(GVX::PostMatchData data) { PostMatchData = std::move(data); }

    // Win, Lose or Draw from the user's side.
    GVXConstants::MatchResult GetResultForCurrentUser() const;
    // A division match's result is applied to the account (season pass,
    // division reward, after-match items); a friendly's wager is the
    // backend's to settle. Then the account holds the match's record for
    // the post-match screen (each side's statistics with its score) and the
    // screen shows.
    void PostMatchUpdate();
    void InitPostMatchScreen();

    // A friendly's result report, sent by the challenger (the clan hub's
    // request, installed by the clans); none by default.
    static inline std::function<void(const PostMatchController&)> ReportFriendlyResult = [](const PostMatchController&) {};
    // The match scene's own post-match panel, shown instead of the screen
    // while the match scene is active.
    static inline std::function<void()> ShowMatchScenePostMatchPanel = [] {};

private:
    // A division match's result has been applied to the account.
    bool accountUpdated_ = false;
};

}  // namespace GVX
