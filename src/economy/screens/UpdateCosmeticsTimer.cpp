/*
 * Connects CosmeticsRegeneration to the running game and steps it once a frame, writing its text
 * on the component's own object. Awake creates it and fills in its hooks, OnEnable queues an
 * update and starts the frame routine, and OnDestroy ends both. When a renewal is due the hooks
 * lead back here, to the spinner and to renew, which reports success or failure through a
 * callback. The shop metadata that renew requests supplies the next time to count to.
 */
#include "economy/screens/UpdateCosmeticsTimer.h"

#include "app/account/CustomerDataController.h"
#include "app/assets/ResourceController.h"
#include "app/backend/ServerCallServices.h"
#include "app/backend/requests/GetShopMetaData.h"
#include "app/backend/requests/GetUpdatedShopProducts.h"
#include "app/core/GVXController.h"
#include "app/data/StaticData.h"
#include "app/records/UIConstants.h"
#include "economy/shop/ShopInstall.h"
#include "platform/DateTime.h"
#include "platform/Routines.h"
#include "platform/Time.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Text.h"
#include "ui/shell/AppBus.h"
#include "ui/shell/UIController.h"

namespace GVX {

// Metadata that isn't loaded, a missing or non-text entry and a time that can't be parsed all give
// 0, which the countdown takes as no time known.
std::int64_t UpdateCosmeticsTimer::NextRegeneration() {
    if (!StaticData::ShopMetaData || !StaticData::ShopMetaData->is_object()) return 0;
    const auto found = StaticData::ShopMetaData->find("shopRegenTimestampAdjusted");
    if (found == StaticData::ShopMetaData->end() || !found->is_string()) return 0;
    const auto when = DateTime::ParseIso8601(found->get<std::string>());
    if (!when) return 0;
    // Counts ticks from the Unix epoch and turns them into milliseconds: a time one second after
    // the epoch gives 1000.
    return (when->Ticks() - DateTime::UnixEpochTicks) / TimeSpan::TicksPerMillisecond;
}

// Without an event bus regeneration_ stays null, and the methods that use it check for that. The
// hooks that capture this are held by regeneration_, which the component owns and resets in
// OnDestroy.
void UpdateCosmeticsTimer::Awake() {
    textComponent = gameObject()->GetComponent<ui::Text>();
    EventManager* bus = AppBus();
    if (!bus) return;
    regeneration_ = std::make_unique<CosmeticsRegeneration>(*bus);
    auto& r = *regeneration_;
    r.NextRegeneration = [] { return NextRegeneration(); };
    // Without a call controller this counts as no connection. The result is read only after
    // SyncPing has returned.
    r.Ping = [] {
        if (!GVXController::Instance || !GVXController::Instance->ServerCallController) return false;
        InternetHandler& internet = GVXController::Instance->ServerCallController->Internet();
        internet.SyncPing();
        return internet.pingSentResult;
    };
    r.Renew = [this](std::function<void(bool)> done) { renew(std::move(done)); };
    r.ClearCosmeticProducts = [] {
        if (ShopLoader* loader = ShopInstall::Loader()) loader->ClearCosmeticProducts();
    };
    r.ShowSpinner = [this](bool shown) { showSpinner(shown); };
    r.ShowToast = [](const std::string& text) { ServerCallServices::ShowToast(text); };
    r.OnClubItemsTab = [] { return UIController::CurrentScreen == UIConstants::Screen::ClubItems; };
}

void UpdateCosmeticsTimer::OnEnable() {
    if (!regeneration_) return;
    const auto phase = regeneration_->CurrentPhase();
    // In the other phases the spinner is left as it is, because a renewal can still be under way
    // when the tab is opened again.
    if (phase == CosmeticsRegeneration::Phase::Counting || phase == CosmeticsRegeneration::Phase::Stopped) showSpinner(false);
    regeneration_->QueueCosmeticsUpdate();
    // The routine keeps running while the tab is hidden, so opening the tab again must not start a
    // second one, which would step the countdown twice a frame.
    if (!running_.IsRunning()) running_ = Routines::Instance().Start(nullptr, countdown(), "CosmeticsTimer");
}

// The routine is stopped first, as it works on this component's members. Resetting alive_ then
// makes replies still on their way be dropped, before the regeneration they would report to is
// destroyed.
void UpdateCosmeticsTimer::OnDestroy() {
    if (running_.IsRunning()) Routines::Instance().Stop(running_);
    alive_.reset();
    regeneration_.reset();
}

Routine UpdateCosmeticsTimer::countdown() {
    for (;;) {
        // Only the counting phase is held back by a missing time. Any other phase is still
        // stepped, so a renewal already begun can go on.
        if (regeneration_ && NextRegeneration() == 0 &&
            regeneration_->CurrentPhase() == CosmeticsRegeneration::Phase::Counting) {
            // No renewal time known yet (the metadata not loaded): nothing to count.
            if (ui::Text* text = textComponent.get()) text->text.clear();
        } else if (regeneration_) {
            regeneration_->Step(CustomerDataController::Instance().ServerTimeMilliseconds(), Time::unscaledDeltaTime());
            // Read after Step, so the text matches the phase and time of this frame.
            if (ui::Text* text = textComponent.get()) text->text = regeneration_->Text();
        }
        co_await NextFrame{};
    }
}

void UpdateCosmeticsTimer::showSpinner(bool shown) {
    // Found when first needed: the layout makes the object's children after its components.
    if (!spinnerRoot)
        if (Transform* found = transform()->Find("OverlayContainer/SpinnerRoot")) spinnerRoot = found;
    Transform* root = spinnerRoot.get();
    if (!root) return;
    // The whole overlay is switched, not just the spinner's root, and this happens even if no
    // spinner can be loaded.
    if (Transform* overlay = root->parent()) overlay->gameObject()->SetActive(shown);
    // At most one spinner exists: showing twice adds none. Hiding clears the handle at once, so
    // the next showing loads a new one.
    if (shown && !spinner) {
        if (GameObject* made = ResourceController::LoadSpinner(root)) spinner = made;
    } else if (!shown && spinner) {
        Object::Destroy(spinner.get());
        spinner = {};
    }
}

// The products again (the reply's cosmetics replace the catalogue's, which
// the countdown emptied), then the metadata with the next renewal time.
void UpdateCosmeticsTimer::renew(std::function<void(bool)> ended) {
    // Each way out of the renewal goes through this wrapper. It holds alive_ weakly, so a waiting
    // request doesn't prolong it, and it calls the callback only while the component exists.
    auto done = [alive = std::weak_ptr<int>(alive_), ended = std::move(ended)](bool worked) {
        if (!alive.expired()) ended(worked);
    };
    if (!GVXController::Instance || !GVXController::Instance->ServerCallController) {
        done(false);
        return;
    }
    auto& calls = *GVXController::Instance->ServerCallController;
    // Categories is shared and outlasts a request. With the old entry erased, cosmetics found
    // after the reply can't be left over from an earlier one.
    GetUpdatedShopProducts::Categories.erase("Cosmetics");
    calls.RequestServerCallAsync(std::make_shared<GetUpdatedShopProducts>(), [done](std::exception_ptr error) {
        const auto cosmetics = GetUpdatedShopProducts::Categories.find("Cosmetics");
        ShopLoader* loader = ShopInstall::Loader();
        // A reply without cosmetics counts as a failure, just as an error does, and leaves before
        // the catalogue is changed here.
        if (error || cosmetics == GetUpdatedShopProducts::Categories.end() || !loader) {
            done(false);
            return;
        }
        // Cleared right before loading, so the new cosmetics replace whatever the catalogue holds
        // by then. Only this category is passed to the loader, wrapped under "data".
        loader->ClearCosmeticProducts();
        loader->LoadProducts({{"data", {{"Cosmetics", cosmetics->second}}}});
        // Asked for only once the products are in. Success depends on this second request too: if
        // it fails the renewal reports failure, though the new cosmetics stay loaded.
        GVXController::Instance->ServerCallController->RequestServerCallAsync(
            std::make_shared<GetShopMetaData>(), [done](std::exception_ptr metaError) { done(!metaError); });
    });
}

}  // namespace GVX
