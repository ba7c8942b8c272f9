#pragma once
// The small records around rewards: the post-match pair of the match result
// and the season-pass grant as an event, the reveal's end of its player
// cards, one day's login reward of the customer metadata's
// "DailyLoginRewardsDict", a manager level's reward, and the players handed
// to a screen. The post-match pair itself, PostMatchRewardsData, is the app
// core's, held and applied by its post-match controller.
#include "app/events/EventBase.h"
#include "app/players/Player.h"
#include "app/players/PlayerData.h"
#include "app/records/PostMatchRewardsData.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace GVX {

class PostMatchRewardsEvent : public EventBase {
public:
    std::optional<ResultData> ResultRewards;
    std::optional<AfterMatchBattlePassData> BattlePassRewards;
    PostMatchRewardsEvent(std::optional<ResultData> result, std::optional<AfterMatchBattlePassData> pass)
        : ResultRewards(std::move(result)), BattlePassRewards(std::move(pass)) {}
};

// Every player card of the revealed pack has been shown.
class PlayerRewardsCompleted : public EventBase {};

}  // namespace GVX

struct DailyLoginRewardsContents {
    std::int64_t Credits = 0;
    std::int64_t Boosts = 0;
    std::int64_t CashToAdd = 0;

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("Credits", s.Credits);
        v("Boosts", s.Boosts);
        v("CashToAdd", s.CashToAdd);
    }
    // One entry of the metadata's map.
    static DailyLoginRewardsContents FromJson(const nlohmann::json& entry);
};

struct ManagerLevelReward {
    std::int32_t ClubPoints = 0;
    std::int32_t Cash = 0;
    std::int32_t Credits = 0;
    std::vector<std::int32_t> Boosts;
};

namespace GVX {

struct PassPlayersToScreenOpts {
    std::map<std::int32_t, PlayerData> NewPlayerDataDic;
    std::vector<Player> NewPlayerIDs;
    Player BestPlayer;
    // The map stays empty.
    PassPlayersToScreenOpts(std::vector<Player> players, Player best)
        : NewPlayerIDs(std::move(players)), BestPlayer(std::move(best)) {}
};

}  // namespace GVX
