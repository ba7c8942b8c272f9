/*
 * Draws timed pack slots and turns their taps into backend calls. Build and Attach both end in
 * buildLooks, which makes the parts of the four looks once; after that InitPack chooses the look
 * and the tap action from the pack's state at a given time. Update drives Tick, which counts down
 * and emits UpdateMatchPacks when the pack becomes openable, while OnTap only acts on the action
 * stored last. Replies to a claim pass through OpenedCallback, which emits the same event so that
 * the slots can be bound again.
 */
#include "economy/screens/MatchPackSlots.h"

#include "app/account/CustomerDataController.h"
#include "app/account/GVXAccount.h"
#include "app/backend/ServerCallController.h"
#include "app/backend/ServerCallServices.h"
#include "app/backend/requests/BeginTimedPackSlotTimer.h"
#include "app/backend/requests/TimedPackOpenSlot.h"
#include "app/core/AppControllerServices.h"
#include "app/core/GVXController.h"
#include "app/core/Helpers.h"
#include "app/core/Translation.h"
#include "app/events/AppEvents.h"
#include "economy/packs/TimedPackCost.h"
#include "economy/screens/MatchPackNotification.h"
#include "economy/screens/OpenMatchPackModal.h"
#include "platform/Debug.h"
#include "platform/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/shell/AppBus.h"
#include "ui/widgets/WidgetBuilder.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <exception>

namespace GVX {
namespace {

using widgets::Place;

constexpr Color kSlotBack{0.12f, 0.14f, 0.20f, 1};
constexpr Color kEmpty{0.22f, 0.24f, 0.30f, 1};
constexpr Color kLockBand{0.35f, 0.10f, 0.10f, 1};
constexpr Color kClaimBand{0.15f, 0.75f, 0.25f, 1};
constexpr Color kTimerBand{0.10f, 0.20f, 0.45f, 1};
constexpr Color kArrival{1.0f, 0.95f, 0.55f, 0};

Place box(float x, float y, float w, float h) { return Place{{0, 0}, {0, 0}, {x, y}, {w, h}, {0, 0}}; }

GVXAccount& account() { return GVXController::GVXaccount; }

// A missing controller drops the call silently and a refusal is only logged. The slot keeps its
// look and tap action either way, so the tap can be repeated.
void request(const std::shared_ptr<ServerCallBase>& call, const char* what) {
    GVXController* app = GVXController::Instance.get();
    if (!app || !app->ServerCallController) return;
    try {
        app->ServerCallController->RequestServerCall(call);
    } catch (const std::exception& refused) {
        Debug::Log(std::string(what) + ": " + refused.what());
    }
}

}  // namespace

Color MatchPack::TierColour(const std::string& packID) {
    const std::string tier = TimedPackCost::TierOf(packID);
    if (tier == "Bronze") return {0.80f, 0.50f, 0.20f, 1};
    if (tier == "Silver") return {0.75f, 0.77f, 0.82f, 1};
    if (tier == "Gold") return {0.95f, 0.78f, 0.15f, 1};
    if (tier == "Diamond") return {0.50f, 0.85f, 0.95f, 1};
    return {0.55f, 0.55f, 0.55f, 1};
}

std::int64_t MatchPack::Now() { return CustomerDataController::Instance().ServerTimeMilliseconds(); }

MatchPack* MatchPack::Build(Transform* parent, std::int32_t slot, float x, float y, float w, float h) {
    auto* back = widgets::MakeImage(parent, "MatchPack" + std::to_string(slot), box(x, y, w, h), kSlotBack);
    return buildLooks(back->gameObject(), slot, w, h, nullptr);
}

// The looks are sized from the measured rectangle, and 200 by 200 stands in when there is no
// RectTransform or either side is not positive. A null object gives a null view.
MatchPack* MatchPack::Attach(GameObject* slotObject, std::int32_t slot) {
    if (!slotObject) return nullptr;
    float w = 200, h = 200;
    if (auto* rt = slotObject->GetComponent<ui::RectTransform>()) {
        const ui::Rect r = rt->canvasRect();
        if (r.width > 0 && r.height > 0) w = r.width, h = r.height;
    }
    // The layout's plain pack face gives way to the looks.
    if (Transform* face = slotObject->transform()->Find("Pack")) face->gameObject()->SetActive(false);
    ui::Text* layoutEmpty = nullptr;
    if (Transform* e = slotObject->transform()->Find("Empty")) layoutEmpty = e->gameObject()->GetComponent<ui::Text>();
    return buildLooks(slotObject, slot, w, h, layoutEmpty);
}

void MatchPack::InstallOnLanding() {
    LandingPackSlots::Install([](GameObject* slot, int index) -> LandingPackSlot* { return Attach(slot, index); });
}

// Sizes scale with the slot, with floors for the text: a 200 by 200 slot gives a 120 by 110 pack
// and text of 12 and 16, while a slot 100 high keeps those text sizes. Call it once per object,
// since each call adds another view and another tap listener.
MatchPack* MatchPack::buildLooks(GameObject* rootObject, std::int32_t slot, float w, float h, ui::Text* layoutEmpty) {
    auto* view = rootObject->AddComponent<MatchPack>();
    view->keyID = slot;
    Transform* root = rootObject->transform();
    const Place pack = Place::At({0.5f, 0.6f}, {w * 0.6f, h * 0.55f});
    const Place band = Place::Row(0.05f, 0.22f, w * 0.08f);
    const float small = std::max(12.0f, h * 0.06f), large = std::max(16.0f, h * 0.08f);

    if (layoutEmpty) {
        view->empty = layoutEmpty->gameObject();
        view->emptyText = layoutEmpty;
    } else {
        auto* emptyImage = widgets::MakeImage(root, "Empty", Place::Fill(w * 0.08f), kEmpty);
        view->empty = emptyImage->gameObject();
        view->emptyText = widgets::MakeText(emptyImage->transform(), "Text", Place::Row(0.4f, 0.6f), "", 14, {0.6f, 0.6f, 0.65f, 1});
    }

    view->locked = widgets::MakeRect(root, "Locked", Place::Fill());
    view->lockedPack = widgets::MakeImage(view->locked->transform(), "PackImage", pack, kEmpty);
    auto* lockTap = widgets::MakeImage(view->locked->transform(), "Tap", band, kLockBand);
    view->lockedTapText = widgets::MakeText(lockTap->transform(), "Text", Place::Fill(), "", small, {1, 1, 1, 1});

    view->unlocking = widgets::MakeRect(root, "Unlocking", Place::Fill());
    view->unlockingPack = widgets::MakeImage(view->unlocking->transform(), "PackImage", pack, kEmpty);
    auto* timerBack = widgets::MakeImage(view->unlocking->transform(), "TimerBack", band, kTimerBand);
    view->timerText = widgets::MakeText(timerBack->transform(), "TimerText", Place::Fill(), "", large, {1, 1, 1, 1},
                                        ui::TextAnchor::MiddleCenter, true);

    view->unlocked = widgets::MakeRect(root, "Unlocked", Place::Fill());
    view->unlockedPack = widgets::MakeImage(view->unlocked->transform(), "PackImage", pack, kEmpty);
    auto* claim = widgets::MakeImage(view->unlocked->transform(), "Tap", band, kClaimBand);
    view->unlockedTapText = widgets::MakeText(claim->transform(), "Text", Place::Fill(), "", small, {1, 1, 1, 1});

    // The arrival's glow over the slot, clear until a pack arrives.
    view->arrival = widgets::MakeImage(root, "Arrival", Place::Fill(), kArrival);
    // The glow covers the whole slot, so it must not catch the taps meant for the button.
    view->arrival->raycastTarget = false;
    view->arrival->gameObject()->SetActive(false);

    for (auto* image : {view->lockedPack, view->unlockingPack, view->unlockedPack}) image->raycastTarget = false;
    view->button = rootObject->GetComponent<ui::Button>();
    if (!view->button) view->button = rootObject->AddComponent<ui::Button>();
    // The captured raw pointer relies on view and button sitting on the same object.
    view->button->onClick.AddListener([view] { view->OnTap(); });

    view->writeTexts(UpdateTranslations{});
    ListenOnAppBus(view, true, view->listening_, &MatchPack::writeTexts);
    view->show(Look::Empty);
    return view;
}

void MatchPack::OnDestroy() { ListenOnAppBus(this, false, listening_, &MatchPack::writeTexts); }

void MatchPack::writeTexts(const UpdateTranslations&) {
    if (emptyText) emptyText->text = Translation::GetText("gvx-empty-slot");
    if (lockedTapText) lockedTapText->text = Translation::GetText("gvx-tap-to-unlock");
    if (unlockedTapText) unlockedTapText->text = Translation::GetText("gvx-tap-to-claim");
}

const std::string& MatchPack::TimerText() const { return timerText->text; }

// Exactly one of the four objects is active afterwards. They are used without null checks, so
// buildLooks must have run.
void MatchPack::show(Look look) {
    currentPackState = look;
    locked->SetActive(look == Look::Locked);
    unlocking->SetActive(look == Look::Unlocking);
    unlocked->SetActive(look == Look::Unlocked);
    empty->SetActive(look == Look::Empty);
    if (emptyText) emptyText->text = Translation::GetText("gvx-empty-slot");
}

void MatchPack::InitPack(std::int32_t key, const std::optional<TimedPack>& p, bool anotherPackUnlocking) {
    InitPack(key, p, anotherPackUnlocking, Now());
}

void MatchPack::InitPack(std::int32_t key, const std::optional<TimedPack>& p, bool anotherPackUnlocking, std::int64_t nowMs) {
    keyID = key;
    pack = p;
    // Stopped first for each binding, so a slot that held an unlocking pack does not keep counting
    // for an empty or locked one; only the Opening case starts it again.
    timerRunning_ = false;
    if (!pack) {
        show(Look::Empty);
        tapAction_ = TapAction::None;
        return;
    }
    const Color tier = TierColour(pack->PackID);
    for (auto* image : {lockedPack, unlockingPack, unlockedPack}) image->color = tier;
    switch (TimedPackCost::GetTimedPackState(*pack, nowMs)) {
    case TimedPackState::Opening:
        show(Look::Unlocking);
        tapAction_ = TapAction::OpenModal;
        startTimer();
        // Tick needs timerRunning_ set and writes the first countdown at once instead of leaving
        // old text until the next frame. The look and action are set before it because Tick may
        // replace them with the unlocked ones.
        Tick(nowMs);
        MatchPackNotification::Schedule(*pack, key, nowMs);
        break;
    case TimedPackState::Opened: {
        show(Look::Unlocked);
        // Room in the squad is read at binding, not at the tap, so the toast gives way to a claim
        // only at the next InitPack.
        const bool full = account().GetAccountPlayerCountState().second == GVXAccount::AccountPlayerCapState::Full;
        tapAction_ = full ? TapAction::SquadFullToast : TapAction::Claim;
        break;
    }
    case TimedPackState::Locked:
        show(Look::Locked);
        tapAction_ = anotherPackUnlocking ? TapAction::OpenModal : TapAction::StartTimer;
        break;
    }
}

void MatchPack::startTimer() { timerRunning_ = true; }

bool MatchPack::Tick(std::int64_t nowMs) {
    if (!timerRunning_) return false;
    if (!pack || TimedPackCost::CanOpenPack(*pack, nowMs)) {
        // Openable (or gone): the slots redraw once, and the routine ends.
        timerRunning_ = false;
        if (pack) {
            show(Look::Unlocked);
            tapAction_ = TapAction::Claim;
        }
        // The flag is already clear here, so the event goes out once per countdown, and a handler
        // that binds the slot again can start a new one.
        EmitOnAppBus(UpdateMatchPacks{});
        return true;
    }
    // The time left, without a sign.
    timerText->text = Helpers::FormatTime(TimeSpan::FromMilliseconds(-TimedPackCost::GetTimeLeftMs(*pack, nowMs)));
    return false;
}

void MatchPack::Update() {
    if (timerRunning_) Tick(Now());
    if (arrivalLeft_ > 0) {
        // Unscaled time keeps the effect at 1.2 seconds whatever the game's time scale, and the
        // clamp at zero keeps t at most 1, so the alpha never turns negative.
        arrivalLeft_ = std::max(0.0f, arrivalLeft_ - Time::unscaledDeltaTime());
        // Two pulses of the glow, fading out.
        const float t = 1.0f - arrivalLeft_ / ArrivalSeconds;
        // With t the share elapsed, the peaks fall near a quarter and three quarters: alpha 0.45
        // at 0.3 s, zero at 0.6 s, 0.15 at 0.9 s.
        arrival->color.a = 0.6f * (1.0f - t) * std::abs(std::sin(t * 6.2831853f));
        if (arrivalLeft_ <= 0) arrival->gameObject()->SetActive(false);
    }
}

void MatchPack::PlayArrival() {
    arrivalLeft_ = ArrivalSeconds;
    arrival->color.a = 0.6f;
    arrival->gameObject()->SetActive(true);
}

void MatchPack::OnTap() {
    switch (tapAction_) {
    case TapAction::None: return;
    case TapAction::OpenModal: openModal(); return;
    case TapAction::Claim: claim(); return;
    case TapAction::SquadFullToast:
        ServerCallServices::ShowToast(Translation::GetText(account().GetAccountPlayerCountState().first));
        return;
    case TapAction::StartTimer:
        request(std::make_shared<BeginTimedPackSlotTimer>(keyID, std::make_shared<UpdateMatchPacks>()), "MatchPack");
        return;
    }
}

void MatchPack::openModal() {
    if (pack) EmitOnAppBus(OpenMatchPackModalOpts(*pack, keyID));
}

void MatchPack::claim() {
    if (!pack) return;
    request(std::make_shared<TimedPackOpenSlot>(keyID, false, pack->PackID, OpenedCallback(keyID)), "MatchPack");
}

std::function<void(const std::any&, const std::string&)> MatchPack::OpenedCallback(std::int32_t slot) {
    // Only the slot number is captured, so the reply may arrive after the view is gone.
    return [slot](const std::any& result, const std::string& packType) {
        MatchPackNotification::AttemptToCancel(slot);
        OpenedTimedPack(result, packType);
    };
}

void MatchPack::OpenedTimedPack(const std::any& result, const std::string& packType) {
    nlohmann::json reply = nlohmann::json::object();
    // The pointer form of any_cast gives null for another type instead of throwing, so the reveal
    // then gets an empty object.
    if (const auto* read = std::any_cast<nlohmann::json>(&result)) reply = *read;
    AppControllerServices::LoadPackOpeningScene(reply, packType);
    EmitOnAppBus(UpdateMatchPacks{});
    EmitOnAppBus(CurrencyValueChanged{});
}

void DrawMatchPackSlots(const std::array<MatchPack*, 4>& views,
                        const std::map<std::int32_t, std::optional<TimedPack>>& slots, std::int64_t nowMs) {
    // Found in a pass of its own, because a locked pack in an early slot must know of one
    // unlocking later. With slot 1 of 0 to 2 unlocking, taps on locked slots 0 and 2 open the
    // modal. The unlocking slot gets true as well, which InitPack reads only for a locked pack.
    bool anotherUnlocking = false;
    for (const auto& [slot, pack] : slots)
        anotherUnlocking = anotherUnlocking || (pack && TimedPackCost::GetTimedPackState(*pack, nowMs) == TimedPackState::Opening);
    std::size_t i = 0;
    // The map runs in ascending slot order, and slots beyond the fourth are not drawn.
    for (const auto& [slot, pack] : slots) {
        if (i == views.size()) break;
        views[i++]->InitPack(slot, pack, anotherUnlocking, nowMs);
    }
    // Spare views take their index as key: two slots in the map leave views 2 and 3 empty with
    // keys 2 and 3.
    for (; i < views.size(); ++i) views[i]->InitPack(static_cast<std::int32_t>(i), std::nullopt, anotherUnlocking, nowMs);
}

}  // namespace GVX
