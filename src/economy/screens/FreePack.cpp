/*
 * Keeps the free-pack button's caption, countdown and tap in step with the account's
 * CanOpenFreePack. Awake finds the caption, draws it and listens for UpdateFreePack and
 * UpdateTranslations; while timerRunning_ is set, Update writes the remaining time each frame
 * until the pack falls due, then emits UpdateFreePack. A tap that finds the pack due changes
 * screen and sends OpenFreePack, whose completion emits the same event and starts the reveal.
 */
#include "economy/screens/FreePack.h"

#include "app/account/GVXAccount.h"
#include "app/backend/ServerCallServices.h"
#include "app/backend/requests/OpenFreePack.h"
#include "app/core/AppControllerServices.h"
#include "app/core/GVXController.h"
#include "app/core/Helpers.h"
#include "app/core/Translation.h"
#include "app/events/AppEvents.h"
#include "platform/Debug.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/club/landing/LandingScreen.h"
#include "ui/shell/AppBus.h"
#include "ui/shell/TextCase.h"
#include "ui/shell/UIConstantsTables.h"
#include "ui/shell/UIController.h"

namespace GVX {

namespace {
GVXAccount& account() { return GVXController::GVXaccount; }
std::string upper(const char* key) { return ToUpperText(Translation::GetText(key)); }
}  // namespace

// A missing, non-string or unparsable packScreen leaves the default, Screen::Pack.
void FreePack::ReadFields(const nlohmann::json& fields) {
    if (auto it = fields.find("packScreen"); it != fields.end() && it->is_string())
        if (auto screen = UIConstants::ParseScreen(it->get<std::string>())) packScreen = *screen;
}

void FreePack::Awake() {
    freePackBtn = gameObject()->GetComponent<ui::Button>();
    if (Transform* t = transform()->Find("FreePack/Timer")) freePackButtonText = t->gameObject()->GetComponent<ui::Text>();
    writeTexts();
    SetupButton(UpdateFreePack{});
    ListenOnAppBus(this, true, listening_, &FreePack::SetupButton, &FreePack::SetTexts);
}

void FreePack::OnEnable() {
    if (!account().CanOpenFreePack()) startTimer();
}

void FreePack::OnDisable() { timerRunning_ = false; }

void FreePack::OnDestroy() { ListenOnAppBus(this, false, listening_, &FreePack::SetupButton, &FreePack::SetTexts); }

bool FreePack::onItsScreen() const { return UIController::CurrentScreen == packScreen; }

void FreePack::writeTexts() {
    if (ui::Text* text = freePackButtonText.get())
        text->text = upper(account().CanOpenFreePack() ? "gvx-pack-open-now" : "gvx-pack-free-pack");
}

void FreePack::SetTexts(const UpdateTranslations&) {
    if (onItsScreen()) writeTexts();
}

void FreePack::SetupButton(const UpdateFreePack&) {
    if (!onItsScreen()) return;
    ui::Button* button = freePackBtn.get();
    if (!button) return;
    // This runs again on each UpdateFreePack, so the old listener goes first; otherwise one tap
    // would call OnTap several times.
    button->onClick.RemoveAllListeners();
    writeTexts();
    if (!account().CanOpenFreePack() && timerRunning_) startTimer();
    button->onClick.AddListener([this] { OnTap(); });
}

void FreePack::startTimer() { timerRunning_ = true; }

// The countdown, a frame at a time while the free pack is not yet due.
void FreePack::Update() {
    if (!timerRunning_) return;
    if (account().CanOpenFreePack()) {
        // Cleared before the event goes out, so the countdown ends once and later frames no longer
        // overwrite the caption.
        timerRunning_ = false;
        EmitOnAppBus(UpdateFreePack{});
        return;
    }
    TimeSpan left = account().GetFreePackTime();
    if (left.ticks < 0) left = TimeSpan(-left.ticks);
    if (ui::Text* text = freePackButtonText.get()) text->text = Helpers::FormatTime(left);
}

void FreePack::OnTap() {
    // Due is checked again at the tap, since the listener stays attached during the countdown.
    if (!account().CanOpenFreePack()) {
        if (timerRunning_) startTimer();
        ServerCallServices::ShowToast(upper("gvx-free-pack-not-available"));
        return;
    }
    if (UIController::Instance) UIController::Instance->ChangeScreen(UIConstants::Screen::Pack, false);
    GVXController* app = GVXController::Instance.get();
    if (!app || !app->ServerCallController) return;
    auto request = std::make_shared<OpenFreePack>();
    // The callback is stored in the request itself; a shared_ptr captured here would make the
    // request own itself and never be freed, so it holds a weak one and locks it on arrival.
    std::weak_ptr<OpenFreePack> sent = request;
    request->PostSerCallDel = [sent] {
        auto done = sent.lock();
        EmitOnAppBus(UpdateFreePack{});
        // The reveal shows what the backend gave (the account has it already).
        if (done && done->PackResult) AppControllerServices::LoadPackOpeningScene(*done->PackResult, "Free");
    };
    // A refused call is logged and goes no further; by then the screen has changed.
    try {
        app->ServerCallController->RequestServerCall(request);
    } catch (const ServerCallException& refused) {
        Debug::Log(std::string("FreePack: ") + refused.what());
    }
}

}  // namespace GVX
