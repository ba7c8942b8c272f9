#pragma once
// The option records of the club management modals that the squad and
// tactics screens emit: a player's profile, the swap of a line-up entry, and
// the confirmations of a release, a removal from the tactics and a swap.
#include "app/players/Player.h"
#include "ui/modals/BaseModalEvent.h"
#include "ui/modals/GenericModalOpts.h"

#include <optional>

namespace GVX {

class PlayerProfileModalOpts : public BaseModalEvent {
public:
    std::optional<GVX::Player> Player;
    bool ForceTutorialSetup = false;
    PlayerProfileModalOpts(std::optional<GVX::Player> player, bool forceTutorialSetup)
        : BaseModalEvent(UIConstants::Modal::PlayerProfile), Player(std::move(player)),
          ForceTutorialSetup(forceTutorialSetup) {}
};

class SwapPlayerModalOpts : public BaseModalEvent {
public:
    std::int32_t Position = 0xFFFF;
    std::int32_t PlayerID = -1;
    std::int32_t LineupIndex = 0;
    SwapPlayerModalOpts(std::int32_t position, std::int32_t playerId, std::int32_t lineupIndex)
        : BaseModalEvent(UIConstants::Modal::SwapPlayer), Position(position), PlayerID(playerId),
          LineupIndex(lineupIndex) {}
};

// Asks to release a player for his club-value points.
class ReleasePlayerOpts : public GenericModalOpts {
public:
    GVX::Player playerToRelease;
    bool playerStartingXI = false;
    ReleasePlayerOpts(GVX::Player player, bool inStartingXI);
    void InitModalData() const override;
    void OnConfirmCheck() const;
};

// Says a player stands in the tactics; the confirm only closes it.
class RemovePlayerFromTacticsOpts : public GenericModalOpts {
public:
    GVX::Player playerToRemove;
    explicit RemovePlayerFromTacticsOpts(GVX::Player player);
    void InitModalData() const override;
};

class SwapPlayerOpts : public GenericModalOpts {
public:
    std::int32_t PlayerID = -1, SwappingPlayerID = -1, lineUpIndex = 0;
    SwapPlayerOpts(std::int32_t playerId, std::int32_t swappingPlayerId, std::int32_t lineupIndex);
    void InitModalData() const override;
};

}  // namespace GVX
