/*
 * Lists club cosmetics by kind and sub-type, reusing the layout's buttons and tiles and cloning
 * more when a list is longer. Waking reads the sub-types of the three kinds, wires the top bar and
 * opens the kits. A top bar press rebuilds the side bar and then goes through SwitchTab with the
 * first sub-type, while a side bar press goes to SwitchTab directly. SwitchTab recolours the
 * buttons, shows the kind's panel and fills it. Buttons are renamed after their kind or sub-type,
 * and the colouring finds them by those names, so drawing a bar must come before marking it.
 */
#include "economy/screens/ClubItemsScreen.h"

#include "app/analytics/FirebaseEventLogger.h"
#include "app/core/Translation.h"
#include "app/events/AppEvents.h"
#include "economy/cosmetics/CosmeticArt.h"
#include "economy/cosmetics/CosmeticKinds.h"
#include "economy/cosmetics/StadiumCosmeticModal.h"
#include "economy/screens/CosmeticTile.h"
#include "economy/shop/ShopInstall.h"
#include "platform/DateTime.h"
#include "platform/Preferences.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/shell/AnimationEvents.h"
#include "ui/shell/AppBus.h"
#include "ui/shell/TextCase.h"
#include "ui/widgets/WidgetParts.h"

#include <algorithm>
#include <cctype>

namespace GVX {

namespace {

using Kind = GVXConstants::CosmeticType;
constexpr float kGap = 12;

void write(GameObject* root, const std::string& path, const std::string& text) {
    if (auto* t = widgets::Part<ui::Text>(root, path)) t->text = text;
}
std::string lower(std::string text) {
    // The unsigned char parameter matters: tolower is undefined for negative values, which a plain
    // char may hold for non-ASCII bytes.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}
// Accepts null, so SetTabUI can pass its lookups straight in, even when no button bears the name.
void mark(GameObject* button, const Color& colour) {
    if (auto* image = button ? button->GetComponent<ui::Image>() : nullptr) image->color = colour;
}

}  // namespace

void ClubItemsScreen::Awake() {
    // No base screen set-up: no animator, no first-visit tutorial.
    topBar = widgets::PartObject(gameObject(), "ClubItemsTopBar");
    sideBar = widgets::PartObject(gameObject(), "ClubItemsSidebar");
    // Looked up before DrawSubTypeButtons renames the side bar's children; the handle keeps hold
    // of the template after its name has changed.
    tabButtonHelper = widgets::PartObject(sideBar.get(), "Button0");
    cosmeticsContainer = widgets::PartObject(gameObject(), "CosmeticsContainer");
    SetupScreen();
}

void ClubItemsScreen::OnEnable() {
    BaseScreenUI::OnEnable();
    EmitOnAppBus(ScreenAnimation(ScreenID, nullptr));
    // The visit is stored before the notification event goes out, so whoever recomputes the shop's
    // badges on that event reads the new time.
    Preferences::SetString("VIEWED_SHOP_TIME", DateTime::UtcNow().ToIso8601());
    EmitOnAppBus(UpdateShopNotifications());
}

void ClubItemsScreen::SetupScreen() {
    SetupProductSubTypes();
    DrawTypeButtons();
    // The initial flag is needed because currentTab already starts as Kit, and without it the call
    // would return at once and leave the screen undrawn.
    SwitchProductType(Kind::Kit, true);
}

void ClubItemsScreen::SetupProductSubTypes() {
    ShopLoader* loader = ShopInstall::Loader();
    for (Kind kind : {Kind::Kit, Kind::Badge, Kind::Nameplate}) {
        const std::string name = CosmeticKinds::Name(kind);
        // Without a loader the kind still gets an entry, an empty list, and its panel opens with
        // no sub-type.
        productSubTypes[name] = loader ? loader->Controller.GetProductSubTypes("Cosmetics", name) : std::vector<std::string>{};
    }
}

void ClubItemsScreen::DrawTypeButtons() {
    struct Entry {
        const char* button;
        Kind kind;
        const char* caption;
    };
    for (const Entry& e : {Entry{"Button0", Kind::Kit, "gvx-kits-title"}, Entry{"Button1", Kind::Badge, "gvx-badges-title"},
                           Entry{"Button2", Kind::Nameplate, "gvx-nameplates-title"}}) {
        GameObject* go = widgets::PartObject(topBar.get(), e.button);
        auto* button = go ? go->GetComponent<ui::Button>() : nullptr;
        if (!button) continue;
        const Kind kind = e.kind;
        button->onClick.AddListener([this, kind] { SwitchProductType(kind, false); });
        write(go, "ButtonText", ToUpperText(Translation::GetText(e.caption)));
        // SetTabUI finds the button by this new name. The rename also replaces the Button0 to
        // Button2 names searched above, so the wiring is meant to run once per layout.
        go->name = "Button-" + CosmeticKinds::Name(kind);
    }
}

void ClubItemsScreen::SwitchProductType(Kind type, bool initialLoad) {
    // Pressing the open kind again keeps the chosen sub-type instead of jumping back to the first.
    if (type == currentTab && !initialLoad) return;
    DrawSubTypeButtons(type);
    const auto& subTypes = productSubTypes[CosmeticKinds::Name(type)];
    // A kind without any sub-type shows its empty panel.
    SwitchTab(type, subTypes.empty() ? std::string() : subTypes.front());
}

// Fills the side bar by position: with three buttons in place and five sub-types, the first three
// are reused and two are cloned. If the next kind has two sub-types, the other three buttons stay
// hidden.
void ClubItemsScreen::DrawSubTypeButtons(Kind type) {
    GameObject* bar = sideBar.get();
    GameObject* helper = tabButtonHelper.get();
    if (!bar || !helper) return;
    for (Transform* child : bar->transform()->children()) child->gameObject()->SetActive(false);
    const auto& subTypes = productSubTypes[CosmeticKinds::Name(type)];
    for (std::size_t k = 0; k < subTypes.size(); ++k) {
        // The children are read afresh on each pass, as a clone made in the pass before has joined
        // them.
        const auto& children = bar->transform()->children();
        GameObject* go = k < children.size() ? children[k]->gameObject() : nullptr;
        if (!go) {
            go = Object::Instantiate(helper, bar->transform(), false);
            CosmeticTile::PlaceCopy(go, helper, static_cast<int>(k), false, kGap);
        }
        go->SetActive(true);
        const std::string subType = subTypes[k];
        // The caption's key is built from the catalogue's text: a sub-type "Home" looks up
        // "gvx-home".
        write(go, "ButtonText", ToUpperText(Translation::GetText("gvx-" + lower(subType))));
        go->name = "Button-" + subType;
        if (auto* button = go->GetComponent<ui::Button>()) {
            // A reused button still carries the handler of the kind shown before; left in place,
            // one press would switch to both.
            button->onClick.RemoveAllListeners();
            button->onClick.AddListener([this, type, subType] { SwitchTab(type, subType); });
        }
    }
}

void ClubItemsScreen::SwitchTab(Kind type, const std::string& subType) {
    // shown_ lets the very first call through. If kits have no sub-type, the request (Kit, empty)
    // equals the fields' starting values and would otherwise count as already shown.
    if (shown_ && type == currentTab && subType == currentSubType) return;
    shown_ = true;
    SetTabUI(type, subType);
    if (GameObject* container = cosmeticsContainer.get())
        for (Transform* panel : container->transform()->children()) panel->gameObject()->SetActive(false);
    SetCurrentTabAndSubTypeTab(type, subType);
    const std::string panelName = "ItemContainer-" + CosmeticKinds::Name(type);
    if (GameObject* panel = widgets::PartObject(cosmeticsContainer.get(), panelName)) {
        currentPanel = panel;
        panel->SetActive(true);
        PopulateObjects(widgets::PartObject(panel, "ScrollView/Viewport/Content"), type, subType);
    }
    // Logged for a change of sub-type within a kind as well as for a change of kind; the early
    // return keeps repeated presses out.
    FirebaseEventsForTabType(type);
}

void ClubItemsScreen::SetCurrentTabAndSubTypeTab(Kind type, const std::string& subType) {
    currentTab = type;
    currentSubType = subType;
}

void ClubItemsScreen::SetTabUI(Kind type, const std::string& subType) {
    // Both bars are reset in full first, so no earlier choice stays highlighted beside the two
    // marked below.
    for (GameObject* bar : {topBar.get(), sideBar.get()})
        if (bar)
            for (Transform* child : bar->transform()->children()) mark(child->gameObject(), deselectedColour);
    mark(widgets::PartObject(topBar.get(), "Button-" + CosmeticKinds::Name(type)), selectedColour);
    mark(widgets::PartObject(sideBar.get(), "Button-" + subType), selectedColour);
}

void ClubItemsScreen::FirebaseEventsForTabType(Kind type) {
    const char* name = type == Kind::Kit       ? "visitShopClubKits"
                       : type == Kind::Badge   ? "visitShopClubBadges"
                       : type == Kind::Nameplate ? "visitShopClubNameplates"
                                               : nullptr;
    if (name) FirebaseEventLogger::LogEvent(name, false);
}

void ClubItemsScreen::PopulateObjects(GameObject* container, Kind type, const std::string& subType) {
    // At least one tile must exist in the panel, as the first child is the template for further
    // ones.
    if (!container || container->transform()->childCount() == 0) return;
    for (Transform* tile : container->transform()->children()) tile->gameObject()->SetActive(false);
    // Raised before anything is drawn, and even when no loader exists, so that callbacks of the
    // previous listing no longer match.
    ++listing_;
    ShopLoader* loader = ShopInstall::Loader();
    if (!loader) return;
    const auto products = loader->Controller.GetProductByCategoryTypeAndSubType("Cosmetics", CosmeticKinds::Name(type), subType);
    GameObject* first = container->transform()->children().front()->gameObject();
    for (std::size_t k = 0; k < products.size(); ++k) {
        const auto& children = container->transform()->children();
        GameObject* tile = k < children.size() ? children[k]->gameObject() : nullptr;
        if (!tile) {
            tile = Object::Instantiate(first, container->transform(), false);
            CosmeticTile::PlaceCopy(tile, first, static_cast<int>(k), true, kGap);
        }
        DrawProduct(tile, products[k], type);
    }
}

// Shows the tile at once but draws its button only when the art calls back. The callback holds its
// own product copy and the listing number: a tile asked for in listing 4 whose picture arrives
// during listing 5 is left alone, since by then it may show another product.
void ClubItemsScreen::DrawProduct(GameObject* item, const Shop::Product& product, Kind type) {
    item->SetActive(true);
    Handle<GameObject> tile(item);
    auto* picture = widgets::Part<ui::Image>(item, "Image");
    const Shop::Product copy = product;
    const int listing = listing_;
    CosmeticArt::Draw(type, StadiumCosmeticModal::CosmeticIDOf(product), picture, [this, tile, copy, listing] {
        if (GameObject* t = tile.get(); t && listing == listing_) DrawButton(t, copy);
    });
}

void ClubItemsScreen::DrawButton(GameObject* item, const Shop::Product& product) {
    // Only the product named by TutorialProduct is flagged as the tutorial's purchase.
    CosmeticTile{.freeNotSold = true, .tutorialPurchase = product.Name == TutorialProduct}.Draw(item, product);
}

}  // namespace GVX
