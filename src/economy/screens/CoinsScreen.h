#pragma once
// The shop's coins tab: the catalogue's coin bundles, smallest first, sold
// for real money through the in-app store (the purchase pipeline hands them
// to the store's handler); the bundles the "IAPShowcase" setting names stand
// on the layout's showcase tiles, the others on copies of the tile template.
// A tile shows its picture, the amount of coins and the store's price text,
// and carries a spinner while its purchase runs. The embedded coins shops
// (the full match-packs notice, the end-of-season ladder) show only their
// first tiles.
#include "ui/shell/BaseScreenUI.h"

#include <string>
#include <vector>

namespace Shop {
class Product;
}

namespace GVX {

class CoinsScreen : public BaseScreenUI {
public:
    Handle<GameObject> productTile, tileRow, scrollViewContent;
    bool isInitialised = false;
    std::vector<Handle<GameObject>> packTiles;
    std::int32_t tileToSearchIndex = 5;
    std::vector<std::string> firebaseOrderList;

    void SetScreen();
    void DrawProducts();
    void PurchaseCoins(GameObject* spinnerPanel, std::int32_t purchaseType, const Shop::Product& product);
    void ForceSizeOfShop(int numberOfProducts);
    // Forces the size once the tiles are built (at once when they are).
    void RepopulateShop(int numberOfProducts);
    void RunLogs();

    // The showcase identifiers when the setting holds none.
    static inline const std::vector<std::string> DefaultShowcase = {"tzl_credits_5", "tzl_credits_6"};

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    int pendingSize_ = -1;
};

}  // namespace GVX
