/*
 * Ties a tile's look to one purchase through two listeners on the shop loader's events. Start
 * locks the buttons, stores a shared pointer to the watch itself and registers; the first event
 * that names the product calls end, which sets the tile's final look, unregisters and drops that
 * pointer. Because the object owns itself in between, it stays alive with no outside owner.
 */
#include "economy/screens/PurchaseWatch.h"

#include "app/assets/ResourceController.h"
#include "economy/shop/ShopInstall.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"

namespace GVX {

PurchaseWatch::PurchaseWatch(ShopLoader& loader, std::string name, Owned owned)
    : loader_(&loader), name_(std::move(name)), owned_(owned) {}

void PurchaseWatch::Start(GameObject* container, const std::vector<std::string>& names, bool spinner) {
    container_ = container;
    if (container)
        for (const auto& n : names)
            if (Transform* t = container->transform()->Find(n))
                if (auto* b = t->gameObject()->GetComponent<ui::Button>()) {
                    b->SetInteractable(false);
                    buttons_.push_back(b);
                }
    if (spinner && container) spinner_ = ResourceController::LoadSpinner(container->transform());
    // The watch must already be owned by a shared_ptr, or shared_from_this throws; the stored copy
    // keeps the listeners' target alive.
    self_ = shared_from_this();
    loader_->Events.AddListener(this, &PurchaseWatch::onComplete);
    loader_->Events.AddListener(this, &PurchaseWatch::onError);
}

void PurchaseWatch::onComplete(const Shop::Events::PurchaseComplete& e) {
    if (e.product.Name == name_) end(true);
}

void PurchaseWatch::onError(const Shop::Events::PurchaseError& e) {
    if (e.product.Name == name_) end(false);
}

void PurchaseWatch::end(bool bought) {
    // A failed purchase restores the tile, whatever look was asked for on success.
    const Owned look = bought ? owned_ : Owned::Restore;
    for (auto& b : buttons_) {
        if (!b) continue;
        b->SetInteractable(look != Owned::MarkPurchased);
        if (look == Owned::HideBuyButton) b->gameObject()->SetActive(false);
    }
    if (GameObject* c = container_.get()) {
        if (look == Owned::MarkPurchased)
            if (Transform* mark = c->transform()->Find("Purchased")) mark->gameObject()->SetActive(true);
        if (look == Owned::HideBuyButton)
            if (Transform* padlock = c->transform()->Find("Padlock")) padlock->gameObject()->SetActive(false);
    }
    if (GameObject* s = spinner_.get()) Object::Destroy(s);
    // loader_ is a plain pointer, so it is followed here only while it is still the installed
    // loader; one that has been replaced is left alone.
    if (ShopInstall::Loader() == loader_) {
        loader_->Events.RemoveListener(this, &PurchaseWatch::onComplete);
        loader_->Events.RemoveListener(this, &PurchaseWatch::onError);
    }
    // The last reference goes with this call's end.
    std::shared_ptr<PurchaseWatch> last = std::move(self_);
}

}  // namespace GVX
