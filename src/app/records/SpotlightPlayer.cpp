/*
 * Sorts offers on its own by-value parameter, so a caller has to use the returned list.
 */
#include "app/records/SpotlightPlayer.h"

#include <algorithm>
#include <limits>

namespace GVX {

std::vector<SpotlightPlayer> SpotlightPlayer::SortByRating(std::vector<SpotlightPlayer> offers) {
    auto rating = [](const SpotlightPlayer& offer) {
        // The lowest 32-bit value puts offers without a record last: 70, none, 85 becomes 85, 70,
        // none.
        return offer.PlayerData ? offer.PlayerData->Rating : std::numeric_limits<std::int32_t>::min();
    };
    std::stable_sort(offers.begin(), offers.end(),
                     [&](const SpotlightPlayer& a, const SpotlightPlayer& b) { return rating(a) > rating(b); });
    return offers;
}

}  // namespace GVX
