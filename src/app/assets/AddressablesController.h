#pragma once
// The persistent service through which the app gets its downloadable art:
// cosmetic, icon and pack sprites, card backings, kit textures for the player
// models and the player-card templates, each by key from the asset
// catalogue. One catalogue handle is kept per key and its users counted;
// the count is given back by release hooks riding on the objects that show
// the asset (the sprite loader on an image, a texture hook on a model, a
// card's destroyed notification), so screens never release by hand. Loads
// complete in a later frame on the main thread and call their callback then.
// A card template whose maker the UI has installed (CardTemplateMakers) is
// made in code from that maker instead of read from the catalogue.
#include "app/assets/AddressableDataLoader.h"
#include "app/assets/CountedAssets.h"
#include "app/players/Player.h"
#include "app/players/PlayerData.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Transform;
namespace ui {
class Image;
}

namespace GVX {

class AddressablesController : public Component {
public:
    using SpriteDone = std::function<void(std::optional<render::Sprite>)>;
    using TextureDone = std::function<void(render::TexturePtr)>;
    using CardDone = std::function<void(GameObject*)>;
    using Listener = std::function<void()>;
    using SpriteType = AddressableDataLoader::AddressableSpriteType;
    using CosmeticType = GVXConstants::CosmeticType;
    using CardSize = CardConstants::CardSize;

    static inline Handle<AddressablesController> Instance;

    // The kit style names of the player models; a kit texture of another
    // name is refused.
    static inline std::vector<std::string> KitStyleNames;

    // Makers of player-card templates by template key (CardTemplateKey:
    // "LargePlayerCard", "LargeElitePlayerCard", "SmallPlayerCard" ...). A
    // maker returns a new template root (GameObject::CreateTemplate) holding
    // the card's component; the controller makes it once per size, counts
    // the cards copied from it like a catalogue template and destroys it at
    // the last card's release. The UI installs the makers of its card
    // sizes; headless there are none and every template comes from the
    // catalogue.
    using CardTemplateMaker = std::function<GameObject*()>;
    static inline std::map<std::string, CardTemplateMaker> CardTemplateMakers;

    // --- sprites and textures ---
    void LoadSprite(const std::string& key, SpriteDone done);
    void ReleaseSprite(const std::string& key) { sprites_->Release(key); }
    // The texture "ClubKitTextures/<name>.png" for a player model; one
    // release hook on the model per call.
    void GetKitTexture(const std::string& textureName, Transform* playerModel, TextureDone done);
    void ReleaseTexture(const std::string& key) { textures_->Release(key); }

    // The sheet key of the type and number into the image, with its release
    // hook; `done` runs once the image has its sprite (or none).
    void LoadAddressableByType(SpriteType type, std::int32_t id, ui::Image* image, Listener done = {});
    // A card backing of the card type into the image.
    void LoadAddressableByType(SpriteType type, CardConstants::PlayerCardType cardType, ui::Image* image,
                               Listener done = {});
    // A cosmetic by its key range; compressed badges stay loaded for the run.
    void LoadSpriteByIDAndType(CosmeticType type, std::int32_t id, ui::Image* image, Listener done = {});
    // The small sprite of the cosmetic; the caller owns one count.
    void GetCosmeticSprite(CosmeticType type, std::int32_t id, SpriteDone done);

    // The user's compressed badge stretched to 128 x 128 (a new texture);
    // the badge sprite stays counted.
    void GetUsersSavedBadgeAsTexture(std::int32_t badgeID, TextureDone done);

    // Adds (or reuses) the release hook on the image's object.
    void SetupSpriteLoader(ui::Image* image, const std::string& key);
    static std::optional<render::Sprite> GetDefaultSprite(SpriteType) { return std::nullopt; }
    static std::optional<render::Sprite> GetDefaultCosmeticSprite(CosmeticType) { return std::nullopt; }

    // --- player-card templates ---
    void CreateUsersPlayerCard(const Player& player, CardSize size, Transform* container, Listener onClick,
                               CardDone done);
    void CreatePlayerCard(const PlayerData& data, CardSize size, Transform* container, Listener onClick,
                          CardDone done);
    void CreateTacticsCard(Transform* container, CardSize size, CardDone done);
    void CreateBlankPlayerCard(CardSize size, CardConstants::PlayerCardType cardType, Transform* container,
                               CardDone done);
    void ReleaseCard(CardSize size);
    static std::string CardTemplateKey(CardSize size);

    // The tables, read by whoever needs the counts.
    const std::map<std::string, std::int32_t>& LoadedSpriteCount() const { return sprites_->counts; }
    const std::map<std::string, std::int32_t>& LoadedTextureCount() const { return textures_->counts; }
    const std::map<CardSize, std::int32_t>& LoadedCardCount() const { return cardCounts_; }
    bool HasSpriteHandle(const std::string& key) const { return sprites_->handles.count(key) != 0; }
    // A template of the size is held (from the catalogue or made in code).
    bool HasCardHandle(CardSize size) const { return cardHandles_.count(size) != 0 || madeTemplates_.count(size) != 0; }

    AddressableDataLoader addressableDataLoader;

protected:
    void Awake() override;

private:
    void LoadCardTemplate(CardSize size, std::function<void(GameObject* cardTemplate)> make);
    // The same for a size whose template an installed maker makes.
    void MakeCardTemplate(CardSize size, const CardTemplateMaker& maker,
                          std::function<void(GameObject* cardTemplate)> make);
    void SubscribeCardRelease(GameObject* card);
    // An owned or static player's card named "Player" + the ID, filled by `fill`.
    void CreateFilledCard(CardSize size, std::int32_t playerID, Transform* container, Listener onClick, CardDone done,
                          std::function<void(class PlayerCardBase&)> fill);
    // Loads the key into the image with the loading spinner over it meanwhile.
    void LoadWithSpinner(ui::Image* image, const std::string& key, Listener done);

    std::shared_ptr<CountedAssets> sprites_ = std::make_shared<CountedAssets>();
    std::shared_ptr<CountedAssets> textures_ = std::make_shared<CountedAssets>();
    std::map<CardSize, AssetHandle> cardHandles_;
    std::map<CardSize, std::int32_t> cardCounts_;
    std::map<CardSize, Handle<GameObject>> madeTemplates_;
};

}  // namespace GVX
