#include "app/launch/PostMatchController.h"

#include "app/backend/requests/GetMatchReadyData.h"
#include "app/core/GVXController.h"
#include "app/launch/LaunchFlowServices.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

namespace GVX {

GVXConstants::MatchResult PostMatchController::GetResultForCurrentUser() const {
    if (homeScore == awayScore) return GVXConstants::MatchResult::Draw;
    const bool atHome = PostMatchData ? PostMatchData->userAtHome : true;
    const bool won = atHome ? homeScore > awayScore : awayScore > homeScore;
    return won ? GVXConstants::MatchResult::Win : GVXConstants::MatchResult::Lose;
}

void PostMatchController::SetPlayedDivisionMatch(std::int32_t home, std::int32_t away, bool userAtHome,
                                                 std::optional<nlohmann::json> fixtureInfo) {
    auto played = std::make_shared<PostMatchController>();
    played->homeScore = home;
    played->awayScore = away;
    GVX::PostMatchData data;
    data.fixtureInfo = std::move(fixtureInfo);
    data.userAtHome = userAtHome;
    data.matchType = GVXConstants::MatchType::Division;
    played->SetPostMatchData(data);
    played->SetResultData(ResultData{});
    Current = std::move(played);
}

void PostMatchController::PostMatchUpdate() {
    const auto type = PostMatchData ? PostMatchData->matchType : GVXConstants::MatchType::Division;
    if (type != GVXConstants::MatchType::Division) {
        // The wager is settled by the backend on the match server's result;
        // the balances shown are the ones its reply carries.
        ReportFriendlyResult(*this);
    } else if (!accountUpdated_) {
        // Once: what the backend's rewards add below is its own record's already.
        accountUpdated_ = true;
        GVXController::GVXaccount.UpdateAccountAfterMatch(PostMatchRewards);
        // The division's change the backend decided with this match (its
        // match-ready reply), for the post-match cut-scene, and the
        // season-pass XP it granted, for the post-match screen's breakdown
        // and level bar; taken after the account's update, which the
        // backend's record holds already. The match pack stays out: the
        // backend put it in a slot, and the pack step would add it again.
        const auto& granted = GetMatchReadyData::MatchRewards;
        if (granted && (granted->divisionUpdate || granted->battlePassData)) {
            if (!PostMatchRewards.ResultRewards) PostMatchRewards.ResultRewards = ResultData{};
            ResultData& shown = *PostMatchRewards.ResultRewards;
            if (!shown.divisionUpdate) shown.divisionUpdate = granted->divisionUpdate;
            if (!shown.battlePassData) shown.battlePassData = granted->battlePassData;
        }
    }
    // The post-match screen reads the match's record from the account.
    if (PostMatchData) {
        GVX::PostMatchData shown = *PostMatchData;
        if (!shown.homeTeamStats) shown.homeTeamStats = nlohmann::json{{"score", homeScore}};
        if (!shown.awayTeamStats) shown.awayTeamStats = nlohmann::json{{"score", awayScore}};
        GVXController::GVXaccount.postMatchData = std::move(shown);
    }
    InitPostMatchScreen();
}

void PostMatchController::InitPostMatchScreen() {
    if (!PostMatchData) {
        LaunchFlowServices::PanToMapOverview();
        return;
    }
    const Scene* active = SceneManager::GetActiveScene();
    if (active && active->name() == "Match") {
        ShowMatchScenePostMatchPanel();
        return;
    }
    LaunchFlowServices::ChangeScreen(UIConstants::Screen::PostMatch, true);
}

}  // namespace GVX
