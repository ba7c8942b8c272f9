/*
 * Connects the bar's labels and buttons to the account, the screens and the modals. Start
 * subscribes to the app bus, looks up the labels, binds the buttons and then emits the refresh
 * events, which come back to the bar's own handlers; later enables emit them again. The handlers
 * read the current values from the account, not from the event. CurrencyCounterEffect works apart
 * from this: it animates one balance label, driven by the frame time.
 */
#include "ui/shell/TopBar.h"

#include "app/core/GVXController.h"
#include "app/core/Helpers.h"
#include "app/core/Translation.h"
#include "platform/Time.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "ui/modals/ModalController.h"
#include "ui/shell/AppBus.h"
#include "ui/shell/ShellServices.h"
#include "ui/shell/TextCase.h"
#include "ui/shell/UIController.h"

#include <algorithm>
#include <cmath>

namespace GVX {

using UIConstants::Modal;
using UIConstants::Screen;

namespace {
ui::Text* textAt(const Component* c, std::string_view path) {
    Transform* t = c->transform()->Find(path);
    return t ? t->gameObject()->GetComponent<ui::Text>() : nullptr;
}
// Passes true for backFunc, so ChangeScreen does not add the target to the visited screens.
void change(Screen s) {
    if (UIController::Instance) UIController::Instance->ChangeScreen(s, true);
}
void open(Modal m) {
    if (ModalController::Instance) ModalController::Instance->ShowModal(m);
}
}  // namespace

// Adds a click action to the button at the path; if the object or its button is missing, the
// action is dropped silently. Binding a path twice adds a second action instead of replacing the
// first, which Start uses for Home: change the screen, then pan the map.
void TopBar::bind(const char* path, std::function<void()> action) {
    if (Transform* t = transform()->Find(path))
        if (auto* b = t->gameObject()->GetComponent<ui::Button>()) b->onClick.AddListener(std::move(action));
}

void TopBar::Start() {
    if (EventManager* bus = AppBus()) {
        bus->AddListener(this, &TopBar::UpdateUsersMoneyValue);
        bus->AddListener(this, &TopBar::SetInteractable);
        bus->AddListener(this, &TopBar::UpdateClubBadge);
        bus->AddListener(this, &TopBar::SetClubInformation);
        bus->AddListener(this, &TopBar::onTranslations);
        // Remembers that the subscriptions were made, so that OnDestroy does not remove listeners
        // when there was no bus at this point.
        listening_ = true;
    }
    creditsText = textAt(this, "CurrencyBar/Credits/Left/Amount");
    cashText = textAt(this, "CurrencyBar/Cash/Left/Amount");
    draftPointsText = textAt(this, "CurrencyBar/DraftPoints/Left/Amount");
    auto buttonAt = [this](const char* path) -> ui::Button* {
        Transform* t = transform()->Find(path);
        return t ? t->gameObject()->GetComponent<ui::Button>() : nullptr;
    };
    settingCog = buttonAt("Bottom/SettingsButton");
    tooltip = buttonAt("Bottom/ToolTip");
    homeButton = buttonAt("Home");
    betaButton = buttonAt("CurrencyBar/BetaFeedback");
    if (Transform* t = transform()->Find("EditClub")) editClubPanel = t->gameObject();
    bind("Home", [] { change(Screen::Landing); });
    bind("Home", [] { ShellServices::PanToMapOverview(); });
    bind("CurrencyBar/Credits", [] { change(Screen::Coins); });
    bind("CurrencyBar/Cash", [] { change(Screen::Cash); });
    bind("Bottom/ShopButton", [] { change(Screen::Pack); });
    bind("EditClub", [] { open(Modal::EditClub); });
    bind("CurrencyBar/DraftPoints", [] { open(Modal::DraftPointInfo); });
    bind("Bottom/ToolTip", [] { ShellServices::ShowTutorialForScreen(UIController::CurrentScreen, true); });
    bind("Bottom/SettingsButton", [] { open(Modal::Settings); });
    bind("CurrencyBar/BetaFeedback", [] { ShellServices::OpenURL(ShellServices::feedbackUrl); });
    TranslateLabels();
    initialised = true;
    // This comes last because the handlers it reaches write to the labels looked up above.
    emitAll();
}

void TopBar::TranslateLabels() {
    if (ui::Text* t = textAt(this, "Bottom/ShopButton/Text")) t->text = Translation::GetText("shop");
    if (ui::Text* t = textAt(this, "CurrencyBar/BetaFeedback/Text"))
        t->text = ToUpperText(Translation::GetText("gvx-beta-feedback"));
}

// The refresh goes through the bus and not by direct calls, so other listeners to these events are
// refreshed with the bar.
void TopBar::emitAll() {
    EmitOnAppBus(CurrencyValueChanged());
    EmitOnAppBus(ClubNameChanged());
    EmitOnAppBus(UpdateBadgeKit());
    EmitOnAppBus(UpdateDivisionInfo());
}

void TopBar::OnEnable() {
    // The first enable comes before Start, when the labels are not looked up yet; Start makes that
    // first refresh itself.
    if (initialised) emitAll();
}

void TopBar::OnDestroy() {
    if (!listening_) return;
    if (EventManager* bus = AppBus()) {
        bus->RemoveListener(this, &TopBar::UpdateUsersMoneyValue);
        bus->RemoveListener(this, &TopBar::SetInteractable);
        bus->RemoveListener(this, &TopBar::UpdateClubBadge);
        bus->RemoveListener(this, &TopBar::SetClubInformation);
        bus->RemoveListener(this, &TopBar::onTranslations);
    }
}

// The labels and the account use different names: the credits label shows PremiumCurrency and the
// draft points label shows Club_Value.
void TopBar::UpdateUsersMoneyValue(const CurrencyValueChanged&) {
    const GVXAccount& account = GVXController::GVXaccount;
    if (cashText) cashText->text = Helpers::FormatNumberString(account.GVXCash());
    if (creditsText) creditsText->text = Helpers::FormatNumberString(account.PremiumCurrency());
    if (draftPointsText) draftPointsText->text = Helpers::FormatNumberString(account.Club_Value());
}

void TopBar::UpdateClubBadge(const UpdateBadgeKit&) {
    if (ui::Text* t = textAt(this, "EditClub/ClubName")) t->text = GVXController::GVXaccount.Club().Name;
}

void TopBar::SetClubInformation(const UpdateDivisionInfo&) {
    const GVXAccount& account = GVXController::GVXaccount;
    if (ui::Text* t = textAt(this, "EditClub/ClubName")) t->text = account.Club().Name;
    const UsersDivision d = account.Division();
    if (ui::Text* t = textAt(this, "EditClub/Records/Won/Number")) t->text = std::to_string(d.Wins);
    if (ui::Text* t = textAt(this, "EditClub/Records/Lost/Number")) t->text = std::to_string(d.Losses);
    if (ui::Text* t = textAt(this, "EditClub/Records/Drawn/Number")) t->text = std::to_string(d.Draws);
    if (editClubPanel)
        if (auto* b = editClubPanel->GetComponent<ui::Button>()) {
            // Clearing first leaves one action on the button however often the event comes;
            // without it each refresh would add another call that opens the modal. It also removes
            // the action bound in Start, which the next line puts back.
            b->onClick.RemoveAllListeners();
            b->onClick.AddListener([] { open(Modal::EditClub); });
        }
}

void TopBar::SetInteractable(const SetTopAndBottomBarInteractibility&) {
    if (auto* group = GetComponent<ui::CanvasGroup>()) group->interactable = true;
}

void CurrencyCounterEffect::Awake() {
    if (Transform* t = transform()->Find("Left/Amount")) userBalance = t->gameObject()->GetComponent<ui::Text>();
    // Keeps the configured length, because Step runs timerCurrent down and the next count has to
    // start from the full value.
    duration_ = timerCurrent;
}

void CurrencyCounterEffect::TriggerParticle() {
    if (particlesToTrigger) particlesToTrigger->SetActive(true);
}

// originalBalance is the balance after the reward and must be set before this call, as must
// currencyFromPack: 12500 and 500 start the count at 12000. A call during a running count starts
// it over.
void CurrencyCounterEffect::BeginTheCountEffect() {
    // Each count runs its whole length from the balance before the reward.
    timerCurrent = duration_;
    startCountDown = true;
    balanceBeforePack = originalBalance - currencyFromPack;
    timerTotal = timerCurrent;
    show(balanceBeforePack);
}

void CurrencyCounterEffect::show(std::int64_t amount) {
    if (userBalance) userBalance->text = formatted ? Helpers::FormatNumberString(amount) : std::to_string(amount);
}

void CurrencyCounterEffect::Update() { Step(Time::deltaTime()); }

void CurrencyCounterEffect::Step(float dt) {
    if (!startCountDown) return;
    // The count takes half the timer's length (the timer runs at double speed).
    timerCurrent -= 2 * dt;
    if (timerCurrent > 0) {
        // The fraction rises from 0 to 1 as the timer runs down. With a 3 s timer, 0.75 s of
        // frames take off 1.5, the fraction is 0.5, and a count from 12000 to 12500 shows 12250.
        const float fraction = std::clamp(1.0f - timerCurrent / timerTotal, 0.0f, 1.0f);
        const double value =
            static_cast<double>(balanceBeforePack) + (static_cast<double>(originalBalance - balanceBeforePack)) * fraction;
        show(static_cast<std::int64_t>(std::trunc(value)));
    } else {
        // The last step writes the exact balance, so neither the frame length nor the truncation
        // above affects the final number.
        show(originalBalance);
        startCountDown = false;
    }
}

}  // namespace GVX
