/*
 * Fills the goal-scorer overlay and times how long it stays. The caller stores the scorer and the
 * team first, through SetPlayerData and SetTeamData, because ShowGoalScorer draws from those
 * stored values. ShowGoalScorer then puts a match-clock time in playerScoredRoutine, and
 * LateUpdate polls the clock until that time has passed and deactivates the object. While a time
 * is set, another ShowGoalScorer call draws nothing.
 */
#include "ui/shell/PlayerScorePopup.h"

#include "app/account/CustomerDataController.h"
#include "app/core/GVXController.h"
#include "app/core/Translation.h"
#include "platform/anim/Animator.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/shell/MatchScoreFacts.h"
#include "ui/shell/UIController.h"
#include "ui/widgets/PlayerCardSmall.h"
#include "ui/widgets/PlayerCardTemplates.h"

#include <algorithm>

namespace GVX {

// Runs in Awake and again before a showing is drawn. A card or animator already found is kept,
// while the nameplate and texts are looked up afresh.
void PlayerScorePopup::findParts() {
    if (!playerCard) {
        Transform* t = transform()->Find("SmallPlayerCard");
        // A layout without its own card gets the default small card, in its
        // "CardSlot" when it has one.
        Transform* slot = transform()->Find("CardSlot");
        if (!t)
            if (PlayerCardView* built = BuildPlayerCard(CardConstants::CardSize::Small, slot ? slot : transform())) {
                built->gameObject()->name = "SmallPlayerCard";
                t = built->transform();
            }
        if (t) playerCard = t->gameObject()->GetComponent<PlayerCardSmall>();
    }
    if (Transform* t = transform()->Find("Nameplate")) nameplateImage = t->gameObject()->GetComponent<ui::Image>();
    if (Transform* t = transform()->Find("Nameplate/PlayerName")) clubName = t->gameObject()->GetComponent<ui::Text>();
    if (Transform* t = transform()->Find("GoalInfo")) goalInfo = t->gameObject()->GetComponent<ui::Text>();
    if (!anim) anim = GetComponent<Animator>();
}

void PlayerScorePopup::Awake() { findParts(); }

// A wait left set here would make the next ShowGoalScorer return early, so disabling drops it.
void PlayerScorePopup::OnDisable() { playerScoredRoutine.reset(); }

void PlayerScorePopup::SetPlayerData(const std::optional<PlayerData>& data) { playerScoredData = data; }

void PlayerScorePopup::SetTeamData(ME::TeamID teamScored) {
    scorerTeam = teamScored;
    if (teamScored == ME::TeamID::HOME || teamScored == ME::TeamID::AWAY) {
        const auto club = MatchScoreFacts::TeamOf ? MatchScoreFacts::TeamOf(teamScored) : std::nullopt;
        scoreTeamName = club ? std::optional<std::string>(club->Name) : std::nullopt;
        // With no club known the name is emptied, which SetTeamUI turns into its default text, and
        // the banner keeps its earlier id.
        teamBannerID = club ? club->bannerID : teamBannerID;
    } else {
        scoreTeamName = "error";
        teamBannerID = 10;
    }
}

void PlayerScorePopup::ShowGoalScorer(std::int32_t number) {
    playerNumber = number;
    if (playerScoredRoutine) return;
    findParts();
    SetTeamUI();
    SetupPlayerCard();
    if (anim) anim->Play("PlayerScoreMoreDetails");
    // A goal at 61 on the match clock sets the wait to 63; with no goal time known it counts from
    // 0 and becomes 2.
    const auto last = MatchScoreFacts::LastGoalTime ? MatchScoreFacts::LastGoalTime() : std::nullopt;
    playerScoredRoutine = last.value_or(0.0f) + 2.0f;
}

void PlayerScorePopup::SetTeamUI() {
    if (!scoreTeamName) {
        if (clubName) clubName->text = "DEFAULT TEAM";
        // Returning here leaves the nameplate image and the goal text as they were.
        return;
    }
    if (clubName) clubName->text = *scoreTeamName;
    if (UIController::Instance && nameplateImage) UIController::Instance->PopulateNameplate(nameplateImage.get(), teamBannerID);
    const int n = MatchScoreFacts::GoalsOf ? MatchScoreFacts::GoalsOf(scorerTeam, playerNumber) : 0;
    std::optional<Player> owned;
    if (playerScoredData && CustomerDataController::Instance().CustomerDataHolder)
        owned = GVXController::GVXaccount.GetPlayer(playerScoredData->PlayerID);
    if (!goalInfo) return;
    // For a player found in the user's account the match goals are added to the stored ones: 2 now
    // and 5 stored show 7. For others the text gives this match's goals alone.
    if (owned)
        goalInfo->text = std::to_string(n + owned->GoalsScored) + " " + Translation::GetText("goals-scored-match-text") +
                         " " + *scoreTeamName;
    else
        goalInfo->text = Translation::TemplateReplace(Translation::GetText("gvx-goals-this-match"),
                                                      {{"Number", std::to_string(n)}});
}

void PlayerScorePopup::SetupPlayerCard() {
    if (!playerCard) return;
    if (playerScoredData)
        playerCard->InitPlayerCard(*playerScoredData);
    else
        playerCard->InitBlankCard();
}

void PlayerScorePopup::OverridePlayerRating(std::int32_t val) {
    if (playerCard) playerCard->OverrideRatingsData(std::to_string(val));
}

bool PlayerScorePopup::IsPlayerInUserLineup(std::int32_t playerID) {
    if (!CustomerDataController::Instance().CustomerDataHolder) return false;
    const auto ids = GVXController::GVXaccount.TacticsLineUpIDs();
    return std::find(ids.begin(), ids.end(), playerID) != ids.end();
}

void PlayerScorePopup::LateUpdate() {
    if (!playerScoredRoutine) return;
    const bool held = MatchScoreFacts::ReplayOrHighlight && MatchScoreFacts::ReplayOrHighlight();
    // With no clock installed, infinity passes any wait, so the popup closes at the first
    // LateUpdate that no replay or highlight holds back.
    const float clock = MatchScoreFacts::MatchClock ? MatchScoreFacts::MatchClock()
                                                    : std::numeric_limits<float>::infinity();
    if (held || !(clock > *playerScoredRoutine)) return;
    playerScoredRoutine.reset();
    gameObject()->SetActive(false);
}

}  // namespace GVX
