/*
 * Lets the user start a training drill or complete a facility upgrade, sending both through the
 * server call controller. Awake wires the buttons before the player is known; InitModal then
 * stores the player and slot, sorts the player's position mask into a drill group and picks one
 * short and one long drill from the static data. The durations and boosts shown come from the
 * facility's current level, not from the drills themselves. The helper request is shared by both
 * dialogs and turns an exception from the controller into a log entry and a toast.
 */
#include "ui/modals/club/TrainingModals.h"

#include "app/assets/AddressablesController.h"
#include "app/backend/ServerCallController.h"
#include "app/backend/ServerCallServices.h"
#include "platform/Debug.h"
#include "app/backend/requests/CompleteTrainingUpgrade.h"
#include "app/backend/requests/StartTrainingDrill.h"
#include "app/core/GVXController.h"
#include "app/core/Helpers.h"
#include "app/core/Translation.h"
#include "app/data/StaticData.h"
#include "me/setup/FormationData.h"
#include "platform/DateTime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/club/map/TrainingEvents.h"
#include "ui/club/map/TrainingRecords.h"
#include "ui/modals/club/CardInHolder.h"
#include "ui/shell/TextCase.h"

#include <algorithm>

namespace GVX {

namespace {
void setText(GameObject* root, const std::string& path, const std::string& text) {
    if (!root) return;
    if (Transform* t = root->transform()->Find(path))
        if (auto* label = t->gameObject()->GetComponent<ui::Text>()) label->text = text;
}
// A request the client refuses before sending says why and leaves the
// modal as it was.
void request(std::shared_ptr<ServerCallBase> call) {
    GVXController* app = GVXController::Instance.get();
    // With no app or controller the call is dropped silently, with neither toast nor log.
    if (!app || !app->ServerCallController) return;
    try {
        app->ServerCallController->RequestServerCall(call);
    } catch (const std::exception& e) {
        Debug::LogError(e.what());
        ServerCallServices::ShowToast(e.what());
    }
}
// The text behind the key must hold a Number placeholder for the value to appear.
std::string numbered(const char* key, std::int64_t n) {
    return Translation::TemplateReplace(Translation::GetText(key), {{"Number", std::to_string(n)}});
}
}  // namespace

void TrainingDrillsSelectionModal::Awake() {
    SetUpModalNew();
    drillContainer = Part("Content/DrillContainer");
    playerCardContainer = Part("Content/PlayerCardContainer/PlayerCard");
    if (drillContainer) {
        // The child index doubles as the drill number passed to StartDrill: 0 for the first box, 1
        // for the second.
        for (int drill = 0; drill < 2 && drill < drillContainer->transform()->childCount(); ++drill) {
            Transform* box = drillContainer->transform()->GetChild(drill);
            if (Transform* b = box->Find("DrillInfoContainer/x_Button_Primary"))
                if (auto* button = b->gameObject()->GetComponent<ui::Button>()) {
                    button->onClick.RemoveAllListeners();
                    // Only the drill number is captured by value; playerID and slotID are read on
                    // the tap, which is why wiring before InitModal works.
                    button->onClick.AddListener([this, drill] { StartDrill(drill); });
                }
        }
    }
    SetModalTitle(Translation::GetText("gvx-drill-selection"));
}

// Compares the whole mask with the listed values and does not test single bits, so a new
// combination must be added to a list to be recognised. Masks 16, 32, 64 and 112 stand in both
// lists, and the defender list is searched first, so 112 gives 1. 2048 gives 2, and anything
// unlisted, 0 included, gives 3.
std::int32_t TrainingDrillsSelectionModal::GetTrainingDrillPositionBasedOnPlayerPosition(std::int32_t mask) {
    if (mask == 1) return 0;
    static const std::vector<int> defender{126, 4, 14, 2, 112, 32, 16, 64, 8, 72, 18};
    static const std::vector<int> midfielder{2048, 8176, 256, 896, 128, 512, 7168, 1024, 4096, 32, 16, 64, 112};
    if (std::find(defender.begin(), defender.end(), mask) != defender.end()) return 1;
    if (std::find(midfielder.begin(), midfielder.end(), mask) != midfielder.end()) return 2;
    return 3;
}

void TrainingDrillsSelectionModal::InitModal(const EventBase* record) {
    BaseModalUI::InitModal(record);
    const auto* opts = dynamic_cast<const TrainingDrillsSelectionModalOpts*>(record);
    if (!opts) return;
    playerID = opts->playerID;
    slotID = opts->slotID;
    const auto players = GVXController::GVXaccount.Players();
    const auto player = players.find(playerID);
    if (player != players.end() && playerCardContainer && AddressablesController::Instance)
        AddressablesController::Instance->CreateUsersPlayerCard(player->second, CardConstants::CardSize::Large,
                                                               playerCardContainer->transform(), {},
                                                               [](GameObject* card) { CardInHolder::Fit(card); });
    // Stays 0 when the player is not owned or the data lookup throws, which puts the drills in
    // group 3.
    std::int32_t mask = 0;
    if (player != players.end()) {
        try {
            mask = player->second.PlayerData().Position;
        } catch (const std::out_of_range&) {
        }
    }
    trainingDrillPosition = GetTrainingDrillPositionBasedOnPlayerPosition(mask);
    // Cleared first, since the loop fills only empty choices and a drill from an earlier opening
    // would otherwise stay.
    shortDrill.reset();
    longDrill.reset();
    for (const auto& drill : StaticData::TrainingDrills) {
        if (drill.PlayerPosition != trainingDrillPosition) continue;
        // The first match in the static data wins: DurationType 0 fills the short drill and 1 the
        // long one, and later entries of the same kind are ignored.
        if (drill.DurationType == 0 && !shortDrill) shortDrill = drill;
        if (drill.DurationType == 1 && !longDrill) longDrill = drill;
    }
    setDrillData();
    setText(modalTemplate.get(), "TopPanel/CloseButton/ButtonText", ToUpperText(Translation::GetText("gvx-back")));
}

// Fills both drill boxes. It needs shortDrill and longDrill settled, so InitModal calls it after
// the search.
void TrainingDrillsSelectionModal::setDrillData() {
    const std::int32_t level = GVXController::GVXaccount.FacilityLevel();
    const auto& levels = StaticData::FacilitiesUpgradeData;
    if (level < 1 || static_cast<std::size_t>(level) > levels.size() || !drillContainer) return; // no data for the level
    // Levels count from 1 and the table from 0, so level 1 reads entry 0. The check above rules
    // out level 0 and levels past the end, which leave the labels as they were.
    const FacilitiesDataJSONobj& data = levels[static_cast<std::size_t>(level - 1)];
    // The drill is held by reference to the modal's own optional, which outlives the loop, so no
    // record is copied.
    struct Box { const char* name; std::int64_t duration; const std::optional<TrainingDrillsJSONobj>& drill; std::int32_t boost; };
    for (const Box& box : {Box{"Drill1/", data.Drill1Duration, shortDrill, data.Drill1Boost},
                           Box{"Drill2/", data.Drill2Duration, longDrill, data.Drill2Boost}}) {
        const std::string b = box.name;
        // Durations are in milliseconds, so 3,600,000 is shown as one hour.
        setText(drillContainer.get(), b + "DrillDuration/Duration/Time",
                Helpers::FormatTimeWithIdentifiers(TimeSpan::FromMilliseconds(box.duration)));
        // Without a matching drill the name is blank, while the time and boost still appear, as
        // they come from the facility data.
        setText(drillContainer.get(), b + "Text", box.drill ? Translation::GetText(box.drill->Name) : std::string());
        setText(drillContainer.get(), b + "DrillInfoContainer/BoostInfo/BoostNumber", numbered("gvx-rating-increase", box.boost));
        setText(drillContainer.get(), b + "DrillInfoContainer/BoostInfo/Duration", numbered("gvx-duration-matches", data.BoostDuration));
        setText(drillContainer.get(), b + "DrillInfoContainer/x_Button_Primary/ButtonText", Translation::GetText("gvx-select"));
    }
}

// The TrainingUpdated record carries the slot ID along with the request, so that its receiver can
// tell which slot changed.
void TrainingDrillsSelectionModal::StartDrill(std::int32_t drill) {
    request(std::make_shared<StartTrainingDrill>(playerID, slotID, drill, std::make_shared<TrainingUpdated>(slotID)));
    CloseModalSafely();
}

void TrainingUpgradeModal::Awake() {
    SetUpModalNew();
    CanClick = false; // a tap outside does not close it
    if (auto* confirm = PartComponent<ui::Button>("Buttons/ConfirmButton")) {
        confirm->onClick.RemoveAllListeners();
        confirm->onClick.AddListener([this] { CompleteTrainingUpgrade(); });
    }
}

// Hands over a PostUpgradeTraining record with the request and does not close the dialog itself.
// The ::GVX:: prefix selects the request class, which this method's name hides.
void TrainingUpgradeModal::CompleteTrainingUpgrade() {
    request(std::make_shared<::GVX::CompleteTrainingUpgrade>(std::make_shared<PostUpgradeTraining>()));
}

}  // namespace GVX
