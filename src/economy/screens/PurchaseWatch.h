#pragma once
// One shop purchase as a tile sees it, from its start until its end on the
// shop bus (its completion or its error, matched by the product's name):
// the tile's named buy buttons are disabled and, when asked, a spinner
// stands on the tile; at the end the spinner goes and the buttons come back
// (after a completion that marks the product owned they stay disabled and
// the tile's "Purchased" mark shows). It listens only while the purchase
// runs and lets go of itself at the end; tile objects gone by then are
// skipped.
#include "economy/shop/ShopLoader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"

#include <memory>
#include <string>
#include <vector>

namespace ui {
class Button;
}

namespace GVX {

class PurchaseWatch : public std::enable_shared_from_this<PurchaseWatch> {
public:
    // What a completed purchase leaves on the tile.
    enum class Owned { Restore, MarkPurchased, HideBuyButton };
    PurchaseWatch(ShopLoader& loader, std::string name, Owned owned);
    // Starts watching (the watch keeps itself until the end).
    void Start(GameObject* container, const std::vector<std::string>& names, bool spinner);

private:
    void onComplete(const Shop::Events::PurchaseComplete& e);
    void onError(const Shop::Events::PurchaseError& e);
    void end(bool bought);

    ShopLoader* loader_;
    std::string name_;
    Owned owned_;
    Handle<GameObject> container_;
    std::vector<Handle<ui::Button>> buttons_;
    Handle<GameObject> spinner_;
    std::shared_ptr<PurchaseWatch> self_;
};

}  // namespace GVX
