/*
 * Loads sprites, kit textures and player-card templates from the asset catalogue and puts them
 * into images or newly made cards. Sprite requests build a key, attach a loader component that
 * gives the key back when the image's object goes, and end in LoadSprite. Card requests go through
 * LoadCardTemplate, which shares one template per size and counts its users; each card reports its
 * destruction to ReleaseCard, and the last one lets the template go. Results arrive through
 * callbacks that may run inside the call or in a later frame, so they hold a Handle to the
 * controller and check it first.
 */
#include "app/assets/AddressablesController.h"

#include "app/assets/AddressablesSpriteLoader.h"
#include "app/assets/PersistentInstance.h"
#include "app/assets/PlayerCardBase.h"
#include "app/assets/ResourceController.h"
#include "app/assets/SpriteTextures.h"
#include "platform/AssetCatalogue.h"
#include "platform/Debug.h"
#include "platform/MainThreadQueue.h"
#include "platform/scene/ComponentTypes.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

#include <algorithm>

namespace GVX {

namespace {

// Indexed by the enum's value, so the names must stay in the enum's order. A negative value turns
// into a huge index and gives "Unknown".
const char* CosmeticTypeName(GVXConstants::CosmeticType t) {
    static const char* names[] = {"Kit", "Badge", "Nameplate", "Stadium_Seat", "Stadium_CornerFlag",
                                  "Stadium_PitchStyle", "Stadium_PitchLine", "Stadium_NetColour",
                                  "Compressed_Badge"};
    auto i = static_cast<std::size_t>(t);
    return i < std::size(names) ? names[i] : "Unknown";
}

// These names also form catalogue keys through CardTemplateKey, so changing a text here changes
// which template is asked for.
const char* CardSizeName(CardConstants::CardSize s) {
    static const char* names[] = {"Large", "Small", "SmallTactics", "LargeElite", "MatchTactics"};
    auto i = static_cast<std::size_t>(s);
    return i < std::size(names) ? names[i] : "Unknown";
}

// Reads the size from the texture, which must not be null.
render::Sprite WholeTexture(const render::TexturePtr& texture) {
    render::Sprite s;
    s.texture = texture;
    s.width = static_cast<float>(texture->width());
    s.height = static_cast<float>(texture->height());
    return s;
}

// The catalogue names assets by plain names; a key holding folders is asked
// for with its separators turned to underscores.
std::string CatalogueKey(std::string key) {
    // "ClubKitTextures/Home.png" becomes "ClubKitTextures_Home.png".
    std::replace(key.begin(), key.end(), '/', '_');
    return key;
}

// Sets the image's sprite once its object still exists.
void ShowIn(const Handle<ui::Image>& image, const std::optional<render::Sprite>& sprite, const std::string& key) {
    if (!image) return;
    // The image holds the sprite's key and not its pixels, which the onLoaded hook set in Awake
    // registers under the same key. After a failed load the name is cleared, so no earlier sprite
    // stays on show.
    image->sprite = sprite ? key : std::string();
}

}  // namespace

void AddressablesController::Awake() {
    // An instance that doesn't get the claim stops here, with no table refill and no hooks set.
    if (!ClaimPersistentInstance(Instance, this)) return;
    addressableDataLoader = AddressableDataLoader();
    // The card and loader components that card and screen templates name.
    if (!ComponentTypes::Has("PlayerCardBase")) {
        ComponentTypes::Register<PlayerCardBase>("PlayerCardBase");
        ComponentTypes::Register<TacticsCardRelease>("TacticsPlayer");
        ComponentTypes::Register<MatchTacticsCardRelease>("TacticsMatchPlayer");
        ComponentTypes::Register<AddressablesSpriteLoader>("AddressablesSpriteLoader");
    }
    // The two hooks belong together: what is registered when a texture loads is removed when it is
    // dropped, so no image finds a sprite whose texture is gone. Neither captures the controller.
    sprites_->onLoaded = [](const std::string& key, const render::TexturePtr& t) {
        SpriteTextures::Register(key, WholeTexture(t));
    };
    sprites_->onDropped = [](const std::string& key) { SpriteTextures::Remove(key); };
}

void AddressablesController::LoadSprite(const std::string& key, SpriteDone done) {
    // Looks the key up first, so that an unknown key is logged and answered at once. The callback
    // can thus run before LoadSprite returns, and callers must have everything ready by then.
    if (!AssetCatalogue::LoadTextAsset(key)) {
        Debug::LogError("Addressable Key Not Found: " + key);
        if (done) done(std::nullopt);
        return;
    }
    // Sprites use the same text as cache key and catalogue key, unlike kit textures, where the two
    // differ.
    sprites_->Acquire(key, key, [done](render::TexturePtr t) {
        if (!done) return;
        if (t) done(WholeTexture(t));
        else done(std::nullopt);
    });
}

// Answers an unknown style with a null texture straight away. With a playerModel the texture's
// release is tied to that object; without one, nothing here gives the key back.
void AddressablesController::GetKitTexture(const std::string& textureName, Transform* playerModel, TextureDone done) {
    std::string key = "ClubKitTextures/" + textureName + ".png";
    if (std::find(KitStyleNames.begin(), KitStyleNames.end(), textureName) == KitStyleNames.end()) {
        Debug::LogError("Game does not contain requested kit style '" + textureName +
                        "'..... Setting kit to default.....");
        if (done) done(nullptr);
        return;
    }
    if (playerModel) {
        // Each call adds its own hook, so every request made for a model is matched by one release
        // when the model is destroyed.
        auto* hook = playerModel->gameObject()->AddComponent<AddressableTextureOnLoad>();
        hook->TextureKey = key;
        Handle<AddressablesController> self(this);
        hook->OnDestroyed.AddListener([self](const std::string& k) {
            if (self) self->ReleaseTexture(k);
        });
    }
    // The first key, with its slash, is the one the hook holds for ReleaseTexture; only the
    // catalogue sees the converted form.
    textures_->Acquire(key, CatalogueKey(key), std::move(done));
}

// Ties a key to the life of the image's object. An image that already has a loader keeps it and
// takes on the further key, so one image can be given new sprites again and again.
void AddressablesController::SetupSpriteLoader(ui::Image* image, const std::string& key) {
    if (!image) return;
    GameObject* go = image->gameObject();
    Handle<AddressablesController> self(this);
    auto release = [self](const std::string& k) {
        if (self) self->ReleaseSprite(k);
    };
    if (auto* loader = go->GetComponent<AddressablesSpriteLoader>()) {
        loader->addressableKey = key;
        // One subscription per loader: it gives back each key it holds once.
        if (loader->Destroyed.listenerCount() == 0) loader->Destroyed.AddListener(release);
        loader->HoldKey(key);
        return;
    }
    // The object is inactive while the loader is added and filled, so nothing that runs on
    // activation meets a loader without its key or its release listener.
    bool wasActive = go->activeSelf();
    if (wasActive) go->SetActive(false);
    auto* loader = go->AddComponent<AddressablesSpriteLoader>();
    loader->addressableKey = key;
    loader->Destroyed.AddListener(release);
    loader->HoldKey(key);
    loader->autoAdded = true;
    // An object that was active is simply switched on again by the second call. One that was
    // inactive is switched on and off, so it ends as it was found but has been active once with
    // its loader.
    if (!wasActive) go->SetActive(true);
    go->SetActive(wasActive);
}

// A null image still gets its done call, so a caller counting finished loads isn't left waiting.
// Large card art needs the form with a card type, as this one passes none to GetKeyByType.
void AddressablesController::LoadAddressableByType(SpriteType type, std::int32_t id, ui::Image* image, Listener done) {
    if (!image) {
        if (done) done();
        return;
    }
    // Numbers below 1 are left out: corner flag 5 gives "CornerFlagsSpriteSheet[cornerflag5]",
    // coins with 0 give "CoinsSpriteSheet[Credit]".
    std::string key = AddressableDataLoader::GetKeyByType(type, id) + (id >= 1 ? std::to_string(id) : "") + "]";
    SetupSpriteLoader(image, key);
    // The image may be destroyed while the sprite loads, so the callback keeps a Handle, which
    // ShowIn tests.
    Handle<ui::Image> target(image);
    LoadSprite(key, [target, key, done](std::optional<render::Sprite> sprite) {
        ShowIn(target, sprite, key);
        if (done) done();
    });
}

void AddressablesController::LoadAddressableByType(SpriteType type, CardConstants::PlayerCardType cardType,
                                                   ui::Image* image, Listener done) {
    if (!image) {
        if (done) done();
        return;
    }
    auto number = static_cast<std::int32_t>(cardType);
    // Gold always takes number 4 on the base sheet, "LargePlayerCardSpriteSheet[cardtype4]",
    // whatever type was passed. Other cards use their own number: with LargePlayerCard, 14 gives
    // "TZLSpecialCards2[cardtype14]".
    std::string key = cardType == CardConstants::PlayerCardType::Gold
                          ? AddressableDataLoader::PlayerCardLargeBase + "4]"
                          : AddressableDataLoader::GetKeyByType(type, number, cardType) + std::to_string(number) + "]";
    SetupSpriteLoader(image, key);
    LoadWithSpinner(image, key, std::move(done));
}

// Joins two callbacks through one operation: the load stores its sprite and completes the
// operation, and the operation's listener shows the sprite and calls done. An image that is gone
// by then is skipped, but done still runs.
void AddressablesController::LoadWithSpinner(ui::Image* image, const std::string& key, Listener done) {
    Handle<ui::Image> target(image);
    AsyncOperation loaded;
    auto sprite = std::make_shared<std::optional<render::Sprite>>();
    // The image is hidden under the spinner until the load ends; then it gets its sprite.
    StartCoroutine(ResourceController::ShowSpinnerDuringSpriteLoad(loaded, image));
    // The spinner and this listener are set up before LoadSprite, because a missing key completes
    // the operation inside that call.
    loaded.OnCompleted([target, key, sprite, done](const AsyncOperation&) {
        ShowIn(target, *sprite, key);
        if (done) done();
    });
    LoadSprite(key, [loaded, sprite](std::optional<render::Sprite> s) mutable {
        *sprite = std::move(s);
        // Must come after the sprite is stored, since the listener reads it as soon as the
        // operation completes.
        loaded.Complete();
    });
}

// Finds the sheet in the loader's table and builds the key from it. Badge 40 loads
// "BadgeSpriteSheet2[badge40]", the compressed one "BadgeSpriteSheetSmall2[badge40-small]". A
// number outside the table is logged, the image is left as it is and done still runs.
void AddressablesController::LoadSpriteByIDAndType(CosmeticType type, std::int32_t id, ui::Image* image,
                                                   Listener done) {
    if (!image) {
        if (done) done();
        return;
    }
    auto range = addressableDataLoader.GetTypeByTypeAndID(type, id);
    if (!range) {
        Debug::LogError(std::string("Unable to fetch cosmetic of type ") + CosmeticTypeName(type) + " with id of " +
                        std::to_string(id));
        if (done) done();
        return;
    }
    bool compressed = type == CosmeticType::Compressed_Badge;
    std::string key = compressed ? range->SmallKey(id) : range->FullKey(id);
    // Compressed badges are shown directly, with neither a spinner nor a loader component.
    if (compressed) {
        Handle<ui::Image> target(image);
        LoadSprite(key, [target, key, done](std::optional<render::Sprite> sprite) {
            ShowIn(target, sprite, key);
            if (done) done();
        });
        return;
    }
    SetupSpriteLoader(image, key);
    LoadWithSpinner(image, key, std::move(done));
}

// Asks for the "-small]" name whatever the type, so it suits types whose sheets hold such sprites.
// A number outside the table gives an empty result without a log entry.
void AddressablesController::GetCosmeticSprite(CosmeticType type, std::int32_t id, SpriteDone done) {
    auto range = addressableDataLoader.GetTypeByTypeAndID(type, id);
    if (!range) {
        if (done) done(std::nullopt);
        return;
    }
    LoadSprite(range->SmallKey(id), std::move(done));
}

// Draws the small badge into a new 128 x 128 texture, so the caller gets pixels of its own, apart
// from the cached sheet. It gets null when the badge can't be loaded.
void AddressablesController::GetUsersSavedBadgeAsTexture(std::int32_t badgeID, TextureDone done) {
    GetCosmeticSprite(CosmeticType::Compressed_Badge, badgeID, [done](std::optional<render::Sprite> sprite) {
        if (!sprite || !sprite->texture) {
            if (done) done(nullptr);
            return;
        }
        const render::Texture& source = *sprite->texture;
        const int x0 = static_cast<int>(sprite->x), y0 = static_cast<int>(sprite->y);
        // At least one pixel each way: with a width of 0 the upper limit w - 1 in the clamp below
        // would fall under the lower one.
        const int w = std::max(1, static_cast<int>(sprite->width)), h = std::max(1, static_cast<int>(sprite->height));
        // The sprite's rectangle stretched over 128 x 128, sampled bilinearly
        // between pixel centres.
        auto badge = std::make_shared<render::Texture>(128, 128);
        for (int y = 0; y < 128; ++y)
            for (int x = 0; x < 128; ++x) {
                // Maps the centre of a target pixel to the source. For w = 64, x = 64 gives 64.5 *
                // 64 / 128 - 0.5 = 31.75, a blend of columns 31 and 32 with weight 0.75 on the
                // second. x = 0 gives -0.25 and is held at 0; x = 127 gives 63.25 and is held at
                // 63.
                const float u = std::clamp((x + 0.5f) * w / 128.0f - 0.5f, 0.0f, w - 1.0f);
                const float v = std::clamp((y + 0.5f) * h / 128.0f - 0.5f, 0.0f, h - 1.0f);
                const int u0 = static_cast<int>(u), v0 = static_cast<int>(v);
                // The second sample stops at the rectangle's last column and row, so neighbouring
                // pixels outside the sprite don't bleed into the badge's edge.
                const int u1 = std::min(u0 + 1, w - 1), v1 = std::min(v0 + 1, h - 1);
                const float fu = u - u0, fv = v - v0;
                auto at = [&](int px, int py) { return source.GetPixel(x0 + px, y0 + py); };
                auto mix = [](const Color& a, const Color& b, float t) {
                    return Color{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
                                 a.a + (b.a - a.a) * t};
                };
                // Blends across in the upper and lower source rows first, then between the two
                // results by fv.
                badge->SetPixel(x, y, mix(mix(at(u0, v0), at(u1, v0), fu), mix(at(u0, v1), at(u1, v1), fu), fv));
            }
        badge->wrap = render::Texture::Wrap::Clamp;
        badge->Apply();
        if (done) done(badge);
    });
}

// --- player-card templates ---

std::string AddressablesController::CardTemplateKey(CardSize size) {
    // SmallTactics gives "SmallTacticsPlayerCard". CardTemplateMakers is looked up by the same
    // text, so a maker has to be entered under exactly this key.
    return std::string(CardSizeName(size)) + "PlayerCard";
}

// An entered maker wins over the catalogue, and an empty one is passed over. For catalogue
// templates the first request starts the load and later ones wait on the same handle. Each card
// counts once in cardCounts_, and ReleaseCard takes it off again. On the catalogue path make isn't
// called if the controller is gone by the time the load ends.
void AddressablesController::LoadCardTemplate(CardSize size, std::function<void(GameObject*)> make) {
    if (auto maker = CardTemplateMakers.find(CardTemplateKey(size)); maker != CardTemplateMakers.end() && maker->second) {
        MakeCardTemplate(size, maker->second, std::move(make));
        return;
    }
    Handle<AddressablesController> self(this);
    auto it = cardHandles_.find(size);
    if (it != cardHandles_.end()) {
        // A copy is captured, because the entry in cardHandles_ may be erased before the callback
        // runs.
        AssetHandle handle = it->second;
        handle.OnCompleted([self, size, handle, make](const AsyncOperation&) {
            if (!self) return;
            ++self->cardCounts_[size];
            GameObject* t = handle.isValid() && handle.succeeded() ? handle.Template() : nullptr;
            make(t);
        });
        return;
    }
    AssetHandle handle = AssetCatalogue::LoadAssetAsync(CardTemplateKey(size));
    // The first card is counted at the request, before the load has ended.
    cardCounts_[size] = 1;
    cardHandles_[size] = handle;
    handle.OnCompleted([self, size, handle, make](const AsyncOperation&) {
        if (!self) return;
        GameObject* t = handle.isValid() && handle.succeeded() ? handle.Template() : nullptr;
        if (!t) {
            Debug::LogError("Failed to load addressable with key " + CardTemplateKey(size));
            if (handle.isValid()) AssetCatalogue::Release(handle);
            // Dropping the handle and taking back the count lets the next request start a fresh
            // load instead of finding the failed one.
            self->cardHandles_.erase(size);
            --self->cardCounts_[size];
        }
        make(t);
    });
}

void AddressablesController::MakeCardTemplate(CardSize size, const CardTemplateMaker& maker,
                                              std::function<void(GameObject*)> make) {
    // Creates an empty entry for a new size, which the failure path below has to erase again. An
    // existing template is reused, and one destroyed in the meantime reads as empty and is made
    // anew.
    Handle<GameObject>& made = madeTemplates_[size];
    if (!made) {
        GameObject* t = maker();
        // A maker must return a template. An ordinary object is destroyed and treated like a
        // failed maker.
        if (t && !t->isTemplate()) {
            Debug::LogError("The card template maker of " + CardTemplateKey(size) + " made no template");
            Destroy(t);
            t = nullptr;
        }
        made = t;
    }
    if (!made) {
        madeTemplates_.erase(size);
        Debug::LogError("Failed to make the card template " + CardTemplateKey(size));
        // As for a catalogue load: the caller hears of it in a later frame.
        MainThreadQueue::Instance().Post([make] { make(nullptr); });
        return;
    }
    // Counted now and not in the posted step, so that another card released in between can't bring
    // the count to 0 and destroy the template this one is waiting for.
    ++cardCounts_[size];
    Handle<AddressablesController> self(this);
    // Like a catalogue template, the card is made in a later frame.
    MainThreadQueue::Instance().Post([self, size, make] {
        // Looked up again when the step runs, since the template or the controller may have gone
        // meanwhile. Unlike the catalogue path, make is then still called, with null.
        GameObject* t = nullptr;
        if (self)
            if (auto it = self->madeTemplates_.find(size); it != self->madeTemplates_.end()) t = it->second.get();
        make(t);
    });
}

// The size given to ReleaseCard is the one the card's component reports, so it must be the size
// the card was counted under. A template needs a PlayerCardBase for its count to go down again.
void AddressablesController::SubscribeCardRelease(GameObject* card) {
    Handle<AddressablesController> self(this);
    auto release = [self](CardSize s) {
        if (self) self->ReleaseCard(s);
    };
    if (auto* base = card->GetComponentInChildren<PlayerCardBase>(true)) base->Destroyed.AddListener(release);
}

namespace {

void SetClick(PlayerCardBase* base, const std::function<void()>& onClick) {
    if (!base) return;
    if (ui::Button* button = base->button()) {
        // Clears what the template or the fill step put on the button, so a click runs onClick
        // alone, or nothing when onClick is empty.
        button->onClick.RemoveAllListeners();
        if (onClick) button->onClick.AddListener(onClick);
    }
}

}  // namespace

void AddressablesController::CreateUsersPlayerCard(const Player& player, CardSize size, Transform* container,
                                                   Listener onClick, CardDone done) {
    // Elite cards have their own large template: card type 3 stays Large, 4 becomes LargeElite,
    // and other sizes are unchanged. This must happen before the template is requested, because
    // size also decides which count goes up.
    if (size == CardSize::Large && static_cast<std::int32_t>(player.CardType) >= 4) size = CardSize::LargeElite;
    CreateFilledCard(size, player.PlayerID, container, std::move(onClick), std::move(done),
                     [player](PlayerCardBase& base) { base.InitUsersPlayerCard(player); });
}

void AddressablesController::CreatePlayerCard(const PlayerData& data, CardSize size, Transform* container,
                                              Listener onClick, CardDone done) {
    // Draws the same line as CreateUsersPlayerCard: above 3 means 4 and up. The data is captured
    // by value below because the card is filled only once its template has arrived.
    if (size == CardSize::Large && static_cast<std::int32_t>(data.CardType) > 3) size = CardSize::LargeElite;
    CreateFilledCard(size, data.PlayerID, container, std::move(onClick), std::move(done),
                     [data](PlayerCardBase& base) { base.InitPlayerCard(data); });
}

// The shared path of both filled cards, which differ only in fill. The container is held as a
// plain pointer, so it must live until the template arrives. On failure done gets null.
void AddressablesController::CreateFilledCard(CardSize size, std::int32_t playerID, Transform* container,
                                              Listener onClick, CardDone done,
                                              std::function<void(PlayerCardBase&)> fill) {
    Handle<AddressablesController> self(this);
    LoadCardTemplate(size, [self, playerID, container, onClick, done, fill](GameObject* t) {
        if (!t || !self) {
            if (done) done(nullptr);
            return;
        }
        GameObject* card = Instantiate(t, container);
        card->name = "Player" + std::to_string(playerID);
        auto* base = card->GetComponentInChildren<PlayerCardBase>(true);
        // Filling comes before the click is set, and done comes last, so the caller receives a
        // finished card whose release is already arranged.
        if (base) fill(*base);
        SetClick(base, onClick);
        self->SubscribeCardRelease(card);
        if (done) done(card);
    });
}

void AddressablesController::CreateTacticsCard(Transform* container, CardSize size, CardDone done) {
    // Other sizes are refused before a template is requested, so no count changes.
    if (size != CardSize::SmallTactics && size != CardSize::MatchTactics) {
        Debug::LogError(std::string("cardSize param is wrong '") + CardSizeName(size) + "'");
        if (done) done(nullptr);
        return;
    }
    Handle<AddressablesController> self(this);
    LoadCardTemplate(size, [self, size, container, done](GameObject* t) {
        if (!t || !self) {
            if (done) done(nullptr);
            return;
        }
        GameObject* card = Instantiate(t, container);
        auto release = [self](CardSize s) {
            if (self) self->ReleaseCard(s);
        };
        // The two sizes carry different release components, so each looks for its own. A
        // SmallTactics card is also handed over inactive, and the caller has to switch it on; a
        // MatchTactics card is left as the template has it.
        if (size == CardSize::SmallTactics) {
            card->SetActive(false);
            if (auto* c = card->GetComponentInChildren<TacticsCardRelease>(true)) c->Destroyed.AddListener(release);
        } else if (auto* c = card->GetComponentInChildren<MatchTacticsCardRelease>(true)) {
            c->Destroyed.AddListener(release);
        }
        if (done) done(card);
    });
}

// Makes a card with only its backing, for no particular player. The size is used as given: an
// elite card type doesn't switch Large to LargeElite here.
void AddressablesController::CreateBlankPlayerCard(CardSize size, CardConstants::PlayerCardType cardType,
                                                   Transform* container, CardDone done) {
    Handle<AddressablesController> self(this);
    LoadCardTemplate(size, [self, cardType, container, done](GameObject* t) {
        if (!t || !self) {
            if (done) done(nullptr);
            return;
        }
        GameObject* card = Instantiate(t, container);
        card->name = "PlayerCard";
        if (auto* base = card->GetComponentInChildren<PlayerCardBase>(true)) {
            // The image component is set up first, so that it is there when the card type's
            // picture is set.
            base->SetupImageComponent();
            base->SetCardImage(cardType);
        }
        self->SubscribeCardRelease(card);
        if (done) done(card);
    });
}

// Takes one card off its size's count and frees the template with the last. With three cards out,
// the first two calls only lower the count and the third frees. The count then stays in the map at
// 0, and the next request starts from there.
void AddressablesController::ReleaseCard(CardSize size) {
    auto it = cardCounts_.find(size);
    // A size with no card counted has nothing to give back.
    if (it == cardCounts_.end() || it->second <= 0) return;
    if (--it->second != 0) return;
    // A template from a maker is destroyed directly, as it has no catalogue handle; the return
    // keeps the catalogue branch for loaded templates.
    if (auto made = madeTemplates_.find(size); made != madeTemplates_.end()) {
        GameObject::DestroyTemplate(made->second.get());
        madeTemplates_.erase(made);
        return;
    }
    auto handle = cardHandles_.find(size);
    if (handle == cardHandles_.end()) return;
    if (handle->second.isValid()) AssetCatalogue::Release(handle->second);
    // Erased even when the handle is no longer valid, so the next request loads the template
    // afresh.
    cardHandles_.erase(handle);
}

}  // namespace GVX
