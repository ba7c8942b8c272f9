#pragma once
// The shop's stadium-items tab: the stadium's cosmetics for coins in three
// lists on one screen, corner flags, pitch styles and seats, each tile with
// the cosmetic's picture, its coins price (the sale price while on sale) and
// a purchased mark; its buy button opens the cosmetic's purchase
// confirmation. The lists are made again when the shop renews its
// cosmetics.
#include "app/core/GVXConstants.h"
#include "ui/shell/BaseScreenUI.h"

#include <memory>
#include <vector>

namespace Shop::Events {
class RefreshShopCosmeticScreens;
}

namespace GVX {

class StadiumCosmeticSelector;

class StadiumItemsScreen : public BaseScreenUI {
public:
    using CosmeticType = GVXConstants::CosmeticType;

    Handle<GameObject> cornerFlagTile, pitchPatternTile, seatsTile;
    Handle<GameObject> scrollViewCornerFlag, scrollViewPitchPattern, scrollViewSeats;
    // The tiles of the current listing, the three templates first in their lists.
    std::vector<Handle<GameObject>> loadedItems;

    void InitReferences();
    void PopulateCosmeticsByType(CosmeticType type, GameObject* tile, GameObject* container, int maxProducts);
    // The stadium cosmetic that draws a tile's picture (it never saves).
    static std::unique_ptr<StadiumCosmeticSelector> InitCosmeticByType(CosmeticType cosmeticType, std::int32_t cosmeticID);
    void ClearEntries();
    void RefreshShopitems(const Shop::Events::RefreshShopCosmeticScreens& e);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    bool listening_ = false;
};

}  // namespace GVX
