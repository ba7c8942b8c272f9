#pragma once
// The small player card of lists and packs: the common card face only; an
// owned player's card takes its button.
#include "ui/widgets/PlayerCardView.h"

#include <string>

namespace GVX {

class PlayerCardSmall : public PlayerCardView {
public:
    std::int32_t requiredCards = 0;
    std::int32_t cardCount = 0;
    ui::Text* cardAmount = nullptr;

    PlayerCardSmall() { cardSize = CardSize::Small; }

    void InitReferences() override;
    void InitPlayerCard(const PlayerData& data) override;
    void InitPlayerCard(const Player& player) override;
    void InitUsersPlayerCard(const Player& player) override;
    // Writes the value as the rating (the score pop-up's match rating).
    void OverrideRatingsData(const std::string& value);
};

}  // namespace GVX
