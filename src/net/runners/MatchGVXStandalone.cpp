/*
 * Plays one match as a series of steps joined by events and by polling in Update. Start sends the
 * opening call and loads the scene at the same time; the engine starts when both the controller
 * and the backend's answer are there, whichever comes last. The backend calls run on their own
 * threads through std::async, and their results are picked up by Update, by the controller event
 * or by OnDestroy. Two flags keep steps from repeating: controllerWaiting_ for the start, posted_
 * for the result.
 */
#include "net/runners/MatchGVXStandalone.h"

#include "app/account/CustomerDataController.h"
#include "match/day/MatchController.h"
#include "match/day/MatchdayConstants.h"
#include "match/day/MatchdayContext.h"
#include "match/day/MatchdayEvents.h"
#include "match/loaders/MatchSceneHost.h"
#include "match/loaders/StandaloneMatchLoader.h"
#include "me/setup/cMatchStats.h"
#include "net/runners/RunnerTeams.h"
#include "platform/DateTime.h"
#include "platform/Debug.h"
#include "platform/scene/GameObject.h"

#include <chrono>

namespace ME {

namespace E = MatchdayEvent;

namespace {

// Polls without blocking the frame. The valid() test must come first: wait_for on an empty future
// is undefined, and a future is empty before its call is made and again after get().
bool ready(const std::future<UserCallResult>& f) {
    return f.valid() && f.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace

MatchGVXStandalone::MatchGVXStandalone() = default;
MatchGVXStandalone::~MatchGVXStandalone() { listen(false); }

void MatchGVXStandalone::listen(bool add) {
    MatchdayContext& context = MatchdayContext::instance();
    using R = MatchGVXStandalone;
    if (add) {
        context.events.AddListener(this, &R::OnControllerInitialised);
        context.uiEvents.AddListener(this, &R::OnShowMatchOverDialog);
        context.events.AddListener(this, &R::OnMatchCompleted);
    } else {
        context.events.RemoveListener(this, &R::OnControllerInitialised);
        context.uiEvents.RemoveListener(this, &R::OnShowMatchOverDialog);
        context.events.RemoveListener(this, &R::OnMatchCompleted);
    }
}

void MatchGVXStandalone::Start() {
    Object::DontDestroyOnLoad(gameObject());
    // Done before the scene is loaded, so that the controller's event finds the listener in place.
    listen(true);
    matchdayLoader_ = std::make_unique<StandaloneMatchLoader>();
    MatchdayContext::instance().SetMultiplayerMatchReady(true);
    opening_ = std::async(std::launch::async, [] { return UserMatchCalls::StartOfflineMatch(); });
    MatchSceneHost::Current().LoadScene(MatchdayConstants::MATCH_SCENE);
}

void MatchGVXStandalone::OnControllerInitialised(const E::ControllerInitialised& e) {
    controller = e.controller();
    MatchdayContext::instance().events.RemoveListener(this, &MatchGVXStandalone::OnControllerInitialised);
    controllerWaiting_ = true;
    LoadMatchdayData();
}

void MatchGVXStandalone::LoadMatchdayData() {
    // Reached from the controller event and then from Update in each frame until both parts are
    // there. Clearing the flag makes the start a single attempt, also when the opening fails.
    if (!controllerWaiting_ || !ready(opening_)) return;
    controllerWaiting_ = false;
    const UserCallResult opened = opening_.get();
    if (!opened.ok) {
        Debug::LogError("MatchGVXStandalone - StartOfflineMatch: " + opened.error + " " + opened.replyText);
        return;
    }
    matchId_ = opened.reply["matchId"].get<std::string>();
    try {
        teamData = RunnerTeams::ReadTutorialData();
        teamData[0].uid = CustomerDataController::Instance().GetCurUserID();
        startMatch();
    } catch (const std::exception& e) {
        Debug::LogError(std::string("MatchGVXStandalone - the match could not be prepared: ") + e.what());
    }
}

void MatchGVXStandalone::startMatch() {
    auto record = RunnerTeams::MatchRecord(teamData[0], teamData[1], false);
    const auto& info = record->fixtureInfo;
    // The match-day data must be loaded before the controller starts. The exception is caught in
    // LoadMatchdayData, which logs it and leaves the controller unstarted.
    if (!matchdayLoader_->LoadMatchdayData(record, DateTime::UtcNow(), 0, info->home, info->away))
        throw std::runtime_error("the match-day data could not be built");
    if (controller) controller->StartSeController();
}

void MatchGVXStandalone::OnShowMatchOverDialog(const E::SetAndShowMatchOver& e) {
    if (posted_ || !e.matchStats()) return;
    CallPostMatch(e.matchStats()->team(TeamID::HOME).score, e.matchStats()->team(TeamID::AWAY).score);
}

void MatchGVXStandalone::CallPostMatch(int homeGoals, int awayGoals) {
    if (posted_ || matchId_.empty()) return;
    // Set before the reply is known, so that the dialog and the completion event together post
    // once.
    posted_ = true;
    const std::string uid = CustomerDataController::Instance().GetCurUserID();
    const nlohmann::ordered_json extra = RunnerTeams::ResultMembers(uid, teamData[0], teamData[1], homeGoals, awayGoals);
    // The task gets copies of everything it needs, so it reads no member from the other thread.
    posting_ = std::async(std::launch::async, [id = matchId_, homeGoals, awayGoals, away = teamData[1].Name, extra] {
        return UserMatchCalls::SubmitOfflineMatchResult(id, homeGoals, awayGoals, away, extra);
    });
}

void MatchGVXStandalone::Update() {
    if (controllerWaiting_) LoadMatchdayData();
    if (ready(posting_)) {
        const UserCallResult posted = posting_.get();
        if (posted.ok) resultData_ = posted.reply;
        else Debug::LogError("MatchGVXStandalone - SubmitOfflineMatchResult: " + posted.error + " " + posted.replyText);
    }
}

// The scene controller asks for the match-over dialog only outside
// multiplayer matches, and the standalone loader marks its match as one: the
// score not yet reported is reported now, before the runner goes.
void MatchGVXStandalone::OnMatchCompleted(const E::MatchCompleted& e) {
    if (!posted_ && e.matchStats())
        CallPostMatch(e.matchStats()->team(TeamID::HOME).score, e.matchStats()->team(TeamID::AWAY).score);
    Object::Destroy(gameObject());
}

void MatchGVXStandalone::OnDestroy() {
    listen(false);
    // An unanswered call is waited for, so that nothing outlives the runner.
    if (opening_.valid()) opening_.wait();
    // Here get() blocks until the reply is in, which keeps a result that Update had no more frame
    // to collect.
    if (posting_.valid()) {
        const UserCallResult posted = posting_.get();
        if (posted.ok) resultData_ = posted.reply;
    }
}

}  // namespace ME
