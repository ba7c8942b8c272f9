#pragma once
// The match scene's controller, headless: a component on a scene object of
// the platform runtime that creates the match engine from the match-day
// context when a loader starts it, and moves it on every frame of the
// runtime's frame loop. The display time moves by the runtime's frame time
// (the runtime's global time scale, 0 while paused) times the controller's
// own time scale, which the speed level, fast mode, highlight windows and
// replays choose; the match itself moves in the fixed steps of its
// MatchFrameDriver up to the display time. The engine runs in the match
// server's role, as the standalone runner plays it, so the state messages it
// writes (and their trace hash) are those of the headless runner for the
// same fixture, seed and answers, whatever the frames, speed, skips,
// replays and stops. What the viewer is shown follows the state on display.
//
// Every per-match value (whether the engine is stepped, the replay phase,
// kick-off, skip, highlight and finish flags) starts afresh with each match;
// the viewer's choices come from the stored preferences at each start.
#include "match/day/MatchController.h"
#include "match/MatchFrameDriver.h"
#include "match/scene/MatchAnimationCalls.h"
#include "match/scene/MatchAnimationTimeline.h"
#include "match/scene/MatchCameraDirector.h"
#include "match/scene/MatchRestartWipe.h"
#include "match/scene/MatchCameraRig.h"
#include "match/scene/MatchModelBuilder.h"
#include "match/scene/MatchCutScenes.h"
#include "match/scene/MatchOverlayPanels.h"
#include "match/scene/MatchSound.h"
#include "match/scene/MatchStadiumScene.h"
#include "match/scene/MatchSceneVisuals.h"
#include "match/scene/MatchSkipPeriods.h"
#include "match/scene/PresentationFrame.h"
#include "match/scene/ShownScore.h"
#include "me/geometry/meConst.h"
#include "me/setup/EngineHooks.h"
#include "platform/scene/Component.h"

#include <functional>
#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <memory>
#include <string>
#include <vector>

namespace ME {

class cSoccerEngine;
class cState;
class InteractionPause;
class SeFixtureInfo;

// How the match scene holds its engine: it owns the one it made, and only
// shows an online client's.
struct SceneEngineHold {
    bool owned = true;
    SceneEngineHold() = default;
    explicit SceneEngineHold(bool owns) : owned(owns) {}
    SceneEngineHold(std::default_delete<cSoccerEngine>) {}
    void operator()(cSoccerEngine* engine) const;
};

class MatchSceneController : public Component, public MatchController {
public:
    // Display seconds per real second by speed level, after and before the kick-off.
    static constexpr std::array<float, 6> MATCH_SPEEDS{1.0f, 4.0f, 10.0f, 30.0f, 90.0f, 9999.0f};
    static constexpr std::array<float, 6> PRE_KICK_OFF_MATCH_SPEEDS{1.0f, 4.0f, 10.0f, 30.0f, 90.0f, 4.0f};
    static constexpr int DEFAULT_SPEED_LEVEL = 3;
    static constexpr int HIGHLIGHT_KEY = 1;
    static constexpr int HIGHLIGHT_NONE = 5;
    // Simulation seconds per frame in fast mode.
    static constexpr float QUICK_MATCH_TIMESTEPS = 79.0f;
    // Display seconds the match runs on after the players begin to walk off.
    static constexpr float OUTRO_SECONDS = 30.0f;

    MatchSceneController();
    ~MatchSceneController() override;

    // ---- the viewer's choices ----
    int speedLevel() const { return speedLevel_; }
    // A level outside the table (a stored preference of another build) is clamped to it.
    void SetSpeedLevel(int level);
    static int ClampSpeedLevel(int level);
    int highlightMode() const { return highlightMode_; }
    bool HighlightModeNone() const override { return highlightMode_ == HIGHLIGHT_NONE; }
    int ShownPeriod() const override;
    int ShownEngineState() const override;
    void SetHighlightMode(int mode) { highlightMode_ = mode; }
    // The match is played out quickly: highlight mode none, while no
    // quick-match highlight is showing.
    bool InFastMode() const { return highlightMode_ == HIGHLIGHT_NONE && !quickMatchShowingHighlight_; }
    // Show goals in fast mode (the stored "MatchQuickGoals", on by default).
    bool quickMatchHighlightsEnabled = true;
    // Replays in fast mode (the stored "MatchQuickReplays").
    bool quickMatchReplaysEnabled = true;
    // The viewer's other stored choices: camera mode (TV 0, Panoramic 1,
    // Overview 2, Stand 3), replays (enabled 1, disabled 2), the match and
    // highlight views (3D 1, 2D 2), whether fitness shows, the sound.
    int cameraMode = 0;
    int replaysEnabled = 1;
    int matchViewType = 1;
    // The screen is narrow: the commentary bar may show in the pitch view
    // as well as in the overview.
    bool narrowScreen = false;
    int highlightViewType = 1;
    int showPlayerFitness = 1;
    bool soundOn = true;
    // Whose names the pitch markers show: 0 none, 1 the players on the
    // ball, 2 all. Every match starts with 1, whatever was stored.
    int showPlayerNames = 1;
    // The viewer's camera mode change: taken when the free-play camera is
    // next picked, and stored for the next match.
    void ChangeCameraMode(int mode);
    // Whether the players' fitness displays may show (the stored
    // "ShowPlayerFitness", on by default); the frame's player pass keeps
    // them hidden during play.
    bool ShouldShowPlayerFitness() const { return showPlayerFitness != 0; }
    // The speed control: the next level (after the last, the first again),
    // announced and stored.
    void speedButton();
    // The highlight control: the mode, announced and stored; unpauses.
    void highlightButton(int mode);
    // The speed table in use now.
    const std::array<float, 6>& MatchSpeeds() const { return hasKickedOff_ ? MATCH_SPEEDS : PRE_KICK_OFF_MATCH_SPEEDS; }

    // ---- lookups ----
    // The match's result seen from the user's side (the match day's home or
    // away side): equal scores a draw, else won when that side has more goals.
    enum class MatchResult : int { WON = 0, DRAW = 1, LOST = 2 };
    MatchResult GetMatchResult() const;
    // The index of a fixture player id in the home or away side's player
    // array of the match's record (line-up number), -1 when absent or for
    // any other team.
    int GetPlayerIndexFromID(TeamID team, int playerID) const;
    // The model type of a side's player index: index 0 the side's keeper,
    // others its outfield player; the referee for any other team.
    static MatchModelBuilder::PitchPlayerType GetPlayerType(TeamID team, int playerIndex);
    // The engine's side in play is the user's.
    bool YourTeamInPossession() const;
    // The ball is loose: the side in play changes, the ball is or goes out
    // of play, or the next player on it is another.
    bool IsFreeBall() const;

    // ---- pauses ----
    // Holds the display at once (the frame's time scale is 0 while paused).
    void Pause();
    void Unpause();
    bool matchPaused() const { return matchPaused_; }
    bool matchPausing() const { return matchPausing_; }
    // The viewer's pause: only with the match-day feature PausingMatch on,
    // and only while the match is neither pausing, paused, finished nor over,
    // no replay runs and the state on display is no goal celebration, the
    // final departure or the first state. Announced as pausing, and 0.3 s
    // later (at once in fast mode) as paused.
    void PauseGame();
    // Ends the viewer's pause (ignored while it is still pausing); announced
    // as resumed, and the match runs again.
    void UnPauseGame();
    // With the tactics view open it cancels the changes; otherwise pauses or unpauses.
    void BackButton();
    // The match editor: opening it pauses the match (at once) at the
    // lowest speed and hides the statistics overlay, which its pause does
    // not show; closing it unpauses at the stored speed. Announced either way.
    void OpenMatchEditor();
    void CloseMatchEditor();
    bool InEditMode() const { return inEditMode_; }
    // The statistics overlay (the overview panel) of a pause: shown once,
    // hidden once.
    void ShowStatsOverlay();
    void HideStatsOverlay();
    void SetStatsInactive() { statsActive_ = false; }
    bool statsActive() const { return statsActive_; }

    // ---- tactics stops ----
    // Each break (half time, before and in extra time) is a tactics stop
    // that lasts until the changes are confirmed or cancelled.
    // Opens the tactics view: the engine is not stepped while it is open.
    void OpenTacticsScreen();
    // Closes the stop: each shown break is announced closed, and the match
    // runs again half a second later. A stop is confirmed once: a second
    // confirmation while it closes changes nothing.
    void ConfirmTacticChanges();
    // Closes the view without changes; the match runs again at once. A
    // break the stop held is announced closed, as a confirmation does.
    void CancelTacticsChanges();
    // Open from OpenTacticsScreen until the match runs again, so it stays
    // set through the half second after a confirmation; tacticsClosing()
    // is that half second, when the user's change is already the engine's.
    bool tacticsOpen() const { return tacticsOpen_; }
    bool tacticsClosing() const { return tacticsOpen_ && tacticsConfirmed_; }
    // Called as a stop is confirmed, whoever confirms it (a continue
    // button, a countdown's end), before the user's change is read: the
    // screen that holds the edit puts it in the user's match-day tactics
    // (ModifiedMatchTactics) then, so the engine takes the edit as it
    // stands at that moment. None: the tactics are read as they are.
    std::function<void()> beforeTacticsConfirmed;
    // Whether a tactics change may start now: the match has started, no
    // substitution is on display and neither the state on display nor the
    // next one forbids it (penalties, cards, the shoot-out). Announced on
    // every change.
    bool tacticsAllowed() const { return tacticsAllowed_; }
    bool halfTimeTacticsShown() const { return halfTimeTacticsShown_; }
    // The forced stops: the engine asks for a change when a player of a side
    // not played by the computer is injured, as it generates the injury (up
    // to a minute before it is shown); a sending-off of the user's side
    // asks for one as it is shown. The stop opens once the display reaches
    // the incident: the tactics view opens (announced as a change to it)
    // and the match waits, as at a break, until it is confirmed or cancelled.
    // An injury or a sending-off shows the overview panel and takes the skip
    // overlay away. A break's request is taken as generation is held there:
    // the break's flag, and the overlay's half-time sequence starts. Called
    // in the frame while a request is recorded (for a break, at once).
    void CheckForcedTactics();
    // The tactics of a sending-off are done: the overview panel shown for
    // them goes.
    void SetSendOffTacticsDone();
    // The match server opened a tactics pause: the engine's pending
    // change request is marked as the server's.
    void TacticsOpened(int opened);
    bool hasSentOffPlayer() const { return hasSentOffPlayer_; }
    bool injuredPlayer() const { return injuredPlayer_; }
    bool playerSentOff() const { return playerSentOff_; }
    BreakStops ShownBreakStops() const override {
        return {halfTimeTacticsShown_, extraTimeTacticsShown_, extraHalfTimeTacticsShown_};
    }

    // ---- skipping ----
    // Why the viewer may cut the stretch shown short. Only the referee's
    // decisions and cards, the physio's treatment and a substitution walk
    // are ever offered.
    enum class SkipReason {
        NONE = 0,
        REFEREE = 1,
        PHYSIO = 2,
        SUB = 3,
        GOAL_CELEBRATION = 4,
        REPLAY_1 = 5,
        REPLAY_2 = 6,
        PREMATCH_LINEUP = 7,
        POSTMATCH = 8,
        HALFTIME = 9,
        SUBS = 10
    };
    // Offers the reason (it becomes the current one and the skip button
    // shows) when it is new, one the button is offered for, a highlight
    // window is shown and the speed is not real time.
    void ShouldShowSkipButton(SkipReason reason);
    // Withdraws the reason when it is the current one.
    void ShouldHideSkipButton(SkipReason reason);
    void OnShowSkipButton();
    void OnHideSkipButton();
    // The viewer pressed skip: the next frame jumps the display on.
    void OnSkipButtonPressed();
    // While the referee's skip is current: the jump at once.
    void SkipRestOfSendOff();
    SkipReason currentSkip() const { return currentSkip_; }
    bool skipButtonShown() const { return skipButtonShown_; }

    // ---- shared skip periods ----
    // The periods the viewers may vote to skip (the engine registers one at
    // each goal); the network client installs its registry for an online
    // match. Its periods start afresh with each match.
    std::shared_ptr<MatchSkipPeriods> skipPeriods = std::make_shared<MatchSkipPeriods>();
    // The viewer's vote for the period in force (a tap); counted next frame.
    void VoteSkipPeriod() { skipVoteRequested_ = true; }
    // The last period that counted as skipped; none.
    std::optional<int> lastSkippedSkip() const { return lastSkippedSkip_; }

    // ---- cut-scenes ----
    // The cut-scenes of the match: the line-up intro at the start (outside
    // fast mode), the game intro when the engine's line-up state asks for it
    // (outside fast mode and the online match mode, once a match), at full time the neutral post-match scene (outside fast
    // mode, unless a shoot-out follows), and the shoot-out's at its end.
    // The headless default unless the 3D scene installs its own.
    std::shared_ptr<MatchCutScenes> cutScenes = std::make_shared<MatchCutScenes>();

    // ---- the stadium, the sound and the overlay's panels ----
    // The stadium with its crowd, sun and weather; the match's sound; the
    // overlay's overview, assistant and half-time panels. The headless
    // defaults note what they were asked. Installed before a match starts.
    std::shared_ptr<MatchStadiumScene> stadium = std::make_shared<MatchStadiumScene>();
    std::shared_ptr<MatchSound> sound = std::make_shared<MatchSound>();
    std::shared_ptr<MatchOverlayPanels> overlayPanels = std::make_shared<MatchOverlayPanels>();
    // Whether the stadium generator was found under "PitchExtras" (once per match).
    bool StadiumController() const { return stadiumFound_; }

    // ---- presentation ----
    // The models' animators and the cameras of the 3D scene; the headless
    // defaults note what they were asked. Installed before a match starts.
    std::shared_ptr<MatchAnimationCalls> animationCalls = std::make_shared<MatchAnimationCalls>();
    std::shared_ptr<MatchCameraRig> cameraRig = std::make_shared<MatchCameraRig>();
    std::shared_ptr<MatchModelBuilder> modelBuilder = std::make_shared<MatchModelBuilder>();
    // The line-up changed (a tactics change the engine took): the players'
    // models are built again.
    void UpdatePlayerVisuals() override;
    // The seed of the presentation's own generator (the crowd's looks, the
    // players' disappointment, the replay angles) from the next match on;
    // none: a draw of the runtime's general generator. Never the engine's.
    std::optional<std::uint32_t> presentationSeed;
    // The persons' and the ball's scene objects and what the cameras look
    // at, from the match's start on; none before it.
    const MatchSceneVisuals* visuals() const { return visuals_.get(); }
    const MatchCameraDirector* cameraDirector() const { return cameraDirector_.get(); }
    // When the overlay's wipe before a restart starts.
    const MatchRestartWipe& restartWipe() const { return restartWipe_; }
    // The match event on display (the camera's choice follows its changes).
    MatchEvent currentEvent() const { return currentEvent_; }
    // What the presentation passes read of this frame.
    PresentationFrame Frame() const;
    // Called in every frame of a goal on display that shows its scorer's
    // name, with the scorer's player id, side and shirt number (the app's
    // scorer card installs it); none: nobody listens.
    std::function<void(int playerId, TeamID side, int number)> playerScored;

    // ---- goal replays ----
    static constexpr float REPLAY_START_DELAY = 3.0f;
    static constexpr float REPLAY_PART_1_DURATION = 9.0f;
    static constexpr float REPLAY_PART_1_TIMESCALE = 0.7f;
    static constexpr float REPLAY_PART_2_TIMESCALE = 0.75f;
    // A goal on display is shown again once its celebration ends (or 1.5 s
    // into one that is not celebrated): after the wipe, 1 s on, the display
    // goes back to 6 s before the goal and plays to 3 s after it at 0.7;
    // then it resumes 8 s after the replay began. The match is not changed.
    void RequestReplay();
    void StartReplay();
    // Ends a replay that runs (the display goes to where the match goes
    // on) and returns the display time; outside a replay the display time.
    float EndReplay();
    bool IsInReplay() const { return currentReplayPhase_ != 0; }
    // The viewer skips the replay that runs: the display goes on from where
    // the match does.
    void SkipReplay();
    bool replayRequested() const { return replayRequested_; }
    float replayResetTime() const { return replayResetTime_; }

    // ---- highlight windows ----
    // Whether a highlight window is being shown now, and of which kind.
    enum class HighlightType { MinorityReport = 0, Interactive = 1, Realtime = 2, Replay = 3 };
    bool inHighlightWindow() const { return highlightState_ != 0; }
    HighlightType highlightType() const { return highlightType_; }
    // What an online match shows in a highlight window, at real time: the
    // play states (every state from 1 to 16 but 4 and 14), and the walk-out,
    // the line-up before the kick-off and the players leaving at half time
    // and at the end (OnlineHighlightStates, by which the match server
    // counts its clients' playback too).
    static bool IsTZLGamePlayState(int engineState);
    static bool IsRealtimeEngineState(int engineState);

    // ---- per-match state ----
    bool matchRunning() const { return matchRunning_; }
    int currentReplayPhase() const { return currentReplayPhase_; }
    bool started() const { return started_; }
    bool hasKickedOff() const { return hasKickedOff_; }
    bool matchFinished() const { return matchFinished_; }
    // The run-out after the final whistle has begun: the match is over.
    bool IsMatchOver() const { return matchOutroStarted_; }
    float MatchTime() const { return time_; }
    // The engine's clock (simulation seconds) at the display time, as the
    // overlay is told it.
    float PlayTime() const;
    // The state the display shows: the newest that starts at or before the
    // display time (the engine itself generates ahead of it); none before
    // the match is made.
    const cState* shownState() const;
    // The score on display: the goals of the goal states the display has
    // reached (the match statistics take a goal in as generation goes on).
    const ShownScore& shownScore() const { return shownScore_; }
    // The frame's time scale: the one chosen for the frame, or, once the
    // engine stopped the display short of the time asked for (an open
    // pause, a replay's end), the part of the step not made, at most 100.
    float timeScale() const { return timeScale_; }
    // The visual sun of the match: its holder's angles and its light's
    // intensity, drawn from a generator of their own seeded with the
    // fixture's seed (every device of an online match shows the same sun),
    // never from the engine's. The scene is told them in a multiplayer
    // match; in a single-player one the time of day places the sun.
    std::array<float, 2> sunAngles() const { return sunAngles_; }
    float sunIntensity() const { return sunIntensity_; }

    // Player ids swapped in the tactics screen since the last confirm; each id once.
    void RecordSwappedPlayerIDs(const std::vector<int>& ids);
    const std::vector<int>& swappedPlayerIDs() const { return swappedPlayerIDs_; }
    void ClearSwappedPlayerIDs() { swappedPlayerIDs_.clear(); }

    // How the pauses that hold generation are answered, from the next
    // match on: timed out (nobody at a device) or as computer-managed sides
    // answer them (both sides played by the computer, as the headless runner
    // plays by default).
    PauseAnswers pauseAnswers = PauseAnswers::Unattended;
    // The side a user plays on this device, from the next match on (none:
    // the pauses are answered as pauseAnswers says). Its pauses run the
    // engine's client pause logic: the display slows into each and holds
    // there with the swipe input and the countdown shown until the user's
    // input is taken or the countdown ends, which times the pause out.
    TeamID userSide = TeamID::UNDEFINED;
    // Off: the display does not wait at the user's pauses, the steps answer
    // them as they pass (a runner with nobody at the device).
    bool holdAtUserPauses = true;
    // Inputs to give the user's pauses the match passes without one (a
    // match played again from the inputs of an earlier one), from the next
    // match on.
    std::vector<UserPauseInput> givenUserInputs;
    // The user's pause the display holds at now; none.
    const InteractionPause* heldUserPause() const { return heldPause_; }
    // The inputs the engine took at the user's pauses so far.
    std::vector<UserPauseInput> userInputs() const {
        return driver_ ? driver_->userInputs() : std::vector<UserPauseInput>{};
    }
    // The engine's data folder, from the next match on; empty for its default.
    std::string dataFolder;
    // Hears the match's analytics events (the engine's and the scene's:
    // "matchSubMade", "clientEnded", ...), from the next match on; none:
    // they are dropped (the app installs its logger).
    std::function<void(const std::string& eventName, const std::vector<EngineHooks::AnalyticsParameter>& params,
                       bool logAttribution)>
        analytics;
    // Answers the engine's and the match views' text lookups by key, from
    // the next match on; none: the match day's default (the app installs
    // its translations, a window without the app the data folder's).
    std::function<std::string(std::string_view key)> text;

    // The guided tutorial match: whether it is being launched, from the
    // next match on (the engine then plays the tutorial's drill; none:
    // never), and the tutorial's own set-up, which the set-up of a
    // multiplayer match being launched as the tutorial runs after the time
    // of day and weather. The tutorial's loader installs both.
    std::function<bool()> launchingTutorial;
    std::function<void()> tutorialSetup;
    // The assistant manager's start of a match, run as the match starts
    // (before it is announced) while the match-day feature AssistantManager
    // is on; none: nothing runs (the assistant sits above this layer: its
    // host installs it).
    std::function<void()> assistantMatchStart;
    // The render quality for the match, set as each match starts: the
    // lowest in fast mode (true), the match's own otherwise. The app's scene
    // controller that applies it sits above this layer: its host installs
    // it once for every match; none: the quality stays as it was.
    static inline std::function<void(bool fastMode)> sceneQuality;

    // The trace hash of the state messages written so far, and their count.
    // Hears each state message as the driver drains it, with its state.
    MatchFrameDriver::MessageFn onMessage;

    std::uint64_t TraceHash() const { return driver_ ? driver_->TraceHash() : MatchTraceHash().Value(); }
    std::size_t messages() const { return driver_ ? driver_->messages() : 0; }
    // The names of the steps the last frame ran, in order (for the tests and
    // the developer overlay).
    const std::vector<const char*>& lastFrameSteps() const { return steps_; }

    // ---- the online client's role ----
    // The match of an online client: the network client made the engine
    // from the server's match record and applies the server's states to it.
    // The controller shows that engine instead of playing a match of its
    // own: it never generates; each frame the display follows the engine's
    // prediction of the server's time times the frame's time scale (the
    // engine stays short of the newest state received), and the user's
    // pauses run the engine's client pause logic, the swipe input's answer
    // going to the server on the match-day bus. The play states, the
    // interactions, the walk-out and departures and the goal replays are
    // highlight windows shown at real time (a replay at its own pace);
    // between them the display passes the stoppage at the speed table's
    // top level (4 before the kick-off) up to the start of the next state
    // shown in a window, as far as the states received let it go. The
    // engine stays the client's: LeaveOnlineClient lets go of it before the
    // client drops it.
    void StartOnlineClient(cSoccerEngine& engine, std::shared_ptr<SeFixtureInfo> fixture);
    void LeaveOnlineClient();
    bool onlineClient() const { return onlineClient_; }
    // The online display's pace on top of real time (a host catching up
    // after a lost connection); none: real time.
    std::function<float()> onlineClientPace;

    // ---- MatchController ----
    void StartSeController() override;
    cSoccerEngine* SoccerEngine() override { return engine_.get(); }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void resetMatchState();
    // Reads the viewer's stored choices (storing the current value of each
    // one that is missing); a multiplayer match has its own fixed ones.
    void readViewPreferences();
    void chooseTimeScale();
    // Moves the display and the engine on; returns the display time the
    // frame asked for, before the engine stopped it (the display's own
    // stops at a highlight report's start taken off).
    float stepEngine();
    // The rest of the frame's time scale, when the engine stopped short of
    // the time asked for.
    void takeEngineShortfall(float requested);
    void endChecks();
    void announceTacticsAllowed();
    // The stadium, its crowd and the time of day and weather at the start;
    // the weather's and the crowd's speeds in each frame.
    void setUpWeatherAndTimeOfDay();
    void setUpStadium();
    void setSceneSpeeds();
    // The full-time cut-scene, chosen from the user's season standing.
    void startFullTimeCutScene(int homeGoals, int awayGoals);
    // A match event of the fast-forward presentation is on display.
    bool inFastForwardEvent() const;
    // What the announcements need of a state, noted as it is generated: the
    // engine frees old states, in fast mode before the display reaches them.
    struct LiveNote {
        float time = 0.0f;
        int engineState = 0;
        int previous = 0;  // the state before it
        std::optional<TeamID> side;
        int playerNum = -1;
        bool afterBreak = false;  // a break state once the break was released
        std::optional<TeamID> winners;  // a shoot-out's celebration: its winners
        int celebrator = 0;
        bool forcedStop = false;  // the engine asked for a tactics stop as it made the state
        int homeGoals = 0, awayGoals = 0;  // the score as the state was made
    };
    void noteGeneratedStates();
    // Every state that reached the display since the last frame, in order.
    void announceLiveStates();
    void liveUpdate(const LiveNote& note);
    // The match-day player id of a side's line-up number; 0 when the record has none.
    int playerIdOf(TeamID side, int number) const;
    void finish();
    void checkHalfTimeStop();
    void resume();
    // Announces each shown break as closed and clears its flag.
    void closeShownStops();
    // Resumes the stop it was started for, half a second on; a stop opened
    // meanwhile is another one and stays open.
    Routine ResumeAfterTactics(int stop);
    // Batch runs: the stop's tactics confirmed half a second after it opens.
    Routine AutoCloseTactics();
    Routine PauseRoutine();
    // Skip handling and highlight windows of the frame.
    bool handleSkip();
    void offerSkips();
    void updateHighlightWindows(bool skipApplied);
    // Requests a replay when a goal on display has ended its celebration;
    // starts a requested one; announces the start and end.
    void checkReplay();
    float ConcludeReplay();
    // The presentation passes of the frame.
    void presentBallPlayersAndOfficials();
    void presentEventsAndCamera();
    // Asks the commentary bar for its line and decides whether it shows.
    void commentaryStep();
    // The players' timelines at the display time, and their re-arming when
    // the display's clock moves.
    void updatePlayerAnimations();
    void resetPlayerAnimations(float time);
    // The shared skip period in force: its indicator, the viewer's vote, the jump.
    void skipPeriodStep();

    int speedLevel_ = DEFAULT_SPEED_LEVEL;
    int highlightMode_ = HIGHLIGHT_KEY;
    bool matchRunning_ = true;
    int currentReplayPhase_ = 0;
    bool started_ = false;
    // The engine's line-up state asked for the game intro in this match.
    bool gameIntroAsked_ = false;
    bool initialisedSent_ = false;
    bool hasKickedOff_ = false;
    bool matchStarted_ = false;
    bool matchFinished_ = false;
    bool matchIntroStarted_ = false;
    bool matchOutroStarted_ = false;
    bool fullTimeOutroStarted_ = false;
    bool shootoutEndOutroStarted_ = false;
    float matchFinishTime_ = 0.0f;
    bool matchPaused_ = false;
    bool matchPausing_ = false;
    bool completedFirstUpdate_ = false;
    bool quickMatchShowingHighlight_ = false;
    bool tacticsOpen_ = false;
    bool tacticsConfirmed_ = false;  // the open stop is confirmed, the match runs again soon
    int tacticsStop_ = 0;  // counts the stops opened
    // The commentary bar's visibility as last announced.
    bool commentaryBarShown_ = false;
    bool tacticsAllowed_ = false;
    SkipReason currentSkip_ = SkipReason::NONE;
    bool skipButtonShown_ = false;
    bool skipButtonPressed_ = false;
    bool skipActionPerformed_ = false;
    int highlightState_ = 0;
    bool replayRequested_ = false;
    bool prevInReplay_ = false;
    float replayBeginTime_ = 0.0f;
    float replayEndTime_ = 0.0f;
    float replayResetTime_ = 0.0f;
    float lastReplayTime_ = -1.0f;
    bool replayGoalLocation_ = false;
    HighlightType highlightType_ = HighlightType::MinorityReport;
    float lastReportStart_ = -1.0f;  // the start of the newest highlight report reached
    bool halfTimeTacticsShown_ = false;
    bool extraTimeTacticsShown_ = false;
    bool extraHalfTimeTacticsShown_ = false;
    int breaksStopped_ = 0;
    float lastNotedTime_ = -1.0f;  // the start of the newest state noted
    std::deque<LiveNote> liveNotes_;
    ShownScore shownScore_;
    bool madeSub_ = false;
    float time_ = 0.0f;
    float deltaTime_ = 0.0f;
    float timeScale_ = 1.0f;
    float timeSinceLastStatsUpdate_ = 0.6f;
    std::array<float, 2> sunAngles_{0.0f, 0.0f};
    float sunIntensity_ = 0.0f;
    bool stadiumFound_ = false;
    bool statsActive_ = false;
    bool inEditMode_ = false;
    bool hasSentOffPlayer_ = false;
    std::vector<int> swappedPlayerIDs_;

    std::shared_ptr<SeFixtureInfo> fixture_;
    // The driver goes after the engine: the engine keeps its clock.
    std::unique_ptr<MatchFrameDriver> driver_;
    // The client pause logic of the user's side, between the display's move and the steps.
    void runUserPauses();
    // The user's pause still open that the step at `stepTime` would pass
    // (none headless, in fast mode or a replay, where the steps answer it).
    const InteractionPause* userPauseBefore(float stepTime) const;
    const InteractionPause* heldPause_ = nullptr;
    std::int32_t heldPauseID_ = -1;  // the id of the pause held last frame (-1: none)
    // The engine, owned unless it is an online client's.
    std::unique_ptr<cSoccerEngine, SceneEngineHold> engine_;
    bool onlineClient_ = false;
    // The presentation's objects for the engine of this match (the visuals,
    // the players' timelines, the cameras' director, the sound).
    void startPresentation();
    // The client's frame step: the display time only, as the engine
    // allows; returns the time it asked for.
    float stepOnlineClient();
    // The online client's highlight windows.
    void updateOnlineHighlightWindows(bool skipApplied);
    // Opens or closes the highlight window as either role decided.
    void updateHighlightWindow(bool open, HighlightType type, std::optional<float> end);
    // The start of the first state after the display time that an online
    // match shows in a highlight window; none.
    std::optional<float> nextWindowStateStart() const;
    std::vector<const char*> steps_;
    std::unique_ptr<MatchSceneVisuals> visuals_;
    std::unique_ptr<MatchCameraDirector> cameraDirector_;
    // The players' timelines at the display time; goes before the visuals
    // it plays to.
    std::unique_ptr<MatchAnimationTimeline> timeline_;
    MatchRestartWipe restartWipe_;
    MatchEvent currentEvent_ = MatchEvent::NONE;
    MatchEvent lastEvent_ = MatchEvent::NONE;
    bool skipVoteRequested_ = false;
    // The stop asked for by an incident that has reached the display.
    meConst::Tactics::eRequestType forcedRequest_ = meConst::Tactics::eRequestType::None;
    bool injuredPlayer_ = false;
    bool playerSentOff_ = false;
    std::optional<int> lastSkippedSkip_;
};

}  // namespace ME
