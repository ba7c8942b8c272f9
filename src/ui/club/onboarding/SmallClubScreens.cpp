/*
 * Wires four small screens to the child paths of their layouts: texts and button listeners are set
 * in Awake or Start, and the promotion and scout screens send an animation request from OnEnable.
 * In the scout grid, Awake fills two lists that share one index per card. A tap on a card hands
 * its index to OpenConfirmation, and Update copies the flag of the card's animator into the canvas
 * group of its box. That flag alone decides whether a box counts as open; the screen itself only
 * reads it.
 */
#include "ui/club/onboarding/SmallClubScreens.h"

#include "app/account/CustomerDataController.h"
#include "app/analytics/FirebaseEventLogger.h"
#include "app/core/Translation.h"
#include "app/events/AppEvents.h"
#include "app/events/EventManager.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/club/screens/ScreenParts.h"
#include "ui/modals/ConfirmationPanel.h"
#include "ui/shell/AnimationController.h"
#include "ui/shell/AnimationEvents.h"
#include "ui/shell/TextCase.h"

namespace GVX {

void MaintenanceModeScreen::Awake() {
    ShowTopBar = false;
    ShowBottomBar = false;
    SetupScreen();
    if (ui::Button* b = ScreenParts::Button(gameObject(), "CloseButton"))
        b->onClick.AddListener([] {
            // The hook is tested at the tap, not when the listener is added, so it may be
            // installed after the screen exists. Calling an empty std::function would throw.
            if (QuitApplication) QuitApplication();
        });
    ScreenParts::SetKey(gameObject(), "Container/ContentText", "gvx-maintenance");
    const auto& m = CustomerDataController::Instance().maintenance;
    // The reason counts only while maintenance is enabled and its text is neither null nor empty.
    // The same flag guards the dereference below.
    const bool reason = m.Enabled && m.Reason && !m.Reason->empty();
    ScreenParts::SetActive(gameObject(), "Container/ReasonText", reason);
    // The reason goes through SetKey, so it is looked up as a translation key, not written as it
    // stands.
    if (reason) ScreenParts::SetKey(gameObject(), "Container/ReasonText", *m.Reason);
}

void TemporaryOnboardingScreen::Start() {
    FirebaseEventLogger::LogEvent("visitIntroModal", false);
    const std::pair<const char*, const char*> texts[] = {
        {"ChooseCaptain/TakeControl/ScreenTitle", "gvx-tutorial1"}, {"ChooseCaptain/TakeControl/Description", "gvx-tutorial2"},
        {"ChooseCaptain/PVP/ScreenTitle", "gvx-tutorial3"},         {"ChooseCaptain/PVP/Description", "gvx-tutorial4"},
        {"ChooseCaptain/Collect/ScreenTitle", "gvx-tutorial5"},     {"ChooseCaptain/Collect/Description", "gvx-tutorial6"},
        {"ChooseCaptain/ConfirmButton/ButtonText", "confirm"}};
    // Upper case is applied after the lookup, so the key keeps its own spelling.
    for (const auto& [path, key] : texts) ScreenParts::SetText(gameObject(), path, ToUpperText(Translation::GetText(key)));
    if (ui::Button* b = ScreenParts::Button(gameObject(), "ChooseCaptain/ConfirmButton"))
        b->onClick.AddListener([this, b] {
            if (completed) return;
            // Set before the event goes out, so a second tap, even one arriving while listeners
            // run, cannot complete the step again.
            completed = true;
            FirebaseEventLogger::LogEvent("onboardingIntroModal", false);
            ScreenParts::Bus().Emit(OnCompletedFlowStep(std::any{}));
            b->SetInteractable(false);
        });
}

namespace {
void askForScreenAnimation(BaseScreenUI& screen) {
    ScreenParts::Bus().Emit(ScreenAnimation(screen.ScreenID, screen.GetComponent<Animator>()));
}

constexpr const char* RowPaths[] = {"ScreenContainer/CashContainer/TopRow", "ScreenContainer/CashContainer/BottomRow"};
}  // namespace

void PromoScreen::OnEnable() {
    BaseScreenUI::OnEnable();
    askForScreenAnimation(*this);
}

void UpgradeScoutScreen::Awake() {
    SetupScreen();
    GameObject* top = ScreenParts::Object(gameObject(), RowPaths[0]);
    GameObject* bottom = ScreenParts::Object(gameObject(), RowPaths[1]);
    // With either row missing both lists stay empty, and the index checks in OpenConfirmation and
    // ConfirmationOpen then refuse every card.
    if (!top || !bottom) return;
    // The top row's child count bounds both rows. With three cards in each row, top child 2 gets
    // index 2 and bottom child 2 gets index 3, the last card being index 5.
    for (int i = 1; i < top->transform()->childCount(); ++i) {
        for (GameObject* row : {top, bottom}) {
            Transform* card = row->transform()->GetChild(i);
            if (!card) continue;
            playerCardInstances.emplace_back(card->gameObject());
            // A confirmation box is open while its card's "IsOpen" flag is
            // on; a card without an animator gets one with that flag.
            if (!card->gameObject()->GetComponent<Animator>()) {
                auto controller = std::make_shared<AnimatorController>();
                AnimatorParameter open;
                open.name = AnimationController::ConfirmPanelAnimation;
                open.type = AnimatorParameterType::Bool;
                controller->parameters.push_back(open);
                card->gameObject()->AddComponent<Animator>(controller);
            }
        }
    }
    for (std::size_t i = 0; i < playerCardInstances.size(); ++i) {
        auto* b = playerCardInstances[i]->GetComponent<ui::Button>();
        // A card without a button still adds an empty entry, which keeps both lists on the same
        // index.
        purchaseButtons.emplace_back(b);
        if (b) b->onClick.AddListener([this, i] { OpenConfirmation(static_cast<int>(i)); });
    }
}

void UpgradeScoutScreen::OnEnable() {
    BaseScreenUI::OnEnable();
    askForScreenAnimation(*this);
}

void UpgradeScoutScreen::OpenConfirmation(int i) {
    if (i < 0 || i >= static_cast<int>(playerCardInstances.size()) || !playerCardInstances[static_cast<std::size_t>(i)]) return;
    GameObject* box = ScreenParts::Object(playerCardInstances[static_cast<std::size_t>(i)].get(), "ConfirmBox");
    if (auto* confirm = box ? box->GetComponent<ConfirmBox>() : nullptr) confirm->InitPanel([this] { BuyPlayer(); }, "Confirm", 0);
}

bool UpgradeScoutScreen::ConfirmationOpen(int i) const {
    if (i < 0 || i >= static_cast<int>(playerCardInstances.size()) || !playerCardInstances[static_cast<std::size_t>(i)]) return false;
    const auto* a = playerCardInstances[static_cast<std::size_t>(i)]->GetComponent<Animator>();
    return a && a->GetBool(AnimationController::ConfirmPanelAnimation);
}

void UpgradeScoutScreen::Update() {
    // Each box shows, and takes taps, only while it is open.
    for (std::size_t i = 0; i < playerCardInstances.size(); ++i) {
        if (!playerCardInstances[i]) continue;
        GameObject* box = ScreenParts::Object(playerCardInstances[i].get(), "ConfirmBox");
        auto* group = box ? box->GetComponent<ui::CanvasGroup>() : nullptr;
        if (!group) continue;
        const bool open = ConfirmationOpen(static_cast<int>(i));
        // A closed box is made transparent while its object stays active. Without the raycast
        // switch below, the unseen box could still take the taps meant for its card.
        group->alpha = open ? 1.0f : 0.0f;
        group->interactable = open;
        group->blocksRaycasts = open;
    }
    BaseScreenUI::Update();
}

}  // namespace GVX
