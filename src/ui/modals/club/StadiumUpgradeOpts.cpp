/*
 * Fills the dialogs for starting a stadium upgrade, completing it, and finishing it early, and
 * sends the matching server request on confirmation. The constructors set the button actions and
 * InitModalData writes the texts. The early-finish dialog also starts a coroutine that updates its
 * remaining time and price once per frame until the dialog closes or the time runs out.
 */
#include "ui/modals/club/StadiumUpgradeOpts.h"

#include "app/backend/ServerCallController.h"
#include "app/backend/requests/CompleteFacilityLevelUpgrade.h"
#include "app/backend/requests/StartFacilityLevelUpgrade.h"
#include "app/core/GVXController.h"
#include "app/core/Helpers.h"
#include "app/core/MonetaryHelpers.h"
#include "app/core/Translation.h"
#include "platform/Routine.h"
#include "platform/ui/Text.h"
#include "ui/club/map/FacilitiesData.h"
#include "ui/club/map/StadiumRecord.h"
#include "ui/shell/TextCase.h"

namespace GVX {

namespace {
// Without an app controller or its call controller the request is dropped silently, so confirming
// then has no effect.
void request(std::shared_ptr<ServerCallBase> call) {
    if (GVXController* app = GVXController::Instance.get(); app && app->ServerCallController) app->ServerCallController->RequestServerCall(call);
}
std::string numbered(const char* key, std::int32_t n) {
    return Translation::TemplateReplace(Translation::GetText(key), {{"Number", std::to_string(n)}});
}
constexpr std::int32_t kFreeCurrency = 1; // cash
}  // namespace

// The record is a parameter, so the routine's frame holds its own copy.
static Routine keepCurrent(FinishStadiumUpgradeEarlyOpts record) {
    while (record.StadiumUpgradeTimer()) co_await WaitForEndOfFrame{};
}

StartStadiumUpgradeOpts::StartStadiumUpgradeOpts(std::int32_t level) : levelToUpgradeTo(level) {
    freecurrencyPurchase = true;
    cancelButtonEnabled = true;
    OnCancel = [] {};
    // Captures the level by value, so the action stays valid even if the record is gone when the
    // button is pressed.
    OnConfirm = [level] {
        request(std::make_shared<StartFacilityLevelUpgrade>(kFreeCurrency, level, std::make_shared<PostStadiumUpgradeStart>()));
    };
}

void StartStadiumUpgradeOpts::InitModalData() const {
    // Duration and cost are both looked up for the target level, not for the current one.
    const FacilitiesData facilities;
    SetText(Title, numbered("gvx-upgrade-facilities-level", levelToUpgradeTo));
    SetText(Content, facilities.TimeToCompleteStadiumUpgrade(levelToUpgradeTo));
    SetText(Cash, MonetaryHelpers::GetValueText(static_cast<double>(facilities.GetStartStadiumUpgradeCost(levelToUpgradeTo)), true, ""));
    SetText(SecondConfirm, ToUpperText(Translation::GetText("confirm")));
    AssignImageToButton(12 /* cash */, 1);
}

FinishStadiumUpgradeOpts::FinishStadiumUpgradeOpts(std::int32_t previous, std::int32_t next, std::int32_t colour)
    : prevSatdiumLevel(previous), upgradeStadiumLevel(next), stadiumColId(colour) {
    isPurchase = false;
    OnConfirm = [previous, next, colour] {
        // The false marks a regular completion; the early-finish record passes true to the same
        // request. The levels and colour travel in the event object handed over with it.
        request(std::make_shared<CompleteFacilityLevelUpgrade>(false, std::make_shared<PostStadiumUpgradeComplete>(previous, next, colour, true)));
    };
}

void FinishStadiumUpgradeOpts::InitModalData() const {
    SetText(Title, Translation::GetText("gvx-stadium-upgrade-complete"));
    SetText(Content, Translation::GetText("gvx-run-animation"));
    SetText(Proceed, Translation::GetText("confirm"));
}

FinishStadiumUpgradeEarlyOpts::FinishStadiumUpgradeEarlyOpts(std::int32_t previous, std::int32_t next, std::int32_t colour)
    : prevSatdiumLevel(previous), upgradeStadiumLevel(next), stadiumColId(colour) {
    cancelButtonEnabled = true;
    OnCancel = [] {};
    OnConfirm = [previous, next, colour] {
        request(std::make_shared<CompleteFacilityLevelUpgrade>(true, std::make_shared<PostStadiumUpgradeComplete>(previous, next, colour, true)));
    };
}

void FinishStadiumUpgradeEarlyOpts::InitModalData() const {
    SetText(Title, numbered("gvx-finish-stadium-upgrade", upgradeStadiumLevel));
    // Starts out blank because StadiumUpgradeTimer writes the remaining time here. If no time is
    // left at its first step, the text stays blank.
    SetText(Content, "");
    AssignImageToButton(11 /* coins */, 1);
    // The timer runs on the app controller with a copy of the record (its
    // text handles lapse when the modal goes); its first step runs at once.
    GVXController* app = GVXController::Instance.get();
    if (!app) return;
    app->StartCoroutine(keepCurrent(*this));
}

// Does one update and returns whether another is wanted; keepCurrent stops at the first false.
bool FinishStadiumUpgradeEarlyOpts::StadiumUpgradeTimer() const {
    if (!contentContainer || !TextComponents[Content]) return false; // the modal has closed
    const FacilitiesData facilities;
    // This test comes before the writes, so a zero or negative time is never shown and the last
    // positive one stays on screen.
    if (facilities.RemainingStadiumUpgradeTime() <= 0) return false;
    TextComponents[Content]->text = Helpers::FormatTime(facilities.RemainingStadiumTimeSpan());
    // The price is calculated anew at each step, so the button stays in line with the time shown
    // above it.
    if (TextComponents[Proceed]) TextComponents[Proceed]->text = std::to_string(facilities.CalculateStadiumCreditsCost());
    return true;
}

}  // namespace GVX
