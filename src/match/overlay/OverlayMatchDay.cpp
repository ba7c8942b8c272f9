/*
 * Answers the overlay widgets' questions about the match on display and the fixture around it.
 * Widgets go through MatchOnDisplay::Current(), which gives the view installed for the thread or
 * else the scene's answer; that one looks up the scene controller on each call and falls back to a
 * neutral value when a link is missing. The free functions for team names, colours and competition
 * type read the current fixture from the match-day context instead, so installing another view
 * does not change them.
 */
#include "match/overlay/OverlayMatchDay.h"

#include "app/core/GVXController.h"
#include "match/day/FixtureKitColours.h"
#include "match/day/MatchdayColours.h"
#include "match/day/MatchdayContext.h"
#include "match/scene/MatchSceneController.h"
#include "match/stats/views/FoundInScene.h"
#include "me/flow/cMatch.h"
#include "me/flow/cMinorityReport.h"
#include "me/flow/cSoccerEngine.h"
#include "me/flow/cState.h"
#include "me/setup/cTimescale.h"
#include "platform/scene/Handle.h"

namespace overlay {

namespace {
Handle<ME::MatchSceneController> controller;

// Null without a fixture and also when the fixture has no team on that side, so callers test the
// result once. The fixture keeps ownership. A side other than HOME reads the away team.
const ME::MatchdayTeam* Team(TeamID side) {
    const ME::MatchdayFixtureRecord* fixture = ME::MatchdayContext::instance().Fixture();
    if (!fixture) return nullptr;
    return side == TeamID::HOME ? fixture->homeTeam.get() : fixture->awayTeam.get();
}
}  // namespace

ME::MatchSceneController* SceneController() { return stats::FoundInScene(controller, true); }

// Follows scene, engine and match in turn and gives null at the first missing link.
ME::cMatch* ShownMatch() {
    ME::MatchSceneController* scene = SceneController();
    ME::cSoccerEngine* engine = scene ? scene->SoccerEngine() : nullptr;
    return engine ? engine->match.get() : nullptr;
}

namespace {
// One slot per thread: a view installed on one thread leaves the other threads with the scene's
// answer.
thread_local std::shared_ptr<MatchOnDisplay> installed;
const MatchOnDisplay sceneAnswer;
}  // namespace

// The reference is good until the next Install on this thread, which may destroy the view it
// refers to. Ask again instead of storing it.
const MatchOnDisplay& MatchOnDisplay::Current() { return installed ? *installed : sceneAnswer; }
void MatchOnDisplay::Install(std::shared_ptr<MatchOnDisplay> view) { installed = std::move(view); }

bool MatchOnDisplay::Present() const { return SceneController() != nullptr; }

const ME::cState* MatchOnDisplay::ShownState() const {
    ME::MatchSceneController* scene = SceneController();
    return scene ? scene->shownState() : nullptr;
}

float MatchOnDisplay::MatchTime() const {
    ME::MatchSceneController* scene = SceneController();
    return scene ? scene->MatchTime() : 0.0f;
}

float MatchOnDisplay::LiveMatchTime() const {
    ME::cMatch* match = ShownMatch();
    return match ? match->liveMatchTime : 0.0f;
}

std::optional<ME::MatchSkipPeriods::Period> MatchOnDisplay::CurrentSkip(float time, bool checkFwds) const {
    ME::MatchSceneController* scene = SceneController();
    // A scene controller can be there without skip periods, so both are tested; either one missing
    // reads as no skip.
    if (!scene || !scene->skipPeriods) return std::nullopt;
    return scene->skipPeriods->GetCurrentSkip(time, checkFwds);
}

bool MatchOnDisplay::IsInReplay() const {
    ME::MatchSceneController* scene = SceneController();
    return scene && scene->IsInReplay();
}

bool MatchOnDisplay::MatchPaused() const {
    ME::MatchSceneController* scene = SceneController();
    return scene && scene->matchPaused();
}

float MatchOnDisplay::TimeScale() const {
    ME::MatchSceneController* scene = SceneController();
    return scene ? scene->timeScale() : 1.0f;
}

bool MatchOnDisplay::QuickMatchWithoutGoals() const {
    ME::MatchSceneController* scene = SceneController();
    return scene && scene->HighlightModeNone() && !scene->quickMatchHighlightsEnabled;
}

int MatchOnDisplay::MatchFinishedFlag() const {
    ME::cMatch* match = ShownMatch();
    return match ? match->finished : 0;
}

float MatchOnDisplay::ToMatchClock(float simTime) const {
    ME::cMatch* match = ShownMatch();
    // Without a match there is no period table, so the time is only multiplied. If the scale were
    // 10, 30 simulated seconds would read as 300 on the clock, with no period start taken into
    // account.
    return match ? match->simTimeToMatchTime(simTime) : simTime * ME::cTimescale::TIMER_SCALE();
}

float MatchOnDisplay::DisplayedClock() const {
    ME::MatchSceneController* scene = SceneController();
    // The engine is tested here because ToMatchClock would otherwise scale the play time even with
    // nothing set up. ToMatchClock is virtual, so a view that overrides it changes this clock too.
    if (!scene || !scene->SoccerEngine()) return 0.0f;
    return ToMatchClock(scene->PlayTime());
}

int MatchOnDisplay::CurrentPeriod() const {
    // The shown state comes first because the engine runs ahead of the picture: its match may
    // already be in period 1 while the viewer still watches period 0. The engine's own period
    // serves only until a state is on display.
    if (const ME::cState* shown = ShownState()) return shown->currentPeriod;
    ME::cMatch* match = ShownMatch();
    return match ? match->currentPeriod : 0;
}

::MatchEventType MatchOnDisplay::HighlightTypeAt(float time) const {
    ME::cMatch* match = ShownMatch();
    if (!match || !match->minorityReport) return ::MatchEventType::None;
    // The report is held in a Ref while its type is read. No report at that time gives None, like
    // a missing match.
    ME::Ref<ME::cMinorityReport::Report> report = match->minorityReport->GetReport(time, true);
    return report ? report->minorityReportType : ::MatchEventType::None;
}

std::optional<std::pair<int, int>> MatchOnDisplay::ShownGoals() const {
    ME::MatchSceneController* scene = SceneController();
    // An online client is turned away even with an engine running. Its widgets take the empty
    // result as the sign to count goals themselves, so 0-0 must not be returned in its place.
    if (!scene || scene->onlineClient() || !scene->SoccerEngine()) return std::nullopt;
    return std::make_pair(scene->shownScore().home(), scene->shownScore().away());
}

const std::vector<ME::ShownGoal>* MatchOnDisplay::ShownGoalList() const {
    ME::MatchSceneController* scene = SceneController();
    if (!scene || scene->onlineClient() || !scene->SoccerEngine()) return nullptr;
    // The list is lent, not copied: the pointer is good only while the score that holds it lives,
    // so read it at once. The conditions match ShownGoals, so score and scorers are available
    // together.
    return &scene->shownScore().reached();
}

// Both numbers are written before show runs, so a callback that reads them sees the new score:
// with 2-1 on display, home is 2 and away 1 by then. It runs on each call, changed score or not,
// and may be empty.
bool MatchOnDisplay::FollowShownGoals(int& home, int& away, const std::function<void()>& show) const {
    const std::optional<std::pair<int, int>> shown = ShownGoals();
    if (!shown) return false;
    home = shown->first;
    away = shown->second;
    if (show) show();
    return true;
}

bool MatchOnDisplay::OverviewOpen() const {
    ME::MatchSceneController* scene = SceneController();
    return scene && scene->overlayPanels && scene->overlayPanels->overviewShown();
}

// Follows OverviewOpen, which is virtual, so a view overriding only that one keeps both answers in
// step. No value between 0 and 1 is given.
float MatchOnDisplay::OverviewAlpha() const { return OverviewOpen() ? 1.0f : 0.0f; }

ME::MatchdayEventManager& UIBus() { return ME::MatchdayContext::instance().uiEvents; }
ME::MatchdayEventManager& EventBus() { return ME::MatchdayContext::instance().events; }

std::string TeamName(TeamID side) {
    const ME::MatchdayTeam* team = Team(side);
    return team ? team->name : std::string();
}

Color TeamColour(TeamID side) {
    const ME::MatchdayTeam* team = Team(side);
    // An empty colour is caught here, so HexToColour is never handed an empty string.
    if (!team || team->primaryColour.empty()) return ME::MatchdayColours::DefaultColour;
    return ME::MatchdayColours::HexToColour(team->primaryColour);
}

// Three cases: no team gives the default colour through TeamColour, a team with a colour gives
// that colour, and only a team whose colour is empty reaches the kits. The kits are worked out
// just for that last case.
Color SideColour(TeamID side) {
    const ME::MatchdayTeam* team = Team(side);
    if (!team || !team->primaryColour.empty()) return TeamColour(side);
    const ME::FixtureKitColours kits = ME::FixtureKitColours::FromMatchday();
    return side == TeamID::HOME ? kits.homeColour1 : kits.awayColour1;
}

int CompetitionType() {
    const ME::MatchdayFixtureRecord* fixture = ME::MatchdayContext::instance().Fixture();
    return fixture ? fixture->CompetitionType() : 0;
}

bool TutorialLaunched() { return GVX::GVXController::launchTutorial; }

}  // namespace overlay
