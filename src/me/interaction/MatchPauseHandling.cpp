// The viewer's clock against the interaction pauses, on the client and the
// server. The engine simulates ahead of the viewer; when the viewer's clock
// reaches a pause it slows into it and stops there, the user's side gets its
// swipe input with a countdown, and the clock goes on once the pause is
// answered. Online, each client tells the server when it has reached a pause
// and the server tells the clients which pauses were answered or released.
// Presentation and records only: nothing here changes a simulated state.
#include "me/interaction/MatchInteractions.h"

#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/interaction/InteractionChain.h"
#include "me/interaction/PauseOverlay.h"
#include "me/setup/EngineHooks.h"
#include "me/setup/MatchDebugSettings.h"
#include "me/setup/MatchdayData.h"
#include "me/team/cTeam.h"
#include "platform/Debug.h"

#include <cmath>
#include <string>

namespace ME {

namespace {

// The clock stops this far before the pause's time and slows into it.
constexpr float kPauseLead = 0.01f;
// The swipe input is readied this long before the pause.
constexpr float kPrePauseWindow = 0.5f;
// The slow-down into a pause: its real-time length and curve.
constexpr float kTransitionRealtime = 0.01f;
constexpr float kTransitionPow = 1.0f;
constexpr float kTransitionStartSpeed = 1.0f;
constexpr float kTransitionStep = 1.0f / 60.0f;
// The developer's empty swipe.
constexpr float kShortcutSwipePower = 0.5f;

bool isSide(TeamID t) { return t == TeamID::HOME || t == TeamID::AWAY; }

TeamID chainTeam(const InteractionPause& pause) { return pause.chain ? pause.chain->team : TeamID::UNDEFINED; }

InteractionOverlay::SwipeData emptySwipe() {
    InteractionOverlay::SwipeData swipe;
    swipe.SwipeStartPos = makeRef<v3d>();
    swipe.SwipeEndPos = makeRef<v3d>();
    swipe.StartHitPoint = makeRef<v3d>();
    swipe.HitPoint = makeRef<v3d>();
    swipe.Curl = makeRef<v3d>();
    swipe.PlayerNum = -1;
    swipe.Speed = kShortcutSwipePower;
    return swipe;
}

}  // namespace

TeamID MatchInteractions::UserTeam() { return MatchdayData::isHomeTeam ? TeamID::HOME : TeamID::AWAY; }

float MatchInteractions::UpdateClient(float liveTime, float deltaTime, float networkTime) {
    if (match && match->rollback) return liveTime;
    PauseOverlay& overlay = PauseOverlay::current();
    bool slowedThisFrame = false;

    InteractionPause* active = GetNextPause(liveTime);
    if (active && !active->interacted) {
        if (liveData.pauseID != active->pauseID) {
            liveData.Reset();
            liveData.pauseID = active->pauseID;
        }
        const bool usersPause = chainTeam(*active) == UserTeam();
        float ahead = liveTime + deltaTime;
        // The swipe input gets ready for the user's own pause.
        if (ahead >= active->pauseTime - kPrePauseWindow && overlay.currentInteraction.get() != active && usersPause) {
            overlay.SetCurrentInteraction(active);
            overlay.SetupCamera(active);
        }
        // The clock has reached the pause: the server hears of it once.
        const float stop = active->pauseTime - kPauseLead;
        if (!active->userReady && liveTime >= stop) {
            overlay.RaisePauseReady(active->pauseID, networkTime);
            active->enterEpoch = networkTime - (liveTime - stop);
            active->unpauseEpoch = networkTime + active->duration;
            active->userReady = true;
        }
        if (liveTime >= stop && !liveData.pause && liveTime < active->pauseTime && !liveData.pauseTransition)
            liveData.pauseTransition = true;
        if (liveData.pauseTransition) {
            const float progress = GetTransitionProgress(active, deltaTime, networkTime, kTransitionRealtime,
                                                         kTransitionPow, kTransitionStartSpeed, active->slowMoSpeed);
            liveData.prePause = true;
            liveData.adjustTimescale = true;
            liveData.stateTime = active->stateTime;
            liveTime = stop + progress;
            ahead = liveTime;
            slowedThisFrame = true;
        }
        if (ahead >= active->pauseTime) {
            if (liveData.prePause) liveData.Reset();
            if (!liveData.pause && !(match && match->hooks().LaunchingTutorial()))
                overlay.ShowTimer(active->pauseID, active->duration, active->unpauseEpoch,
                                  active->unpauseEpoch - networkTime);
            liveData.pause = true;
            liveData.pauseTime = active->pauseTime;
            liveData.adjustTimescale = true;
            liveData.stateTime = active->stateTime;
            // A developer aid, off unless asked for: the space key answers the pause.
            if (MatchDebugSettings::Instance().debugSpaceAnswersPause && overlay.spaceKeyDown) {
                active->PerformAction(true, emptySwipe());
                active->interactionState = eState::Interacting;
                if (usersPause) overlay.Show(false, active);
            }
            Ref<InteractionPause> held(active);
            overlay.SetSwipeEndCallback(active, [held](const InteractionOverlay::SwipeData& swipe) {
                held->PerformAction(false, swipe);
            });
            if (active->interactionState == eState::NotInteracting) {
                active->interactionState = eState::Interacting;
                if (usersPause) overlay.Show(true, active);
            }
            return active->pauseTime;
        }
    }

    // No pause holds the clock: a pause it has just passed is done with.
    if (InteractionPause* passed = GetIncompletePause(liveTime)) {
        if (passed->interactionState == eState::Interacting) {
            passed->interactionState = eState::DoneInteracting;
            if (chainTeam(*passed) == UserTeam()) overlay.Show(false, passed);
        }
    }
    if (!slowedThisFrame) liveData.Reset();
    return liveTime;
}

float MatchInteractions::GetTransitionProgress(const InteractionPause* activePause, float deltaTime,
                                               float networkTime, float transitionRealtime, float transitionPow,
                                               float startSpeed, float endSpeed) const {
    if (!activePause) return 0.0f;
    // The share of the real-time slow-down already gone by.
    const float target =
        1.0f - (activePause->enterEpoch + transitionRealtime - networkTime + deltaTime) / transitionRealtime;
    float covered = 0.0f;
    for (float t = 0.0f; t < transitionRealtime; t += kTransitionStep) {
        const float b = std::pow(t / transitionRealtime, transitionPow);
        covered += (startSpeed + (endSpeed - startSpeed) * b) * kTransitionStep;
        if (b > target) break;
    }
    return covered;
}

void MatchInteractions::RegisterPauseReady(TeamID team, const MatchPauseReady& pauseReady, float serverReceiveTime) {
    InteractionPause* pause = GetPauseWithID(pauseReady.pauseID);
    if (!pause) {
        Debug::LogWarning("MatchInteractions.RegisterPauseReady(): no pause " + std::to_string(pauseReady.pauseID));
        return;
    }
    if (!isSide(team)) return;
    const cTeam* opponent = match ? match->team(cSoccerEngine::otherTeam(team)) : nullptr;
    const bool againstBot = opponent && opponent->isBot;
    // The other side's client reaching the pause neither readies nor un-readies it.
    if (team != chainTeam(*pause) && !againstBot) return;
    pause->userReady = true;
    // The client's own clock is not trusted: the server's receive time counts.
    pause->userEpoch = serverReceiveTime;
}

void MatchInteractions::SetPausesInteracted(const std::vector<InteractionUnpause>& pauses) {
    for (const InteractionUnpause& record : pauses)
        for (const Ref<InteractionPause>& pause : pendingPauses)
            if (pause->pauseID == record.pauseID && !pause->interacted) pause->SetInteracted(record.type);
}

void MatchInteractions::SetPausesActivated(const std::vector<InteractionPauseActivation>& activations) {
    for (const InteractionPauseActivation& record : activations)
        for (const Ref<InteractionPause>& pause : pendingPauses)
            if (pause->pauseID == record.pauseID) pause->unpauseEpoch = record.unpauseEpochTime;
}

float MatchInteractions::UpdateServer(float liveTime, float deltaTime, float networkTime) {
    if (match && match->rollback) return liveTime;
    bool keptLiveData = false;
    InteractionPause* next = GetNextUnresolvedPause();
    if (next && !next->interacted) {
        if (next->triggered) {
            if (next->introDilation > 0.0f) {
                liveData.prePause = true;
                next->introDilation -= deltaTime;
                return liveTime;
            }
            liveData.pause = true;
            liveData.pauseTime = next->pauseTime;
            next->pauseRemaining += next->introDilation;
            next->introDilation = 0.0f;
            next->pauseRemaining -= deltaTime;
            if (next->botPause) {
                next->botReactionTime -= deltaTime;
                if (next->botReactionTime <= 0.0f) next->SetInteracted(eType::Unknown);
            }
            if (next->pauseRemaining <= 0.0f) next->TimedOut();
            if (next->interactionState == eState::NotInteracting) next->interactionState = eState::Interacting;
            return next->pauseTime;
        }
        if (next->userReady) {
            next->triggered = true;
            const float waited = networkTime - next->userEpoch;
            pauseActivations.emplace_back(next->pauseID, networkTime - waited + kPauseLead + next->duration);
            liveTime = std::fmin(next->pauseTime, next->pauseTime - kPauseLead + waited);
        } else if (next->pauseTime - kPauseLead <= liveTime + deltaTime) {
            liveData.prePause = true;
            liveTime = next->pauseTime - kPauseLead;
            keptLiveData = true;
        }
    }
    if (InteractionPause* passed = GetIncompletePause(liveTime))
        if (passed->interactionState == eState::Interacting) passed->interactionState = eState::DoneInteracting;
    if (!keptLiveData) liveData.Reset();
    return liveTime;
}

}  // namespace ME
