#pragma once
// The release hook of an addressable sprite shown in a UI image: it rides on
// the image's object and, when the object is destroyed, gives back every key
// it was handed, each once. Placed on a template with a sprite type and an
// item number, it starts its own load when enabled.
#include "app/assets/AddressableDataLoader.h"
#include "platform/scene/Component.h"
#include "platform/ui/Signal.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace ui {
class Image;
}

namespace GVX {

class AddressablesSpriteLoader : public Component {
public:
    AddressablesSpriteLoader() = default;
    // A copy (Instantiate) takes the fields and flags but no keys or
    // subscriptions: those stay with the loads they belong to.
    AddressablesSpriteLoader(const AddressablesSpriteLoader& o)
        : Component(o), addressableSpritetype(o.addressableSpritetype), ID(o.ID), playerCardType(o.playerCardType),
          wildCardType(o.wildCardType), autoAdded(o.autoAdded), loadTriggered(o.loadTriggered) {}
    AddressableDataLoader::AddressableSpriteType addressableSpritetype = AddressableDataLoader::AddressableSpriteType::None;
    std::int32_t ID = 0;
    CardConstants::PlayerCardType playerCardType = CardConstants::PlayerCardType::Silver;
    CardConstants::WildcardType wildCardType = CardConstants::WildcardType::Silver;
    ui::Image* imageReference = nullptr;
    std::string addressableKey;
    bool autoAdded = false;
    bool loadTriggered = false;
    // Raised when destroyed, once for each key the loader was given.
    ui::Signal<const std::string&> Destroyed;

    // The key of one more load shown here; each is given back once.
    void HoldKey(const std::string& key);
    const std::vector<std::string>& heldKeys() const { return heldKeys_; }

    // New type and number; the next enabling loads again.
    void AssignSpriteTypeAndID(AddressableDataLoader::AddressableSpriteType type, std::int32_t id);
    void SetAddressableKey(const std::string& key) { addressableKey = key; }

    // Template fields: "addressableSpritetype", "ID", "playerCardType".
    void ReadFields(const nlohmann::json& fields);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    std::vector<std::string> heldKeys_;
};

// The release hook of a kit texture on a player model.
class AddressableTextureOnLoad : public Component {
public:
    AddressableTextureOnLoad() = default;
    // A copy holds no count: it reports nothing.
    AddressableTextureOnLoad(const AddressableTextureOnLoad& o) : Component(o) {}
    ui::Signal<const std::string&> OnDestroyed;
    std::string TextureKey;

protected:
    void OnDestroy() override { OnDestroyed.Invoke(TextureKey); }
};

// A hook that reports its key when its object goes away.
class OnAddressableDisable : public Component {
public:
    const std::string& AddressableKey() const { return key_; }
    void SetAddressableKey(std::string key) { key_ = std::move(key); }
    ui::Signal<const std::string&> Disabled;

protected:
    void OnDestroy() override;

private:
    std::string key_;
};

}  // namespace GVX
