/*
 * Starts a load for its own image when enabled and reports the held keys when its object is
 * destroyed. OnEnable passes the image and either the item number or the card type to the
 * controller. Keys collected through HoldKey stay in a list until OnDestroy raises the signal for
 * them.
 */
#include "app/assets/AddressablesSpriteLoader.h"

#include "app/assets/AddressablesController.h"
#include "platform/Debug.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"

namespace GVX {

void AddressablesSpriteLoader::HoldKey(const std::string& key) { heldKeys_.push_back(key); }

void AddressablesSpriteLoader::AssignSpriteTypeAndID(AddressableDataLoader::AddressableSpriteType type,
                                                     std::int32_t id) {
    // OnEnable returns early while this flag is set, so the new item would not load without the
    // reset.
    loadTriggered = false;
    addressableSpritetype = type;
    ID = id;
}

void AddressablesSpriteLoader::ReadFields(const nlohmann::json& fields) {
    addressableSpritetype = static_cast<AddressableDataLoader::AddressableSpriteType>(
        fields.value("addressableSpritetype", static_cast<std::int32_t>(addressableSpritetype)));
    ID = fields.value("ID", ID);
    playerCardType = static_cast<CardConstants::PlayerCardType>(
        fields.value("playerCardType", static_cast<std::int32_t>(playerCardType)));
}

void AddressablesSpriteLoader::Awake() { imageReference = gameObject()->GetComponent<ui::Image>(); }

void AddressablesSpriteLoader::OnEnable() {
    // The flag is set before the checks below, so an attempt that ends at one of them is not
    // repeated at the next enabling.
    if (autoAdded || loadTriggered) return;
    loadTriggered = true;
    if (!imageReference) return;
    using T = AddressableDataLoader::AddressableSpriteType;
    if (addressableSpritetype == T::None) {
        Debug::LogError("Addressable Sprite Loader sprite type is set to None");
        return;
    }
    AddressablesController* controller = AddressablesController::Instance;
    if (!controller) return;
    if (addressableSpritetype == T::LargePlayerCard)
        controller->LoadAddressableByType(addressableSpritetype, playerCardType, imageReference);
    else
        controller->LoadAddressableByType(addressableSpritetype, ID, imageReference);
}

void AddressablesSpriteLoader::OnDestroy() {
    if (Destroyed.listenerCount() == 0) return;
    // Keys are not merged: two loads of the same key are held twice and raise the signal twice.
    for (const std::string& key : heldKeys_) Destroyed.Invoke(key);
}

void OnAddressableDisable::OnDestroy() {
    if (Disabled.listenerCount() > 0) Disabled.Invoke(key_);
    Disabled.RemoveAllListeners();
}

}  // namespace GVX
