/*
 * Switches one button between starting play and claiming a division pack. Enabling it installs the
 * play action and then, if the account holds such a pack, raises the claim event that replaces the
 * action with opening the pack. The reply to the open request puts the play action back. Each
 * switch clears the click listeners first, so a click has one meaning at a time.
 */
#include "ui/club/landing/PlayButtonScript.h"

#include "app/account/GVXAccount.h"
#include "app/backend/requests/OpenPack.h"
#include "app/core/Translation.h"
#include "app/events/EventManager.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/club/screens/ClubScreenHooks.h"
#include "ui/club/screens/ScreenParts.h"
#include "ui/club/tactics/TacticsController.h"
#include "ui/shell/UIController.h"

namespace GVX {

namespace {
// The club map's area of the tactics building.
constexpr int TacticsArea = 4;
}  // namespace

std::optional<std::string> PlayButtonScript::GetDivisionPackKeyFromAccount() const {
    // An entry can remain with a count of 0 after its packs are opened, so the count is tested as
    // well as the key. The first match in the container's order is taken.
    for (const auto& [key, count] : ScreenParts::Account().Packs())
        if (count > 0 && key.find("#Division") != std::string::npos) return key;
    return std::nullopt;
}

void PlayButtonScript::setLabel(const char* key) { ScreenParts::SetKey(gameObject(), "ButtonText", key); }

void PlayButtonScript::SetTranslationText() {
    setLabel(GetDivisionPackKeyFromAccount() ? "gvx-claim-div-pack" : "play-match");
}

void PlayButtonScript::SetPlayMatchListener() {
    if (!playMatchBtn) return;
    playMatchBtn->onClick.RemoveAllListeners();
    claiming = false;
    // isTactics is read here, when the listener is installed; changing it later has no effect
    // until this runs again.
    if (isTactics) playMatchBtn->onClick.AddListener([this] { PlayMatchTactics(); });
    else playMatchBtn->onClick.AddListener([this] { PlayMatch(); });
}

void PlayButtonScript::SetDivisionClaimButton(const DivisionClaimReward&) {
    const std::optional<std::string> key = GetDivisionPackKeyFromAccount();
    // The event may arrive without a division pack in the account; the button then keeps its
    // present action.
    if (!key) return;
    setLabel("gvx-claim-div-pack");
    claiming = true;
    if (!playMatchBtn) return;
    playMatchBtn->onClick.RemoveAllListeners();
    // The lambda holds its own copy of the key, since the click comes long after this call has
    // returned.
    const std::string k = *key;
    playMatchBtn->onClick.AddListener([this, k] { OpenClaimPack(k); });
}

void PlayButtonScript::OpenClaimPack(const std::string& key) {
    const auto [warning, state] = ScreenParts::Account().GetAccountPlayerCountState();
    // With a full player count the pack is not requested. The user gets the warning as a toast,
    // and the button stays a claim button for another try.
    if (state == GVXAccount::AccountPlayerCapState::Full) {
        if (UIController::Instance) UIController::Instance->ShowToast(Translation::GetText(warning), false);
        return;
    }
    // The reply can come after the button is destroyed. The handle then tests false and the
    // callback is skipped, which a captured this could not tell.
    Handle<PlayButtonScript> self(this);
    ClubScreenHooks::Current().Request(std::make_shared<OpenPack>(
        key, [self](const std::any& data, const std::string& k) {
            if (self) self->OpenDivPackCallback(data, k);
        }));
}

void PlayButtonScript::OpenDivPackCallback(const std::any&, const std::string&) {
    EventManager& bus = ScreenParts::Bus();
    if (ClubScreenHooks::Current().IsNewUser()) bus.Emit(OnCompletedFlowStep(FlowStepCompletedDebug{}));
    setLabel("play-match");
    // Besides restoring the play action this resets claiming to false.
    SetPlayMatchListener();
    bus.Emit(CurrencyValueChanged{});
}

void PlayButtonScript::PlayMatch() {
    // On the tactics screen already, neither the screen nor the camera is moved.
    if (UIController::CurrentScreen == UIConstants::Screen::Tactics) return;
    if (UIController::Instance) UIController::Instance->ChangeScreen(UIConstants::Screen::Tactics, true);
    ClubScreenHooks::Current().MoveCameraToArea(TacticsArea);
}

void PlayButtonScript::PlayMatchTactics() {
    ClubScreenHooks::Current().StartMatchFlow(GVXConstants::MatchType::Division);
}

void PlayButtonScript::OnTacticsSaved(const SaveTactics&) { TacticsController::GetInstance().SaveTactics(); }

// The label is worked out again from the account, so a language change keeps the claim text while
// a pack is waiting.
void PlayButtonScript::UpdateTranslationLanguage(const UpdateTranslations&) { SetTranslationText(); }

void PlayButtonScript::OnEnable() {
    playMatchBtn = GetComponent<ui::Button>();
    SetTranslationText();
    EventManager& bus = ScreenParts::Bus();
    bus.AddListener(this, &PlayButtonScript::UpdateTranslationLanguage);
    bus.AddListener(this, &PlayButtonScript::SetDivisionClaimButton);
    bus.AddListener(this, &PlayButtonScript::OnTacticsSaved);
    listening_ = true;
    // The order matters: the play action goes in first because it clears claiming and all click
    // listeners. Raised earlier, the claim event would have its work undone, and raised before the
    // listeners above were added, it would not reach this button.
    SetPlayMatchListener();
    if (GetDivisionPackKeyFromAccount()) bus.Emit(DivisionClaimReward{});
}

void PlayButtonScript::OnDisable() {
    if (playMatchBtn) playMatchBtn->onClick.RemoveAllListeners();
    // OnDestroy calls this method too, so it may run twice; the flag lets the bus listeners be
    // removed once.
    if (!listening_) return;
    EventManager& bus = ScreenParts::Bus();
    bus.RemoveListener(this, &PlayButtonScript::UpdateTranslationLanguage);
    bus.RemoveListener(this, &PlayButtonScript::SetDivisionClaimButton);
    bus.RemoveListener(this, &PlayButtonScript::OnTacticsSaved);
    listening_ = false;
}

void PlayButtonScript::OnDestroy() { OnDisable(); }

}  // namespace GVX
