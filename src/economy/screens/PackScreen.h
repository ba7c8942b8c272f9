#pragma once
// The shop's packs tab: one tile per available pack product of the
// catalogue, cheapest first by its coins price, with the pack's name, tier
// colour and picture, what each slot of the pack holds, and a buy button per
// currency it is priced in. A buy button opens the pack's purchase
// confirmation; the purchase is the backend's (it prices and opens the
// pack). While the squad is at its cap the buy buttons are disabled.
#include "economy/shop/Product.h"
#include "ui/shell/BaseScreenUI.h"

#include <map>
#include <string>
#include <vector>

class Transform;

namespace GVX {

class UpdateTranslations;

class PackScreen : public BaseScreenUI {
public:
    Handle<GameObject> packTile, scrollViewContent;
    // The tiles made, in the order made, each with its product.
    std::vector<Handle<GameObject>> packTiles;
    std::vector<Shop::Product> Products;
    static inline const std::vector<std::string> packColours = {"9B6B49", "C4C4C4", "E0C823", "1E5ACA"};
    // Tier name to the pack picture's sprite kind.
    static inline const std::map<std::string, std::int32_t> packSprites = {
        {"Bronze", 7}, {"Silver", 8}, {"Gold", 9}, {"Diamond", 10}};

    void InitPackProducts();
    void CreateShopItems();
    void SetupPackButtons(GameObject* pack, const Shop::Product& product);
    void ReshPackButtons();
    void TogglePackButtons(bool enabled);
    static std::string GetPackColourHex(const std::string& packType);
    void UpdateTranslationLanguage(const UpdateTranslations& e);
    void TranslatePackPanel(GameObject* panel, const Shop::Product& pack);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void fillContents(GameObject* tile, const Shop::Product& product);
    std::vector<Shop::Product> tileProducts_;
    bool translating_ = false;
};

}  // namespace GVX
