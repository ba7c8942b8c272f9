/*
 * Lists the shop's corner flags, pitch styles and seats by filling each list's template tile with
 * the first product and copying it for the others. Awake finds the lists and templates and draws
 * them once; from the first enabling on, a renewal event clears the copies and draws again.
 * loadedItems records the tiles in use, so that the next clearing knows what to destroy.
 */
#include "economy/screens/StadiumItemsScreen.h"

#include "economy/cosmetics/CosmeticKinds.h"
#include "economy/cosmetics/StadiumCosmeticModal.h"
#include "economy/cosmetics/StadiumCosmeticSelector.h"
#include "economy/screens/CosmeticTile.h"
#include "economy/shop/ShopEvents.h"
#include "economy/shop/ShopInstall.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/shell/AnimationEvents.h"
#include "ui/shell/AppBus.h"
#include "ui/widgets/WidgetParts.h"

namespace GVX {

namespace {

using Kind = GVXConstants::CosmeticType;
constexpr float kGap = 12;

}  // namespace

void StadiumItemsScreen::Awake() {
    BaseScreenUI::Awake();
    GameObject* root = gameObject();
    scrollViewCornerFlag = widgets::PartObject(root, "ScreenContainer/CornerFlags/ScrollView/Viewport/Content");
    scrollViewPitchPattern = widgets::PartObject(root, "ScreenContainer/PitchPatterns/ScrollView/Viewport/Content");
    scrollViewSeats = widgets::PartObject(root, "ScreenContainer/Seats/ScrollView/Viewport/Content");
    cornerFlagTile = widgets::PartObject(scrollViewCornerFlag.get(), "Tile");
    pitchPatternTile = widgets::PartObject(scrollViewPitchPattern.get(), "Tile");
    seatsTile = widgets::PartObject(scrollViewSeats.get(), "Tile");
    // After the lookups above, since a list whose template or container is still null is skipped.
    InitReferences();
}

void StadiumItemsScreen::OnEnable() {
    BaseScreenUI::OnEnable();
    EmitOnAppBus(ScreenAnimation(ScreenID, nullptr));
    // Kept for the screen's life: a renewal redraws the lists while hidden too.
    ListenOnAppBus(this, true, listening_, &StadiumItemsScreen::RefreshShopitems);
}

void StadiumItemsScreen::OnDestroy() { ListenOnAppBus(this, false, listening_, &StadiumItemsScreen::RefreshShopitems); }

void StadiumItemsScreen::RefreshShopitems(const Shop::Events::RefreshShopCosmeticScreens&) { InitReferences(); }

// Serves both the first drawing and each renewal. Clearing comes first because
// PopulateCosmeticsByType only adds to loadedItems; without it the old copies would stay beside
// the new ones. The -1 sets no limit on a list.
void StadiumItemsScreen::InitReferences() {
    ClearEntries();
    PopulateCosmeticsByType(Kind::Stadium_CornerFlag, cornerFlagTile.get(), scrollViewCornerFlag.get(), -1);
    PopulateCosmeticsByType(Kind::Stadium_PitchStyle, pitchPatternTile.get(), scrollViewPitchPattern.get(), -1);
    PopulateCosmeticsByType(Kind::Stadium_Seat, seatsTile.get(), scrollViewSeats.get(), -1);
}

// The templates are in loadedItems too, as the first tile of each list with products, but must
// survive: the next drawing fills and copies them again. A handle whose object has already gone
// gives null and is skipped.
void StadiumItemsScreen::ClearEntries() {
    for (auto& item : loadedItems) {
        GameObject* go = item.get();
        if (go && go != cornerFlagTile.get() && go != pitchPatternTile.get() && go != seatsTile.get()) Object::Destroy(go);
    }
    loadedItems.clear();
}

std::unique_ptr<StadiumCosmeticSelector> StadiumItemsScreen::InitCosmeticByType(Kind cosmeticType, std::int32_t cosmeticID) {
    return MakeStadiumCosmetic(cosmeticType, cosmeticID, StadiumCosmeticSelector::Saves::Never);
}

// Without a tile, a container or the shop's loader it returns before changing anything, so the
// template keeps its current state.
void StadiumItemsScreen::PopulateCosmeticsByType(Kind type, GameObject* tile, GameObject* container, int maxProducts) {
    ShopLoader* loader = ShopInstall::Loader();
    if (!tile || !container || !loader) return;
    auto products = loader->Controller.GetProductsByCategoryNameAndType("Cosmetics", CosmeticKinds::Name(type));
    // With ten products a limit of 4 keeps the first four, 0 keeps none and so hides the template,
    // and a negative limit keeps all ten.
    if (maxProducts >= 0 && products.size() > static_cast<std::size_t>(maxProducts)) products.resize(static_cast<std::size_t>(maxProducts));
    // With nothing to sell the template shows nothing.
    tile->SetActive(!products.empty());
    for (std::size_t j = 0; j < products.size(); ++j) {
        const Shop::Product& product = products[j];
        // The first product uses the template itself, so three products need two copies, placed at
        // positions 1 and 2. The template is already filled when it is copied, which is why each
        // copy gets its own picture and Draw below.
        GameObject* item = tile;
        if (j > 0) {
            item = Object::Instantiate(tile, container->transform(), false);
            CosmeticTile::PlaceCopy(item, tile, static_cast<int>(j), true, kGap);
        }
        item->SetActive(true);
        loadedItems.push_back(item);
        auto* picture = widgets::Part<ui::Image>(item, "Image");
        // If no cosmetic is made for the id, the tile keeps the picture it has and Draw still
        // runs.
        if (auto art = InitCosmeticByType(type, StadiumCosmeticModal::CosmeticIDOf(product)); art && picture)
            art->LoadImageCosmeticByType(picture, StadiumCosmeticModal::CosmeticIDOf(product));
        CosmeticTile{}.Draw(item, product);
    }
}

}  // namespace GVX
