/*
 * Finds the art of a player card by string keys and hands it to images. Backgrounds load through
 * AddressablesController and arrive in a callback, flags are registered with SpriteTextures during
 * the call, and the shine material is parsed from a text resource and shared through the static
 * ShineMaterial.
 */
#include "app/records/CardData.h"

#include "app/assets/AddressableDataLoader.h"
#include "app/assets/AddressablesController.h"
#include "app/assets/SpriteTextures.h"
#include "app/core/Helpers.h"
#include "app/data/StaticData.h"
#include "app/images/CountryFlagImageController.h"
#include "app/json/JsonFields.h"
#include "platform/Resources.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Image.h"

namespace GVX {

std::optional<CardMaterial> CardData::GetCardMaterial() {
    if (ShineMaterial) return ShineMaterial;
    const std::optional<std::string> text = Resources::LoadText("CardShine");
    if (!text) return std::nullopt;
    try {
        CardMaterial material;
        Json::Read(nlohmann::json::parse(*text), material);
        // The colour value is not needed here; the call is made so that text HexToColour throws on
        // ends in the catch before the material is kept.
        static_cast<void>(Helpers::HexToColour(material.Colour));
        if (!material.Texture.empty()) ShineMaterial = std::move(material);
    } catch (const std::exception&) {
        // Not a material: none, and the next call reads the resource again.
    }
    return ShineMaterial;
}

std::string CardData::GetPlayerCardEntryAddress(CardConstants::PlayerCardType cardType, CardConstants::CardSize size) {
    const auto type = static_cast<std::int32_t>(cardType);
    if (size == CardConstants::CardSize::Large || size == CardConstants::CardSize::LargeElite)
        return AddressableDataLoader::GetCorrectLargeCardSpiteSheet(type);
    return AddressableDataLoader::GetCorrectSmallCardSpiteSheet(type);
}

void CardData::GetPlayerCardSprite(CardConstants::PlayerCardType cardType, CardConstants::CardSize size,
                                   ui::Image* image, SpriteDone done) {
    AddressablesController* controller = AddressablesController::Instance;
    if (!controller) {
        if (done) done(std::nullopt);
        return;
    }
    const std::string key =
        GetPlayerCardEntryAddress(cardType, size) + std::to_string(static_cast<std::int32_t>(cardType)) + "]";
    if (image) controller->SetupSpriteLoader(image, key);
    // The image may be gone by the time the callback runs, so the callback tests a Handle instead
    // of using the raw pointer, and it holds its own copies of key and done.
    Handle<ui::Image> target(image);
    controller->LoadSprite(key, [target, key, done](std::optional<render::Sprite> sprite) {
        if (sprite && target) target->sprite = key;
        if (done) done(std::move(sprite));
    });
}

void CardData::SetFlag(std::int32_t countryID, ui::Image* image) {
    CountryFlagImageController* flags = CountryFlagImageController::GetInstance();
    if (!image || !flags) return;
    for (const auto& [id, country] : StaticData::Countries) {
        // Compares the record's ID, not the map key; the flag is then looked up by CountryID, a
        // different member.
        if (country.ID != countryID) continue;
        if (auto flag = flags->GetFlagImage(country.CountryID)) {
            const std::string key = "COUNTRYFLAGS/flag" + country.CountryID;
            // Registered first, so that the key given to the image already has its texture.
            SpriteTextures::Register(key, *flag);
            image->sprite = key;
        }
    }
}

}  // namespace GVX
