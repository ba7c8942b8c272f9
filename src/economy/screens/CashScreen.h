#pragma once
// The shop's cash tab: the catalogue's cash bundles, smallest first, each a
// tile with its picture, the amount of cash and its price in coins (the sale
// price while on sale). A tile's buy button opens the cash confirmation,
// which buys with coins; the backend prices it and pays the cash.
#include "ui/shell/BaseScreenUI.h"

#include <vector>

namespace GVX {

class CashScreen : public BaseScreenUI {
public:
    Handle<GameObject> scrollViewContent, tileRow, productTile;
    std::vector<Handle<GameObject>> productTiles;

    void InitReferences();

protected:
    void Awake() override;
    void OnEnable() override;
};

}  // namespace GVX
