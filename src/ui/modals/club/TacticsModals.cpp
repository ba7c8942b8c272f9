/*
 * Runs three separate dialogs around the account's tactics. The formation dialog keeps the tapped
 * choice in formationIDSelected and writes it to the account on confirm, although some setup
 * stages write a preset formation as soon as it opens. The validation dialog asks
 * TacticsValidation for the invalid slots, counts the empty ones in a sentence and clones a row
 * for each of the others. The save dialog sends a server request and waits for a SaveTactics event
 * on the app bus before it tells the tactics controller, shows a toast and closes.
 */
#include "ui/modals/club/TacticsModals.h"

#include "app/analytics/FirebaseEventLogger.h"
#include "app/assets/AddressablesController.h"
#include "app/backend/ServerCallController.h"
#include "app/backend/ServerCallServices.h"
#include "app/backend/requests/SaveUserProfile.h"
#include "app/core/GVXController.h"
#include "app/core/MainSceneLaunchFlowController.h"
#include "app/launch/Tutorial.h"
#include "app/core/Translation.h"
#include "me/setup/FormationData.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/club/tactics/TacticsController.h"
#include "ui/club/tactics/TacticsEvents.h"
#include "ui/modals/ModalController.h"
#include "ui/modals/club/CardInHolder.h"
#include "ui/shell/AppBus.h"

namespace GVX {

namespace {
// Returns null for a missing root or path, and setText accepts null, so the two can be chained on
// a prefab that lacks a part.
GameObject* child(GameObject* root, const char* path) {
    if (!root) return nullptr;
    Transform* t = root->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}
void setText(GameObject* go, const std::string& text) {
    if (go)
        if (auto* t = go->GetComponent<ui::Text>()) t->text = text;
}
void setFormation(std::uint8_t id) {
    auto tactics = GVXController::GVXaccount.Tactics();
    if (!tactics) return;
    // Tactics without instructions get a fresh set here, as the formation ID is stored inside
    // them.
    if (!tactics->inst) tactics->inst = ME::makeRef<ME::cInstructions>();
    tactics->inst->formationid = id;
    GVXController::GVXaccount.SetTactics(tactics);
}
// Missing tactics or instructions read as formation 0, which cannot be told apart from a chosen
// formation 0.
std::uint8_t formation() {
    auto tactics = GVXController::GVXaccount.Tactics();
    return tactics && tactics->inst ? static_cast<std::uint8_t>(tactics->inst->formationid) : 0;
}
// These names go on screen as they are, without translation. A value outside the three cases gives
// an empty string.
const char* reasonName(TacticsValidation::InvalidReason reason) {
    switch (reason) {
        case TacticsValidation::InvalidReason::EmptyLineup: return "EmptyLineup";
        case TacticsValidation::InvalidReason::Injured: return "Injured";
        case TacticsValidation::InvalidReason::Suspended: return "Suspended";
    }
    return "";
}
}  // namespace

// --- Formation -----------------------------------------------------------------

bool TacticsFormationModal::newUser() {
    // Either pointer may be null, in which case the user is treated as not new.
    GVXController* app = GVXController::Instance.get();
    return app && app->MainSceneLaunchFlow && app->MainSceneLaunchFlow->pendingState == GameStatePending::NewUser;
}

void TacticsFormationModal::InitModal(const EventBase* record) {
    BaseModalUI::InitModal(record);
    const auto* opts = dynamic_cast<const TacticsFormationModalOpts*>(record);
    using Stage = TacticsFormationModalOpts::InitialSetup;
    const Stage stage = opts ? opts->initialSetupStage : Stage::None;
    // The preset goes into the account before the panel is built, because formation() below reads
    // it back for the selection and the highlight. Opening at SelectingPlayStyle therefore marks
    // box 4 whatever was stored before; stage None, or a record of another type, keeps the stored
    // formation.
    if (stage == Stage::SelectingFormation) setFormation(0);
    if (stage == Stage::SelectingPlayStyle || stage == Stage::ConfirmingChanges) setFormation(4);
    InitReferences();
    formationIDSelected = formation();
    InitFormationPanel();
    // A new user's listeners hear the preset at once, without waiting for a confirm.
    if (newUser()) {
        EmitOnAppBus(TacticsChange(formationIDSelected));
        EmitOnAppBus(TutorialHighlightEvent());
    }
}

void TacticsFormationModal::InitReferences() {
    HasTitle = true;
    SetUpModalNew();
    tacticsContainer = Part("Content/OptionsContainer/CosmeticContainer/ScrollView/Viewport/Formations/Container");
    confirmButton = PartComponent<ui::Button>("Buttons/ConfirmButton");
    if (confirmButton) {
        setText(child(confirmButton->gameObject(), "ButtonText"), Translation::GetText("confirm"));
        confirmButton->onClick.RemoveAllListeners();
        confirmButton->onClick.AddListener([this] { ConfirmSelection(); });
    }
    SetModalTitle(Translation::GetText("tactics"));
}

// Ties each child of the container to the formation ID equal to its index, so the order of the
// boxes in the prefab matters. With fewer than kFormations children the loop stops early.
void TacticsFormationModal::InitFormationPanel() {
    if (!tacticsContainer) return;
    const std::uint8_t current = formation();
    Transform* container = tacticsContainer->transform();
    for (int id = 0; id < kFormations && id < container->childCount(); ++id) {
        GameObject* box = container->GetChild(id)->gameObject();
        box->name = "Formation " + std::to_string(id);
        setText(child(box, "Title"), FormationData::GetName(id));
        if (auto* b = box->GetComponent<ui::Button>()) {
            // Clearing first keeps one listener per box when the panel is built again.
            b->onClick.RemoveAllListeners();
            b->onClick.AddListener([this, id, box] { ChangeFormation(static_cast<std::uint8_t>(id), box); });
            // The current formation is highlighted and cannot be tapped; with formation 4 stored,
            // box 4 is locked and the others are open.
            b->SetInteractable(id != current);
        }
        if (GameObject* mark = child(box, "CellHighlight")) mark->SetActive(id == current);
        if (id == current) currentFormation = box;
        box->SetActive(true);
    }
}

// Moves the highlight and records the choice, leaving the account alone until ConfirmSelection.
void TacticsFormationModal::ChangeFormation(std::uint8_t id, GameObject* box) {
    if (!box) return;
    if (GameObject* mark = child(box, "CellHighlight")) mark->SetActive(true);
    if (auto* b = box->GetComponent<ui::Button>()) b->SetInteractable(false);
    // The comparison stops a box that is already current from losing the highlight it was just
    // given.
    if (currentFormation && currentFormation.get() != box) {
        if (GameObject* mark = child(currentFormation.get(), "CellHighlight")) mark->SetActive(false);
        // For a new user the box left behind is not unlocked again, so formations already tried
        // stay out of reach while the panel stands.
        if (auto* b = currentFormation->GetComponent<ui::Button>(); b && !newUser()) b->SetInteractable(true);
    }
    currentFormation = box;
    formationIDSelected = id;
}

void TacticsFormationModal::ConfirmSelection() {
    // The comparison must come before setFormation, which overwrites the old value; the event is
    // logged only for a real change, while TacticsChange goes out either way.
    if (formation() != formationIDSelected) FirebaseEventLogger::LogEvent("formation", false);
    setFormation(formationIDSelected);
    EmitOnAppBus(TacticsChange(formationIDSelected));
    CloseModalSafely();
}

// --- Validation ------------------------------------------------------------------

void TacticsValidationModal::Start() {
    SetUpModalNew();
    emptySlotText = PartComponent<ui::Text>("Content/EmptySlotsText");
    playerList = Part("Content/Lineup");
    playerContainer = Part("Content/Lineup/PlayerList/Viewport/Container");
    playerRow = Part("Content/Lineup/PlayerList/Viewport/Container/PlayerRow");
    // The row in the prefab serves as the template: it is hidden here, and each clone is switched
    // on once filled.
    if (playerRow) playerRow->SetActive(false);
    PopulateDivisionInvalidations();
}

// Goes over the slots twice, first to count and then to build rows. A slot with EmptyLineup among
// its reasons counts as empty and gets no row, even if it has other reasons too. Two empty slots
// and one injured player give empty = 2, one row and the plural sentence.
void TacticsValidationModal::PopulateDivisionInvalidations() {
    invalidLineupSlots = TacticsValidation::GetInvalidDivisionTactics(GVXController::GVXaccount);
    int empty = 0;
    bool other = false;
    for (const InvalidLineupSlot& slot : invalidLineupSlots) {
        bool isEmpty = false;
        for (auto r : slot.Reasons) isEmpty = isEmpty || r == TacticsValidation::InvalidReason::EmptyLineup;
        if (isEmpty) ++empty;
        else other = true;
    }
    if (other && playerList) playerList->SetActive(true);
    const auto lineUp = GVXController::GVXaccount.TacticsLineUpIDs();
    const auto players = GVXController::GVXaccount.Players();
    for (const InvalidLineupSlot& slot : invalidLineupSlots) {
        bool isEmpty = false;
        for (auto r : slot.Reasons) isEmpty = isEmpty || r == TacticsValidation::InvalidReason::EmptyLineup;
        if (isEmpty || !playerRow || !playerContainer) continue;
        GameObject* row = Object::Instantiate(playerRow.get(), playerContainer->transform());
        std::string reasons;
        // One reason per line, so a player both injured and suspended shows two lines in the same
        // row.
        for (auto r : slot.Reasons) reasons += std::string(reasonName(r)) + "\n";
        setText(child(row, "Content/InvalidReasonText"), reasons);
        row->SetActive(true);
        // A negative index turns into a huge unsigned number and fails the bounds check below; the
        // row then keeps its reasons but has no card.
        const auto index = static_cast<std::size_t>(slot.LineupIndex);
        if (index < lineUp.size() && AddressablesController::Instance)
            if (const auto p = players.find(lineUp[index]); p != players.end())
                if (GameObject* holder = child(row, "Content/CardContainer")) {
                    // The card arrives through a callback that may run after the modal is gone, so
                    // it holds a handle and tests it before touching the modal's list.
                    Handle<TacticsValidationModal> self(this);
                    AddressablesController::Instance->CreateUsersPlayerCard(
                        p->second, CardConstants::CardSize::Small, holder->transform(), {}, [self](GameObject* card) {
                            if (!card) return;
                            CardInHolder::Fit(card);
                            if (self) self->playerCardInstances.push_back(card);
                        });
                }
    }
    // Hidden when no slot is empty; a count of 1 uses the singular text.
    if (emptySlotText) {
        emptySlotText->gameObject()->SetActive(empty != 0);
        if (empty != 0)
            emptySlotText->text = Translation::TemplateReplace(
                Translation::GetText(empty == 1 ? "gvx-tactics-empty-slot" : "gvx-tactics-empty-slots"), {{"number", std::to_string(empty)}});
    }
}

// Destroys the cards collected by the callbacks and clears the list, so no dangling pointers stay
// behind.
void TacticsValidationModal::OnDestroy() {
    for (GameObject* card : playerCardInstances) Object::Destroy(card);
    playerCardInstances.clear();
}

// --- Save --------------------------------------------------------------------------

void SaveTacticsModal::Start() {
    SetUpModalNew();
    if (auto* save = PartComponent<ui::Button>("Buttons/Save")) {
        save->onClick.RemoveAllListeners();
        save->onClick.AddListener([this] { SaveTactics(); });
    }
    if (auto* cancel = PartComponent<ui::Button>("Buttons/Cancel")) {
        cancel->onClick.RemoveAllListeners();
        cancel->onClick.AddListener([] {
            if (ModalController::Instance) ModalController::Instance->CloseModal(UIConstants::Modal::SaveTactics);
        });
    }
}

// The flag is set only when a bus exists, so a later enable can still subscribe.
void SaveTacticsModal::OnEnable() {
    if (EventManager* bus = AppBus(); bus && !listening_) {
        bus->AddListener(this, &SaveTacticsModal::SavedTacticsConfirmed);
        listening_ = true;
    }
}

void SaveTacticsModal::OnDisable() {
    if (EventManager* bus = AppBus(); bus && listening_) bus->RemoveListener(this, &SaveTacticsModal::SavedTacticsConfirmed);
    // Cleared even without a bus, so the next OnEnable starts afresh.
    listening_ = false;
}

// Sends the request and leaves the dialog open; closing is up to SavedTacticsConfirmed. The record
// type needs its ::GVX:: prefix because this method's name hides it inside the class.
void SaveTacticsModal::SaveTactics() {
    if (GVXController* app = GVXController::Instance.get(); app && app->ServerCallController)
        app->ServerCallController->RequestServerCall(std::make_shared<SaveUserProfile>(std::make_shared<::GVX::SaveTactics>()));
}

// Runs on the SaveTactics event, so the toast and the close follow the confirmation and not the
// tap.
void SaveTacticsModal::SavedTacticsConfirmed(const ::GVX::SaveTactics&) {
    TacticsController::GetInstance().SaveTactics();
    ServerCallServices::ShowToast(Translation::GetText("gvx-tactics-saved"));
    if (ModalController::Instance) ModalController::Instance->CloseModal(UIConstants::Modal::SaveTactics);
}

}  // namespace GVX
