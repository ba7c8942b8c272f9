#include "OnlineMatch.h"

#include "ConnectionBannerView.h"
#include "MatchEmotes.h"
#include "MatchTacticsPanel.h"
#include "MatchOverlay.h"
#include "MatchScene.h"

#include "app/account/CustomerDataController.h"
#include "app/assets/ResourceController.h"
#include "app/backend/AjaxRequest.h"
#include "app/backend/FirebaseControllerAuthentication.h"
#include "app/backend/ServerCallServices.h"
#include "app/backend/requests/GetMatchReadyData.h"
#include "app/core/GVXController.h"
#include "app/core/Translation.h"
#include "app/launch/MatchDayFlow.h"
#include "app/launch/PostMatchController.h"
#include "app/launch/RemoteConfig.h"
#include "match/day/MatchdayConstants.h"
#include "match/day/MatchdayContext.h"
#include "me/flow/cMatch.h"
#include "me/flow/cState.h"
#include "me/flow/periodVar.h"
#include "me/interaction/InteractionChain.h"
#include "me/interaction/InteractionPause.h"
#include "me/interaction/MatchInputPass.h"
#include "me/interaction/MatchInputShoot.h"
#include "me/interaction/MatchInteractions.h"
#include "me/setup/cMatchStats.h"
#include "net/client/ConnectionBanners.h"
#include "net/client/GameLiftClient.h"
#include "net/client/MatchClient.h"
#include "platform/Debug.h"
#include "platform/Input.h"
#include "platform/scene/SceneManager.h"
#include "ui/club/match/PreMatchScreen.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <optional>
#include <utility>
#include <vector>

namespace game {

namespace {

using QuillonSpace::GameLiftClient;
using QuillonSpace::MatchClient;

// Pixels of a swipe per metre of the kick's way on the pitch, and the
// shortest swipe that is not a tap.
constexpr float PIXELS_PER_METRE = 10.0f;
constexpr float SWIPE_PIXELS = 20.0f;
// Where a swiped kick may aim: inside the pitch's lines.
constexpr float PITCH_HALF_LENGTH = 52.0f, PITCH_HALF_WIDTH = 33.0f;
// After a lost connection the display catches up with the match at this
// multiple of real time.
constexpr float CATCH_UP_PACE = 20.0f;

// The start time of the newest state received.
float newestState(const ME::cMatch& match) {
    return match.stateHistory.empty() || !match.stateHistory.back() ? 0.0f : match.stateHistory.back()->time;
}

// The match clock the panel shows: from the kick-off on.
float clockShown(const ME::cMatch& match, float playTime) {
    const float kickOff = match.periods[0][ME::periodVar::SIM_START];
    return kickOff > 0.0f && playTime >= kickOff ? match.simTimeToMatchTime(playTime) : 0.0f;
}

}  // namespace

// A rejoin that has brought no match scene this long after it began has failed.
constexpr double REJOIN_SECONDS = 20.0;

OnlineMatch::OnlineMatch(Options options) : options_(options), saved_(options_.savedMatchFile) {}

OnlineMatch::~OnlineMatch() {
    GVX::PreMatchScreen::links() = {};
    banners_.reset();
    // A search still running is cancelled before the game goes, so that no
    // ticket is left searching for the user.
    if (client_ && !client_->connectionInfo() && GameLiftClient::Running())
        GameLiftClient::CancelAndWait(std::chrono::seconds(5));
    client_.reset();
    GameLiftClient::TerminateThread();
}

void OnlineMatch::Install() {
    auto previous = GVX::MatchDayFlow::hooks.StartMatch;
    GVX::MatchDayFlow::hooks.StartMatch = [this, previous](GVX::GVXConstants::MatchType type,
                                                           const std::string& homeUser) {
        if (type != GVX::GVXConstants::MatchType::Division) {
            if (previous) previous(type, homeUser);
            return;
        }
        start();
    };
    auto& links = GVX::PreMatchScreen::links();
    links.status = [] {
        return static_cast<GVX::PreMatchScreen::MatchmakingStatus>(GameLiftClient::status.load());
    };
    links.failed = [this] { return client_ && GameLiftClient::failed.load(); };
    links.cancelFindingGame = [this] { cancel(); };
    links.loadMatchScene = [this] {
        if (!client_) return;
        // The menus go; the match scene shows the match the server streams.
        inMatchScene_ = true;
        SceneManager::LoadScene(ME::MatchdayConstants::MATCH_SCENE, LoadSceneMode::Single);
        client_->plug().LoadMatchScene();
    };
}

void OnlineMatch::start() {
    if (client_) return;  // one match at a time
    const auto user = FirebaseControllerAuthentication::CurrentUser();
    if (!user) {
        Debug::LogError("OnlineMatch: nobody is signed in; no online match can start");
        return;
    }
    // A match of this user's still under way is rejoined, not searched anew.
    if (rejoinSaved()) return;
    if (onStart) onStart();
    makeClient();
    GVX::GVXAccount& account = GVX::GVXController::GVXaccount;
    GameLiftClient::divisionId = account.Division().DivisionID;
    std::printf("online search\n");
    client_->Matchmake();
}

void OnlineMatch::makeClient() {
    const auto user = FirebaseControllerAuthentication::CurrentUser();
    MatchClient::Options options;
    // The user answers the pauses of his side in the window; the client
    // says when each pause is reached and keeps the tactics at a tactics stop.
    options.answerPauses = true;
    GVX::GVXAccount& account = GVX::GVXController::GVXaccount;
    options.clubName = account.Club().Name;
    options.onOpponent = [](const GVX::TeamData& opponent) {
        std::printf("online opponent %s\n", opponent.Name.c_str());
        // The pre-match screen draws him, and loads the match five seconds
        // later; without the screen in front the match loads at once.
        GVX::TeamData shown = opponent;
        if (GVX::PreMatchScreen::Instance) GVX::PreMatchScreen::OpponentFound(shown);
        else if (GVX::PreMatchScreen::links().loadMatchScene) GVX::PreMatchScreen::links().loadMatchScene();
    };
    options.catchUpPercent = [this] { return catchUpPercent(); };
    // The user answers a tactics pause in the panel; without one (no
    // window) the tactics stay as they are.
    options.onTacticsOpen = [this] {
        if (tactics_) tactics_->Open();
        else if (client_) client_->SendTacticsCancel();
    };
    // The banners speak the app's language; they exist once the match is on show.
    ConnectionBannerText::translate = [](const std::string& key) { return Translation::GetText(key); };
    DisconnectionUI::Reset();
    DisconnectionUI::present = ReconnectingUI::present = false;
    ReconnectingUI::Hide();
    QuillonSpace::ClientPlug::WasConnectionAReconnect = false;
    reconnectPending_ = catchingUp_ = false;
    resumesSeen_ = 0;
    catchUpTarget_ = 0.0f;
    client_ = std::make_unique<MatchClient>(options);
    if (user) client_->UseAppSignIn(user->uid);
    client_->plug().identity.matchTimeSetting =
        GVX::FirebaseController::GetRemoteConfigValue(GVX::RemoteKeys::MatchTime, std::string("3.0"));
    finished_ = counted_ = decided_ = playing_ = false;
    savedWritten_ = false;
    rejoinStartedAt_ = -1;
    failure_.clear();
    homeScore_ = awayScore_ = 0;
    signalledPause_ = answeredPause_ = -1;
    pauses_ = answers_ = 0;
    shown_ = 0.0f;
    lastFrame_ = -1.0;
}

bool OnlineMatch::rejoinSaved() {
    triedSaved_ = true;
    const auto user = FirebaseControllerAuthentication::CurrentUser();
    if (client_ || !user) return false;
    const std::optional<QuillonSpace::ConnectionInfoData> server = saved_.Load(user->uid);
    if (!server) return false;
    if (onStart) onStart();
    makeClient();
    savedWritten_ = true;
    rejoinStartedAt_ = now_;
    // From the first state on, the display catches up with the match once
    // the server lets it go on.
    reconnectPending_ = true;
    std::printf("online rejoin %s:%s\n", server->ipAdress.c_str(), server->port.c_str());
    GVX::ServerCallServices::ShowToast("Rejoining match...");
    client_->Rejoin(*server);
    return true;
}

void OnlineMatch::cancel() {
    if (!client_ || client_->connectionInfo()) return;
    // The cancel goes, and is acknowledged, before the client goes.
    const bool acknowledged = GameLiftClient::CancelAndWait(std::chrono::seconds(5));
    std::printf("online search cancelled%s\n", acknowledged ? "" : " (not acknowledged)");
    client_.reset();
}

bool OnlineMatch::Showing() const { return options_.window && playing_ && view_ && !finished_; }

render::RenderScene& OnlineMatch::scene() { return view_->scene(); }

void OnlineMatch::Update(double now) {
    now_ = now;
    // A game started again during a match it saved rejoins it once the
    // game is loaded and its user signed in.
    if (!triedSaved_ && !client_ && GVX::GVXController::GameLoaded && FirebaseControllerAuthentication::CurrentUser())
        rejoinSaved();
    if (client_ && !finished_) {
        client_->Step(now);
        // The match found is kept until it is over.
        if (!savedWritten_ && client_->connectionInfo()) {
            saved_.Save(client_->userId(), *client_->connectionInfo());
            savedWritten_ = true;
        }
        // A rejoin that brought no match in its time has failed: the game
        // goes on in the menus.
        if (rejoinStartedAt_ >= 0 && !inMatchScene_ && now - rejoinStartedAt_ > REJOIN_SECONDS &&
            !client_->plug().AwaitingMatchDecision() && !client_->ended()) {
            std::printf("online rejoin failed\n");
            GVX::ServerCallServices::ShowToast("Failed to rejoin, resetting Gamestate...");
            saved_.Forget();
            client_.reset();
            rejoinStartedAt_ = -1;
            return;
        }
        // A failed search ends on the pre-match screen (its toast, back to
        // the landing screen); the client goes.
        if (!client_->connectionInfo() && GameLiftClient::failed.load() && !GameLiftClient::Running()) {
            std::printf("online search failed: %s\n", GameLiftClient::failureMessage().c_str());
            client_.reset();
            return;
        }
        ME::cMatch* match = client_->match();
        if (match && ME::MatchdayContext::instance().multiplayerMatchReady()) play(*match, now);
        if (client_->ended()) finish();
    }
    if (reloading_ && !CustomerDataController::Instance().LoadRunning()) {
        reloading_ = false;
        // A match the backend decided after the connection was lost shows
        // the score the backend recorded for it, the user's last result.
        const std::vector<GVX::PastFixture> results = GVX::GVXController::GVXaccount.LastFixtures();
        if (decided_ && GVX::PostMatchController::Current && !results.empty()) {
            GVX::PostMatchController& played = *GVX::PostMatchController::Current;
            const bool home = !played.PostMatchData || played.PostMatchData->userAtHome;
            played.homeScore = home ? results.back().goalsScored : results.back().goalsConceded;
            played.awayScore = home ? results.back().goalsConceded : results.back().goalsScored;
            std::printf("online match decided score %d-%d\n", played.homeScore, played.awayScore);
        }
        GVX::GVXController* app = GVX::GVXController::Instance.get();
        if (!app || !app->ServerCallController) return;
        askedMatchReady_ = true;
        app->ServerCallController->RequestServerCall(std::make_shared<GVX::GetMatchReadyData>([this] { toPostMatch(); }));
    }
    if (askedMatchReady_ && AjaxRequest::InFlight() == 0) {
        Debug::LogError("The match-ready data did not arrive; the post-match steps go on without it");
        toPostMatch();
    }
}

float OnlineMatch::catchUpPercent() const {
    if (reconnectPending_) return 0.0f;
    if (!catchingUp_) return 100.0f;
    return catchUpTarget_ > 0.0f ? std::clamp(100.0f * shown_ / catchUpTarget_, 0.0f, 99.9f) : 0.0f;
}

float OnlineMatch::catchUpPace(const ME::cMatch& match) {
    const QuillonSpace::ClientPlug& plug = client_->plug();
    // The connection is being made again, or the match is being synchronised.
    if (!client_->connected() || plug.rejoining || plug.justRejoinedStates) {
        if (!reconnectPending_) resumesSeen_ = plug.matchResumes;
        reconnectPending_ = true;
        catchingUp_ = false;
        return 1.0f;
    }
    // Back: once the server lets the match go on, the display runs up to
    // where the match then stood.
    if (reconnectPending_ && plug.matchResumes != resumesSeen_) {
        reconnectPending_ = false;
        catchUpTarget_ = newestState(match);
        catchingUp_ = shown_ < catchUpTarget_;
        std::printf("online catching up from %.1f to %.1f\n", static_cast<double>(shown_),
                    static_cast<double>(catchUpTarget_));
    }
    if (catchingUp_ && shown_ >= catchUpTarget_) {
        catchingUp_ = false;
        std::printf("online caught up at %.1f\n", static_cast<double>(shown_));
    }
    return catchingUp_ ? CATCH_UP_PACE : 1.0f;
}

void OnlineMatch::play(ME::cMatch& match, double now) {
    const float frame = lastFrame_ < 0 ? 0.0f : static_cast<float>(now - lastFrame_);
    const float dt = frame * catchUpPace(match);
    lastFrame_ = now;
    if (!playing_) {
        playing_ = true;
        std::printf("online match started\n");
        if (onPlaying) onPlaying();
    }
    // The states are played back as they come: the display moves on in
    // real time and stays short of the newest state received.
    try {
        shown_ = match.update(shown_ + dt, dt);
    } catch (const std::exception& e) {
        Debug::LogError(std::string("OnlineMatch: the received match cannot be played back: ") + e.what());
    }
    if (match.matchStats) {
        homeScore_ = match.matchStats->team(ME::TeamID::HOME).score;
        awayScore_ = match.matchStats->team(ME::TeamID::AWAY).score;
    }
    if (const ME::InteractionPause* open = openUserPause(match); open && open->pauseID != signalledPause_) {
        signalledPause_ = open->pauseID;
        ++pauses_;
        if (onPause) onPause();
    }
    answerFromWindow(match, now);
    if (!options_.window) return;
    if (!view_) view_ = std::make_unique<matchview::MatchScene>();
    if (!overlay_) {
        std::array<std::string, 2> names{"HOM", "AWY"};
        if (match.fixtureInfo && match.fixtureInfo->home && match.fixtureInfo->away)
            names = {match.fixtureInfo->home->nameShort, match.fixtureInfo->away->nameShort};
        overlay_ = std::make_unique<matchview::MatchOverlay>(options_.width, options_.height, names);
        banners_ = std::make_unique<ConnectionBannerView>(options_.width, options_.height);
        banners_->onChange = [this](ConnectionBannerView::Banner which, const std::string& text) {
            // The opponent's banner says he is away, or that he is back.
            const char* name = which == ConnectionBannerView::Banner::Reconnecting ? "reconnecting"
                               : text == "Opponent reconnected..."                  ? "opponent-back"
                                                                                    : "opponent-away";
            std::printf("online banner %s: %s\n", name, text.c_str());
            if (onBanner) onBanner(name, text);
        };
        emotes_ = std::make_unique<MatchEmotes>(options_.width, options_.height);
        emotes_->send = [this](int id) {
            if (client_) client_->SendEmote(id);
        };
        emotes_->onShown = [this](int side, int id) {
            if (onEmote) onEmote(side, id);
        };
        tactics_ = std::make_unique<MatchTacticsPanel>(options_.width, options_.height);
        tactics_->matchOf = [this]() -> ME::cMatch* { return client_ ? client_->match() : nullptr; };
        tactics_->askForPause = [this] {
            if (client_) client_->AskForTacticsPause();
        };
        tactics_->send = [this](const ME::Ref<ME::cTactics>& tactics) {
            if (!client_) return;
            if (tactics) client_->SendTactics(tactics, std::nullopt);
            else client_->SendTacticsCancel();
        };
        tactics_->onOpen = [this] {
            if (onTactics) onTactics();
        };
        // The overlay is ready: the server's countdowns reach the banners.
        client_->plug().MatchUIInitialised = true;
    }
    banners_->Update();
    emotes_->Update(now);
    tactics_->Update(now);
    view_->Show(match, shown_, dt);
    overlay_->Set(homeScore_, awayScore_, clockShown(match, shown_));
}

const ME::InteractionPause* OnlineMatch::openUserPause(const ME::cMatch& match) const {
    if (!match.interactions) return nullptr;
    const ME::TeamID own = ME::MatchdayContext::instance().isHomeTeam() ? ME::TeamID::HOME : ME::TeamID::AWAY;
    for (const auto& pause : match.interactions->pendingPauses)
        if (pause && !pause->interacted && pause->chain && pause->chain->team == own && pause->pauseID != answeredPause_ &&
            pause->pauseID > 0)
            return pause.get();
    return nullptr;
}

void OnlineMatch::answerFromWindow(ME::cMatch& match, double now) {
    // The gesture: a press and its release, by mouse or by touch. A press
    // the emotes take (their button, the open panel) answers no pause.
    std::optional<std::pair<float, float>> released;
    bool took = false;  // one press reaches the emotes once, by mouse or by touch
    const auto down = [this, now, &took](float x, float y) {
        if (took) return;
        const float top = static_cast<float>(options_.height) - y;
        if ((tactics_ && tactics_->Press(x, top, now)) || (emotes_ && emotes_->Press(x, top, now))) {
            took = true;
            return;
        }
        pressed_ = true;
        downX_ = x;
        downY_ = y;
    };
    if (Input::GetMouseButtonDown(0)) down(Input::mousePosition().x, Input::mousePosition().y);
    if (Input::GetMouseButtonUp(0) && pressed_) released = {{Input::mousePosition().x, Input::mousePosition().y}};
    for (const Touch& touch : Input::touches()) {
        if (touch.phase == TouchPhase::Began && !pressed_) down(touch.position.x, touch.position.y);
        if ((touch.phase == TouchPhase::Ended) && pressed_ && !released) released = {{touch.position.x, touch.position.y}};
    }
    if (!released) return;
    pressed_ = false;
    const ME::InteractionPause* pause = openUserPause(match);
    if (!pause || !client_) return;
    ME::Ref<ME::MatchInput> answer = MatchClient::AnswerTo(*pause);
    const float dx = released->first - downX_, dy = released->second - downY_;
    if (std::hypot(dx, dy) >= SWIPE_PIXELS && pause->position) {
        // The kick the swipe's way, seen from the main stand: right is up
        // the pitch's length, up the screen is across it away from the stand.
        const float x = std::clamp(static_cast<float>(pause->position->vx) + dx / PIXELS_PER_METRE, -PITCH_HALF_LENGTH,
                                   PITCH_HALF_LENGTH);
        const float y = std::clamp(static_cast<float>(pause->position->vy) + dy / PIXELS_PER_METRE, -PITCH_HALF_WIDTH,
                                   PITCH_HALF_WIDTH);
        if (auto* shot = dynamic_cast<ME::MatchInputShoot*>(answer.get())) {
            shot->target.vx = x;
            shot->target.vy = y;
        } else if (auto* pass = dynamic_cast<ME::MatchInputPass*>(answer.get())) {
            pass->target.vx = x;
            pass->target.vy = y;
        }
    }
    answeredPause_ = pause->pauseID;
    ++answers_;
    std::printf("online answer pause %d\n", pause->pauseID);
    client_->SendInput(answer);
}

void OnlineMatch::finish() {
    finished_ = true;
    rejoinStartedAt_ = -1;
    // The match is over: a game started again searches anew.
    saved_.Forget();
    const QuillonSpace::ClientPlug& plug = client_->plug();
    counted_ = plug.matchEnded;
    decided_ = counted_ && plug.decision.has_value();
    std::string end = plug.decision ? "decided" : "MatchEnd";
    if (!counted_) {
        failure_ = plug.failure.value_or(client_->lost() ? "The connection to the match server was lost."
                                                         : "The match server could not be reached.");
        end = failure_;
    }
    std::printf("online match end %s score %d-%d pauses %d answers %d states %zu\n", end.c_str(), homeScore_,
                awayScore_, pauses_, answers_, client_->statesApplied());
    std::fflush(stdout);
    if (onReport) onReport(homeScore_, awayScore_, end, pauses_, answers_);
    returnToMenus();
}

void OnlineMatch::returnToMenus() {
    const bool home = ME::MatchdayContext::instance().isHomeTeam();
    client_.reset();
    if (counted_) {
        // The match's record for the post-match steps; the backend applied its result.
        GVX::PostMatchController::SetPlayedDivisionMatch(homeScore_, awayScore_, home);
    } else {
        // A match that does not count has no post-match steps.
        GVX::PostMatchController::Current = nullptr;
    }
    GVX::ResourceController::LoadGVXMainScene([this] {
        banners_.reset();
        emotes_.reset();
        tactics_.reset();
        view_.reset();
        overlay_.reset();
        playing_ = false;
        inMatchScene_ = false;
        if (!counted_) GVX::ServerCallServices::ShowToast(failure_);
        // The account as the backend has it now, then the match-ready data,
        // then the flow's post-match state (which, without a match, goes idle).
        CustomerDataController::Instance().GetCustomerData();
        reloading_ = true;
    });
}

void OnlineMatch::toPostMatch() {
    if (!askedMatchReady_) return;
    askedMatchReady_ = false;
    finished_ = false;
    GVX::GVXController::PostMatchScene();
}

}  // namespace game
