#pragma once
// Selling players of one card type in batches of 5, 10, 25 or 50 through
// the backend's release, never leaving fewer than 16 players or no
// goalkeeper; and the squad-cap warning that leads here or to the player
// exchange when a pack fills the squad.
#include "app/account/GVXAccount.h"
#include "ui/modals/BaseModalUI.h"
#include "ui/modals/GenericModalOpts.h"

#include <array>
#include <vector>

namespace GVX {

class RefreshCardsCount;

class SquadCapWarningOpts : public GenericModalOpts {
public:
    GVXAccount::AccountPlayerCapState warningState;
    explicit SquadCapWarningOpts(GVXAccount::AccountPlayerCapState state);
    void InitModalData() const override;
    static void ShowSquadCapModal();
};

class SquadCapSellModal : public BaseModalUI {
public:
    static constexpr std::array<int, 4> kBatches{5, 10, 25, 50};
    static constexpr std::size_t kSmallestSquad = 16;
    static constexpr int kSquadCap = 500;

    std::vector<GameObject*> customSellObjectsList;

    void PopulateCustomSellRows();
    void SetupSellButtons(GameObject* row, std::size_t ownedOfType, int batch, CardConstants::PlayerCardType type);
    void ReleaseCurrentSelectedPlayers(int batch, CardConstants::PlayerCardType type);
    void ValidatePlayerSelling(const std::vector<std::int32_t>& ids, CardConstants::PlayerCardType type);
    static bool ValidateGK(const std::vector<std::int32_t>& ids);
    void RefreshUIAfterSell(const RefreshCardsCount& e);
    void UpdateSellButtonsBasedOnPlayers();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static std::size_t ownedOfType(CardConstants::PlayerCardType type);
    bool listening_ = false;
};

}  // namespace GVX
