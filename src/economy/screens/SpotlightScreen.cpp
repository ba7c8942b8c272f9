/*
 * Builds the spotlight cards one after another, binds the account's offers to them by position and
 * turns clicks into backend requests. Awake finds the containers, starts the chain of makeCard
 * calls and subscribes to RefreshSpotlight; the end of the chain wires the buy buttons. Each later
 * RefreshSpotlight refills the same cards and wires the buttons again. Card making can finish
 * later than the call that began it, so its callback checks alive_ before it touches the screen.
 */
#include "economy/screens/SpotlightScreen.h"

#include "app/assets/AddressablesController.h"
#include "app/backend/ServerCallServices.h"
#include "app/backend/requests/GetSpotlightPlayers.h"
#include "app/backend/requests/PurchasePlayers.h"
#include "app/core/GVXController.h"
#include "app/core/Translation.h"
#include "app/events/AppEvents.h"
#include "economy/ads/AdsController.h"
#include "platform/Debug.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/shell/AnimationEvents.h"
#include "ui/shell/AppBus.h"
#include "ui/shell/TextCase.h"
#include "ui/widgets/PlayerCardTemplates.h"
#include "ui/widgets/PlayerCardView.h"
#include "ui/widgets/WidgetParts.h"

#include "app/analytics/FirebaseEventLogger.h"

namespace GVX {

namespace {

using CardSize = CardConstants::CardSize;

// An empty path means the root itself. A missing object or one without a text is passed over, so a
// layout may leave captions out.
void write(GameObject* root, const std::string& path, const std::string& text) {
    GameObject* go = path.empty() ? root : widgets::PartObject(root, path);
    if (auto* t = go ? go->GetComponent<ui::Text>() : nullptr) t->text = text;
}
std::string upper(const char* key) { return ToUpperText(Translation::GetText(key)); }
GVXAccount& account() { return GVXController::GVXaccount; }
// The offers best first, kept so in the account as the shop home keeps them
// (equal ratings keep their order), so both screens show the same order.
std::vector<SpotlightPlayer> orderedOffers() {
    // Callers index the result by card position, so the first offer belongs to the large card and
    // the next eight to the small ones. Each call sorts and stores again, which keeps those
    // positions in step with the account's current offers.
    std::vector<SpotlightPlayer> offers = SpotlightPlayer::SortByRating(account().SpotlightPlayer());
    account().SetSpotlightPlayer(offers);
    return offers;
}

// Does nothing while the app or its call controller is absent. A ServerCallException ends here, so
// a refused request doesn't escape into the button's click handler; other exceptions pass through.
void request(const std::shared_ptr<ServerCallBase>& call) {
    GVXController* app = GVXController::Instance.get();
    if (!app || !app->ServerCallController) return;
    try {
        app->ServerCallController->RequestServerCall(call);
    } catch (const ServerCallException& refused) {
        // The request's own check (the coins it needs) has said why.
        Debug::Log(std::string("SpotlightScreen: ") + refused.what());
    }
}

}  // namespace

// The callback may run before MakeCard returns, as it does on the path without the asset service,
// or later. It is also called with null when no card could be made on that path, because makeCard
// goes on to the next position from inside it.
std::function<void(const PlayerData&, CardSize, Transform*, std::function<void(GameObject*)>)> SpotlightScreen::MakeCard =
    [](const PlayerData& data, CardSize size, Transform* holder, std::function<void(GameObject*)> done) {
        if (AddressablesController* assets = AddressablesController::Instance.get()) {
            assets->CreatePlayerCard(data, size, holder, {}, std::move(done));
            return;
        }
        // Without the asset service: the card's own part tree.
        PlayerCardView* card = holder ? BuildPlayerCard(size, holder) : nullptr;
        if (card) card->InitPlayerCard(data);
        done(card ? card->gameObject() : nullptr);
    };

std::function<void()> SpotlightScreen::ShowRewardVideo = [] { AdsController::ShowRewardVideo(RewardVideoType::PlayerSpotlight); };

// The containers and the refresh button's parts must be found before InstantiatePlayerCards, which
// uses them at once.
void SpotlightScreen::Awake() {
    BaseScreenUI::Awake();
    cardContainer = widgets::PartObject(gameObject(), "ScreenContainer/CardContainer/OtherPlayerContainer/TopRow");
    starPlayerContainer = widgets::PartObject(gameObject(), "ScreenContainer/CardContainer/StarPlayer");
    GameObject* refresh = widgets::PartObject(starPlayerContainer.get(), "RefreshSpotlight");
    refreshSpotlightButton = refresh ? refresh->GetComponent<ui::Button>() : nullptr;
    GameObject* counter = widgets::PartObject(refresh, "RefreshCounterText");
    refreshCounterText = counter ? counter->GetComponent<ui::Text>() : nullptr;
    InstantiatePlayerCards();
    ListenOnAppBus(this, true, listening_, &SpotlightScreen::SetupPlayerCardsEntry);
}

void SpotlightScreen::OnEnable() {
    BaseScreenUI::OnEnable();
    EmitOnAppBus(ScreenAnimation(ScreenID, nullptr));
    FirebaseEventLogger::LogEvent("visitShopSpotlight", false);
}

// The flag tells a card callback still under way that the screen has ended, even while the
// component's memory, and with it alive_, still exists.
void SpotlightScreen::OnDestroy() {
    *alive_ = false;
    ListenOnAppBus(this, false, listening_, &SpotlightScreen::SetupPlayerCardsEntry);
}

void SpotlightScreen::InstantiatePlayerCards() {
    // Before the first card, because it empties purchaseButtons, which the card callbacks then
    // fill.
    SetupSpotlightValues();
    makeCard(0);
}

// The cards are made one after another, each once the one before is.
void SpotlightScreen::makeCard(std::size_t position) {
    // Positions run from 0, the star, to 8, nine in all. Position 9 ends the chain, and only then
    // are the buy buttons wired, when the handles of all the cards made are in place.
    if (position > static_cast<std::size_t>(playerpotlightAmount)) {
        InitButtonOnclicks();
        return;
    }
    GameObject* holder = position == 0 ? starPlayerContainer.get()
                                       : widgets::PartObject(cardContainer.get(), "Player" + std::to_string(position));
    if (!holder) {
        makeCard(position + 1);
        return;
    }
    const auto offers = orderedOffers();
    // A position without an offer still gets a card, made from empty data. fill hides it, and a
    // later refresh that brings more offers can show it without making a new one.
    PlayerData data;
    if (position < offers.size() && offers[position].PlayerData) data = *offers[position].PlayerData;
    GameObject* cardParent = position == 0 ? widgets::PartObject(holder, "StarPlayerContainer") : holder;
    const CardSize size = position == 0 ? CardSize::LargeElite : CardSize::Small;
    std::weak_ptr<bool> alive = alive_;
    Handle<GameObject> at(holder);
    MakeCard(data, size, cardParent ? cardParent->transform() : holder->transform(),
             [this, alive, at, position](GameObject* card) {
                 // If the screen has ended or the holder is gone, the card is left alone and the
                 // chain stops here.
                 if (auto a = alive.lock(); !a || !*a || !at) return;
                 if (card) {
                     // fill finds the card again by these names, so the two places must agree.
                     card->name = position == 0 ? "ElitePlayerCard" : "SmallPlayerCard";
                     if (auto* view = card->GetComponent<PlayerCardView>()) view->DisableTrainingObject();
                     // The card is not a button of its own here.
                     if (auto* b = card->GetComponent<ui::Button>()) b->SetInteractable(false);
                 }
                 // The holder is listed before fill is called, since fill takes it from this list.
                 playerCardInstances.push_back(at);
                 GameObject* buy = widgets::PartObject(at.get(), "x_Button_Coins");
                 purchaseButtons[position] = buy ? buy->GetComponent<ui::Button>() : nullptr;
                 fill(position);
                 makeCard(position + 1);
             });
}

// Shows the current offer on a card that already exists. The card and its buy button are switched
// on or off together, and the hiding comes before the early return, so an offer that has gone
// doesn't stay visible.
void SpotlightScreen::fill(std::size_t position) {
    const auto offers = orderedOffers();
    GameObject* holder = position < playerCardInstances.size() ? playerCardInstances[position].get() : nullptr;
    if (!holder) return;
    // A position without an offer shows nothing.
    const bool offered = position < offers.size() && offers[position].PlayerData;
    GameObject* card = widgets::PartObject(holder, position == 0 ? "StarPlayerContainer/ElitePlayerCard" : "SmallPlayerCard");
    if (card) card->SetActive(offered);
    if (GameObject* buy = widgets::PartObject(holder, "x_Button_Coins")) buy->SetActive(offered);
    if (!offered || !card) return;
    if (auto* view = card->GetComponent<PlayerCardView>()) {
        view->InitPlayerCard(*offers[position].PlayerData);
        view->DisableTrainingObject();
    }
}

// Also works while cards are still being made: it goes over the holders listed so far, and the end
// of the chain wires the buttons once more. The button handles are looked up again because
// SetupSpotlightValues has just emptied them.
void SpotlightScreen::SetupPlayerCardsEntry(const RefreshSpotlight&) {
    SetupSpotlightValues();
    for (std::size_t i = 0; i < playerCardInstances.size(); ++i) {
        GameObject* buy = widgets::PartObject(playerCardInstances[i].get(), "x_Button_Coins");
        purchaseButtons[i] = buy ? buy->GetComponent<ui::Button>() : nullptr;
        fill(i);
    }
    InitButtonOnclicks();
}

void SpotlightScreen::SetupSpotlightValues() {
    purchaseButtons = {};
    SetRefreshCounterButton();
}

void SpotlightScreen::InitButtonOnclicks() {
    const auto offers = orderedOffers();
    const auto owned = account().Players();
    for (std::size_t i = 0; i < purchaseButtons.size(); ++i) {
        ui::Button* button = purchaseButtons[i].get();
        if (!button || i >= offers.size()) continue;
        // This runs again after every refresh. Without the removal a click would also send the
        // purchases of earlier offers. The purchased and owned cases add no listener, so their
        // buttons do nothing when clicked.
        button->onClick.RemoveAllListeners();
        const SpotlightPlayer& offer = offers[i];
        GameObject* go = button->gameObject();
        // Tested before ownership, so an offer that is purchased and also among the account's
        // players reads as purchased.
        if (offer.Purchased) {
            write(go, "ButtonText", upper("gvx-purchased"));
        } else if (owned.count(offer.PlayerID)) {
            write(go, "ButtonText", upper("gvx-already-owned"));
        } else {
            // A cost of 0 reads as free and 1500 as "1500"; a free player still goes through the
            // same purchase request. Cost and id are copied into the listener because the offers
            // are local to this call.
            write(go, "ButtonText", offer.Cost < 1 ? Translation::GetText("gvx-free") : std::to_string(offer.Cost));
            const int cost = offer.Cost, id = offer.PlayerID;
            button->onClick.AddListener([this, cost, id] { PurchaseSpotlightPlayer(cost, id); });
        }
    }
}

// The number shown is what is left of the six: a count of 2 shows 4. The button is updated along
// with it, since both depend on the same count.
void SpotlightScreen::SetRefreshCounterButton() {
    const int count = account().SpotlightRefreshCount();
    if (ui::Text* counter = refreshCounterText.get())
        counter->text = upper("gvx-remaining") + ": " + std::to_string(refreshesPerPeriod - count);
    SetRefreshButtonState();
}

void SpotlightScreen::SetRefreshButtonState() {
    ui::Button* button = refreshSpotlightButton.get();
    if (!button) return;
    button->onClick.RemoveAllListeners();
    GameObject* go = button->gameObject();
    write(go, "RefreshPlayerTitle", upper("gvx-refresh-players"));
    const int count = account().SpotlightRefreshCount();
    // Count 0 offers the video, 1 to 5 offer a refresh for coins, and 6 or more leave the button
    // without a listener.
    if (count <= 0) {
        write(go, "ButtonText", upper("gvx-watch-video"));
        // ShowRewardVideo is read at the click, so a function assigned to it after this wiring is
        // the one that runs.
        button->onClick.AddListener([] { ShowRewardVideo(); });
    } else if (count < refreshesPerPeriod) {
        // The price is the one the backend answered with the count.
        write(go, "ButtonText", std::to_string(account().SpotlightRefreshCost()));
        // Taken when the button is wired: at count 2 the request carries 4. The answer raises
        // RefreshSpotlight, which wires the button again with the new count.
        const int left = refreshesPerPeriod - count;
        button->onClick.AddListener([left] {
            request(std::make_shared<GetSpotlightPlayers>(std::make_shared<RefreshSpotlight>(), left, "credits"));
        });
    } else {
        // Six refreshes used: none left until the period's new offers.
        write(go, "ButtonText", upper("gvx-not-available"));
    }
}

// A full account is stopped here with a toast and no request is sent. Any other state goes ahead,
// and its warning isn't shown.
void SpotlightScreen::PurchaseSpotlightPlayer(int playerCost, int playerID) {
    const auto [warning, state] = account().GetAccountPlayerCountState();
    if (state == GVXAccount::AccountPlayerCapState::Full) {
        ServerCallServices::ShowToast(Translation::GetText(warning));
        return;
    }
    request(std::make_shared<PurchasePlayers>(playerCost, playerID, std::make_shared<RefreshSpotlight>()));
}

}  // namespace GVX
