#pragma once
// Where the user chooses an exchange: the four standard exchanges, one tile
// per card colour, each with the cards of that colour owned, dimmed and
// closed when they are too few or the colour above is complete. A tile
// opens the player exchange screen and tells it the exchange chosen. The
// challenge tab opens only when the backend lists challenges.
#include "app/records/CardConstants.h"
#include "ui/shell/BaseScreenUI.h"

#include <array>
#include <cstdint>

namespace GVX {

class PlayerExchangeOptionsScreen : public BaseScreenUI {
public:
    struct Tile {
        const char* part;
        CardConstants::PlayerCardType required, reward;
    };
    static constexpr std::array<Tile, 4> Tiles{{{"CommonExchange", CardConstants::PlayerCardType::Silver, CardConstants::PlayerCardType::Green},
                                                {"UncommonExchange", CardConstants::PlayerCardType::Green, CardConstants::PlayerCardType::Blue},
                                                {"RareExchange", CardConstants::PlayerCardType::Blue, CardConstants::PlayerCardType::Purple},
                                                {"EliteExchange", CardConstants::PlayerCardType::Purple, CardConstants::PlayerCardType::Gold}}};

    std::array<std::int32_t, 5> counts{};  // owned cards, silver to gold
    std::array<bool, 5> maxed{};           // the colour is complete

    void InitTypeCounts();
    void UpdateMaximumPlayerUIs();
    void InitTranslations();
    void Choose(int tile);

protected:
    void Awake() override;
    void OnEnable() override;
};

}  // namespace GVX
