/*
 * Fills the small card through the shared initialisation, which calls back into InitReferences for
 * the parts, and then notes whether it is a season-pass card. Owned players are looked up by ID
 * first, and when that fails only the parts are found.
 */
#include "ui/widgets/PlayerCardSmall.h"

#include "platform/anim/ClipAnimation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace GVX {

void PlayerCardSmall::InitReferences() {
    if (auto* clips = gameObject()->GetComponent<ClipAnimation>()) clips->Play("SmallCardIdle");
    FindCommonParts("PlayerName", "PlayerCountry");
    cardSize = CardSize::Small;
    InitImageComponent();
}

void PlayerCardSmall::InitPlayerCard(const PlayerData& data) {
    InitPlayerCardData(data);
    isSeasonPassCard = static_cast<PlayerCardType>(data.CardType) == PlayerCardType::SeasonPass;
}

void PlayerCardSmall::InitPlayerCard(const Player& player) {
    const std::optional<PlayerData> record = RecordOf(player);
    if (!record) return InitReferences();
    InitPlayerCardData(*record);
    // The season-pass mark follows the owned player's card type, whereas the frame loaded by
    // InitPlayerCardData follows the record's.
    isSeasonPassCard = player.CardType == PlayerCardType::SeasonPass;
}

void PlayerCardSmall::InitUsersPlayerCard(const Player& player) {
    const std::optional<PlayerData> record = RecordOf(player);
    if (!record) return InitReferences();
    InitPlayerCardData(*record);
    cardButton = gameObject()->GetComponent<ui::Button>();
    isSeasonPassCard = player.CardType == PlayerCardType::SeasonPass;
}

// defaultRating is not touched, so DisableTrainingObject or the next full initialisation replaces
// this text.
void PlayerCardSmall::OverrideRatingsData(const std::string& value) {
    if (rating) rating->text = value;
}

}  // namespace GVX
