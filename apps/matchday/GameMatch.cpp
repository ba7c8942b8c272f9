#include "GameMatch.h"

#include "GameMatchScorer.h"
#include "GameMatchTactics.h"

#include "MatchOverlay.h"
#include "MatchScene.h"
#include "GameSoundOutput.h"
#include "MatchSoundDevice.h"
#include "StatsPanel.h"

#include "app/account/CustomerDataController.h"
#include "app/assets/ResourceController.h"
#include "app/backend/AjaxRequest.h"
#include "app/backend/requests/GetMatchReadyData.h"
#include "app/core/GVXController.h"
#include "app/core/Translation.h"
#include "app/launch/MatchDayFlow.h"
#include "app/launch/PostMatchController.h"
#include "match/assistant/AssistantManager.h"
#include "match/day/MatchdayConstants.h"
#include "match/day/MatchdayContext.h"
#include "match/day/MatchdayEvents.h"
#include "match/loaders/MatchSceneHost.h"
#include "match/markers/PlayerPuck.h"
#include "match/overlay/MatchScoreTimeUI.h"
#include "match/scene/MatchSceneController.h"
#include "match/scene/MenuSceneCamera.h"
#include "match/scene3d/MatchScene3D.h"
#include "match/scene3d/MatchTouchScene.h"
#include "match/stats/views/StatsMatchDay.h"
#include "me/interaction/InteractionPause.h"
#include "me/setup/MatchdayData.h"
#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/flow/periodVar.h"
#include "me/setup/cMatchStats.h"
#include "net/runners/MatchGVXStandalone.h"
#include "platform/Debug.h"
#include "platform/Input.h"
#include "platform/Preferences.h"
#include "platform/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

#include <cinttypes>
#include <cstdio>
#include <span>

namespace game {

namespace {

// The match loaders' scene changes go through the runtime's scenes.
class SceneHost : public ME::MatchSceneHost {
public:
    std::string ActiveSceneName() const override {
        const Scene* s = SceneManager::GetActiveScene();
        return s ? s->name() : std::string();
    }
    void LoadScene(const std::string& name) override { SceneManager::LoadScene(name, LoadSceneMode::Single); }
};

SceneHost sceneHost;

// The match scene's controller of a match played on the device (an online
// match's is the online match's).
ME::MatchSceneController* controller() {
    ME::MatchSceneController* c = Object::FindObjectOfType<ME::MatchSceneController>();
    return c && !c->onlineClient() ? c : nullptr;
}

float clockShown(const ME::cMatch& match, float playTime) {
    const float kickOff = match.periods[0][ME::periodVar::SIM_START];
    return kickOff > 0.0f && playTime >= kickOff ? match.simTimeToMatchTime(playTime) : 0.0f;
}

}  // namespace

GameMatch::GameMatch(Options options) : options_(std::move(options)) {}

GameMatch::~GameMatch() {
    ME::MatchdayContext::instance().events.RemoveListener(this, &GameMatch::onCompleted);
    ME::MatchSceneHost::Install(nullptr);
}

void GameMatch::Install() {
    ME::MatchSceneHost::Install(&sceneHost);
    ME::MatchdayContext::instance().events.AddListener(this, &GameMatch::onCompleted);
    GVX::MatchDayFlow::hooks.StartMatch = [this](GVX::GVXConstants::MatchType, const std::string&) {
        if (onStart) onStart();
        // The user's match against the computer, played on the device.
        GameObject::Create("MatchGVXStandalone")->AddComponent<ME::MatchGVXStandalone>();
    };
    SceneManager::RegisterScene(ME::MatchdayConstants::MATCH_SCENE, [this](Scene&) {
        if (onlineMatchOn && onlineMatchOn()) return;
        // Whatever the last match left of its picture goes with it.
        view_.reset();
        overlay_.reset();
        shown_ = -1.0f;
        shownClock_ = 0.0f;
        clockBlank_ = false;
        returning_ = false;
        Preferences::SetInt(ME::MatchdayConstants::PREFS_MATCH_SPEED, options_.speedLevel);
        // A match of its own: the tactics screen and its bookkeeping start
        // afresh. Made before the controller: its event system hands the
        // frame's touches on before the match steps.
        tactics_.reset();
        if (options_.window) {
            tactics_ = std::make_unique<GameMatchTactics>(options_.width, options_.height);
            tactics_->onOpen = [this] {
                if (onTactics) onTactics();
            };
            tactics_->onAllowed = [this] {
                if (onTacticsAllowed) onTacticsAllowed();
            };
            // The panel's statistics button shows the match's statistics view.
            tactics_->showStats = [this](bool shown) {
                if (stats_) stats_->SetShown(shown);
            };
        }
        auto* c = GameObject::Create("MatchController")->AddComponent<ME::MatchSceneController>();
        // The computer answers the away side's pauses; the user the home side's.
        c->pauseAnswers = ME::PauseAnswers::ComputerManaged;
        ME::MatchdayData::isHomeTeam = true;
        // Played on this device alone: no peer waits at its pauses.
        ME::MatchdayContext::instance().SetIsMultiplayerMatch(false);
        c->userSide = ME::TeamID::HOME;
        c->holdAtUserPauses = options_.window;
        c->dataFolder = options_.dataFolder;
        c->presentationSeed = options_.presentationSeed;
        // So do the cut-scenes' camera tracks, the kits and the models' looks,
        // drawn from the runtime's general generator from here on.
        if (options_.presentationSeed) Random::InitState(*options_.presentationSeed);
        // The engine's and the match views' texts in the app's language.
        c->text = [](std::string_view key) { return Translation::GetText(key); };
        c->assistantMatchStart = [] { AssistantManager::Instance().OnMatchStart(); };
        // The goal-scorer pop-up over the match's overlay.
        GameMatchScorer::ListenOnceTheMatchSceneLoads();
        scorer_.Install(*c);
        // The user's players' rating pucks take their colours from his cards.
        PlayerPuck::accountPlayer = [](int playerID) -> std::optional<PlayerPuck::OwnedPlayer> {
            if (!CustomerDataController::Instance().CustomerDataHolder) return std::nullopt;
            const std::optional<GVX::Player> owned = GVX::GVXController::GVXaccount.GetPlayer(playerID);
            if (!owned) return std::nullopt;
            const std::optional<GVX::PlayerData> record = GVX::GVXController::GVXaccount.GetPlayerData(playerID);
            return PlayerPuck::OwnedPlayer{static_cast<int>(owned->CardType), record ? record->Position : 0};
        };
        signalledPause_ = -1;
        userPauses_ = 0;
        // The match audio's sounds by their clip names, as the game plays its sounds.
        sound_ = matchview::MatchSoundDevice::Create(options_.dataFolder, matchview::GameSoundOutput::MatchPlayer(),
                                                     matchview::GameSoundOutput::MatchLoops());
        scene3d_ = MatchScene3D::Install(*c);
        touch_ = MatchTouchScene::Create(static_cast<float>(options_.width), static_cast<float>(options_.height));
        if (options_.window) {
            // The statistics join the match through the match-day buses and
            // take in every state the match writes, shown or not.
            stats::StatsMatchDay::Listen();
            stats_ = std::make_unique<matchview::StatsPanel>();
            stats_->SetShown(false);
            c->onMessage = [this, c](std::span<const std::uint8_t>, const ME::cState* state) {
                if (state && stats_ && c->SoccerEngine() && c->SoccerEngine()->match)
                    stats_->OnState(*c->SoccerEngine()->match, *state);
            };
        }
    });
}

bool GameMatch::Showing() const {
    ME::MatchSceneController* c = controller();
    return options_.window && c && c->started() && c->SoccerEngine() && c->SoccerEngine()->match && !returning_;
}

render::RenderScene& GameMatch::scene() { return view_->scene(); }
render::Camera& GameMatch::camera() { return view_->camera(); }

void GameMatch::Update() {
    ME::MatchSceneController* c = controller();
    // The user's tactics stops: the in-match tactics screen in the window;
    // headless, or in the tutorial match, the stop is confirmed unchanged.
    if (c && tactics_ && !GVX::GVXController::launchTutorial) tactics_->Update(*c);
    else if (c && c->tacticsOpen()) c->ConfirmTacticChanges();
    if (c && onPause) {
        const ME::InteractionPause* held = c->heldUserPause();
        if (held && held->pauseID != signalledPause_) {
            signalledPause_ = held->pauseID;
            ++userPauses_;
            onPause();
        }
    }
    if (Showing()) {
        const ME::cMatch& match = *c->SoccerEngine()->match;
        if (!view_) view_ = std::make_unique<matchview::MatchScene>();
        if (!overlay_) {
            const auto& info = *match.fixtureInfo;
            // With the match UI: the overview panel, the half-time screen and
            // the minimap; the game's own tactics panel answers the user's stops.
            overlay_ = std::make_unique<matchview::MatchOverlay>(
                options_.width, options_.height, std::array<std::string, 2>{info.home->nameShort, info.away->nameShort},
                true);
        }
        const float t = c->MatchTime();
        const float dt = shown_ < 0 ? 0.0f : std::max(0.0f, t - shown_);
        // The one picture of the match, as the match window draws it.
        if (c->visuals()) view_->Show(match, *c->visuals(), dt, touch_.get(), options_.width, options_.height);
        else view_->Show(match, t, dt);
        // The live clock, as the overlay's clock widget shows it: the play
        // time on display, kept while play is stopped, blank at a goal,
        // around kick-offs and at half and full time, gone once it is over.
        if (!overlay::MatchScoreTimeUI::ShouldPauseOnCurrentTime()) {
            clockBlank_ = !overlay::MatchScoreTimeUI::ShouldDisplayTime();
            if (!clockBlank_) shownClock_ = c->PlayTime();
        }
        // The score of the goals the display has reached.
        overlay_->Set(c->shownScore().home(), c->shownScore().away(), clockShown(match, shownClock_), !clockBlank_ && !c->IsMatchOver());
        shown_ = t;
        if (scorer_.Update() && onScorer) onScorer();
        if (stats_) {
            for (char typed : Input::inputString())
                if (typed == 'v') stats_->SetShown(!stats_->shown());
            stats_->Reach(match, t);
            stats_->BeforeDraw();
        }
    }
    if (completed_ && !returning_ && !Object::FindObjectOfType<ME::MatchGVXStandalone>()) returnToMain();
    // The post-match steps wait for the loading scene to go, so that what
    // they make lands in the main scene.
    if (reloading_ && !CustomerDataController::Instance().LoadRunning() &&
        !SceneManager::GetSceneByName(GVX::ResourceController::LoadingScene)) {
        reloading_ = false;
        GVX::GVXController* app = GVX::GVXController::Instance.get();
        if (!app || !app->ServerCallController) return;
        askedMatchReady_ = true;
        app->ServerCallController->RequestServerCall(std::make_shared<GVX::GetMatchReadyData>([this] { toPostMatch(); }));
    }
    // A match-ready reply that could not be applied still lets the flow go on.
    if (askedMatchReady_ && AjaxRequest::InFlight() == 0) {
        Debug::LogError("The match-ready data did not arrive; the post-match steps go on without it");
        toPostMatch();
    }
}

void GameMatch::toPostMatch() {
    if (!askedMatchReady_) return;
    askedMatchReady_ = false;
    completed_ = false;
    returning_ = false;
    GVX::GVXController::PostMatchScene();
}

void GameMatch::onCompleted(const ME::MatchdayEvent::MatchCompleted& e) {
    if (e.matchStats()) {
        homeScore_ = e.matchStats()->team(ME::TeamID::HOME).score;
        awayScore_ = e.matchStats()->team(ME::TeamID::AWAY).score;
    }
    int answers = 0;
    teamNames_.reset();
    if (ME::MatchSceneController* c = controller()) {
        if (c->SoccerEngine() && c->SoccerEngine()->match && c->SoccerEngine()->match->fixtureInfo) {
            const auto& info = *c->SoccerEngine()->match->fixtureInfo;
            if (info.home && info.away)
                teamNames_ = nlohmann::json{{"homeTeamName", info.home->name}, {"awayTeamName", info.away->name}};
        }
        hash_ = c->TraceHash();
        answers = static_cast<int>(c->userInputs().size());
        if (tactics_) tactics_->PrintReplay(*c);
    }
    completed_ = true;
    char hash[24];
    std::snprintf(hash, sizeof hash, "%016" PRIx64, hash_);
    std::printf("match score %d-%d hash %s pauses %d answers %d\n", homeScore_, awayScore_, hash, userPauses_, answers);
    if (onReport) onReport(homeScore_, awayScore_, hash, userPauses_, answers);
}

bool GameMatch::ScriptPoint(const std::string& name, float& x, float& y) const {
    if (tactics_ && tactics_->ScriptPoint(name, x, y)) return true;
    return touch_ && touch_->ScriptPoint(name, static_cast<float>(options_.height), x, y);
}

void GameMatch::Leave() {
    returning_ = true;
    if (view_) view_->ReleaseTouchLines();
    if (ME::MatchSceneController* c = controller()) c->onMessage = nullptr;
    scorer_.Uninstall();
    stats_.reset();
    tactics_.reset();
    touch_.reset();
    scene3d_.reset();
    sound_.reset();
}

void GameMatch::returnToMain() {
    Leave();
    // The match's record for the post-match steps.
    GVX::PostMatchController::SetPlayedDivisionMatch(homeScore_, awayScore_, true, teamNames_);
    // The main scene comes back behind the loading scene, which shows
    // until the main scene is the active one.
    GVX::ResourceController::LoadLoadingScene(GVX::ResourceController::MainScene, [this] {
        view_.reset();
        overlay_.reset();
        shown_ = -1.0f;
        // Back in the menus: their camera and listener, off through the match.
        ME::MenuSceneCamera::SetEnabled(true);
        // The backend applied the result: the account is read again, then
        // the match-ready data, then the flow's post-match state.
        CustomerDataController::Instance().GetCustomerData();
        reloading_ = true;
    });
}

}  // namespace game
