/*
 * Fills, shows and retires the goal banner. ShowDetails, run as a coroutine, sets the times, texts
 * and photo and starts the animation. Update then scales and fades the banner frame by frame and
 * ends it through finish and finishSoon, which raise the animator's FinishedShowing flag. A
 * negative time marks the banner as unused, and SetHighlightFinish returns it to that state. The
 * extra line is worded from the goals of this match or of the season, depending on the
 * competition.
 */
#include "match/overlay/HighlightInfoDisplay.h"

#include "app/core/Translation.h"
#include "app/data/StaticData.h"
#include "app/images/ImageController.h"
#include "match/day/MatchdayContext.h"
#include "match/overlay/OverlayMatchDay.h"
#include "match/stats/GlobalStats.h"
#include "match/stats/MatchEventManager.h"
#include "match/stats/views/FoundInScene.h"
#include "me/flow/cState.h"
#include "me/flow/engineStates.h"
#include "platform/Debug.h"
#include "platform/anim/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <optional>
#include <stdexcept>

namespace overlay {

namespace {
Handle<HighlightInfoDisplay> instance;
constexpr int FRIENDLY = 5;
constexpr int PRE_SEASON = 11;
constexpr int GOAL_STAT = 0;

TeamID Side(int team) { return static_cast<TeamID>(team); }

// The player id of a line-up number; none (logged) when the line-up has no such player.
std::optional<int> PlayerID(int playerNum, TeamID team) {
    // A line-up number without a player throws; catching it here costs the banner only its photo,
    // while the name and the goal line are still filled in.
    try {
        return stats::MatchEventManager::Instance().ConvertLineupToPlayerID(playerNum, team);
    } catch (const std::out_of_range& e) {
        Debug::LogError(std::string("HighlightInfoDisplay.ShowDetails(): ") + e.what());
        return std::nullopt;
    }
}
}  // namespace

HighlightInfoDisplay* HighlightInfoDisplay::Instance() { return stats::FoundInScene(instance, true); }

void HighlightInfoDisplay::Start() {
    if (!anim) anim = GetComponent<Animator>();
}

void HighlightInfoDisplay::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

Routine HighlightInfoDisplay::ShowDetails(int playerNum, int team, float timeToDisplay, float finish) {
    // During a replay the coroutine ends after one frame without touching the fields, so whatever
    // the banner held before stays.
    if (MatchOnDisplay::Current().IsInReplay()) {
        co_await NextFrame{};
        co_return;
    }
    co_await WaitForSeconds{0.5f};
    hasEvent = true;
    // From here on time is no longer negative (given a valid match time), which is what lets
    // Update work on the banner.
    time = timeToDisplay;
    finishTime = finish;
    stats::MatchEventManager& events = stats::MatchEventManager::Instance();
    if (playerName) playerName->text = events.IndexToPlayerName(Side(team), playerNum);
    if (const std::optional<int> playerID = PlayerID(playerNum, Side(team))) {
        auto known = GVX::StaticData::PlayerDataDict.find(*playerID);
        if (known != GVX::StaticData::PlayerDataDict.end() && playerImage)
            if (ImageController* images = ImageController::GetInstance())
                images->GVXLoadPlayerImage(known->second.PhotoFileName, *playerID, playerImage);
    }
    teamShowing = team;
    playerShowing = playerNum;
    SetHighlightData(MatchOnDisplay::Current().HighlightTypeAt(timeToDisplay), playerNum, team);
    // Forgets a replay seen by an earlier banner; otherwise Update would take the first frame
    // without a replay as the end of this one's replay.
    replayStarted = false;
    if (anim) {
        // The flag has to go down before the animation plays, because Update handles scaling and
        // finishing only while it is false.
        anim->SetBool("FinishedShowing", false);
        anim->Play("Show");
    }
}

void HighlightInfoDisplay::SetHighlightData(::MatchEventType type, int playerNum, int team) {
    // An event type of None is treated as a goal as well; other types leave the texts unchanged.
    if (type != ::MatchEventType::None && type != ::MatchEventType::Goal) return;
    if (eventName) eventName->text = Translation::GetText("csum-goal") + "!";
    stats::MatchEventManager& events = stats::MatchEventManager::Instance();
    int goals = 0;
    // Both side and line-up number must match, since the number alone does not tell which team the
    // player belongs to.
    for (const auto& e : events.AllEvents())
        if (e && e->EventType() == ::MatchEventType::Goal && e->team == Side(team) && e->PlayerOnBall() == playerNum)
            ++goals;
    const int competition = CompetitionType();
    std::string line;
    // Friendlies and pre-season games word the goals of this match; other competitions word a
    // season total.
    if (competition == FRIENDLY || competition == PRE_SEASON) {
        line = GetGoalsText(goals);
    } else {
        // The total starts from the match events' figure and, outside multiplayer, adds the stored
        // season figure: 1 and 4 make 5, a total that has its own text.
        int season = events.GetPlayerData(::MatchEventType::Goal, Side(team), playerNum);
        if (!ME::MatchdayContext::instance().isMultiplayerMatch())
            season += stats::GlobalStats::Instance().GetStatForPlayerForCurrentSeason(playerNum, Side(team), GOAL_STAT);
        line = GetCompetitionGoalText(season);
    }
    SetAdditionalDetails(line);
}

void HighlightInfoDisplay::SetAdditionalDetails(const std::string& text) {
    // Season totals without a text, such as 7, arrive here empty. Hiding the parent object keeps
    // an earlier goal's line from staying on screen.
    if (text.empty()) {
        HideAdditionalDetails();
        return;
    }
    if (!otherDetails) return;
    if (Transform* parent = otherDetails->transform()->parent()) parent->gameObject()->SetActive(true);
    otherDetails->text = text;
}

void HighlightInfoDisplay::HideAdditionalDetails() {
    if (!otherDetails) return;
    if (Transform* parent = otherDetails->transform()->parent()) parent->gameObject()->SetActive(false);
}

void HighlightInfoDisplay::SetHighlightStart() {
    highlightStarted = true;
    if (canvasGroup) canvasGroup->alpha = 1.0f;
}

void HighlightInfoDisplay::SetHighlightFinish() {
    if (canvasGroup) canvasGroup->alpha = 0.0f;
    // The negative time makes Update return early until the next ShowDetails.
    time = finishTime = -1.0f;
    hasEvent = false;
}

void HighlightInfoDisplay::OnOpenMenu() {
    // Only a fully opaque banner is hidden and remembered, so OnCloseMenu does not bring up one
    // that was faded or invisible when the menu opened.
    if (!canvasGroup || canvasGroup->alpha != 1.0f) return;
    canvasGroup->alpha = 0.0f;
    restoreAlpha_ = true;
}

void HighlightInfoDisplay::OnCloseMenu() {
    if (!restoreAlpha_) return;
    if (canvasGroup) canvasGroup->alpha = 1.0f;
    restoreAlpha_ = false;
}

bool HighlightInfoDisplay::ShouldDisplayHighlight(::MatchEventType type, int, int) {
    return type == ::MatchEventType::Goal;
}

std::string HighlightInfoDisplay::GetGoalsText(int numGoal) const {
    // Three goals and one goal have fixed texts; 2, 4 and higher counts fill the template, where 2
    // supplies both its ordinal word and the digit.
    if (numGoal == 3) return Translation::GetText(hatTrick) + "!";
    if (numGoal == 1) return Translation::GetText(firstGoal);
    return Translation::TemplateReplace(Translation::GetText(goalCount), GetReplacements(numGoal));
}

std::string HighlightInfoDisplay::GetCompetitionGoalText(int numGoalsInSeason) const {
    if (numGoalsInSeason == 1) return Translation::GetText(firstSeasonGoal);
    if (numGoalsInSeason == 5 || numGoalsInSeason == 10)
        return Translation::TemplateReplace(Translation::GetText(goalsThisSeason), GetReplacements(numGoalsInSeason));
    return {};
}

std::vector<std::pair<std::string, std::string>> HighlightInfoDisplay::GetReplacements(int numGoal) const {
    // A count of 0 is worded as 1, so no ordinal is looked up for zero.
    if (numGoal == 0) numGoal = 1;
    return {{"goals in match by player", GetTranslatedGoalNumber(numGoal)}, {"number of goals", std::to_string(numGoal)}};
}

std::string HighlightInfoDisplay::GetTranslatedGoalNumber(int goals) const {
    // With the default limit of 30, 30 is looked up as "ordinal-name-30" while 31 is returned as
    // plain digits.
    if (goals > maxOrdinal) return std::to_string(goals);
    return Translation::GetText(ordinalKey + std::to_string(goals));
}

std::string HighlightInfoDisplay::GetPostFix(int i) {
    switch (i) {
        case 0: return "";
        case 1: return "st";
        case 2: return "nd";
        case 3: return "rd";
        default: return "th";
    }
}

void HighlightInfoDisplay::finish() {
    // Update calls this on every frame until the animator flag is up, so without the guard each
    // frame of the 0.05 s wait would start another coroutine.
    if (finishing_) return;
    finishing_ = true;
    StartCoroutine(finishSoon());
}

Routine HighlightInfoDisplay::finishSoon() {
    co_await WaitForSeconds{0.05f};
    if (anim) anim->SetBool("FinishedShowing", true);
    // Released only after the flag is raised, so the next banner can be finished in its turn.
    finishing_ = false;
}

void HighlightInfoDisplay::Update() {
    const MatchOnDisplay& view = MatchOnDisplay::Current();
    if (!view.Present() || !anim) return;
    if (!matchQuitting) {
        if (time < 0.0f) return;
        if (!anim->GetBool("FinishedShowing")) {
            const ME::cState* shown = view.ShownState();
            if (shown && shown->engineState == ME::engineStates::GOAL_CELEBRATION) {
                // The celebration restores full size and never finishes the banner, even if the
                // overview panel had shrunk it.
                transform()->SetLocalScale(Vector3::one());
            } else {
                const bool replay = view.IsInReplay();
                // The first replay frame sets replayStarted; the first frame without a replay
                // after it finishes the banner.
                if (replayStarted && !replay)
                    finish();
                else if (!replayStarted && replay)
                    replayStarted = true;
                // Outside the celebration an open panel just scales the banner to nothing, while a
                // closed one finishes it.
                if (view.OverviewOpen())
                    transform()->SetLocalScale(Vector3::zero());
                else
                    finish();
            }
        }
        // The opacity mirrors the panel's: a panel at 0.3 leaves the banner at 0.7.
        if (canvasGroup) canvasGroup->alpha = 1.0f - view.OverviewAlpha();
    }
    if (view.MatchFinishedFlag() == 1) gameObject()->SetActive(false);
}

}  // namespace overlay
