#pragma once
// The stadium cosmetic modal: the shop's stadium items of one slot, one
// cell each in catalogue order. An item the account owns is chosen by a
// tap (the stadium screen hears the choice and offers its save); one it
// does not own shows a padlock and its price in coins, whose button asks
// for the purchase confirmation. The used item is highlighted; a toggle
// hides the modal to show the stadium unobstructed, and back returns the
// stadium screen to its overview.
#include "economy/cosmetics/StadiumCosmeticSelector.h"
#include "economy/shop/ShopController.h"
#include "ui/modals/BaseModalUI.h"

#include <functional>
#include <memory>
#include <vector>

namespace GVX {

class StadiumCosmeticModal : public BaseModalUI {
public:
    Handle<GameObject> containerParent;
    std::shared_ptr<StadiumCosmeticSelector> StadiumCosmeticType;
    Handle<ui::Button> backBtn, toggleUIBtn;
    std::vector<Handle<GameObject>> cosmeticButtonInstances;
    // The cosmetic id each cell stands for.
    std::vector<std::int32_t> cellIDs;
    bool UItoggled = false;
    Handle<ui::Image> modalBGImage;

    // The catalogue the items come from: the game's shop loader's by default.
    static std::function<Shop::ShopController*()> Catalogue;
    // The cosmetic id a shop product stands for (its image reference).
    static std::int32_t CosmeticIDOf(const Shop::Product& product);

    // Takes the slot's selector from the record, then finds its parts and
    // lists the slot's items.
    void InitModal(const EventBase* record) override;
    void InitReferences();
    void InitProducts();
    void InitUnlockedCosmetic(GameObject* cell, std::int32_t itemID);
    void InitLockedCosmetic(const Shop::Product& product, GameObject* cell);
    void SetSelection(std::int32_t itemID);
    void SetCellHighlightForUsedCosmetic();
    void DisableCellHighlights();
    void BackToOverview();
    void ToggleUI();

protected:
    void Awake() override { SetUpModalNew(); }
};

}  // namespace GVX
