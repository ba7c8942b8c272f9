#pragma once
// The spotlight: a short list of players the account is offered for
// purchase, refreshed on a timer. Each offer carries the static record of
// its player. Offers are kept best first (SortByRating), as the replies that
// bring them are applied.
#include "app/players/PlayerData.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace GVX {

struct SpotlightPlayer {
    std::int32_t PlayerID = 0;
    std::int32_t Cost = 0;
    bool Purchased = false;
    std::optional<GVX::PlayerData> PlayerData;

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("PlayerID", s.PlayerID);
        v("Cost", s.Cost);
        v("Purchased", s.Purchased);
        v("PlayerData", s.PlayerData);
    }

    // Highest static rating first; equal ratings (and offers without a
    // record, rated below every other) keep their order.
    static std::vector<SpotlightPlayer> SortByRating(std::vector<SpotlightPlayer> offers);
};

struct Spotlight {
    std::int32_t SpotlightRefreshCount = 0;
    std::int64_t SpotlightRefreshTimer = 0;  // ms after the epoch
    std::vector<GVX::SpotlightPlayer> SpotlightPlayer;

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("SpotlightRefreshCount", s.SpotlightRefreshCount);
        v("SpotlightRefreshTimer", s.SpotlightRefreshTimer);
        v("SpotlightPlayer", s.SpotlightPlayer);
    }
};

}  // namespace GVX
