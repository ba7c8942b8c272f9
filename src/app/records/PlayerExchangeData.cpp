/*
 * Turns a card type into its reward colour and animation names, and fills in what an exchange
 * requires from its challenge. The colour lookup rejects a type outside its table, while the
 * animation lookup accepts any number.
 */
#include "app/records/PlayerExchangeData.h"

#include "app/core/Helpers.h"

#include <stdexcept>

namespace GVX {

// The position is the card type, so entries must not be reordered. With fewer than 30 strings this
// still compiles and leaves null pointers at the end.
const std::array<const char*, 30> PlayerExchangeData::cardColours{
    "000000", "35EC00", "00A3FF", "F400FF", "EFFF00", "CA1818", "A80926", "11658F", "CC7400", "014155",
    "E4C45A", "6788D7", "F31F5D", "82EAF3", "192021", "ED1A2F", "F9F900", "EB5377", "C39DDD", "000015",
    "082E5F", "B11E01", "A16965", "B2D567", "F53F80", "009037", "001C31", "ECCD48", "18CEB8", "F79B11",
};

Color PlayerExchangeData::GetNewPlayerColour(int index) {
    // The size is cast to int so that the comparison stays signed. Type 29 gives the last entry,
    // and 30 throws.
    if (index < 0 || index >= static_cast<int>(cardColours.size()))
        throw std::out_of_range("PlayerExchangeData.GetNewPlayerColour - no colour for card type " +
                                std::to_string(index));
    return Helpers::HexToColour(cardColours[static_cast<std::size_t>(index)]);
}

std::vector<std::string> PlayerExchangeData::GetAnimationList(int cardType) {
    return {"PlayerExchangeRewardShow", cardType > 3 ? "PlayerExchangeCardExplosion" : "PlayerExchangeLowRank"};
}

PlayerExchangeRequirementsInfo::PlayerExchangeRequirementsInfo(PlayerExchangeChallengeType type,
                                                               CardConstants::PlayerCardType reward,
                                                               CardConstants::PlayerCardType required,
                                                               std::shared_ptr<const PlayerExchangeData> data)
    : challengeType(type), requiredPlayerCard(required), rewardCardType(reward), ChallengeData(std::move(data)) {
    if (!ChallengeData) return;
    const PlayerExchangeCriteria& criteria = ChallengeData->Criteria;
    // The criteria replace the defaults even when they are 0: a challenge with PlayersRequired 0
    // gives 0, not 6. The maps are copied, so changing them here leaves the shared challenge as it
    // was.
    NumberOfPlayersRequired = criteria.PlayersRequired;
    Nationality = criteria.Nationality;
    Position = criteria.Position;
    MinRating = criteria.MinRating;
}

}  // namespace GVX
