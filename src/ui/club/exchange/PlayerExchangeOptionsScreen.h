#pragma once
// Where the user chooses an exchange: the four standard exchanges, one tile
// per card colour, each with the cards of that colour owned, dimmed and
// closed when they are too few or the colour above is complete; and, on
// the challenge tab (open only when the backend lists challenges), one tile
// per challenge with its title, its footballer's card and its state:
// completed, coming soon with the time to its start, or running with the
// time to its end counted down on the server clock. A tile opens the player
// exchange screen and tells it the exchange chosen.
#include "app/records/CardConstants.h"
#include "app/records/PlayerExchangeData.h"
#include "ui/shell/BaseScreenUI.h"

#include <array>
#include <cstdint>
#include <map>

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

    // Running countdowns: tile index to the challenge's end (server ms).
    std::map<int, std::int64_t> challengeTimers;

    void InitTypeCounts();
    void UpdateMaximumPlayerUIs();
    void InitTranslations();
    void Choose(int tile);
    void ShowGeneralExchange();
    void ShowChallengeExchange();
    // The current challenges' tiles, tile i for challenge i.
    void DrawChallengePanel();
    void DrawChallenge(int index);
    // Tile i: "ChallengeExchange<i>", copied from the first tile when missing.
    GameObject* GetChallengeTile(int index);
    void OpenPlayerExchangeChallenge(const PlayerExchangeData& challenge);

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void CreatePlayerCard(GameObject* tile, std::int32_t playerID);
    void WriteTimer(int index, std::int64_t endMs);
};

}  // namespace GVX
