#include "OnlineMatch.h"

#include "ConnectionBannerView.h"
#include "MatchEmotes.h"
#include "MatchTacticsPanel.h"
#include "MatchOverlay.h"
#include "MatchScene.h"
#include "GameSoundOutput.h"
#include "MatchSoundDevice.h"
#include "StatsPanel.h"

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
#include "clans/hub/ClanController.h"
#include "clans/hub/ClanHub.h"
#include "match/day/MatchdayConstants.h"
#include "match/day/MatchdayContext.h"
#include "match/day/MatchdayEvents.h"
#include "match/scene/MatchSceneController.h"
#include "match/scene/MenuSceneCamera.h"
#include "match/scene3d/MatchScene3D.h"
#include "match/scene3d/MatchTouchScene.h"
#include "match/stats/views/StatsMatchDay.h"
#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/flow/cState.h"
#include "me/flow/periodVar.h"
#include "me/interaction/InteractionPause.h"
#include "me/interaction/MatchInput.h"
#include "me/interaction/PauseOverlay.h"
#include "me/setup/cMatchStats.h"
#include "net/client/ConnectionBanners.h"
#include "net/client/GameLiftClient.h"
#include "net/client/MatchClient.h"
#include "platform/Debug.h"
#include "platform/Input.h"
#include "platform/scene/GameObject.h"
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
    ME::MatchdayContext::instance().events.RemoveListener(this, &OnlineMatch::onInput);
    GVX::PreMatchScreen::links() = {};
    banners_.reset();
    // A search still running is cancelled before the game goes, so that no
    // ticket is left searching for the user.
    if (client_ && !client_->connectionInfo() && GameLiftClient::Running())
        GameLiftClient::CancelAndWait(std::chrono::seconds(5));
    dropClient();
    GameLiftClient::TerminateThread();
}

void OnlineMatch::Install() {
    // The user's answers at his pauses, as the swipe-kick input gives them
    // to the online client.
    ME::MatchdayContext::instance().events.AddListener(this, &OnlineMatch::onInput);
    auto previous = GVX::MatchDayFlow::hooks.StartMatch;
    GVX::MatchDayFlow::hooks.StartMatch = [this, previous](GVX::GVXConstants::MatchType type,
                                                           const std::string& homeUser) {
        if (type != GVX::GVXConstants::MatchType::Division && type != GVX::GVXConstants::MatchType::Friendly) {
            if (previous) previous(type, homeUser);
            return;
        }
        start(type);
    };
    // A friendly is against the challenger of the clan hub's active
    // challenge, and its search names the accepted friendly the hub knows.
    GVX::MatchDayFlow::hooks.FriendlyHomeUserId = [] {
        GVX::ClanController* hub = GVX::ClanHub::Controller();
        return hub && hub->activeChallengeMessage ? hub->activeChallengeMessage->friendlyMatchData.homeUID
                                                  : std::string();
    };
    // After a friendly the post-match step leaves the wager to the backend,
    // which settled it on the server's result (no score goes from here), and
    // the friendly is over for both players: each may post another.
    GVX::PostMatchController::ReportFriendlyResult = [](const GVX::PostMatchController&) {
        GVX::ClanController* hub = GVX::ClanHub::Controller();
        if (hub) hub->activeChallengeMessage.reset();
        std::printf("online friendly over: no active challenge\n");
    };
    GameLiftClient::friendlyMatch = [] {
        GVX::ClanController* hub = GVX::ClanHub::Controller();
        if (!hub || !hub->Clan() || !hub->activeChallengeMessage) return GameLiftClient::FriendlyMatch{};
        return GameLiftClient::FriendlyMatch{hub->FriendlyTicketID, hub->Clan()->ClanID,
                                             hub->activeChallengeMessage->wagerTier};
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
        GameMatchScorer::ListenOnceTheMatchSceneLoads();
        SceneManager::LoadScene(ME::MatchdayConstants::MATCH_SCENE, LoadSceneMode::Single);
        client_->plug().LoadMatchScene();
    };
}

void OnlineMatch::start(GVX::GVXConstants::MatchType type) {
    if (client_) return;  // one match at a time
    const auto user = FirebaseControllerAuthentication::CurrentUser();
    if (!user) {
        Debug::LogError("OnlineMatch: nobody is signed in; no online match can start");
        return;
    }
    // A match of this user's still under way is rejoined, not searched anew
    // (as the kind of match it was saved as).
    if (rejoinSaved()) return;
    type_ = type;
    if (onStart) onStart();
    makeClient();
    GVX::GVXAccount& account = GVX::GVXController::GVXaccount;
    GameLiftClient::divisionId = account.Division().DivisionID;
    if (type == GVX::GVXConstants::MatchType::Friendly) {
        // The clan friendly the user's challenge or acceptance made.
        const std::string ticket = GameLiftClient::friendlyMatch().ticketId;
        std::printf("online search friendly %s\n", ticket.c_str());
        client_->Matchmake(type, ticket);
        return;
    }
    std::printf("online search\n");
    client_->Matchmake();
}

void OnlineMatch::makeClient() {
    const auto user = FirebaseControllerAuthentication::CurrentUser();
    MatchClient::Options options;
    // The match scene's display says when it reaches each pause (the server
    // starts the pause's countdown then), and the user answers the pauses of
    // his side and the tactics stops in the window.
    options.answerPauses = false;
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
    // The match scene lets go of the engine before it goes.
    options.onEngineGoing = [this] { leaveScene(); };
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
    teamNames_.reset();
    signalledPause_ = -1;
    pauses_ = answers_ = 0;
    shown_ = 0.0f;
    lastFrame_ = -1.0;
}

bool OnlineMatch::rejoinSaved() {
    triedSaved_ = true;
    const auto user = FirebaseControllerAuthentication::CurrentUser();
    if (client_ || !user) return false;
    bool friendly = false;
    const std::optional<QuillonSpace::ConnectionInfoData> server = saved_.Load(user->uid, &friendly);
    if (!server) return false;
    // The match's own post-match steps follow it, a friendly's too.
    type_ = friendly ? GVX::GVXConstants::MatchType::Friendly : GVX::GVXConstants::MatchType::Division;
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
    dropClient();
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
            saved_.Save(client_->userId(), *client_->connectionInfo(),
                        type_ == GVX::GVXConstants::MatchType::Friendly);
            savedWritten_ = true;
        }
        // A rejoin that brought no match in its time has failed: the game
        // goes on in the menus.
        if (rejoinStartedAt_ >= 0 && !inMatchScene_ && now - rejoinStartedAt_ > REJOIN_SECONDS &&
            !client_->plug().AwaitingMatchDecision() && !client_->ended()) {
            std::printf("online rejoin failed\n");
            GVX::ServerCallServices::ShowToast("Failed to rejoin, resetting Gamestate...");
            saved_.Forget();
            dropClient();
            rejoinStartedAt_ = -1;
            return;
        }
        // A failed search ends on the pre-match screen (its toast, back to
        // the landing screen); the client goes.
        if (!client_->connectionInfo() && GameLiftClient::failed.load() && !GameLiftClient::Running()) {
            std::printf("online search failed: %s\n", GameLiftClient::failureMessage().c_str());
            dropClient();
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
        if (type_ == GVX::GVXConstants::MatchType::Friendly && counted_) {
            // A friendly's steps: its own post-match update and screen, then
            // the main scene; no match-ready data.
            if (app && app->MainSceneLaunchFlow) {
                std::printf("online friendly post-match\n");
                app->MainSceneLaunchFlow->ResubscribeEventsAfterSceneLoad();
                app->MainSceneLaunchFlow->SetNewFlow(GVX::GameStatePending::PostFriendlyMatch);
            }
            finished_ = false;
            return;
        }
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
        // States asked for again while the display already catches up
        // belong to the same rejoin: the server's resume it waits for may
        // have come already, so the count it was waiting from stays.
        if (!reconnectPending_ && !catchingUp_) resumesSeen_ = plug.matchResumes;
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

ME::MatchSceneController* OnlineMatch::sceneController() {
    auto* c = Object::FindObjectOfType<ME::MatchSceneController>();
    if (c && c->onlineClient()) return c;
    ME::cSoccerEngine* engine = client_ ? client_->engine() : nullptr;
    if (!engine || !client_->fixture()) return nullptr;
    // The one match scene, its controller in the online client's role.
    if (!c) c = GameObject::Create("MatchController")->AddComponent<ME::MatchSceneController>();
    ME::MatchdayContext& context = ME::MatchdayContext::instance();
    context.SetIsMultiplayerMatch(true);
    c->userSide = context.isHomeTeam() ? ME::TeamID::HOME : ME::TeamID::AWAY;
    // The display holds at every pause until the server resolves it; the
    // server hears when it is reached.
    c->holdAtUserPauses = true;
    c->dataFolder = options_.dataFolder;
    c->text = [](std::string_view key) { return Translation::GetText(key); };
    c->onlineClientPace = [this] { return pace_; };
    // The match audio's sounds by their clip names, as the game plays its sounds.
    sound_ = matchview::MatchSoundDevice::Create(options_.dataFolder, matchview::GameSoundOutput::MatchPlayer(),
                                                 matchview::GameSoundOutput::MatchLoops());
    scene3d_ = MatchScene3D::Install(*c);
    touch_ = MatchTouchScene::Create(static_cast<float>(options_.width), static_cast<float>(options_.height));
    if (options_.window) {
        stats::StatsMatchDay::Listen();
        stats_ = std::make_unique<matchview::StatsPanel>();
        stats_->SetShown(false);
        statsFedTo_ = -1.0f;
    }
    // The goal-scorer pop-up over the match's overlay, as in the offline match.
    if (options_.window) scorer_.Install(*c);
    c->StartOnlineClient(*engine, client_->fixture()->record);
    // The display reached a pause: the online client tells the server.
    ME::PauseOverlay::current().onPauseReady = [](const ME::PauseOverlay::PauseReady& ready) {
        ME::MatchdayContext::instance().events.Emit(
            ME::MatchdayEvent::MatchPauseReadyEvent({ready.pauseID, ready.networkTime}));
    };
    return c;
}

bool OnlineMatch::ScriptPoint(const std::string& name, float& x, float& y) const {
    return touch_ && touch_->ScriptPoint(name, static_cast<float>(options_.height), x, y);
}

void OnlineMatch::leaveScene() {
    ME::PauseOverlay::current().onPauseReady = nullptr;
    if (view_) view_->ReleaseTouchLines();
    if (auto* c = Object::FindObjectOfType<ME::MatchSceneController>()) c->LeaveOnlineClient();
    scorer_.Uninstall();
    stats_.reset();
    touch_.reset();
    scene3d_.reset();
    sound_.reset();
}

void OnlineMatch::dropClient() {
    if (!client_) return;
    leaveScene();
    client_.reset();
}

void OnlineMatch::onInput(const ME::MatchdayEvent::MatchInputEvent& e) {
    if (!client_ || !e.matchInput()) return;
    ++answers_;
    std::printf("online answer pause %d\n", e.matchInput()->PauseID());
}

void OnlineMatch::play(ME::cMatch& match, double now) {
    lastFrame_ = now;
    if (!playing_) {
        playing_ = true;
        std::printf("online match started\n");
        if (onPlaying) onPlaying();
    }
    ME::MatchSceneController* c = sceneController();
    if (!c || !c->started()) return;
    // The controller stepped the display in the frame loop; the pace it
    // takes next frame follows the catch-up after a lost connection.
    const float dt = std::max(0.0f, c->MatchTime() - shown_);
    shown_ = c->MatchTime();
    pace_ = catchUpPace(match);
    if (match.matchStats) {
        homeScore_ = match.matchStats->team(ME::TeamID::HOME).score;
        awayScore_ = match.matchStats->team(ME::TeamID::AWAY).score;
    }
    if (!teamNames_ && match.fixtureInfo && match.fixtureInfo->home && match.fixtureInfo->away)
        teamNames_ = nlohmann::json{{"homeTeamName", match.fixtureInfo->home->name},
                                    {"awayTeamName", match.fixtureInfo->away->name}};
    // The user's pause the display holds at, with the swipe input shown.
    if (const ME::InteractionPause* held = c->heldUserPause(); held && held->pauseID != signalledPause_) {
        signalledPause_ = held->pauseID;
        ++pauses_;
        if (onPause) onPause();
    }
    pressesFromWindow(now);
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
    // The one picture of the match, as the offline match and the match window draw it.
    if (c->visuals()) view_->Show(match, *c->visuals(), dt, touch_.get(), options_.width, options_.height);
    else view_->Show(match, shown_, dt);
    overlay_->Set(homeScore_, awayScore_, clockShown(match, shown_));
    if (scorer_.Update() && onScorer) onScorer();
    if (stats_) {
        // The statistics take in each state received, and show what the display has reached.
        for (const auto& state : match.stateHistory)
            if (state && state->time > statsFedTo_) {
                stats_->OnState(match, *state);
                statsFedTo_ = state->time;
            }
        for (char typed : Input::inputString())
            if (typed == 'v') stats_->SetShown(!stats_->shown());
        stats_->Reach(match, shown_);
        if (stats_->shown()) stats_->BeforeDraw();
    }
}

void OnlineMatch::pressesFromWindow(double now) {
    // A press on the emotes' or the tactics panel's buttons, by mouse or by
    // touch, reaches them once; the swipe input takes the rest.
    const auto down = [this, now](float x, float y) {
        const float top = static_cast<float>(options_.height) - y;
        return (tactics_ && tactics_->Press(x, top, now)) || (emotes_ && emotes_->Press(x, top, now));
    };
    if (Input::GetMouseButtonDown(0) && down(Input::mousePosition().x, Input::mousePosition().y)) return;
    for (const Touch& touch : Input::touches())
        if (touch.phase == TouchPhase::Began && down(touch.position.x, touch.position.y)) return;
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
    dropClient();
    if (counted_ && type_ == GVX::GVXConstants::MatchType::Friendly) {
        // The friendly's own record: its score and the user's side, no
        // rewards (the backend settled the wager).
        auto played = std::make_shared<GVX::PostMatchController>();
        played->homeScore = homeScore_;
        played->awayScore = awayScore_;
        GVX::PostMatchData data;
        data.fixtureInfo = teamNames_;
        data.userAtHome = home;
        data.matchType = GVX::GVXConstants::MatchType::Friendly;
        played->SetPostMatchData(data);
        played->SetResultData(GVX::ResultData{});
        GVX::PostMatchController::Current = std::move(played);
    } else if (counted_) {
        // The match's record for the post-match steps; the backend applied its result.
        GVX::PostMatchController::SetPlayedDivisionMatch(homeScore_, awayScore_, home, teamNames_);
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
        // Back in the menus: their camera and listener, off through the match.
        ME::MenuSceneCamera::SetEnabled(true);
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
