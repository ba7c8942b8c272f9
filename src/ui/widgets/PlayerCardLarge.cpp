/*
 * Fills the large player card either from a ready data record or from an owned player, whose
 * record is looked up first. Both ways end in SetAttributes, which writes the attribute values and
 * keeps what ShowAttributes returns. The owned route also shows the player's value as a cost.
 */
#include "ui/widgets/PlayerCardLarge.h"

#include "app/core/Helpers.h"
#include "app/core/MonetaryHelpers.h"
#include "platform/Debug.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "ui/widgets/WidgetParts.h"

namespace GVX {

void PlayerCardLarge::InitReferences() {
    // Cleared here and set again by SetAttributes, so the flag tells whether attributes have been
    // shown since the references were last collected.
    gotLevelUpAttributes = false;
    FindCommonParts("PlayerName", "PlayerInformation/PlayerCountry");
    animationRating = widgets::Part<ui::Text>(*this, "PlayerRating/InnerContainer/AnimationRating");
    leftAttributes = widgets::PartObject(*this, "Attributes/left");
    rightAttributes = widgets::PartObject(*this, "Attributes/right");
    cardButton = gameObject()->GetComponent<ui::Button>();
    animator = gameObject()->GetComponent<Animator>();
    cardSize = CardSize::Large;
    InitImageComponent();
    // Searches by object name beyond this card: the upgrade sound flag is on only if the profile
    // modal is found at this moment.
    playUpgradeSFX = GameObject::Find("PlayerProfileModal") != nullptr;
    // Has to follow the lookup of the left and right columns, as it is built from them.
    attributeContainers = AttributeContainers(leftAttributes, rightAttributes);
}

void PlayerCardLarge::SetAttributes(const PlayerData& record) {
    atributesBeforeLevelUp = ShowAttributes(record, attributeContainers);
    gotLevelUpAttributes = true;
}

void PlayerCardLarge::InitPlayerCard(const PlayerData& data) {
    InitPlayerCardData(data);
    SetAttributes(data);
}

// A player without a record gets its references collected but no data, cost or attributes.
void PlayerCardLarge::InitOwned(const Player& player) {
    const std::optional<PlayerData> record = RecordOf(player);
    if (!record) {
        InitReferences();
        return;
    }
    InitPlayerCardData(*record);
    if (auto* cost = widgets::Part<ui::Text>(*this, "PlayerDraftPointsBox/InnerContainer/DraftPointCost")) {
        // Catching the failure here lets the card go on to its attributes with an empty cost.
        try {
            cost->text = MonetaryHelpers::GetValueText(Helpers::ClaculateClubValueForPlayers(player), true, "");
        } catch (const std::exception& e) {
            // Without the server metadata's price tables there is no cost to show.
            cost->text.clear();
            Debug::LogError(std::string("No club value for the card: ") + e.what());
        }
    }
    SetAttributes(*record);
}

void PlayerCardLarge::InitPlayerCard(const Player& player) { InitOwned(player); }
void PlayerCardLarge::InitUsersPlayerCard(const Player& player) { InitOwned(player); }

// Sets the sorting on the card's own canvas; a card without one is left as it is.
void PlayerCardLarge::ChangeCardLayering(int value) {
    if (auto* canvas = gameObject()->GetComponent<ui::Canvas>()) {
        canvas->overrideSorting = true;
        canvas->sortingOrder = value;
    }
}

}  // namespace GVX
