/*
 * Runs the shop's home tiles: shortcuts to other screens, the season pass tile and two player
 * cards drawn from the spotlight offers. The cards are made once, one after the other and possibly
 * later than the call that asked; after that, enabling the screen or a RefreshSpotlight event only
 * fills them again. fillCards stores the sorted offers in the account, and freeClaimed relies on
 * that order when it takes the last one as the free player. The refresh listener lasts from Awake
 * to OnDestroy, the translation listener only while the screen is enabled.
 */
#include "economy/screens/ShopHome.h"

#include "app/assets/AddressablesController.h"
#include "app/backend/requests/PurchasePlayers.h"
#include "app/core/GVXController.h"
#include "app/core/Translation.h"
#include "app/events/AppEvents.h"
#include "platform/Debug.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/modals/ModalController.h"
#include "ui/shell/AppBus.h"
#include "ui/shell/TextCase.h"
#include "ui/shell/UIController.h"
#include "ui/widgets/PlayerCardSmall.h"
#include "ui/widgets/PlayerCardTemplates.h"

namespace GVX {

namespace {

GameObject* at(GameObject* root, const char* path) {
    Transform* t = root ? root->transform()->Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
}
ui::Button* buttonAt(GameObject* root, const char* path) {
    GameObject* go = at(root, path);
    return go ? go->GetComponent<ui::Button>() : nullptr;
}
// Does nothing for a null tile or one without the banner text, so callers pass their handles
// unchecked.
void caption(ui::Button* tile, const std::string& text) {
    if (!tile) return;
    if (GameObject* go = at(tile->gameObject(), "Bottombanner/ButtonText"))
        if (auto* t = go->GetComponent<ui::Text>()) t->text = text;
}
std::string upper(const char* key) { return ToUpperText(Translation::GetText(key)); }
GVXAccount& account() { return GVXController::GVXaccount; }
constexpr const char* kClaimed = "Claimed!";

}  // namespace

// The fallback calls done before returning, and with null when there is no holder or card, so
// callers must cope with both an immediate and a null callback.
std::function<void(Transform*, std::function<void(GameObject*)>)> ShopHome::MakeCard =
    [](Transform* holder, std::function<void(GameObject*)> done) {
        if (AddressablesController* assets = AddressablesController::Instance.get()) {
            assets->CreateBlankPlayerCard(CardConstants::CardSize::Small, CardConstants::PlayerCardType::Blue, holder,
                                          std::move(done));
            return;
        }
        // Without the asset service: the small card's own part tree.
        PlayerCardView* card = holder ? BuildPlayerCard(CardConstants::CardSize::Small, holder) : nullptr;
        done(card ? card->gameObject() : nullptr);
    };

void ShopHome::Awake() {
    // The home screen runs no base screen set-up (no animator, no first-visit tutorial).
    GameObject* root = gameObject();
    offerButton = buttonAt(root, "ScreenContainer/LatestOffer");
    cosmeticsButton = buttonAt(root, "ScreenContainer/CosmeticsOffer");
    playerSpotlightButton = buttonAt(root, "ScreenContainer/PremiumParent/SpotlightOffer");
    seasonPassButton = buttonAt(root, "ScreenContainer/PremiumParent/SeasonPass");
    freePlayerButton = buttonAt(root, "ScreenContainer/FreeDailyRewards/FreePlayer");
    elitePlayerContainer = at(root, "ScreenContainer/PremiumParent/SpotlightOffer/Elite");
    freePlayerContainer = at(root, "ScreenContainer/FreeDailyRewards/FreePlayer/Free");
    AssignButtons();
    // The bus is remembered because listeners are later removed from it only while it is still the
    // app's current one.
    if ((bus_ = AppBus())) bus_->AddListener(this, &ShopHome::PopulateData);
}

void ShopHome::OnEnable() {
    BaseScreenUI::OnEnable();
    // Repeated on enable because the pass may have become premium since the tiles were last wired.
    AssignButtons();
    PopulatePlayerCards();
    // The flag keeps the listener from being added twice; it has to be in place before the emit
    // below, which is how this screen gets its own captions.
    if (bus_ && !translating_) {
        bus_->AddListener(this, &ShopHome::TranslateScreen);
        translating_ = true;
    }
    EmitOnAppBus(UpdateTranslations());
}

void ShopHome::OnDisable() {
    if (bus_ && translating_ && AppBus() == bus_) bus_->RemoveListener(this, &ShopHome::TranslateScreen);
    translating_ = false;
}

void ShopHome::OnDestroy() {
    *alive_ = false;
    // Removes the translation listener if the screen was still enabled; after an earlier OnDisable
    // the cleared flag makes this call do nothing.
    OnDisable();
    if (bus_ && AppBus() == bus_) bus_->RemoveListener(this, &ShopHome::PopulateData);
    bus_ = nullptr;
}

void ShopHome::PopulateData(const RefreshSpotlight&) { PopulatePlayerCards(); }

void ShopHome::PopulatePlayerCards() {
    if (cardsInitiated) {
        fillCards();
        return;
    }
    // A refresh while the cards are being made fills them once they are.
    if (creatingCards_) return;
    // Set before MakeCard, whose callbacks may run at once and clear it.
    creatingCards_ = true;
    std::weak_ptr<bool> alive = alive_;
    GameObject* eliteHolder = elitePlayerContainer.get();
    MakeCard(eliteHolder ? eliteHolder->transform() : nullptr, [this, alive](GameObject* elite) {
        // The callback may outlive the screen, so this is tested before any member is touched: the
        // pointer has expired with the object, or OnDestroy has set the flag to false.
        if (auto a = alive.lock(); !a || !*a) return;
        elitePlayerCard = elite ? elite->GetComponent<PlayerCardSmall>() : nullptr;
        GameObject* freeHolder = freePlayerContainer.get();
        MakeCard(freeHolder ? freeHolder->transform() : nullptr, [this, alive](GameObject* free) {
            if (auto a = alive.lock(); !a || !*a) return;
            freePlayerCard = free ? free->GetComponent<PlayerCardSmall>() : nullptr;
            creatingCards_ = false;
            // Set even when a card came back null, so making is not tried again and fillCards
            // skips the missing card.
            cardsInitiated = true;
            fillCards();
        });
    });
}

void ShopHome::fillCards() {
    std::vector<SpotlightPlayer> offers = SpotlightPlayer::SortByRating(account().SpotlightPlayer());
    account().SetSpotlightPlayer(offers);
    // Without offers the cards show nothing and the free tile stays as it was.
    for (auto* card : {elitePlayerCard.get(), freePlayerCard.get()})
        if (card) card->gameObject()->SetActive(!offers.empty());
    if (offers.empty()) return;
    const SpotlightPlayer& elite = offers.front();
    // With a single offer, front and back are the same entry and both cards show that player.
    const SpotlightPlayer& free = offers.back();
    if (PlayerCardSmall* card = elitePlayerCard.get()) {
        card->DisableButtonComponent();
        // An offer without player data leaves the card's content as it was.
        if (elite.PlayerData) card->InitPlayerCard(*elite.PlayerData);
    }
    if (PlayerCardSmall* card = freePlayerCard.get()) {
        if (free.PlayerData) card->InitPlayerCard(*free.PlayerData);
        card->DisableButtonComponent();
    }
    CheckFreePlayerPurchased(free);
}

bool ShopHome::freeClaimed() const {
    const auto offers = account().SpotlightPlayer();
    return !offers.empty() && offers.back().Purchased;
}

void ShopHome::CheckFreePlayerPurchased(const SpotlightPlayer& freePlayer) {
    ui::Button* tile = freePlayerButton.get();
    if (!tile) return;
    // fillCards comes here on each refresh, so the old listener goes first; a claimed tile gets no
    // new one, and a tap on it does nothing.
    tile->onClick.RemoveAllListeners();
    if (freePlayer.Purchased) {
        caption(tile, kClaimed);
        return;
    }
    caption(tile, upper("gvx-free-player"));
    // Copied out because the listener outlives the offers list, which is local to fillCards.
    const std::int32_t cost = freePlayer.Cost, id = freePlayer.PlayerID;
    tile->onClick.AddListener([this, cost, id] {
        NavigateToShopScreen(UIConstants::Screen::Spotlight);
        GVXController* app = GVXController::Instance.get();
        if (!app || !app->ServerCallController) return;
        try {
            app->ServerCallController->RequestServerCall(
                std::make_shared<PurchasePlayers>(cost, id, std::make_shared<RefreshSpotlight>()));
        } catch (const ServerCallException& refused) {
            // The request's own check (the coins it needs) has said why.
            Debug::Log(std::string("ShopHome: the free player was not claimed: ") + refused.what());
        }
    });
}

void ShopHome::HandleSeasonPassButton() {
    ui::Button* tile = seasonPassButton.get();
    if (!tile) return;
    tile->onClick.RemoveAllListeners();
    const bool premium = account().battlePassData().IsPremium;
    // A premium pass turns the tile into a plain mark: disabled, with its claimed image shown and
    // no listener added.
    tile->SetInteractable(!premium);
    if (GameObject* claimed = at(tile->gameObject(), "ClaimedImage")) claimed->SetActive(premium);
    if (premium) return;
    tile->onClick.AddListener([this] {
        NavigateToShopScreen(UIConstants::Screen::Landing);
        if (ModalController::Instance) ModalController::Instance->ShowModal(UIConstants::Modal::SeasonPass);
    });
}

// Runs from both Awake and OnEnable, so each button is cleared before its listener is added;
// otherwise one tap would navigate several times. The free player tile is wired in
// CheckFreePlayerPurchased instead, as its action depends on the offer.
void ShopHome::AssignButtons() {
    if (ui::Button* b = cosmeticsButton.get()) {
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener([this] { NavigateToShopScreen(UIConstants::Screen::ClubItems); });
    }
    if (ui::Button* b = playerSpotlightButton.get()) {
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener([this] { NavigateToShopScreen(UIConstants::Screen::Spotlight); });
    }
    HandleSeasonPassButton();
}

void ShopHome::NavigateToShopScreen(UIConstants::Screen screenID) {
    if (UIController::Instance) UIController::Instance->ChangeScreen(screenID, true);
}

void ShopHome::TranslateScreen(const UpdateTranslations&) {
    // The claimed state is worked out afresh here, so a language change does not put the free
    // player caption back on a claimed tile.
    caption(freePlayerButton.get(), freeClaimed() ? std::string(kClaimed) : upper("gvx-free-player"));
    caption(seasonPassButton.get(), upper("gvx-season-pass-gold"));
    caption(cosmeticsButton.get(), upper("gvx-club-items"));
    caption(playerSpotlightButton.get(), upper("gvx-new-spotlight-players"));
    if (ui::Button* pass = seasonPassButton.get())
        if (GameObject* go = at(pass->gameObject(), "BulletPoints"))
            if (auto* t = go->GetComponent<ui::Text>())
                t->text = "- " + upper("more-rewards") + "\n- " + upper("double-xp") + "\n- " + upper("faster-pack-openings");
}

}  // namespace GVX
