/*
 * Drives the offer for a match pack that found no free slot, from filling in its texts to paying
 * for it or discarding it. Awake finds the parts and wires the two buttons; InitModal then stores
 * the pack, prices it through OpenCost and lets setShop decide whether the coins shop is needed.
 * OpenNow sends the request and closes the modal, while NoThanks raises a confirmation whose
 * callbacks close one or both modals. The stored pack is the shared state, so it must be set
 * before OpenCost, setShop or OpenNow is used.
 */
#include "economy/screens/MatchPacksFullModal.h"

#include "app/account/GVXAccount.h"
#include "app/backend/ServerCallController.h"
#include "app/backend/requests/OpenLastChancePack.h"
#include "app/core/GVXController.h"
#include "app/core/Helpers.h"
#include "app/core/Translation.h"
#include "app/events/AppEvents.h"
#include "economy/packs/TimedPackCost.h"
#include "economy/screens/CoinsScreen.h"
#include "economy/screens/MatchPackSlots.h"
#include "platform/Debug.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/modals/ModalController.h"
#include "ui/shell/AppBus.h"

#include <exception>

namespace GVX {

namespace {

GVXAccount& account() { return GVXController::GVXaccount; }
constexpr const char* kMatchReward = "Content/Container/MatchReward";

}  // namespace

// Proceed carries "back" and Cancel carries "discard", so confirming keeps the pack and cancelling
// drops it. Keep these labels in step with the callbacks set in NoThanks.
void LastChancePackExitConfirmationModalOpts::InitModalData() const {
    SetText(Title, Translation::GetText("gvx-are-you-sure"));
    SetText(Content, Translation::GetText("gvx-sure-to-discard"));
    SetText(Proceed, Translation::GetText("gvx-back"));
    SetText(Cancel, Translation::GetText("gvx-discard"));
    if (ui::Image* image = modalImage.get()) {
        image->color = packColour;
        if (imageContainer) imageContainer->SetActive(true);
    }
}

void MatchPacksFullModal::Awake() {
    SetUpModalNew();
    CanClick = false;  // no closing by a tap outside
    openNowButton = PartComponent<ui::Button>("Buttons/OpenNowButton");
    openText = PartComponent<ui::Text>("Buttons/OpenNowButton/Texts/OpenText");
    creditsText = PartComponent<ui::Text>("Buttons/OpenNowButton/Texts/CreditsText");
    noThanksButton = PartComponent<ui::Button>("Buttons/NoThanksButton");
    packImage = PartComponent<ui::Image>(std::string(kMatchReward) + "/MatchPackReward/PackImage");
    packRewardText = PartComponent<ui::Text>(std::string(kMatchReward) + "/MatchPackReward/PackRewardText");
    contentText = PartComponent<ui::Text>("Content/ContentText");
    coinsScreen = PartComponent<CoinsScreen>(std::string(kMatchReward) + "/CoinsScreen");
    if (ui::Text* t = contentText.get()) t->text = Translation::GetText("gvx-pack-open-or-lose");
    SetModalTitle(Translation::GetText("gvx-packs-full"));
    if (ui::Text* t = PartComponent<ui::Text>("Buttons/NoThanksButton/Text")) t->text = Translation::GetText("gvx-no-thanks");
    // Listeners are added here and not in InitModal, so filling the modal again does not make one
    // tap fire twice.
    if (ui::Button* b = openNowButton.get()) b->onClick.AddListener([this] { OpenNow(); });
    if (ui::Button* b = noThanksButton.get()) b->onClick.AddListener([this] { NoThanks(); });
}

// Nothing is cached: the price is worked out again at each call from the stored pack and the
// current time.
std::int64_t MatchPacksFullModal::OpenCost() const { return TimedPackCost::GetCreditOpenCost(pack, MatchPack::Now()); }

void MatchPacksFullModal::InitModal(const EventBase* record) {
    const auto* opts = dynamic_cast<const MatchPacksFullOpts*>(record);
    // A record of another type leaves the modal as it was.
    if (!opts) return;
    pack = opts->packData;
    if (ui::Image* image = packImage.get()) image->color = MatchPack::TierColour(pack.PackID);
    if (ui::Text* t = packRewardText.get()) t->text = Translation::GetText("gvx-pack");
    // The price is written into openText below, so creditsText is blanked to leave no second text
    // beside it.
    if (ui::Text* t = creditsText.get()) t->text = "";
    if (ui::Text* t = openText.get()) t->text = Helpers::FormatNumberString(OpenCost());
    setShop();
}

// Needs pack to be set, because the choice between shop and no shop rests on OpenCost.
void MatchPacksFullModal::setShop() {
    CoinsScreen* shop = coinsScreen.get();
    if (!shop) return;
    // A balance equal to the price is enough: 100 coins against a price of 100 hides the shop, 99
    // shows it.
    const bool enough = account().PremiumCurrency() >= OpenCost();
    shop->gameObject()->SetActive(!enough);
    if (enough) {
        // The reward stands alone: its row loses its side padding.
        if (Transform* parent = shop->transform()->parent())
            if (auto* rt = parent->gameObject()->GetComponent<ui::RectTransform>()) {
                // Only x is cleared; y is carried over. Offsets of (24, 8) and (-24, -8) become
                // (0, 8) and (0, -8).
                ui::Vec2 min = rt->offsetMin(), max = rt->offsetMax();
                rt->SetOffsetMin({0, min.y});
                rt->SetOffsetMax({0, max.y});
            }
        return;
    }
    // The tiles are built the first time the balance falls short and kept after that, so later
    // calls merely show or hide them.
    if (!shopFilled_) {
        shop->RepopulateShop(numberOfShopTilesDisplayed);
        shopFilled_ = true;
    }
}

bool MatchPacksFullModal::ShopShown() const {
    CoinsScreen* shop = coinsScreen.get();
    return shop && shop->gameObject()->activeSelf();
}

void MatchPacksFullModal::OpenNow() {
    GVXController* app = GVXController::Instance.get();
    if (app && app->ServerCallController) {
        auto call = std::make_shared<OpenLastChancePack>(static_cast<std::int32_t>(OpenCost()), true, pack.PackID);
        try {
            app->ServerCallController->RequestServerCall(call);
        } catch (const std::exception& refused) {
            // Refused before sending (not enough coins: the request has said so).
            Debug::Log(std::string("MatchPacksFullModal: ") + refused.what());
        }
    }
    // Closes whether the request was sent, refused or had no controller to go through.
    CloseModal();
}

void MatchPacksFullModal::NoThanks() {
    // White stands in when the modal has no pack image to take the tint from.
    const Color colour = packImage ? packImage->color : Color{1, 1, 1, 1};
    LastChancePackExitConfirmationModalOpts confirm(colour);
    confirm.cancelButtonEnabled = true;
    // The callbacks capture nothing and look the stack up when tapped, so they do not depend on
    // this modal still existing.
    confirm.OnConfirm = [] {
        if (ModalController* stack = ModalController::Instance.get()) stack->CloseModal(UIConstants::Modal::Generic);
    };
    // Letting the pack go closes both; the backend is not asked.
    confirm.OnCancel = [] {
        if (ModalController* stack = ModalController::Instance.get()) {
            stack->CloseModal(UIConstants::Modal::Generic);
            stack->CloseModal(UIConstants::Modal::MatchPacksFull);
        }
    };
    EmitOnAppBus(confirm);
}

}  // namespace GVX
