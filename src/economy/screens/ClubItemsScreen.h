#pragma once
// The shop's club-items tab: the club's cosmetics (kits, badges, name
// plates) for coins. A top bar chooses the kind, a side bar the sub-type
// (the catalogue's product groups of that kind), and the kind's panel lists
// that sub-type's products as tiles with the picture, the coins price (the
// sale price while on sale) and a purchased mark. A tile's buy button opens
// the cosmetic's purchase confirmation; the purchase is the backend's.
#include "app/core/GVXConstants.h"
#include "economy/shop/Product.h"
#include "platform/Color.h"
#include "ui/shell/BaseScreenUI.h"

#include <map>
#include <string>
#include <vector>

namespace GVX {

class ClubItemsScreen : public BaseScreenUI {
public:
    using CosmeticType = GVXConstants::CosmeticType;

    Handle<GameObject> topBar, sideBar, tabButtonHelper, cosmeticsContainer, currentPanel;
    CosmeticType currentTab = CosmeticType::Kit;
    std::string currentSubType;
    std::map<std::string, std::vector<std::string>> productSubTypes;
    // The marks of the chosen buttons and of the others.
    static constexpr Color selectedColour{0.18f, 0.45f, 0.86f, 1};
    static constexpr Color deselectedColour{0.20f, 0.27f, 0.33f, 1};

    void SetupScreen();
    void SwitchProductType(CosmeticType type, bool initialLoad);
    void SwitchTab(CosmeticType type, const std::string& subType);
    void PopulateObjects(GameObject* container, CosmeticType type, const std::string& subType);
    void DrawProduct(GameObject* itemTransform, const Shop::Product& product, CosmeticType type);
    void DrawButton(GameObject* itemTransform, const Shop::Product& product);
    void SetCurrentTabAndSubTypeTab(CosmeticType type, const std::string& subType);
    void SetupProductSubTypes();
    void DrawTypeButtons();
    void DrawSubTypeButtons(CosmeticType type);
    void SetTabUI(CosmeticType type, const std::string& subType);
    static void FirebaseEventsForTabType(CosmeticType type);

    // The product named so is the one the shop tutorial has the user buy.
    static inline const std::string TutorialProduct = "Badge 21";

protected:
    void Awake() override;
    void OnEnable() override;

private:
    bool shown_ = false;
    // The listing being drawn: pictures of an earlier listing that arrive
    // late leave the tiles to the newest.
    int listing_ = 0;
};

}  // namespace GVX
