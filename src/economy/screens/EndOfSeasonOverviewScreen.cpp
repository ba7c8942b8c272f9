/*
 * Shows a finished season once and waits for the claim button. Awake takes a copy of the season
 * summary, and Start fills every panel through SetupScreenValues. The statistics, division and
 * pass level come from that summary, while the names, the premium flag, the club value and the
 * pack come from the account. SetupScreenValues makes sure a summary exists before it calls
 * SetupDivision and SetupBattlePass, which read it unchecked. The button emits the completed flow
 * step.
 */
#include "economy/screens/EndOfSeasonOverviewScreen.h"

#include "app/account/CustomerDataController.h"
#include "app/account/GVXAccount.h"
#include "app/account/GVXMetaData.h"
#include "app/analytics/FirebaseEventLogger.h"
#include "app/assets/AddressablesController.h"
#include "app/core/Translation.h"
#include "app/data/StaticData.h"
#include "app/events/AppEvents.h"
#include "app/events/EventManager.h"
#include "economy/seasonpass/EndOfSeasonTiers.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "ui/club/screens/ScreenParts.h"
#include "ui/shell/TextCase.h"

#include <charconv>

namespace GVX {
namespace {

// Path prefixes of the three panels, joined to a part's own path by at(). They are looked up from
// the screen's game object, so they have to match its hierarchy.
constexpr const char* Stats = "SeasonPanel/PlayerStats";
constexpr const char* Criteria = "SeasonPanel/EndofSeasonCriteria";
constexpr const char* Rewards = "SeasonPanel/EndOfSeasonRewards";

std::string at(const char* panel, const char* path) { return std::string(panel) + "/" + path; }

// Puts n in place of "Number" in the key's translated text.
std::string numbered(const char* key, std::int64_t n) {
    return Translation::TemplateReplace(Translation::GetText(key), {{"Number", std::to_string(n)}});
}

std::string upper(const std::string& key) { return ToUpperText(Translation::GetText(key)); }

// The asset service's sprite of that kind and number, when it runs.
void loadSprite(GameObject* root, const std::string& path, AddressableDataLoader::AddressableSpriteType kind, std::int32_t id) {
    ui::Image* image = ScreenParts::Image(root, path);
    if (image && AddressablesController::Instance) AddressablesController::Instance->LoadAddressableByType(kind, id, image);
}

// The summary of a user who has none: an empty season.
SeasonEndData CreateMockSeasonalData() {
    SeasonEndData mock;
    EndSeasondata season;
    season.EndSeasonStats = EndOfSeasonStats{};
    season.EndSeasonDivisionData = EndOfSeasonDivision{};
    // A placeholder season counts as position 1, not the 0 that SetupDivision falls back to when
    // the division record is absent.
    season.EndSeasonDivisionData->HighestDivision = 1;
    season.BattlePassLevel = 0;
    season.RewardedDraftPoints = 100;
    mock.SeasonalEndData = season;
    return mock;
}

}  // namespace

// Reads the text as a place on the ladder first and as a translation key last. With three tiers,
// "2" gives the name of the middle one, "5" stays "5", and "0" becomes a dash.
std::string EndOfSeasonOverviewScreen::PackName(const std::string& packAchieved) {
    std::int64_t place = 0;
    const auto [end, error] = std::from_chars(packAchieved.data(), packAchieved.data() + packAchieved.size(), place);
    // The whole text must be digits, with at most a leading minus, to count as a place. Something
    // like "2x", or a number too large for 64 bits, is treated as a translation key.
    const bool numbered = !packAchieved.empty() && error == std::errc() && end == packAchieved.data() + packAchieved.size();
    if (numbered && place >= 1 && StaticData::EndOfSeasonPacksMeta && StaticData::EndOfSeasonPacksMeta->is_array()) {
        // A copy, because the call below reorders the list and the static data should keep its own
        // order here.
        std::vector<nlohmann::json> tiers(StaticData::EndOfSeasonPacksMeta->begin(), StaticData::EndOfSeasonPacksMeta->end());
        // Only the sorting is wanted; the tier it finds is ignored.
        EndOfSeasonTiers::TierForClubValue(tiers, 0);  // sorts them, lowest first
        // Places count from 1, so place 1 reads index 0 and a place equal to the number of tiers
        // is still valid.
        if (static_cast<std::size_t>(place) <= tiers.size())
            return Translation::GetText(tiers[static_cast<std::size_t>(place - 1)].value("PackName", std::string()));
    }
    // No pack reached (none yet, or opened): a dash; a place the ladder
    // does not hold, its number.
    if (packAchieved.empty() || (numbered && place < 1)) return "-";
    return numbered ? packAchieved : Translation::GetText(packAchieved);
}

void EndOfSeasonOverviewScreen::Awake() {
    // With no back action and no bars, the confirm button is what moves the flow on.
    BackBtnFunc = UIConstants::BackBtnType::NoFunction;
    ShowTopBar = false;
    ShowBottomBar = false;
    SetupScreen();
    // Held by value, so the placeholder can later replace it without touching the controller's
    // record.
    seasonEndData = CustomerDataController::Instance().seasonEndData;
    if (ui::Button* b = ScreenParts::Button(gameObject(), "ConfirmButton"))
        b->onClick.AddListener([this] { ContinueButtonPressed(); });
}

void EndOfSeasonOverviewScreen::Start() {
    ScreenParts::Bus().Emit(UpdateTranslations());
    SetupScreenValues();
    FirebaseEventLogger::LogEvent("viewEndSeasonStats", false);
    // Logs the raw value from the account, not the name that PackName makes of it.
    FirebaseEventLogger::LogEvent("endOfSeasonPackRewarded", "packType", ScreenParts::Account().endOfSeasonData().packAchieved, false);
}

void EndOfSeasonOverviewScreen::SetupScreenValues() {
    GameObject* root = gameObject();
    GVXAccount& account = ScreenParts::Account();
    ScreenParts::SetText(root, "NameEntry/ClubName/ClubNameTitle", account.Club().Name);
    ScreenParts::SetText(root, "NameEntry/StadiumName/StadiumNameTitle", account.Stadium().Name);
    // A record without its seasonal part is replaced as well. The setup methods called below
    // dereference both levels, so this has to come before them.
    if (!seasonEndData || !seasonEndData->SeasonalEndData) seasonEndData = CreateMockSeasonalData();
    const EndSeasondata& season = *seasonEndData->SeasonalEndData;
    const EndOfSeasonStats stats = season.EndSeasonStats.value_or(EndOfSeasonStats{});
    ScreenParts::SetText(root, at(Stats, "Wins/WinsContainer/Text"), std::to_string(stats.Wins));
    ScreenParts::SetText(root, at(Stats, "Draws/DrawsContainer/Text"), std::to_string(stats.Draws));
    ScreenParts::SetText(root, at(Stats, "Loss/LossContainer/Text"), std::to_string(stats.Losses));
    SetupDivision();
    SetupBattlePass();
    SetupDraftPoints();
    SetTranslations();
}

void EndOfSeasonOverviewScreen::SetupDivision() {
    const EndSeasondata& season = *seasonEndData->SeasonalEndData;
    // HighestDivision counts up from 0 at the lowest division, while the printed number counts
    // down towards 1 at the top. With ten divisions, a value of 3 loads crest 4 and prints
    // division 7; a missing record acts as 0, giving crest 1 and division 10.
    const std::int32_t highest = season.EndSeasonDivisionData ? season.EndSeasonDivisionData->HighestDivision : 0;
    loadSprite(gameObject(), at(Criteria, "DivisionInfo/DivisionCrest"), AddressableDataLoader::AddressableSpriteType::DivisionPatterns,
               highest + 1);
    const auto divisions = static_cast<std::int64_t>(GVXMetaData::DivisionData.Divisions.size());
    ScreenParts::SetText(gameObject(), at(Criteria, "DivisionInfo/DivisionPlacement"),
                         numbered("gvx-division", divisions - highest));
}

void EndOfSeasonOverviewScreen::SetupBattlePass() {
    // The pass type comes from the account and the level from the season summary. Setting both
    // objects from one flag keeps exactly one of the two pass types switched on.
    const bool premium = ScreenParts::Account().battlePassData().IsPremium;
    ScreenParts::SetActive(gameObject(), at(Criteria, "SeasonPassLevel/FreeSeasonPass"), !premium);
    ScreenParts::SetActive(gameObject(), at(Criteria, "SeasonPassLevel/PremiumSeasonPass"), premium);
    ScreenParts::SetText(gameObject(), at(Criteria, "SeasonPassLevel/SeasonPassLevel"),
                         numbered("gvx-level", seasonEndData->SeasonalEndData->BattlePassLevel));
}

void EndOfSeasonOverviewScreen::SetupDraftPoints() {
    loadSprite(gameObject(), at(Rewards, "RewardPackName"), AddressableDataLoader::AddressableSpriteType::DiamondPack, 0);
    // Despite the part's name, this is the account's club value, in line with the title that
    // SetTranslations gives the same panel.
    ScreenParts::SetText(gameObject(), at(Criteria, "DraftPointsAwarded/ScreenTitle"),
                         std::to_string(ScreenParts::Account().Club_Value()) + " " + Translation::GetText("gvx-points"));
}

void EndOfSeasonOverviewScreen::SetTranslations() {
    GameObject* root = gameObject();
    ScreenParts::SetText(root, "ScreenTitle", upper("gvx-end-of-season"));
    ScreenParts::SetText(root, at(Stats, "Wins/WinsTitle"), upper("won") + ":");
    ScreenParts::SetText(root, at(Stats, "Draws/DrawsTitle"), upper("drawn") + ":");
    ScreenParts::SetText(root, at(Stats, "Loss/LossTitle"), upper("lost") + ":");
    ScreenParts::SetText(root, at(Criteria, "DivisionInfo/DivisionTitle"), upper("gvx-highest-division"));
    ScreenParts::SetText(root, at(Criteria, "SeasonPassLevel/SeasonPassTitle"), upper("gvx-season-pass"));
    ScreenParts::SetText(root, at(Criteria, "DraftPointsAwarded/DraftPointsTitle"), upper("gvx-current-club-value"));
    ScreenParts::SetText(root, "ConfirmButton/ButtonText", upper("gvx-claim-rewards"));
    ScreenParts::SetText(root, at(Rewards, "RewardsTitle"), upper("gvx-rewards"));
    // PackName already returns display text, so it is only put in upper case; upper() would look
    // it up as a key a second time.
    ScreenParts::SetText(root, at(Rewards, "RewardPackName/Text"),
                         ToUpperText(PackName(ScreenParts::Account().endOfSeasonData().packAchieved)));
}

void EndOfSeasonOverviewScreen::ContinueButtonPressed() {
    // One press finishes the step once.
    if (continued_) return;
    // Set before the event goes out, so a press that arrives while it is being handled is ignored
    // too. Nothing in this class clears it again.
    continued_ = true;
    ScreenParts::Bus().Emit(OnCompletedFlowStep(std::any(FlowStepCompletedDebug{})));
}

}  // namespace GVX
