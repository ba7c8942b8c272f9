/*
 * Builds one cell per catalogue product of the selector's kind and splits the cells into owned
 * ones, which select on a tap, and locked ones, which ask for a purchase. InitModal stores the
 * selector first, since finding the parts, listing the products and highlighting all follow from
 * it. cosmeticButtonInstances and cellIDs grow together, so one index names a cell and its
 * cosmetic id. The selector's ItemID is the single record of the choice: SetSelection changes it,
 * tells the bus and redraws the highlight from it.
 */
#include "economy/cosmetics/StadiumCosmeticModal.h"

#include "app/core/GVXConstants.h"
#include "economy/cosmetics/CosmeticGrid.h"
#include "economy/cosmetics/CosmeticKinds.h"
#include "economy/cosmetics/CosmeticModalRecords.h"
#include "economy/shop/ShopInstall.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/club/map/StadiumRecord.h"
#include "ui/club/map/StadiumScreen.h"
#include "ui/shell/AppBus.h"
#include "ui/widgets/WidgetParts.h"

#include <algorithm>
#include <cctype>

namespace GVX {

namespace {
constexpr std::int32_t kCoins = 0;  // the coins currency, premiumCurrency
}  // namespace

// Gives null while there is no shop loader, in which case InitProducts lists nothing. Being a
// replaceable function, it lets another catalogue be put in without touching the modal.
std::function<Shop::ShopController*()> StadiumCosmeticModal::Catalogue = [] {
    ShopLoader* loader = ShopInstall::Loader();
    return loader ? &loader->Controller : nullptr;
};

// A number is taken as it is, and a text of digits is converted: "12" gives 12. Anything else,
// such as "seat_12" or an empty text, falls back to the product's own ID.
std::int32_t StadiumCosmeticModal::CosmeticIDOf(const Shop::Product& product) {
    const nlohmann::json& image = product.ImageReference;
    if (image.is_number_integer()) return image.get<std::int32_t>();
    if (image.is_string()) {
        const std::string& text = image.get_ref<const std::string&>();
        // The unsigned char parameter matters, since isdigit is undefined for negative char
        // values. At most nine digits pass, so the largest result, 999999999, fits an int32 and
        // stoi cannot overflow.
        if (!text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); }) &&
            text.size() < 10)
            return std::stoi(text);
    }
    return product.ID;
}

// A record of another type or one without a selector leaves the modal untouched, with no title,
// buttons or cells.
void StadiumCosmeticModal::InitModal(const EventBase* record) {
    const auto* opts = dynamic_cast<const StadiumCosmeticModalOpts*>(record);
    if (!opts || !opts->StadiumCosmetic) return;
    StadiumCosmeticType = opts->StadiumCosmetic;
    SetModalTitle(StadiumCosmeticType->Name);
    InitReferences();
    InitProducts();
}

void StadiumCosmeticModal::InitReferences() {
    containerParent = widgets::PartObject(modalTemplate.get(), "Content/ScrollView/Viewport/CosmeticPanel");
    GameObject* back = widgets::PartObject(gameObject(), "ButtonPanel/BackBtn");
    GameObject* toggle = widgets::PartObject(gameObject(), "ButtonPanel/ToggleUIBtn");
    backBtn = back ? back->GetComponent<ui::Button>() : nullptr;
    toggleUIBtn = toggle ? toggle->GetComponent<ui::Button>() : nullptr;
    modalBGImage = gameObject()->GetComponent<ui::Image>();
    if (ui::Button* b = backBtn.get()) b->onClick.AddListener([this] { BackToOverview(); });
    if (ui::Button* b = toggleUIBtn.get()) b->onClick.AddListener([this] { ToggleUI(); });
}

// Needs the container, its "Item" template, the selector and the catalogue; if one is missing, no
// cell is made.
void StadiumCosmeticModal::InitProducts() {
    GameObject* container = containerParent.get();
    GameObject* templ = widgets::PartObject(container, "Item");
    Shop::ShopController* catalogue = Catalogue ? Catalogue() : nullptr;
    if (!container || !templ || !StadiumCosmeticType || !catalogue) return;
    const std::vector<Shop::Product> products = catalogue->GetProductsByCategoryNameAndType(
        "Cosmetics", CosmeticKinds::Name(StadiumCosmeticType->CosmeticType));
    // Read once before the loop, so all cells are judged against the same owned list.
    const std::vector<std::int32_t> owned = StadiumCosmeticType->Offered();
    for (const Shop::Product& product : products) {
        GameObject* cell = Object::Instantiate(templ, container->transform());
        const std::int32_t id = CosmeticIDOf(product);
        cell->name = "Item" + std::to_string(id);
        // The count is read before this cell is added, so the first cell gets place 0, the second
        // place 1, and so on in catalogue order.
        CosmeticGrid::Place(cell, container, static_cast<int>(cosmeticButtonInstances.size()));
        cell->SetActive(true);
        // The two lists must be extended together: the highlight looks up a cell by the index of
        // its id.
        cosmeticButtonInstances.emplace_back(cell);
        cellIDs.push_back(id);
        if (std::find(owned.begin(), owned.end(), id) != owned.end())
            InitUnlockedCosmetic(cell, id);
        else
            InitLockedCosmetic(product, cell);
    }
    CosmeticGrid::FitRows(container, templ, static_cast<int>(products.size()));
    SetCellHighlightForUsedCosmetic();
}

void StadiumCosmeticModal::InitUnlockedCosmetic(GameObject* cell, std::int32_t itemID) {
    GameObject* image = widgets::PartObject(cell, "Image");
    StadiumCosmeticType->LoadImageCosmeticByType(image ? image->GetComponent<ui::Image>() : nullptr, itemID);
    auto* button = cell->GetComponent<ui::Button>();
    // The button is added to the copy when the template has none, so the tap works with either
    // layout.
    if (!button) button = cell->AddComponent<ui::Button>();
    button->onClick.AddListener([this, itemID] { SetSelection(itemID); });
    if (GameObject* coins = widgets::PartObject(cell, "x_Button_Coins")) coins->SetActive(false);
    if (GameObject* padlock = widgets::PartObject(cell, "Padlock")) padlock->SetActive(false);
}

void StadiumCosmeticModal::InitLockedCosmetic(const Shop::Product& product, GameObject* cell) {
    GameObject* imageObject = widgets::PartObject(cell, "Image");
    ui::Image* image = imageObject ? imageObject->GetComponent<ui::Image>() : nullptr;
    StadiumCosmeticType->LoadImageCosmeticByType(image, CosmeticIDOf(product));
    if (GameObject* coins = widgets::PartObject(cell, "x_Button_Coins")) {
        coins->SetActive(true);
        auto* button = coins->GetComponent<ui::Button>();
        if (!button) button = coins->AddComponent<ui::Button>();
        // The click may come long after this call, so the listener keeps handles to the cell and
        // image and its own copy of the product, not the caller's reference.
        Handle<GameObject> cellHandle(cell);
        Handle<ui::Image> imageHandle(image);
        // The sprite name is read at the tap, not now, so the confirmation gets whatever picture
        // the cell holds by then, or an empty name if the image is gone.
        button->onClick.AddListener([product, cellHandle, imageHandle] {
            EmitOnAppBus(ConfirmStadiumCosmeticPurchaseOpts(product, kCoins, cellHandle.get(),
                                                            imageHandle ? imageHandle->sprite : std::string()));
        });
        // The lookup can give null; the label then reads 0.
        const Shop::Price* price = product.GetPriceByType(kCoins);
        if (GameObject* text = widgets::PartObject(coins, "ButtonText"))
            if (auto* t = text->GetComponent<ui::Text>()) t->text = std::to_string(price ? price->Cost : 0);
    }
    if (GameObject* padlock = widgets::PartObject(cell, "Padlock")) padlock->SetActive(true);
}

// The selector must take the id first, because the highlight is drawn from its ItemID. With 7
// chosen, ItemID becomes 7, the event carries 7, and the cells whose id is 7 light up.
void StadiumCosmeticModal::SetSelection(std::int32_t itemID) {
    StadiumCosmeticType->InitSelectionOnclick(itemID);
    EmitOnAppBus(SetStadiumCosmeticChanges(static_cast<StadiumCosmetic>(StadiumCosmeticType->CosmeticType), itemID));
    SetCellHighlightForUsedCosmetic();
}

void StadiumCosmeticModal::DisableCellHighlights() {
    for (const auto& cell : cosmeticButtonInstances)
        if (GameObject* highlight = widgets::PartObject(cell.get(), "CellHighlight")) highlight->SetActive(false);
}

// All highlights go off before the matching ones go on, so the previous choice does not stay lit.
// If no cell has the selector's ItemID, nothing is highlighted.
void StadiumCosmeticModal::SetCellHighlightForUsedCosmetic() {
    DisableCellHighlights();
    if (!StadiumCosmeticType) return;
    for (std::size_t i = 0; i < cellIDs.size(); ++i)
        if (cellIDs[i] == StadiumCosmeticType->ItemID)
            if (GameObject* highlight = widgets::PartObject(cosmeticButtonInstances[i].get(), "CellHighlight")) highlight->SetActive(true);
}

// The stadium screen is told before the modal closes.
void StadiumCosmeticModal::BackToOverview() {
    EmitOnAppBus(ReturnToOverviewCoroutine());
    CloseModal();
}

// UItoggled is true while the modal is hidden, and its old value is the visibility to set. From
// false, the first tap disables the background and template and stores true; the second tap
// enables both and stores false. The ButtonPanel is looked up under the modal's own object, not
// under the template.
void StadiumCosmeticModal::ToggleUI() {
    if (ui::Image* background = modalBGImage.get()) background->SetEnabled(UItoggled);
    if (GameObject* templ = modalTemplate.get()) templ->SetActive(UItoggled);
    UItoggled = !UItoggled;
}

}  // namespace GVX
