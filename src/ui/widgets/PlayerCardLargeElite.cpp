/*
 * Fills the large elite card in a fixed order: the shared initialisation calls back into
 * InitReferences to find the parts, and SetAttributes then writes into the containers found there.
 * A static record goes straight in, while an owned player is first looked up by ID. The attributes
 * panel links filling and input: each fill hides it and the attributes button flips it.
 */
#include "ui/widgets/PlayerCardLargeElite.h"

#include "platform/anim/Animator.h"
#include "platform/ui/Button.h"
#include "ui/widgets/WidgetParts.h"

namespace GVX {

void PlayerCardLargeElite::InitReferences() {
    animator = gameObject()->GetComponent<Animator>();
    if (animator) animator->SetTrigger("gold");
    FindCommonParts("PlayerInfoBar/PlayerName", "PlayerInformation/PlayerCountry");
    leftAttributes = widgets::PartObject(*this, "Attributes/left");
    rightAttributes = widgets::PartObject(*this, "Attributes/right");
    cardButton = gameObject()->GetComponent<ui::Button>();
    attributesBtn = widgets::Part<ui::Button>(*this, "AttributesBtn");
    // One toggle per button, however often the card is initialised: a
    // second listener would flip the panel back in the same press.
    if (attributesBtn && attributesBtn != toggleButton_) {
        attributesBtn->onClick.AddListener([this] { ToggleAttributes(); });
        toggleButton_ = attributesBtn;
    }
    cardSize = CardSize::LargeElite;
    InitImageComponent();
    attributeContainers = AttributeContainers(leftAttributes, rightAttributes);
}

void PlayerCardLargeElite::ToggleAttributes() {
    if (GameObject* panel = widgets::PartObject(*this, "Attributes")) panel->SetActive(!panel->activeSelf());
}

void PlayerCardLargeElite::SetAttributes(const PlayerData& record) {
    // Closing the panel on each fill keeps a reused card from staying open from its last player.
    // The labels and numbers are written although the panel is hidden, so the button only has to
    // show it.
    widgets::SetShown(widgets::PartObject(*this, "Attributes"), false);
    ShowAttributes(record, attributeContainers);
}

void PlayerCardLargeElite::InitPlayerCard(const PlayerData& data) {
    InitPlayerCardData(data);
    playerInfoBar = widgets::PartObject(*this, "PlayerInfoBar");
    SetAttributes(data);
    isSeasonPassCard = static_cast<PlayerCardType>(data.CardType) == PlayerCardType::SeasonPass;
    widgets::SetShown(firstXIIndicator, false);
    // A card filled from a bare record offers no toggle, so the panel just hidden is not opened by
    // a press.
    if (attributesBtn) attributesBtn->gameObject()->SetActive(false);
}

void PlayerCardLargeElite::InitPlayerCard(const Player& player) {
    const std::optional<PlayerData> record = RecordOf(player);
    // Without a record the parts are still found, but the texts stay as they were and
    // isSeasonPassCard is not updated.
    if (!record) return InitReferences();
    InitPlayerCardData(*record);
    SetAttributes(*record);
    isSeasonPassCard = player.CardType == PlayerCardType::SeasonPass;
}

void PlayerCardLargeElite::InitUsersPlayerCard(const Player& player) {
    const std::optional<PlayerData> record = RecordOf(player);
    if (!record) return InitReferences();
    InitPlayerCardData(*record);
    isSeasonPassCard = player.CardType == PlayerCardType::SeasonPass;
    if (!isSeasonPassCard) playerInfoBar = widgets::PartObject(*this, "PlayerInfoBar");
    SetAttributes(*record);
}

}  // namespace GVX
