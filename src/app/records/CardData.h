#pragma once
// A player card's art: the sprite-sheet key of a card type at a card size,
// the card background loaded by key into a card's image, and the nationality
// flag of a card. Used by the card templates and the club screens.
#include "app/records/CardConstants.h"
#include "app/records/CardMaterial.h"
#include "platform/render/SpriteRenderer.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace ui {
class Image;
}

namespace GVX {

class CardData {
public:
    using SpriteDone = std::function<void(std::optional<render::Sprite>)>;

    // The card-shine material, loaded on first use.
    static inline std::optional<CardMaterial> ShineMaterial;

    // While ShineMaterial is none, reads the text resource "CardShine" and
    // keeps it when it is a material (a JSON object naming a texture, with a
    // colour that reads as one); otherwise it stays none and the next call
    // tries again. Returns ShineMaterial.
    static std::optional<CardMaterial> GetCardMaterial();

    // The large card sheet of the type for the large sizes (Large,
    // LargeElite), the small one for every other size.
    static std::string GetPlayerCardEntryAddress(CardConstants::PlayerCardType cardType, CardConstants::CardSize size);

    // Loads the background "<sheet><card type>]" through the addressables
    // controller; once loaded, an image that still exists shows it (and
    // gives the key back when its object goes). `done` gets the sprite, or
    // none when the load did not succeed (the image is then left as it
    // was). Without an addressables controller nothing loads and `done`
    // gets none.
    static void GetPlayerCardSprite(CardConstants::PlayerCardType cardType, CardConstants::CardSize size,
                                    ui::Image* image, SpriteDone done = {});

    // The image shows the flag of the country whose ID is given (the flag of
    // its CountryID key); a country without a flag, an ID no country has or
    // no flag service leaves the image as it was.
    static void SetFlag(std::int32_t countryID, ui::Image* image);
};

}  // namespace GVX
