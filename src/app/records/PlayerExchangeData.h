#pragma once
// The player exchange: hand in a set of cards that meet a challenge's
// criteria and receive a card of a higher type. The challenge records come
// with the static data and the account document; what a running exchange
// requires is built by the exchange screens from them.
#include "app/records/CardConstants.h"
#include "platform/Color.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace GVX {

struct PlayerExchangeCriteria {
    std::int32_t MinRating = 0;
    std::map<std::int32_t, std::int32_t> Nationality;  // country ID -> cards required
    std::int32_t PlayersRequired = 0;
    std::map<std::int32_t, std::int32_t> Position;  // position mask -> cards required

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("MinRating", s.MinRating);
        v("Nationality", s.Nationality);
        v("PlayersRequired", s.PlayersRequired);
        v("Position", s.Position);
    }
};

struct PlayerExchangeData {
    std::string PK;  // the challenge's ID
    std::int32_t PlayerID = 0;  // the card the challenge gives
    PlayerExchangeCriteria Criteria;
    std::string Title;
    std::string Description;
    // Milliseconds after the epoch on the server clock, as the backend sends
    // every time of the account.
    std::int64_t StartDate = 0;
    std::int64_t EndDate = 0;

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("PK", s.PK);
        v("PlayerID", s.PlayerID);
        v("Criteria", s.Criteria);
        v("Title", s.Title);
        v("Description", s.Description);
        v("StartDate", s.StartDate);
        v("EndDate", s.EndDate);
    }

    // Reward colours by card type 0 to 29, hexadecimal RGB.
    static const std::array<const char*, 30> cardColours;
    // The colour of a reward card's type; std::out_of_range outside 0 to 29.
    static Color GetNewPlayerColour(int index);
    // "PlayerExchangeRewardShow", then "PlayerExchangeCardExplosion" for a
    // card type above 3 (gold and every special type), else
    // "PlayerExchangeLowRank".
    static std::vector<std::string> GetAnimationList(int cardType);
};

enum class PlayerExchangeChallengeType : std::int32_t { Standard = 0, Specific = 1 };

// What a running exchange requires.
struct PlayerExchangeRequirementsInfo {
    PlayerExchangeChallengeType challengeType = PlayerExchangeChallengeType::Standard;
    CardConstants::PlayerCardType requiredPlayerCard = CardConstants::PlayerCardType::Silver;
    CardConstants::PlayerCardType rewardCardType = CardConstants::PlayerCardType::Green;
    std::int32_t NumberOfPlayersRequired = 6;
    std::map<std::int32_t, std::int32_t> Nationality;
    std::map<std::int32_t, std::int32_t> Position;
    std::int32_t MinRating = 0;
    std::shared_ptr<const PlayerExchangeData> ChallengeData;

    PlayerExchangeRequirementsInfo() = default;
    // With a challenge, its criteria give the count, the maps and the
    // minimum rating; without one, 6 cards and no criteria.
    PlayerExchangeRequirementsInfo(PlayerExchangeChallengeType type, CardConstants::PlayerCardType reward,
                                   CardConstants::PlayerCardType required,
                                   std::shared_ptr<const PlayerExchangeData> data);
};

// The older challenge shape.
enum class UpcyclingChallengeID : std::int32_t { English1 = 0, EightyRated = 1 };

struct PlayerExchangeChallenge {
    UpcyclingChallengeID ID = UpcyclingChallengeID::English1;
    std::int32_t AverageRating = 0;
    std::int32_t LeagueRequired = 0;
    std::int32_t CountryRequired = 0;
    std::int32_t PositionRequired = 0;
};

}  // namespace GVX
