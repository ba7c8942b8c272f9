/*
 * Fills the post-match screen from the account's stored match record and the rewards that result()
 * selects. Enabling the screen runs Refresh, which copies the record into the fields, draws score,
 * events, badges and banner from them, logs a division change, then picks the division or friendly
 * rewards by match type. It ends by clearing the account's record, so a later Refresh draws the
 * match from the copies kept here. Continue hides the screen and reports the launch-flow step as
 * completed.
 */
#include "ui/club/match/PostMatchScreen.h"

#include "app/account/GVXAccount.h"
#include "app/analytics/FirebaseEventLogger.h"
#include "app/core/Translation.h"
#include "app/data/StaticData.h"
#include "app/events/AppEvents.h"
#include "app/events/EventManager.h"
#include "app/launch/PostMatchController.h"
#include "platform/Debug.h"
#include "platform/math/ColorConversions.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Utf8.h"
#include "ui/club/screens/ScreenParts.h"
#include "ui/shell/TextCase.h"
#include "ui/widgets/WidgetBuilder.h"

#include <algorithm>

namespace GVX {

using widgets::Place;

namespace {

constexpr const char* Overview = "ModalContentWhite/Container/OverviewContent";
constexpr const char* Board = "ModalContentWhite/ScoreBoard";

std::string path(const char* base, const std::string& rest) { return std::string(base) + "/" + rest; }

std::string upperKey(const char* key) { return ToUpperText(Translation::GetText(key)); }

// Takes a colour with or without its leading '#'; text that ParseHex rejects becomes a light grey.
Color colourOf(const std::string& hex) {
    const std::string h = !hex.empty() && hex[0] != '#' ? "#" + hex : hex;
    return ColorConversions::ParseHex(h).value_or(Color{0.6f, 0.6f, 0.6f, 1});
}

// A missing record, one that is not an object and one without a score all count as 0 goals.
int scoreOf(const std::optional<nlohmann::json>& stats) {
    return stats && stats->is_object() ? stats->value("score", 0) : 0;
}

}  // namespace

// Once set, the static Rewards wins outright: if it holds no ResultRewards the answer is null, and
// the controller is not asked. The pointer refers into whichever of the two holds the result, so
// it must not be kept after that one is replaced.
const ResultData* PostMatchScreen::result() const {
    if (Rewards) return Rewards->ResultRewards ? &*Rewards->ResultRewards : nullptr;
    const auto& played = PostMatchController::Current;
    return played && played->PostMatchRewards.ResultRewards ? &*played->PostMatchRewards.ResultRewards : nullptr;
}

void PostMatchScreen::Awake() {
    SetupScreen();
    ScreenParts::SetText(gameObject(), "TopPanel/Continue/Text", upperKey("gvx-continue"));
    if (ui::Button* b = ScreenParts::Button(gameObject(), "TopPanel/Continue"))
        b->onClick.AddListener([this] { Continue(); });
}

void PostMatchScreen::OnEnable() {
    BaseScreenUI::OnEnable();
    Refresh();
}

void PostMatchScreen::Refresh() {
    GameObject* root = gameObject();
    ScreenParts::SetText(root, path(Overview, "MatchEvents/ContentHeader/Text"), Translation::GetText("gvx-match-events"));
    ScreenParts::SetText(root, "ModalContentWhite/Win/WinContent/WinText", upperKey("won"));
    ScreenParts::SetText(root, "ModalContentWhite/Lose/LoseContent/LoseText", upperKey("lost"));
    ScreenParts::SetText(root, "ModalContentWhite/Draw/DrawContent/DrawText", upperKey("drawn"));
    GVXAccount& account = ScreenParts::Account();
    // Without a stored record the fields keep their earlier values, or the defaults of a 0-0
    // division match at home, and everything below draws from those.
    if (account.postMatchData) {
        const PostMatchData& data = *account.postMatchData;
        homeScore = scoreOf(data.homeTeamStats);
        awayScore = scoreOf(data.awayTeamStats);
        userAtHome = data.userAtHome;
        matchType = data.matchType;
        oppData = data.oppTeamData;
        if (data.fixtureInfo && data.fixtureInfo->is_object()) {
            homeName = data.fixtureInfo->value("homeTeamName", std::string());
            awayName = data.fixtureInfo->value("awayTeamName", std::string());
        }
        // Cleared first so that a second Refresh does not list events twice. Entries that are not
        // objects are skipped, and missing keys take defaults: minute 0, home side, no kind, no
        // name.
        matchEvents.clear();
        if (data.matchEvents && data.matchEvents->is_array())
            for (const auto& e : *data.matchEvents)
                if (e.is_object())
                    matchEvents.push_back({e.value("minute", 0), e.value("home", true), e.value("kind", std::string()),
                                           e.value("name", std::string())});
    }
    SetScore(homeScore, awayScore);
    drawEvents();
    DrawFixtureInfo();
    SetUpVFX();
    // divisionUpdate is dereferenced below with no check of its own, so HasDivisionReward() has to
    // imply that it is set.
    if (const ResultData* r = result(); r && r->HasDivisionReward()) {
        const std::string div = "Div_" + std::to_string(account.Division().DivisionID);
        switch (r->divisionUpdate->promoType) {
            // A title logs two events, the division upgrade and the title win, while a plain
            // promotion logs the upgrade alone.
            case DivisionUpdate::PromotionType::Champions:
                FirebaseEventLogger::LogEvent("divisionUpgrade", "currentDivision", div, false);
                FirebaseEventLogger::LogEvent("titleWin", false);
                break;
            case DivisionUpdate::PromotionType::Promotion:
                FirebaseEventLogger::LogEvent("divisionUpgrade", "currentDivision", div, false);
                break;
            case DivisionUpdate::PromotionType::Relegation:
                FirebaseEventLogger::LogEvent("divisionDowngrade", "currentDivision", div, false);
                break;
            default:
                break;
        }
    }
    // The XP rows need a battle-pass result, while the pack and the season-pass panel are drawn
    // without one. A match type other than these two leaves the reward panels as they are.
    if (matchType == GVXConstants::MatchType::Division) {
        const ResultData* r = result();
        if (r && r->battlePassData)
            SetXPBreakDown(r->battlePassData->BPXPDetailed.value_or(BPXPDetailed{}), r->battlePassData->BPXPAdded);
        DrawMatchReward();
        DrawBattlePassRewards();
    } else if (matchType == GVXConstants::MatchType::Friendly) {
        SetNoRewards();
        DisableDivisionRewards();
    }
    // Comes last because the code above reads the record. The fields hold copies of what was taken
    // from it, so nothing drawn depends on it any more.
    account.ClearPostMatchData();
}

// Home and away are the sides of the fixture. UserScore therefore shows the home score even when
// the user played away, which matches how DrawFixtureInfo places names and badges.
void PostMatchScreen::SetScore(int home, int away) {
    GameObject* root = gameObject();
    ScreenParts::SetText(root, path(Board, "ScoreandTime/RewardsContainer/HomeScore"), std::to_string(home));
    ScreenParts::SetText(root, path(Overview, "ScoresAndBadges/UserScore"), std::to_string(home));
    ScreenParts::SetText(root, path(Board, "ScoreandTime/RewardsContainer/AwayScore"), std::to_string(away));
    ScreenParts::SetText(root, path(Overview, "ScoresAndBadges/OppScore"), std::to_string(away));
}

// The plates use the names of the fixture record, not those of the club records, and cut them
// before changing the case: "Rovers" becomes "ROV".
void PostMatchScreen::SetFixtureInfo() {
    ScreenParts::SetText(gameObject(), path(Board, "HomeNamePlate/PlayerName"), ToUpperText(ui::FirstCharacters(homeName, 3)));
    ScreenParts::SetText(gameObject(), path(Board, "AwayNamePlate/PlayerName"), ToUpperText(ui::FirstCharacters(awayName, 3)));
}

void PostMatchScreen::DrawFixtureInfo() {
    SetFixtureInfo();
    // The name plates are already set by now. Without an opponent the badges, plate colours and
    // full names keep what they had.
    if (!oppData) {
        Debug::LogError("No opposition data. Make sure 'MatchdayLoader.matchUI.SetOppTeamData()' has been called.");
        return;
    }
    const Club club = ScreenParts::Account().Club();
    const std::string clubName = ToUpperText(club.Name), oppName = ToUpperText(oppData->Name);
    const Color clubBadge = colourOf(club.PrimaryColour);
    const Color oppBadge = colourOf(oppData->Badge ? oppData->Badge->PrimaryColour : std::string());
    // Names, badges and name plates follow the fixture: the home side on
    // the home and user places, whichever side the user played.
    const bool home = userAtHome;
    GameObject* root = gameObject();
    ScreenParts::SetText(root, path(Overview, "ScoresAndBadges/UserName"), home ? clubName : oppName);
    ScreenParts::SetText(root, path(Overview, "ScoresAndBadges/OppName"), home ? oppName : clubName);
    for (const char* p : {"ModalContentWhite/ScoreBoard/HomeBadge", "ModalContentWhite/Container/OverviewContent/ScoresAndBadges/UserBadge"})
        if (ui::Image* i = ScreenParts::Image(root, p)) i->color = home ? clubBadge : oppBadge;
    for (const char* p : {"ModalContentWhite/ScoreBoard/AwayBadge", "ModalContentWhite/Container/OverviewContent/ScoresAndBadges/OppBadge"})
        if (ui::Image* i = ScreenParts::Image(root, p)) i->color = home ? oppBadge : clubBadge;
    if (ui::Image* i = ScreenParts::Image(root, path(Board, "HomeNamePlate"))) i->color = home ? clubBadge : oppBadge;
    if (ui::Image* i = ScreenParts::Image(root, path(Board, "AwayNamePlate"))) i->color = home ? oppBadge : clubBadge;
}

void PostMatchScreen::drawEvents() {
    GameObject* list = ScreenParts::Object(gameObject(), path(Overview, "MatchEvents/Stats/Panel/MatchEvents"));
    if (!list) return;
    // Walks a copy of the child list, so destroying children cannot disturb the iteration.
    for (Transform* child : std::vector<Transform*>(list->transform()->children())) Object::Destroy(child->gameObject());
    // Rows are placed 44 apart, at -10, -54, -98 and so on, which leaves a gap of 4 between rows
    // 40 high.
    float y = -10;
    for (const MatchEvent& e : matchEvents) {
        // A goal is shown without its kind, as in 67'  Name, while another kind is added in
        // brackets: 67'  Name  (yellow).
        const std::string text = std::to_string(e.minute) + "'  " + e.name + (e.kind == "goal" ? "" : "  (" + e.kind + ")");
        widgets::MakeText(list->transform(), "Event", Place{{0, 1}, {1, 1}, {0, y}, {0, 40}, {0.5f, 1}}, text, 26,
                          {0.1f, 0.12f, 0.16f, 1}, e.home ? ui::TextAnchor::MiddleLeft : ui::TextAnchor::MiddleRight);
        y -= 44;
    }
}

void PostMatchScreen::SetUpVFX() {
    GameObject* root = gameObject();
    // Needed beside won, which is false for a draw as well as for a defeat. Together the two flags
    // switch on exactly one banner: 1-2 with the user away gives won, 1-1 gives draw.
    const bool draw = homeScore == awayScore;
    const bool won = userAtHome ? homeScore > awayScore : awayScore > homeScore;
    ScreenParts::SetActive(root, "ModalContentWhite/Draw", draw);
    ScreenParts::SetActive(root, "ModalContentWhite/Win", !draw && won);
    ScreenParts::SetActive(root, "ModalContentWhite/Lose", !draw && !won);
}

void PostMatchScreen::DrawMatchReward() {
    const ResultData* r = result();
    // With no match reward at all the container stays untouched; a reward whose pack has no ID
    // switches it to the "no reward" look instead.
    if (!r || !r->matchReward) return;
    if (!r->matchReward->packData || !r->matchReward->packData->PackID) return SetNoRewards();
    GameObject* c = ScreenParts::Object(gameObject(), path(Overview, "BottomPanel/Rewards/RewardsContainer"));
    // Switched on explicitly because SetNoRewards may have hidden both in an earlier draw.
    ScreenParts::SetActive(c, "PackImage", true);
    ScreenParts::SetActive(c, "CurrentLevel", true);
    const std::string& id = *r->matchReward->packData->PackID;
    static const std::pair<const char*, const char*> tiers[] = {{"Bronze", "gvx-bronze-pack-name"},
                                                                {"Silver", "gvx-silver-pack-name"},
                                                                {"Gold", "gvx-gold-pack-name"},
                                                                {"Diamond", "gvx-diamond-pack-name"}};
    // The tier is recognised by its name inside the pack ID, with case mattering, and the first
    // match in table order wins. An ID that contains none of the four leaves the label's text
    // unchanged.
    for (const auto& [tier, key] : tiers)
        if (id.find(tier) != std::string::npos) {
            ScreenParts::SetKey(c, "CurrentLevel", key);
            break;
        }
    ScreenParts::SetText(c, "RewardText", upperKey("gvx-rewards"));
}

void PostMatchScreen::SetNoRewards() {
    GameObject* c = ScreenParts::Object(gameObject(), path(Overview, "BottomPanel/Rewards/RewardsContainer"));
    ScreenParts::SetActive(c, "CurrentLevel", false);
    ScreenParts::SetActive(c, "PackImage", false);
    ScreenParts::SetText(c, "RewardText", upperKey("no-reward"));
}

void PostMatchScreen::DisableDivisionRewards() {
    GameObject* o = ScreenParts::Object(gameObject(), Overview);
    // Children are switched off one by one as well as their parents, so turning BottomPanel or
    // DevCrest back on alone would still leave the listed children hidden.
    for (const char* p : {"BottomPanel/Rewards/RewardsContainer/PackImage", "BottomPanel/Rewards/RewardsContainer/CurrentLevel",
                          "BottomPanel/Rewards/RewardsContainer/RewardText", "DevCrest/DevCrest",
                          "BottomPanel/BattlepassRewards", "BottomPanel/Rewards/Rewards", "BottomPanel", "DevCrest"})
        ScreenParts::SetActive(o, p, false);
}

// The statName is also the name of the row's object in the scene. The Goals row reads the user's
// own goals, so the scores and userAtHome must be set first: away in a 1-3 match with an xp of 20
// it reads "3 X 20". With no goals, and in the other rows, the bare number is shown.
void PostMatchScreen::SetRowXP(const std::string& statName, int xp) {
    std::string text = std::to_string(xp);
    const int goals = userAtHome ? homeScore : awayScore;
    if (statName == "Goals" && goals > 0) text = std::to_string(goals) + " X " + std::to_string(xp);
    ScreenParts::SetText(gameObject(), path(Overview, "BottomPanel/Rewards/Rewards/" + statName + "/Amount"), text);
}

void PostMatchScreen::SetXPBreakDown(const BPXPDetailed& d, int total) {
    SetRowXP("CleanSheet", d.cleanSheetXP);
    SetRowXP("Goals", d.goalXP);
    SetRowXP("Result", d.matchResultXP);
    SetRowXP("Bonus", d.playGameXP);
    // The total is the figure passed in, not the sum of the four rows above.
    SetRowXP("Total", total);
    // The first name of each pair must match the row names given to SetRowXP, since both build the
    // same object path.
    const std::pair<const char*, const char*> headers[] = {{"CleanSheet", "gvx-clean-sheet"}, {"Goals", "goals"},
                                                           {"Result", "gvx-result"}, {"Bonus", "gvx-bonus"},
                                                           {"Total", "gvx-total"}};
    for (const auto& [row, key] : headers)
        ScreenParts::SetText(gameObject(), path(Overview, std::string("BottomPanel/Rewards/Rewards/") + row + "/ContentHeader/Text"),
                             upperKey(key));
}

void PostMatchScreen::DrawBattlePassRewards() {
    GameObject* c = ScreenParts::Object(gameObject(), path(Overview, "BottomPanel/BattlepassRewards"));
    ScreenParts::SetKey(c, "ContentHeader/Text", "gvx-season-pass");
    const ResultData* r = result();
    const bool levelled = r && r->battlePassData && r->battlePassData->BPLevelUpAmt > 0;
    const UsersBattlePass pass = ScreenParts::Account().battlePassData();
    // After a level-up the panel shows the level just reached, otherwise the next one: at level 7
    // that is entry 7 or entry 8. The table is indexed by the level number itself, so entry 0
    // stands for level 0.
    const int levelToShow = levelled ? pass.Level : pass.Level + 1;
    ScreenParts::SetKey(c, "Panel/CurrentLevel", levelled ? "gvx-rewards" : "next-rewards");
    const auto& levels = StaticData::BattlePassData;
    // False when the table is not loaded or the level lies past its end, as it does for a user at
    // the last level; both reward panels are then hidden.
    const bool inTable = levels && levelToShow < static_cast<int>(levels->size());
    ScreenParts::SetActive(c, "Panel/PremiumReward/LockImage", !pass.IsPremium);
    ScreenParts::SetActive(c, "Panel/PremiumReward", inTable);
    // The test of inTable must stay on the left, because it keeps the table from being
    // dereferenced or indexed out of range.
    ScreenParts::SetActive(c, "Panel/FreeReward", inTable && (*levels)[static_cast<std::size_t>(levelToShow)].FreeReward);
    DrawBattlePassXPBar(levelled);
}

void PostMatchScreen::DrawBattlePassXPBar(bool levelled) {
    const UsersBattlePass pass = ScreenParts::Account().battlePassData();
    const auto& levels = StaticData::BattlePassData;
    // Gives null for an unloaded table or a level outside it, and callers then count 0 experience.
    auto level = [&](int n) -> const BattlePassLevel* {
        return levels && n >= 0 && n < static_cast<int>(levels->size()) ? &(*levels)[static_cast<std::size_t>(n)]
                                                                        : nullptr;
    };
    GameObject* bar = ScreenParts::Object(gameObject(), path(Overview, "BottomPanel/Rewards/SeasonPass/x_LevelProg"));
    int newLevel = 0, oldLevel = 0, xp = 0;
    if (levelled) {
        levelUpAnimation = true;
        newLevel = pass.Level;
        oldLevel = pass.Level - 1;
        // The bar celebrates the level just completed. Since newLevel is that same level, the
        // experience shown and the amount needed come from one entry, giving for example "500/500"
        // on a full bar.
        xp = level(pass.Level) ? level(pass.Level)->XPRequired : 0;
        GameObject* badge = ScreenParts::Object(gameObject(), path(Overview, "BottomPanel/BattlepassRewards/Badge/BadgeShadow"));
        ScreenParts::SetText(badge, "OldLevel", std::to_string(oldLevel));
        ScreenParts::SetText(badge, "NewLevel", std::to_string(newLevel));
    } else {
        newLevel = pass.Level + 1;
        oldLevel = pass.Level;
        // The pass holds a running total, so the amount accumulated up to the current level is
        // taken off to leave the progress within it. With 1250 XP, 1000 accumulated and 500
        // required for the next level, the bar reads "250/500" and is half full. Level 0 subtracts
        // nothing.
        xp = pass.XP - (pass.Level > 0 && level(pass.Level) ? level(pass.Level)->XPAccumlated : 0);
    }
    ui::Image* fill = ScreenParts::Image(bar, "ProgBar/Fill");
    // There is no progress to show past level 50. A user already at 50 has newLevel 51 and gets a
    // full grey bar without an amount, whereas levelling up to 50 still draws the normal full bar.
    // The early return also leaves the CurrentLevel text untouched.
    if (newLevel > 50) {
        ScreenParts::SetActive(bar, "XPAmount", false);
        if (fill) {
            fill->SetFillAmount(1);
            fill->color = {0.5f, 0.5f, 0.5f, 1};
        }
        return;
    }
    const int need = level(newLevel) ? level(newLevel)->XPRequired : 0;
    ScreenParts::SetText(bar, "XPAmount", std::to_string(xp) + "/" + std::to_string(need));
    ScreenParts::SetText(bar, "CurrentLevel", Translation::TemplateReplace(Translation::GetText("gvx-level"),
                                                                           {{"Number", std::to_string(oldLevel)}}));
    if (fill) {
        // The test of need avoids a division by zero when the level has no entry or requires
        // nothing, and the clamp keeps the bar in range if the experience is negative or exceeds
        // the requirement.
        fill->SetFillAmount(levelled ? 1.0f : need > 0 ? std::clamp(static_cast<float>(xp) / need, 0.0f, 1.0f) : 0.0f);
        fill->color = {149 / 255.0f, 1, 121 / 255.0f, 1};
    }
}

// The screen is inactive before either event is emitted, so a handler finds it already closed. The
// completed flow step is announced ahead of the currency change.
void PostMatchScreen::Continue() {
    gameObject()->SetActive(false);
    // The match's cash is the backend's to pay: it applied the result, and
    // the account shown here was read from it afterwards, so adding the
    // result's amount again would count it twice.
    EventManager& bus = ScreenParts::Bus();
    bus.Emit(OnCompletedFlowStep(FlowStepCompletedDebug{}));
    bus.Emit(CurrencyValueChanged{});
}

}  // namespace GVX
