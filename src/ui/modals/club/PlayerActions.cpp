/*
 * Binds the line-up popup's two buttons and fills in the texts and handlers of the player dialogs.
 * The popup wires its buttons once in Awake; each later InitActionsParams only replaces the fields
 * that the listeners read when clicked. The dialog records settle their handlers in the
 * constructor and write their labels in InitModalData.
 */
#include "ui/modals/club/PlayerActions.h"

#include "app/core/Translation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/club/tactics/TacticsEvents.h"
#include "ui/modals/ModalController.h"
#include "ui/modals/club/ClubModalRecords.h"
#include "ui/shell/AppBus.h"

namespace GVX {

namespace {
// Gives null for a missing root or path, so callers can skip a part the layout lacks.
GameObject* child(GameObject* root, const char* path) {
    if (!root) return nullptr;
    Transform* t = root->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}
void closeGeneric() {
    if (ModalController::Instance) ModalController::Instance->CloseModal(UIConstants::Modal::Generic);
}
}  // namespace

void PlayerActionModal::Awake() {
    if (auto* swap = child(gameObject(), "Content/SwapPlayerBtn"))
        if (auto* b = swap->GetComponent<ui::Button>())
            b->onClick.AddListener([this] {
                // The request goes out before closeAction runs, and it carries the values of the
                // latest InitActionsParams, not those present when the listener was added.
                EmitOnAppBus(SwapPlayerModalOpts(position, playerID, lineupIndex));
                if (closeAction) closeAction();
            });
    if (auto* consumable = child(gameObject(), "Content/ApplyConsumableBtn"))
        if (auto* b = consumable->GetComponent<ui::Button>())
            b->onClick.AddListener([this] {
                EmitOnAppBus(ApplyConsumableModalOpts(playerID));
                if (closeAction) closeAction();
            });
}

void PlayerActionModal::InitActionsParams(const TacticPlayerClicked& e, std::function<void()> close) {
    gameObject()->SetActive(true);
    playerID = e.PlayerID;
    lineupIndex = e.LineupIndex;
    position = e.Position;
    closeAction = std::move(close);
    transform()->SetPosition({e.ObjectPosition[0], e.ObjectPosition[1], 0});
    // Has to follow the assignments above, since it reads playerID.
    SetupAllowedActionsAndUI();
}

// An empty slot, playerID -1, has nobody to apply a consumable to, so that button is hidden and
// the other offers to add a player.
void PlayerActionModal::SetupAllowedActionsAndUI() {
    if (GameObject* consumable = child(gameObject(), "Content/ApplyConsumableBtn")) consumable->SetActive(playerID != -1);
    if (GameObject* text = child(gameObject(), "Content/SwapPlayerBtn/Text"))
        if (auto* t = text->GetComponent<ui::Text>()) t->text = playerID == -1 ? "Add Player" : "Swap player";
}

WildCardWarningModalOpts::WildCardWarningModalOpts(std::function<void()> runTraining, bool maxed)
    : runTrainingConfrimed(std::move(runTraining)), MaxedOut(maxed) {
    // At full capacity the dialog only informs: the training callback is stored but neither
    // handler runs it.
    if (maxed) {
        isPurchase = false;
        OnConfirm = [] {};
        OnCancel = [] {};
    } else {
        cancelButtonEnabled = true;
        // Read from the member because the parameter has been moved from. The handler holds its
        // own copy and so does not depend on this record staying alive.
        const auto run = runTrainingConfrimed;
        OnConfirm = [run] {
            // Closing comes first, so that a generic dialog opened by the training run is not
            // caught by this close.
            closeGeneric();
            if (run) run();
        };
        OnCancel = [] {};
    }
}

void WildCardWarningModalOpts::InitModalData() const {
    SetText(Title, Translation::GetText("gvx-warning"));
    SetText(Content, MaxedOut ? "You have reached maximum capacity for available wildcards. Please upgrade your facilities."
                              : Translation::GetText("gvx-wildcard-capacity-warning"));
    // Just one of the two confirm labels is written: the maxed-out form blanks SecondConfirm, the
    // other names the training on Proceed.
    SetText(MaxedOut ? SecondConfirm : Proceed, MaxedOut ? "" : Translation::GetText("gvx-simulate-training"));
    SetText(Cancel, Translation::GetText("gvx-cancel"));
}

void ApplyWildCardsConfirmationModalOpts::InitModalData() const {
    SetText(Title, Translation::GetText("gvx-apply-wildcards"));
    SetText(Content, Translation::GetText("gvx-apply-wildcards-message"));
    SetText(Proceed, Translation::GetText("confirm"));
}

MovePlayerToMatchdaySquadOpts::MovePlayerToMatchdaySquadOpts(Player player) : playerToAdd(std::move(player)) {
    OnConfirm = [] { EmitOnAppBus(PlayerAddedToMatchSquad()); };
}

void MovePlayerToMatchdaySquadOpts::InitModalData() const {
    // Stays empty when the player's data cannot be looked up; the question is then shown without a
    // name.
    std::string surname;
    try {
        surname = playerToAdd.PlayerData().GetSurname(true);
    } catch (const std::out_of_range&) {
    }
    SetText(Title, Translation::GetText("gvx-move-to-squad"));
    SetText(Content, Translation::TemplateReplace(Translation::GetText("gvx-move-to-squad-confirm"), {{"Name", surname}}));
    SetText(Proceed, Translation::GetText("confirm"));
}

}  // namespace GVX
