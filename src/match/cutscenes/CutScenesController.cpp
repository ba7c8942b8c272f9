/*
 * Runs the match's cut-scenes from request to hand-back. A start operation hides the pitch
 * players, creates the kind's object, puts responses on its timeline signals and lets its script
 * dress it; Play then switches the picture over and starts the timeline. The timeline's end signal
 * leads to CutSceneFinished, which calls the pending done and either leaves the picture to the
 * next scene of a chain or gives it back to the match. Current, DoneCallback, PlayingSequence and
 * RenablePlayers carry the state between these steps, so the order in which they are written
 * matters.
 */
#include "match/cutscenes/CutScenesController.h"

#include "match/cutscenes/CutSceneUtil.h"
#include "match/cutscenes/MatchCutSceneScripts.h"
#include "platform/Debug.h"
#include "platform/Resources.h"
#include "platform/anim/CameraBrain.h"
#include "platform/anim/PlayableDirector.h"
#include "platform/anim/SignalReceiver.h"
#include "platform/scene/GameObject.h"

#include <utility>

namespace {

using K = CutScenesController::eCutScene;
// The director that instance() hands out: set in Awake, and cleared by that director's own
// OnDestroy or by ClearInstance.
Handle<CutScenesController> instance_;

}  // namespace

std::string CutScenesController::GetCutscenePrefabName(eCutScene cutsceneID) {
    switch (cutsceneID) {
        case K::BehindGoal: return "Cutscenes/BehindGoal";
        case K::TeamMatchDetails: return "Cutscenes/TeamMatchDetails";
        case K::GameEntrance: return "Cutscenes/GameEntrance";
        case K::PrematchLineup: return "Cutscenes/TZLIntro";
        case K::GoalCelebration: return "Cutscenes/GoalCelebrationCutscene";
        case K::PostMatchWin: return "Cutscenes/TZLPostMatchWinLose";
        case K::PostMatchDraw: return "Cutscenes/TZLPostMatchDraw";
        case K::TrophyCelebration: return "Cutscenes/TrophyCelebration";
        case K::PenaltyShootout: return "Cutscenes/PenaltyShootOutPlayerWin";
        case K::PenaltyShootout2: return "Cutscenes/PenaltyShootOutGKWin";
        case K::Subs: return "Cutscenes/SubsCutscene";
        case K::HalfTime: return "Cutscenes/HalfTime";
        // None, Postmatch, Subs's neighbours for the referee and BadFoul end here.
        // CreateCutsceneObject takes the empty path as no resource, logs it and returns null.
        default: return "";
    }
}

CutScenesController* CutScenesController::instance() { return instance_.get(); }
void CutScenesController::ClearInstance() { instance_ = nullptr; }

// A second director destroys its own object and returns before SetUp, so it never takes over the
// place of the first.
void CutScenesController::Awake() {
    if (CutScenesController* first = instance_.get(); first && first != this) {
        Object::Destroy(gameObject());
        return;
    }
    instance_ = this;
    SetUp();
}

void CutScenesController::OnDestroy() {
    // The check keeps a destroyed duplicate from clearing the place of the director that holds it.
    if (instance_.get() == this) instance_ = nullptr;
}

// Takes effect once. The camera has to be assigned before this runs if the brain is to be looked
// up from it, because initialised blocks a second lookup; a brain assigned beforehand is kept.
void CutScenesController::SetUp() {
    if (initialised) return;
    if (GameObject* cam = Camera.get(); cam && !CameraBrain) CameraBrain = cam->GetComponent<::CameraBrain>();
    cutsceneFinishedEvent = [this] { CutSceneFinished(); };
    play2DElementsEvent = [this] { ShowClubLogos(); };
    play2DLineupElementsEvent = [this] { ShowTeamLineUps(); };
    playTransitionEvent = [this] { ShowTransition(); };
    initialised = true;
}

void CutScenesController::SetPlayersVisible(bool visible) {
    // The flag is stored before the scene is told, so code that reads PlayersVisible during the
    // notification gets the new value.
    playersVisible_ = visible;
    links->PlayersVisibilityChanged(visible);
}

// Trophy and shoot-out scenes do not count as post-match here, and neither does a post-match scene
// that has already ended, although Current still names it.
bool CutScenesController::IsPostMatchCutscene() const {
    return playingCutscene &&
           (Current == K::Postmatch || Current == K::PostMatchWin || Current == K::PostMatchDraw);
}

GameObject* CutScenesController::GetCutScene(eCutScene which) const {
    // The cast turns a negative kind into a huge index, so the single comparison with the size
    // rejects both ends of the range.
    const auto i = static_cast<std::size_t>(which);
    return i < CutSceneObjects.size() ? CutSceneObjects[i].get() : nullptr;
}

CutSceneScript* CutScenesController::ScriptOf(eCutScene which) const {
    GameObject* obj = GetCutScene(which);
    return obj ? obj->GetComponentInChildren<CutSceneScript>(true) : nullptr;
}

// A missing object, receiver or reaction is only logged. For reaction 0 this matters most: it
// carries the end of the cut-scene, and without it the timeline's signal does not reach
// CutSceneFinished.
void CutScenesController::SetReaction(eCutScene which, int index, const std::function<void()>& response) {
    GameObject* obj = GetCutScene(which);
    SignalReceiver* receiver = obj ? obj->GetComponentInChildren<SignalReceiver>(true) : nullptr;
    if (!receiver || !receiver->ChangeReactionAtIndex(index, response))
        Debug::LogWarning("The cut-scene " + GetCutscenePrefabName(which) + " has no signal reaction " +
                          std::to_string(index));
}

// The line-up's object can hold two scripts, so a search for just any CutSceneScript could return
// the wrong one. Asking for the concrete type first settles it, and the plain search remains as
// the fallback.
template <class Script>
CutSceneScript* CutScenesController::ScriptOf(eCutScene which) const {
    GameObject* obj = GetCutScene(which);
    if (!obj) return nullptr;
    if (Script* own = obj->GetComponentInChildren<Script>(true)) return own;
    return ScriptOf(which);
}

void CutScenesController::InitScript(eCutScene which, const CutSceneRequest& request, bool camerasFirst) {
    InitScript(ScriptOf(which), request, camerasFirst);
}

void CutScenesController::InitScript(CutSceneScript* script, const CutSceneRequest& request, bool camerasFirst) {
    if (!script) return;
    if (camerasFirst) script->AssignCameras(CameraBrain.get());
    script->Init(request);
    if (!camerasFirst) script->AssignCameras(CameraBrain.get());
}

void CutScenesController::BindCameraTracks(eCutScene which) {
    GameObject* obj = GetCutScene(which);
    PlayableDirector* director = obj ? obj->GetComponentInChildren<PlayableDirector>(true) : nullptr;
    // Without a brain the tracks keep the bindings they have, rather than being bound to null.
    if (!director || !CameraBrain) return;
    CutSceneUtil::AssignPlayableDirectorTrack(director, "Varlo Track", CameraBrain.get());
    CutSceneScriptRules::BindCameraTracks(director, CameraBrain.get(), 6);
}

void CutScenesController::SetCameraActive(bool active) {
    if (GameObject* cam = Camera.get()) cam->SetActive(active);
}

// Fills the kind's slot on first use and returns the same object afterwards, until
// CutSceneFinished empties the slot. With useOwnEnabled false the object is switched off, so it
// can be dressed and given its reactions before Play activates it; with true its active state is
// left alone. After a failed load the slot stays empty, so the next call tries again.
GameObject* CutScenesController::CreateCutsceneObject(eCutScene cutsceneID, bool useOwnEnabled) {
    const auto i = static_cast<std::size_t>(cutsceneID);
    if (i >= CutSceneObjects.size()) CutSceneObjects.resize(i + 1);
    if (!CutSceneObjects[i]) {
        const std::string path = GetCutscenePrefabName(cutsceneID);
        GameObject* templ = path.empty() ? nullptr : links->LoadCutScene(path);
        if (!templ) {
            Debug::LogError("No cut-scene resource for kind " + std::to_string(static_cast<int>(cutsceneID)) +
                            (path.empty() ? std::string() : " (" + path + ")"));
            return nullptr;
        }
        CutSceneObjects[i] = Object::Instantiate(templ, transform());
        Resources::UnloadUnusedAssets();
    }
    GameObject* obj = CutSceneObjects[i].get();
    if (!useOwnEnabled) obj->SetActive(false);
    return obj;
}

// Switches the picture to the cut-scene camera and starts the timeline of the kind. Dressing and
// reactions must be done by then, as the start operations do; an object created only here has
// neither. A done stored by an earlier Play is replaced without being called.
void CutScenesController::Play(eCutScene cut_scene, Done done) {
    playingCutscene = true;
    links->EnableMatchCamera(false);
    SetCameraActive(true);
    links->SetMatchOverlayShown(false);
    Current = cut_scene;
    DoneCallback = std::move(done);
    GameObject* obj = CreateCutsceneObject(cut_scene, true);
    PlayableDirector* director = obj ? obj->GetComponentInChildren<PlayableDirector>(true) : nullptr;
    StartCheckingToShowCameraStandRoof(true);
    if (obj && !director) Debug::LogError("The cut-scene " + GetCutscenePrefabName(cut_scene) + " has no timeline");
    if (!director) {
        // Nothing to play (logged): it ends at once, so that the match
        // camera gets the picture back.
        CutSceneFinished();
        return;
    }
    // Its audio tracks' sounds go to the scene.
    director->onSound = [this](PlayableDirector&, const TimelineClip& clip) { links->PlayCutSceneSound(clip.sound, clip.volume); };
    obj->SetActive(true);
    // An object kept from an earlier run may have its time at the end, so it is put back to the
    // start.
    director->SetTime(0.0f);
    // Plays from its start when its object becomes active; an object that
    // was active already is started here.
    if (director->state() != PlayableDirector::PlayState::Playing) director->Play();
}

// Ends the current scene: it cleans up, calls the pending done and then, unless a chain goes on,
// gives the picture back to the match. It can be reached from the timeline's signal, from Play
// when there is no timeline, and from Stop.
void CutScenesController::CutSceneFinished() {
    const bool postMatch = Current == K::Postmatch || Current == K::PostMatchWin || Current == K::PostMatchDraw;
    // After a post-match scene that was really playing, the overlay stays hidden. When nothing was
    // playing it is shown whatever Current says.
    if (!(playingCutscene && postMatch)) links->SetMatchOverlayShown(true);
    // Remembered before the flag is cleared: the callback must see the director as not playing,
    // yet may only run if a scene was playing.
    const bool wasPlaying = playingCutscene;
    playingCutscene = false;
    const bool cleanup = links->CleanupEnabled();
    if (cleanup) {
        // This has to come before the callback, which may move Current on to the next scene; that
        // scene's object would then be destroyed instead.
        const auto i = static_cast<std::size_t>(Current);
        if (i < CutSceneObjects.size() && CutSceneObjects[i]) {
            Object::Destroy(CutSceneObjects[i].get());
            CutSceneObjects[i] = nullptr;
        }
    }
    // Only at the end of a cut-scene: a later Stop does not repeat it. A
    // copy: the callback may start the next cut-scene, which replaces it.
    if (Done callback = DoneCallback; callback && wasPlaying) callback();
    // In the middle of a chain the callback has already started the next scene, and the steps
    // below would take the camera away from it. After the last scene EndOfChain has cleared the
    // flag, so they do run.
    if (PlayingSequence) return;
    // RenablePlayers holds for one scene only. A scene started with false, such as the post-match
    // win, leaves the players hidden, and the flag goes back to true for the next one.
    if (RenablePlayers) SetPlayersVisible(true);
    RenablePlayers = true;
    links->EnableMatchCamera(true);
    SetCameraActive(false);
    if (!cleanup)
        if (GameObject* obj = GetCutScene(Current)) obj->SetActive(false);
    StartCheckingToShowCameraStandRoof(false);
}

// Clears PlayingSequence first, so that the CutSceneFinished call it normally runs inside carries
// on to its final steps. The done comes last, when the players and the match camera are already
// back.
void CutScenesController::EndOfChain(Done done) {
    PlayingSequence = false;
    SetPlayersVisible(true);
    RenablePlayers = true;
    links->EnableMatchCamera(true);
    SetCameraActive(false);
    if (done) done();
}

// Plays one scene and lets its done callback call this again with the next index. For four scenes
// the indices run 0, 1, 2, 3; after index 3 next is 4, which is not below 4, so the chain ends. An
// index outside the list, or an empty list, goes straight to EndOfChain.
void CutScenesController::PlaySequence(std::vector<eCutScene> scenes, int current, Done done) {
    playingCutscene = true;
    PlayingSequence = true;
    if (current < 0 || current >= static_cast<int>(scenes.size())) {
        EndOfChain(std::move(done));
        return;
    }
    const eCutScene k = scenes[static_cast<std::size_t>(current)];
    if (k == K::GameEntrance) links->PlayClapping();
    Current = k;
    // The list and the done are captured by value because the callback runs long after this call
    // has returned.
    Play(k, [this, scenes, current, done, k]() {
        const int next = current + 1;
        if (next < static_cast<int>(scenes.size())) {
            Current = scenes[static_cast<std::size_t>(next)];
            PlaySequence(scenes, next, done);
        } else {
            EndOfChain(done);
        }
        // The finished scene is switched off only after the next has started. It is found by the
        // captured k, since Current has moved on; if clean-up emptied its slot there is nothing to
        // do.
        if (GameObject* obj = GetCutScene(k)) obj->SetActive(false);
    });
}

// Plays the line-up's asset alone, as a chain of one, with the intro's own script and the
// transition on reaction 1. StartGameIntro uses the same object with another script and has its
// transition on reaction 2.
void CutScenesController::StartTZLIntro(Done done) {
    SetPlayersVisible(false);
    CreateCutsceneObject(K::PrematchLineup, false);
    InitScript(ScriptOf<TZLIntroCutsceneController>(K::PrematchLineup), {.brain = CameraBrain.get()}, false);
    SetReaction(K::PrematchLineup, 0, cutsceneFinishedEvent);
    SetReaction(K::PrematchLineup, 1, playTransitionEvent);
    introTriggered = true;
    PlaySequence({K::PrematchLineup}, 0, std::move(done));
}

void CutScenesController::StartGameIntro(Done done) {
    links->SkipReasonPrematchLineup();
    SetPlayersVisible(false);
    // All four objects are created, switched off, before the chain starts, so the scripts and
    // reactions can be set up now and Play later finds the slots filled.
    for (K k : {K::BehindGoal, K::TeamMatchDetails, K::GameEntrance, K::PrematchLineup}) CreateCutsceneObject(k, false);
    // The first two have no script to bind their shots: the director does.
    BindCameraTracks(K::BehindGoal);
    BindCameraTracks(K::TeamMatchDetails);
    SetReaction(K::BehindGoal, 0, cutsceneFinishedEvent);
    SetReaction(K::TeamMatchDetails, 0, cutsceneFinishedEvent);
    SetReaction(K::TeamMatchDetails, 1, play2DElementsEvent);
    InitScript(K::GameEntrance, {.brain = CameraBrain.get()}, false);
    SetReaction(K::GameEntrance, 0, cutsceneFinishedEvent);
    InitScript(ScriptOf<PrematchLineupCutSceneController>(K::PrematchLineup), {.brain = CameraBrain.get()}, false);
    SetReaction(K::PrematchLineup, 0, cutsceneFinishedEvent);
    SetReaction(K::PrematchLineup, 2, playTransitionEvent);
    SetReaction(K::PrematchLineup, 3, play2DLineupElementsEvent);
    // The intro alone, cut short by this one, leaves the line-up's object
    // with its own transition on reaction 1: the line-up's is reaction 2,
    // and one transition ends it.
    if (GameObject* lineup = GetCutScene(K::PrematchLineup))
        if (auto* receiver = lineup->GetComponentInChildren<SignalReceiver>(true); receiver && receiver->Count() > 1)
            receiver->ChangeReactionAtIndex(1, [] {});
    PlaySequence({K::BehindGoal, K::TeamMatchDetails, K::GameEntrance, K::PrematchLineup}, 0, std::move(done));
}

// Starts within the call, without the frame of waiting that DelayedStart has, and as a single
// scene: CutSceneFinished, not EndOfChain, brings the players back.
void CutScenesController::StartTZLGoalCelebration(bool homeTeamScored, int scorerID, Done done) {
    SetPlayersVisible(false);
    CreateCutsceneObject(K::GoalCelebration, false);
    InitScript(K::GoalCelebration,
               {.homeTeamScored = homeTeamScored, .scorerID = scorerID, .brain = CameraBrain.get()}, false);
    SetReaction(K::GoalCelebration, 0, cutsceneFinishedEvent);
    Play(K::GoalCelebration, std::move(done));
}

void CutScenesController::StartHalfTime(float delay, Done done) {
    // DelayedStart hides the ball for this scene, so the wrapper shows it again before the
    // caller's done runs.
    StartCoroutine(DelayedStart(K::HalfTime, delay, true, true, {}, [this, done] {
        links->ShowBall();
        if (done) done();
    }));
}

// When a trophy side is reported, the trophy scene replaces this one and the passed homeWon is
// ignored: side 0 gives homeWon true, side 1 gives false. Otherwise the emotes are turned off, and
// in this class only Stop turns them on again.
void CutScenesController::StartPostMatchWin(bool homeWon, float delay, Done done) {
    if (const int team = links->TrophyCutSceneTeam(); team >= 0) {
        StartTrophyCelebration(team == 0, delay, std::move(done));
        return;
    }
    links->SetEmotesAllowed(false);
    links->SetEmoteButtonShown(false);
    StartCoroutine(DelayedStart(K::PostMatchWin, delay, true, false, {.homeWon = homeWon}, std::move(done)));
}

void CutScenesController::StartPostMatchDraw(float delay, Done done) {
    links->SetEmotesAllowed(false);
    links->SetEmoteButtonShown(false);
    // The players stay hidden after the draw scene, as after the win. The request's homeWon is
    // fixed at true.
    StartCoroutine(DelayedStart(K::PostMatchDraw, delay, true, false, {.homeWon = true}, std::move(done)));
}

void CutScenesController::StartTrophyCelebration(bool homeWon, float delay, Done done) {
    links->SetEmotesAllowed(false);
    links->SetEmoteButtonShown(false);
    StartCoroutine(DelayedStart(K::TrophyCelebration, delay, true, true, {.homeWon = homeWon}, std::move(done)));
}

// A trophy side takes precedence here too, and the kicker is then not used. In the shoot-out's own
// scene the ball is not hidden and the emotes are left as they are.
void CutScenesController::StartPenaltyShootout(bool homeWon, float delay, int kickerID, Done done) {
    if (const int team = links->TrophyCutSceneTeam(); team >= 0) {
        StartTrophyCelebration(team == 0, delay, std::move(done));
        return;
    }
    StartCoroutine(DelayedStart(K::PenaltyShootout, delay, false, false, {.homeWon = homeWon, .kickerID = kickerID},
                                std::move(done)));
}

// The shared path of the delayed scenes, run as a coroutine. The request and the done are taken by
// value because the caller's own are gone once the first wait suspends it.
Routine CutScenesController::DelayedStart(eCutScene kind, float delay, bool hideBall, bool renablePlayers,
                                          CutSceneRequest request, Done done) {
    // At least one frame passes even with a delay of 0, so the scene never starts inside the call
    // that asked for it.
    co_await NextFrame{};
    if (delay > 0.0f) co_await WaitForSeconds{delay};
    if (hideBall) links->HideBall();
    // Set after the waits, because a scene that ends during them puts the flag back to true and
    // would undo an earlier setting.
    RenablePlayers = renablePlayers;
    SetPlayersVisible(false);
    if (kind == K::PostMatchWin) links->PlayClapping();
    CreateCutsceneObject(kind, true);
    request.brain = CameraBrain.get();
    SetReaction(kind, 0, cutsceneFinishedEvent);
    if (CutSceneScript* script = ScriptOf(kind)) {
        // Half time binds the cameras before its set-up; the others after.
        if (kind == K::HalfTime) script->AssignCameras(request.brain);
        // A set-up that spans frames must be over before Play, or the timeline would run with
        // people who are only partly dressed.
        if (script->SetUpSpansFrames()) co_await script->InitRoutine(request);
        else script->Init(request);
        if (kind != K::HalfTime) script->AssignCameras(request.brain);
    }
    Play(kind, [done] {
        if (done) done();
    });
}

// Ends whatever is playing and restores the match view in full. Much of this repeats
// CutSceneFinished on purpose: that method returns early inside a chain, and leaves the players
// hidden when RenablePlayers is false.
void CutScenesController::Stop() {
    // Comes first, while playingCutscene and DoneCallback are still set, so a scene that is cut
    // short still reports its done.
    CutSceneFinished();
    DoneCallback = nullptr;
    SetPlayersVisible(true);
    PlayingSequence = false;
    RenablePlayers = true;
    links->EnableMatchCamera(true);
    SetCameraActive(false);
    if (GameObject* obj = GetCutScene(Current)) obj->SetActive(false);
    StartCheckingToShowCameraStandRoof(false);
    links->SetEmotesAllowed(true);
    links->SetEmoteButtonShown(true);
}

// Stops only the line-up scene, the last one of the game intro; the earlier scenes of that chain
// are left running.
void CutScenesController::CheckToStopIntroCutscene() {
    if (playingCutscene && Current == K::PrematchLineup) Stop();
}

void CutScenesController::SkipUIAnimation() {
    if (Current == K::TeamMatchDetails) links->SkipClubLogos();
}

void CutScenesController::StartCheckingToShowCameraStandRoof(bool val) {
    // The earlier check is stopped first, otherwise two loops with opposite values could both be
    // waiting and the one that succeeds last would decide the roof.
    if (roofCheck_) StopCoroutine(roofCheck_);
    roofCheck_ = StartCoroutine(RoofCheck(val));
}

// Waits 0.1 s before each try, the first included, and repeats until the links accept the value.
// If the stadium appears after 0.25 s, the tries at about 0.1 and 0.2 s fail and the one at about
// 0.3 s succeeds.
Routine CutScenesController::RoofCheck(bool val) {
    do co_await WaitForSeconds{0.1f};
    while (!links->ShowCameraStandRoof(val));
}

void CutScenesController::ShowClubLogos() { links->ShowClubLogos(); }
void CutScenesController::ShowTeamLineUps() { links->ShowTeamLineUps(); }

void CutScenesController::ShowTransition() {
    // When the transition is held back, the skip overlay is left as it is too.
    if (links->TransitionHeldBack()) return;
    links->HideSkipOverlay();
    links->PlayReplayCameraTransition();
}
