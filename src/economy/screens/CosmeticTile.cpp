/*
 * Fills in a tile that already exists in the scene, finding its parts by path and passing over a
 * missing text or button. Draw may run again on the same tile, since it replaces the click action
 * instead of adding to it. A click only emits a confirmation on the app bus; nothing is bought
 * here. PlaceCopy is separate arithmetic that works from the first tile's rectangle.
 */
#include "economy/screens/CosmeticTile.h"

#include "app/core/Helpers.h"
#include "app/core/Translation.h"
#include "economy/screens/ShopPurchaseConfirmations.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/shell/AppBus.h"
#include "ui/shell/TextCase.h"
#include "ui/widgets/WidgetParts.h"

namespace GVX {

namespace {
constexpr std::int32_t kCoins = 0;
}  // namespace

void CosmeticTile::Draw(GameObject* tile, const Shop::Product& product) const {
    const std::int64_t cost = product.GetCostByType(kCoins);
    if (auto* caption = widgets::Part<ui::Text>(tile, "x_Button_Coins/ButtonText"))
        caption->text = Helpers::FormatNumberString(cost);
    auto* button = widgets::Part<ui::Button>(tile, "x_Button_Coins");
    // A cost of 0 or less counts as free.
    const bool free = cost < 1;
    if (button) button->SetInteractable(!product.Purchased && !(freeNotSold && free));
    if (freeNotSold && free) return;
    widgets::SetShown(widgets::PartObject(tile, "Purchased"), product.Purchased);
    if (auto* title = widgets::Part<ui::Text>(tile, "Purchased/Title"))
        title->text = ToUpperText(Translation::GetText("gvx-purchased"));
    if (!button) return;
    // Without this, a tile drawn twice would open two confirmations for one click.
    button->onClick.RemoveAllListeners();
    Handle<GameObject> at(tile);
    const bool tutorial = tutorialPurchase;
    // The product and the flag are copied and the tile is held by handle, so the action does not
    // lean on this object or the caller's product still existing at the click.
    button->onClick.AddListener([product, at, tutorial] {
        GameObject* t = at.get();
        auto* picture = widgets::Part<ui::Image>(t, "Image");
        EmitOnAppBus(ConfirmCosmeticPurchaseModalOpts(product, kCoins, t, picture ? picture->sprite : std::string(), tutorial));
    });
}

void CosmeticTile::PlaceCopy(GameObject* copy, const GameObject* first, int k, bool horizontal, float gap) {
    auto* rt = copy ? copy->GetComponent<ui::RectTransform>() : nullptr;
    const auto* base = first ? first->GetComponent<ui::RectTransform>() : nullptr;
    if (!rt || !base) return;
    ui::Vec2 at = base->anchoredPosition();
    // With a width of 100 and a gap of 10, copy 2 stands 220 to the right of the first; k = 0
    // lands on the first itself.
    if (horizontal) at.x += static_cast<float>(k) * (base->sizeDelta().x + gap);
    else at.y -= static_cast<float>(k) * (base->sizeDelta().y + gap);
    rt->SetAnchoredPosition(at);
}

}  // namespace GVX
