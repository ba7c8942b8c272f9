#include "GameTutorialMatch.h"

#include "app/account/CustomerDataController.h"
#include "app/account/GVXAccount.h"
#include "app/analytics/FirebaseEventLogger.h"
#include "app/assets/ResourceController.h"
#include "app/core/AppControllerServices.h"
#include "app/core/GVXController.h"
#include "app/core/MainSceneLaunchFlowController.h"
#include "app/core/Translation.h"
#include "app/data/StaticData.h"
#include "app/launch/MatchDayFlow.h"
#include "app/launch/MatchTutorialController.h"
#include "app/launch/TutorialLauncher.h"
#include "match/day/MatchdayConstants.h"
#include "match/day/MatchdayContext.h"
#include "match/loaders/MatchSceneHost.h"
#include "match/scene/MatchSceneController.h"
#include "match/scene/MenuSceneCamera.h"
#include "match/touch/InteractionCameraSeam.h"
#include "match/touch/SwipeKickActions.h"
#include "match/touch/SwipeKickInputController.h"
#include "match/touch/SwipeKickUtil.h"
#include "me/interaction/InteractionOverlay.h"
#include "match/tutorial/MatchTutorialController.h"
#include "match/tutorial/MatchTutorialEndScreen.h"
#include "match/tutorial/MatchTutorialLoader.h"
#include "match/tutorial/MatchTutorialMessage.h"
#include "match/tutorial/MatchTutorialUI.h"
#include "match/tutorial/TutorialState.h"
#include "me/interaction/InteractionPause.h"
#include "me/flow/cMatch.h"
#include "me/team/cTeam.h"
#include "me/player/cPlayer.h"
#include "net/ClientPlug.h"
#include "net/runners/RunnerTeams.h"
#include "platform/DateTime.h"
#include "platform/Debug.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/club/screens/ClubScreenHooks.h"
#include "ui/shell/UIController.h"

#include <algorithm>
#include <exception>
#include <optional>

namespace game {

namespace {

// The match loaders' scene changes while the tutorial runs: "Main" (the
// tutorial loader's way out) is the way back to the main scene, every
// other name a scene of the runtime.
class TutorialSceneHost : public ME::MatchSceneHost {
public:
    std::function<void()> toMain;
    std::string ActiveSceneName() const override {
        const Scene* s = SceneManager::GetActiveScene();
        return s ? s->name() : std::string();
    }
    void LoadScene(const std::string& name) override {
        if (name == "Main" && toMain) toMain();
        else SceneManager::LoadScene(name, LoadSceneMode::Single);
    }
};

TutorialSceneHost sceneHost;

// The tutorial modal's plate, its texts and buttons, made as UI objects.
GameObject* uiObject(const char* name, Transform* parent, ui::Vec2 anchorMin, ui::Vec2 anchorMax, ui::Vec2 position,
                     ui::Vec2 size) {
    GameObject* o = GameObject::Create(name, parent);
    auto* rt = o->AddComponent<ui::RectTransform>();
    rt->SetAnchors(anchorMin, anchorMax);
    rt->SetPivot({0.5f, 0.5f});
    rt->SetAnchoredPosition(position);
    rt->SetSizeDelta(size);
    return o;
}

ui::Text* text(GameObject* o, int size, bool bold, Color color, ui::TextAnchor alignment) {
    auto* t = o->AddComponent<ui::Text>();
    t->fontSize = size;
    t->bold = bold;
    t->color = color;
    t->alignment = alignment;
    t->raycastTarget = false;
    return t;
}

ui::Button* button(const char* name, Transform* parent, ui::Vec2 position, ui::Vec2 size, const std::string& label,
                   Color plate) {
    GameObject* o = uiObject(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    o->AddComponent<ui::Image>()->color = plate;
    auto* b = o->AddComponent<ui::Button>();
    GameObject* caption = uiObject("Text", o->transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
    text(caption, 20, true, {1, 1, 1, 1}, ui::TextAnchor::MiddleCenter)->text = label;
    return b;
}

constexpr Color PLATE{0.05f, 0.07f, 0.12f, 0.88f};
constexpr Color GOLD{0.95f, 0.78f, 0.2f, 1.0f};
constexpr Color GREEN{0.18f, 0.62f, 0.357f, 1.0f};

ME::MatchSceneController* sceneController() { return Object::FindObjectOfType<ME::MatchSceneController>(); }

// The drill's stage a pause belongs to, what the script calls it, and the
// spot the engine tests the user's kick against (a scene point): the
// first pass ends near the first-pass marker, the dribble goes to the
// dribble marker, the swipe pass ends near the pass marker and the shot
// goes into the goal.
struct DrillStage {
    std::string name;
    Vector3 target;
    bool inZone = true;  // the spot is brought into the pause's zone
};

std::optional<DrillStage> stageOf(const ME::InteractionPause& pause) {
    const ME::cMatch* m = TutorialState::Match();
    if (!m) return std::nullopt;
    switch (pause.engineState) {
        // A tap on the receiver (by the first-pass marker) as he is shown:
        // a pass is a tap at this stage.
        case MatchTutorialController::TUTORIAL_FIRST_PASS: {
            const int number = TutorialState::TutorialPlayerNumber(1);
            const auto side = m->teams.find(ME::TeamID::HOME);
            const ME::cPlayer* receiver =
                number >= 0 && side != m->teams.end() && side->second ? side->second->players.get(number) : nullptr;
            GameObject* model = receiver ? GVX::SwipeKickUtil::PlayerObjectOf(*receiver) : nullptr;
            if (!model) return std::nullopt;
            Vector3 at = model->transform()->position();
            at.y += 0.6f;
            return DrillStage{"pass", at, false};
        }
        case MatchTutorialController::TUTORIAL_SECOND_PASS: {
            // Before the dribble the pause's zone ends at the dribble marker.
            const bool beforeDribble = pause.endPosition && m->tutDribbleTarget &&
                                       pause.endPosition->vx == m->tutDribbleTarget->vx &&
                                       pause.endPosition->vy == m->tutDribbleTarget->vy;
            if (beforeDribble) return DrillStage{"dribble", GVX::SwipeKickUtil::PitchToScene(*m->tutDribbleTarget)};
            return DrillStage{"swipe-pass", {-35.0f, 0.0f, 3.0f}};
        }
        case MatchTutorialController::TUTORIAL_SHOOT: return DrillStage{"shoot", {-51.0f, 0.0f, 0.0f}};
        default: return std::nullopt;
    }
}

}  // namespace

GameTutorialMatch::GameTutorialMatch(Options options) : options_(options) {}

GameTutorialMatch::~GameTutorialMatch() {
    GVX::MatchTutorialController::BackInMainScene = nullptr;
    GVX::TutorialLauncher::LoadTutorialMatch = [] {};
    GVX::ClubScreenHooks::Current().startTutorialMatch = nullptr;
    if (&ME::MatchSceneHost::Current() == &sceneHost) ME::MatchSceneHost::Install(previousHost_);
}

void GameTutorialMatch::Install() {
    GVX::ClubScreenHooks::Current().startTutorialMatch = [] { GVX::TutorialLauncher().StartTutorial(); };
    GVX::TutorialLauncher::LoadTutorialMatch = [this] { launch(); };
    sceneHost.toMain = [this] { back(); };
    // The match-day entry's Tutorial route: the tutorial match scene, and
    // from its continue back to the menus where the launch flow stands (its
    // current step again, or the first screen when it is idle).
    SceneManager::RegisterScene(GVX::MatchTutorialController::SceneName, [](Scene&) { buildTutorialMatchScene(); });
    GVX::MatchTutorialController::BackInMainScene = [] {
        GVX::AppControllerServices::PlayMenuMusic();
        GVX::GVXController* app = GVX::GVXController::Instance.get();
        if (app && app->MainSceneLaunchFlow) app->MainSceneLaunchFlow->CheckLaunchFlow();
    };
    SceneManager::AddSceneLoadedListener([this](Scene& scene, LoadSceneMode) {
        if (scene.name() == GVX::MatchTutorialController::SceneName && onReached) onReached(scene.name());
        if (!loader_ || scene.name() != ME::MatchdayConstants::MATCH_SCENE) return;
        // The tutorial's drill holds at its pauses as the tutorial loader
        // has it: a match of two sides whose pauses wait for their answer.
        ME::MatchdayContext::instance().SetIsMultiplayerMatch(true);
        // The result of a pass the user swipes is where the swipe ends: the
        // pause's end moves there before the kick goes to the engine, whose
        // shot stage tests it against the pass marker.
        if (ME::InteractionOverlay::PerformAction)
            ME::InteractionOverlay::PerformAction = [perform = ME::InteractionOverlay::PerformAction](
                                                        ME::InteractionPause* pause, ME::InteractionOverlay::eAction action,
                                                        const ME::InteractionOverlay::SwipeData& swipe) {
                using A = ME::InteractionOverlay::eAction;
                if (pause && !pause->interacted && swipe.HitPoint && (action == A::Pass || action == A::PassPlayer))
                    pause->endPosition = GVX::SwipeKickActions::PitchOf(swipe.HitPoint.get());
                perform(pause, action, swipe);
            };
        buildModal();
        if (onReached) onReached("TutorialMatch");
    });
}

void GameTutorialMatch::launch() {
    try {
        // The two teams of the tutorial: the user's side at home.
        auto teams = ME::RunnerTeams::ReadTutorialData();
        teams[0].uid = CustomerDataController::Instance().GetCurUserID();
        // The account lines up as the tutorial's home side, in formation 2.
        if (CustomerDataController::Instance().CustomerDataHolder)
            GVX::GVXAccount().SetTactics(
                {{"formationID", 2}, {"lineUp", ME::RunnerTeams::LineupPlayerIds(teams[0])}});
        for (const auto& team : teams)
            for (const GVX::PlayerData* record : ME::RunnerTeams::PlayerRecords(team))
                GVX::StaticData::AddPlayerData(*record);
        auto record = ME::RunnerTeams::MatchRecord(teams[0], teams[1], true);
        record->fixtureInfo->home->uid = teams[0].uid;

        loader_ = std::make_unique<ME::MatchTutorialLoader>();
        loader_->SetOppTeamData(teams[1]);
        loader_->LoadMatchdayData(record, DateTime::UtcNow(), record->fixtureInfo->seed, record->fixtureInfo->home,
                                  record->fixtureInfo->away);
        ME::MatchdayContext& context = ME::MatchdayContext::instance();
        context.SetMultiplayerMatchReady(true);
        context.SetIsTutorialMatch(true);
    } catch (const std::exception& e) {
        Debug::LogError(std::string("GameTutorialMatch - the tutorial match cannot start: ") + e.what());
        loader_.reset();
        GVX::GVXController::launchTutorial = false;
        return;
    }
    FirebaseEventLogger::LogEvent("onboardingTutorialStart", false);
    // The menus let go of their screen; the online client of any match.
    GVX::UIController::CurrentScreen = GVX::UIConstants::Screen::None;
    if (QuillonSpace::ClientPlug::instance) QuillonSpace::ClientPlug::instance->Clear();
    signalledPause_ = -1;
    endSignalled_ = false;
    leaving_ = false;
    previousHost_ = &ME::MatchSceneHost::Current();
    ME::MatchSceneHost::Install(&sceneHost);
    loader_->RegisterMatchdayEvents();
    loader_->LoadMatchScene();
}

void GameTutorialMatch::buildModal() {
    GameObject* canvas = GameObject::Create(ME::MatchTutorialLoader::OVERLAY_CANVAS);
    canvas->AddComponent<ui::RectTransform>();
    auto* c = canvas->AddComponent<ui::Canvas>();
    c->sortingOrder = 10;
    // The menus' event system is hidden with the game's panels while a match
    // shows: the modal's buttons are pressed through one of its own, which
    // goes with the match scene. The tutorial loader puts the modal
    // ("Modals/TutorialHolderModal_Vurn": the message panel at the top of the
    // screen, the end screen) on this canvas once the match is ready.
    canvas->AddComponent<ui::EventSystem>();
}

#if MATCHDAY_DEVELOPER_TOOLS
void GameTutorialMatch::TakeTutorialRoute() {
    const Scene* active = SceneManager::GetActiveScene();
    if (!active || active->name() != GVX::ResourceController::MainScene || GVX::GVXController::launchTutorial) {
        Debug::LogWarning("the tutorial route is taken from the menus");
        return;
    }
    GVX::MatchDayFlow::StartMatchFlowForType(GVX::GVXConstants::MatchType::Tutorial);
}
#endif

void GameTutorialMatch::buildTutorialMatchScene() {
    GameObject* canvas = GameObject::Create("TutorialMatchCanvas");
    canvas->AddComponent<ui::RectTransform>();
    canvas->AddComponent<ui::Canvas>()->sortingOrder = 10;
    // The menus' event system went with the main scene: the card's button
    // is pressed through one of the scene's own.
    canvas->AddComponent<ui::EventSystem>();
    GameObject* card = uiObject("TutorialMatchCard", canvas->transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
    card->AddComponent<ui::Image>()->color = PLATE;
    text(uiObject("Title", card->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 90}, {900, 60}), 40, true, GOLD,
         ui::TextAnchor::MiddleCenter)
        ->text = Translation::GetText("gvx-tutmatch-scene-title");
    text(uiObject("Text", card->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 20}, {900, 60}), 22, false, {1, 1, 1, 1},
         ui::TextAnchor::MiddleCenter)
        ->text = Translation::GetText("gvx-tutmatch-scene");
    button(GVX::MatchTutorialController::ContinueButtonName.c_str(), card->transform(), {0, -100}, {260, 60},
           Translation::GetText("gvx-continue"), GREEN);
    GameObject::Create(GVX::MatchTutorialController::ObjectName)->AddComponent<GVX::MatchTutorialController>();
}

void GameTutorialMatch::Update() {
    if (!loader_ || leaving_) return;
    ME::MatchSceneController* c = sceneController();
    const ME::InteractionPause* held = c ? c->heldUserPause() : nullptr;
    if (held && held->pauseID != signalledPause_) {
        signalledPause_ = held->pauseID;
        if (const auto stage = stageOf(*held); stage && onSignal) onSignal("tutorial:" + stage->name);
    }
    MatchTutorialUI* tutorialUi = MatchTutorialUI::Instance();
    GameObject* end = tutorialUi ? tutorialUi->EndScreen.get() : nullptr;
    if (!endSignalled_ && end && end->activeInHierarchy()) {
        endSignalled_ = true;
        if (onReached) onReached("TutorialMatchEndScreen");
        if (onSignal) onSignal("tutorial:end");
    }
}

bool GameTutorialMatch::ScriptPoint(const std::string& name, float& x, float& y) const {
    if (!loader_ || name != "guide") return false;
    ME::MatchSceneController* c = sceneController();
    const ME::InteractionPause* held = c ? c->heldUserPause() : nullptr;
    const auto stage = held ? stageOf(*held) : std::nullopt;
    if (!stage) return false;
    // A kick counts only inside the pause's zone: a spot outside it is
    // brought in along the way to the zone's axis (the ball to the pause's
    // end) at the spot's distance from the ball.
    Vector3 at = stage->target;
    GVX::SwipeKickInputController* input = GVX::SwipeKickInputController::Instance();
    if (stage->inZone && input && held->position && held->endPosition && !input->IsInputWithinZone(at)) {
        const Vector3 ball = GVX::SwipeKickUtil::PitchToScene(*held->position);
        const Vector3 end = GVX::SwipeKickUtil::PitchToScene(*held->endPosition);
        Vector3 axis{end.x - ball.x, 0.0f, end.z - ball.z};
        const Vector3 reach{at.x - ball.x, 0.0f, at.z - ball.z};
        const float length = axis.magnitude();
        if (length > 0.001f) {
            const float d = reach.magnitude() / length;
            const Vector3 onAxis{ball.x + axis.x * d, at.y, ball.z + axis.z * d};
            for (int step = 1; step <= 10 && !input->IsInputWithinZone(at); ++step) {
                const float f = static_cast<float>(step) / 10.0f;
                at = {stage->target.x + (onAxis.x - stage->target.x) * f, at.y,
                      stage->target.z + (onAxis.z - stage->target.z) * f};
            }
        }
    }
    const Vector3 screen = GVX::InteractionCameraSeam::Current().camera().WorldToScreenPoint(at);
    if (screen.z <= 0.0f) return false;
    x = std::clamp(screen.x, 8.0f, static_cast<float>(options_.width) - 8.0f);
    y = std::clamp(static_cast<float>(options_.height) - screen.y, 8.0f, static_cast<float>(options_.height) - 8.0f);
    return true;
}

void GameTutorialMatch::back() {
    if (leaving_) return;
    leaving_ = true;
    if (onLeave) onLeave();
    // Back to the main scene after the tutorial match; the club creation
    // shows once the player models' scene is in, where the club step of the
    // launch flow goes on.
    AsyncOperation op = GVX::ResourceController::LoadMainScenePostMatchTutorial();
    op.OnCompleted([this](const AsyncOperation& done) {
        if (!done.succeeded()) return;
        // Back in the menus: their camera and listener, off through the match.
        ME::MenuSceneCamera::SetEnabled(true);
        loader_.reset();
        ME::MatchSceneHost::Install(previousHost_);
    });
}

}  // namespace game
