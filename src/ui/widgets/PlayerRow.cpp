/*
 * Fills one row of the list from a player and wires its compare button, looking up each part by
 * its path and passing over those that are absent.
 */
#include "ui/widgets/PlayerRow.h"

#include "app/core/Helpers.h"
#include "platform/Debug.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/widgets/WidgetParts.h"

#include <stdexcept>

namespace GVX {

void PlayerRow::InitRow(const Player& player, std::function<void()> onclick) {
    playerPositionText = widgets::Part<ui::Text>(*this, "PlayerContent/PlayerPos");
    playerNameText = widgets::Part<ui::Text>(*this, "PlayerContent/PlayerName");
    playerRatingText = widgets::Part<ui::Text>(*this, "PlayerContent/PlayerRating");
    compareBtn = widgets::Part<ui::Button>(*this, "PlayerContent/CompareBtn");
    // The texts are set inside one try, so a missing record leaves them untouched while the button
    // below is still connected.
    try {
        const PlayerData& record = player.PlayerData();
        playerName = record.GetSurname(true);
        if (playerPositionText) playerPositionText->text = Helpers::GetPlayerPositionString(record.Position);
        if (playerNameText) playerNameText->text = playerName;
        if (playerRatingText) playerRatingText->text = std::to_string(player.GetLevelRating());
    } catch (const std::out_of_range& e) {
        Debug::LogError(e.what());
    }
    if (onclick && compareBtn) compareBtn->onClick.AddListener(std::move(onclick));
}

}  // namespace GVX
