// The per-frame driver: rollbacks, generation ahead of the viewer (or, on a
// client, the intake of received states), the stops at highlights, pauses,
// rollbacks and the half-time break, and the presentation event.
#include "me/flow/cMatch.h"

#include "me/flow/RealtimeCountdown.h"
#include "me/flow/SeController.h"
#include "me/flow/cMinorityReport.h"
#include "me/flow/cSoccerEngine.h"
#include "me/flow/cUpdater.h"
#include "me/geometry/cSimClock.h"
#include "me/interaction/MatchInteractions.h"
#include "me/interaction/MatchRollbacks.h"
#include "me/pitch/cBall.h"
#include "me/pitch/cPerson.h"
#include "me/player/cPlayer.h"
#include "me/team/cTeam.h"
#include "platform/Debug.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace ME {

namespace {

// The scene controller's highlight mode that turns highlights off.
constexpr int kHighlightModeNone = 5;

// What the driver reads of the scene controller: its highlight mode and fast
// mode; the views and the replay phase are those of a controller without a
// scene (the 3D view, no tactics view, no replay playing).
struct SceneView {
    int highlightMode = 0;
    bool inFastMode = false;
    bool view2D = false;
    bool highlightView2D = false;
    bool tacticsView = false;
    int replayPhase = 0;
};

SceneView sceneView(const cMatch& m) {
    SceneView view;
    view.highlightMode = m.sceneController().highlightMode;
    view.inFastMode = m.sceneController().InFastMode();
    return view;
}

}  // namespace

// ---- the frame ----------------------------------------------------------------------

float cMatch::update(float t, float dt) {
    // The end-of-period countdown moves only with the frames.
    RealtimeCountdown::UpdateRunning();

    // Debug points and texts are the scene's and are dropped; the queued
    // lines go to the debug line recorder. Every queue is emptied.
    if (matchMode != Mode::Server) {
        debugPoints.clear();
        DrawQueuedDebugLines(t);
        debugLogs.clear();
    }
    if (matchMode == Mode::Server) {
        const EngineHooks& h = hooks();
        const auto votedSkip = [&h](float time) {
            const std::optional<EngineHooks::SkipPeriod> skip = h.CurrentSkip(time);
            return skip && skip->skipped;
        };
        // A replay showing is over once the viewers have voted to skip it.
        if ((currentEvent == MatchEvent::REPLAY_PART_1 || currentEvent == MatchEvent::REPLAY_PART_2) && votedSkip(t))
            t = h.EndReplay(t);
        if (votedSkip(t)) {
            std::optional<EngineHooks::SkipPeriod> current = h.CurrentSkip(t - 0.1f);
            if (current) t = current->endTime;
        }
    }
    CheckForRollback();
    if (tutorialRollbackTime > 0.0f) {
        const float back = tutorialRollbackTime;
        RollBackStates(back);
        tutorialRollbackTime = 0.0f;
        return back;
    }
    const float shown = newGenerateStatesToTime(t);
    simTime = time;
    liveMatchTime = shown;
    // A server shows nothing, and loading the shown state would put the
    // engine objects back in the middle of generation.
    if (matchMode != Mode::Server && !stateLoadedForTime(shown)) loadStateFromHistory(shown);
    UpdateStateEvents(shown);
    interactions->TriggerResultVisuals(shown);
    (void)dt;
    return shown;
}

// ---- generation ---------------------------------------------------------------------

void cMatch::generationLiveUpdates(float t) {
    for (std::size_t i = 1; i < stateHistory.size() && stateHistory[i]->time <= t; ++i)
        doLiveUpdates(static_cast<int>(i));
}

float cMatch::newGenerateStatesToTime(float target) {
    if (matchMode == Mode::Client) {
        InjectServerStates(target);
        quitGen = false;
        while (!serverStates.empty())
            if (!GetServerState()) break;
        float t = checkHighlightTime(target, true);
        if (isMultiplayerMatch()) t = checkInteractionTime(t, true);
        // The viewer stays short of the newest received state.
        if (stateHistory.size() > 1) {
            if (t > interactions->liveData.pauseTime) t = std::min(t, stateHistory.back()->time - 0.01f);
            generationLiveUpdates(t);
        }
        removeOldSections(t - 50.0f);
        return t;
    }

    if (!stateHistory.empty() && currentState != stateHistory.back()) loadState(stateHistory.back());
    quitGen = false;
    float t = checkHighlightTime(target, false);
    if (isMultiplayerMatch()) t = checkInteractionTime(t, matchMode != Mode::Server);
    float e = updater->nextEventTime();
    bool p = interactions->GetNextUnresolvedPause() != nullptr;
    bool r = rollbacks->GetRollback(t) != nullptr;
    for (;;) {
        if (quitGen) {
            t = checkHighlightTime(t, true);
            if (isMultiplayerMatch()) t = checkInteractionTime(t, true);
            break;
        }
        if (e >= t + aheadTime) break;
        if (p || r) break;
        // The newest state, looked at after every event: had it been taken
        // once a frame, a frame that started before the break would
        // generate on into it, as many break states as the frame reaches,
        // and how many there are would depend on the frames.
        const cState* last = stateHistory.empty() ? nullptr : stateHistory.back().get();
        if (last && last->prevEngineState == engineStates::HALF_END_DEPART_END && !halfTimeRun) break;
        // The runs' ends before anything at this time happens, for a rollback to it.
        // The match event that makes the next state prepares it from the
        // newest one, at that state's time, and may cut the runs there.
        const float editsFrom = last && e >= last->nextStateTime ? last->time : e;
        for (cPerson* person : persons) person->noteEnds(e, editsFrom);
        ball->noteEnds(e, editsFrom);
        if (simTimesBefore.empty() || simTimesBefore.back().eventTime < e) simTimesBefore.push_back({e, simTime});
        updater->updateOne(t + aheadTime);
        e = updater->nextEventTime();
        if (interactions->GetNextUnresolvedPause()) quitGen = true;
        if (rollbacks->GetRollback(t)) {
            CheckForRollback();
            r = true;
        } else {
            r = false;
        }
        p = interactions->GetNextUnresolvedPause() != nullptr;
    }
    if (matchMode == Mode::Server) {
        SquishValidStates(t);
    } else {
        generationLiveUpdates(t);
        removeOldSections(t - 60.0f);
    }
    return t;
}

void cMatch::freeOldStates(float limit) {
    while (stateHistory.size() > 1 && stateHistory[1]->nextStateTime < limit) {
        if (!stateHistory[1]->liveUpdated) doLiveUpdates(1);
        freeOneState();
    }
}

// ---- the real-time grace at the end of a period ----------------------------------------------

// Real time does not roll back. A state made again after a rollback at the
// time of one the rollback dropped reads the grace at the end of the period
// (whether it has passed, its countdown, the clock's reading) as that state
// first did; so a rollback into the grace blows the whistle at the same
// state as the first time. Once the dropped states are made again, or the
// match goes otherwise, the grace stands as it did when the rollback came.
void cMatch::noteRealtimeGrace(RealtimeGraceNote& note, std::optional<RealtimeCountdown::ReadingAs>& reading) {
    if (!graceReplay.empty()) {
        if (graceReplay.front().first == time && graceReplay.front().second.noted) {
            const RealtimeGraceNote first = graceReplay.front().second;
            graceReplay.erase(graceReplay.begin());
            restoreRealtimeGrace(first);
            reading.emplace(first.madeAt);
        } else {
            graceReplay.clear();
            restoreRealtimeGrace(graceAtRollback);
        }
    }
    note.noted = true;
    note.periodPassed = RealtimePeriodPassed;
    note.countdown = RealtimeCountdown::Capture();
    note.madeAt = realtimeClock ? RealtimeCountdown::ReadingOf(*realtimeClock) : 0.0;
}

void cMatch::restoreRealtimeGrace(const RealtimeGraceNote& note) {
    if (!note.noted || !realtimeClock) return;
    RealtimePeriodPassed = note.periodPassed;
    // The countdown touches only the match that is still running, as the
    // period rules' own does.
    cMatch* self = this;
    RealtimeCountdown::Restore(
        note.countdown, [self] { if (cMatch::instance == self) self->RealtimePeriodPassed = true; }, *realtimeClock);
}

float cMatch::generateState() {
    if (stateHistory.empty()) throw std::logic_error("cMatch::generateState: the match is not initialised");
    // A server has no viewer: what a viewer would do once the match it shows
    // gets this far behind generation is done here, at a point of generation
    // and never at a point of the frames, which a rollback does not repeat.
    if (matchMode == Mode::Server) {
        const float behind = stateHistory.back()->nextStateTime - aheadTime;
        generationLiveUpdates(behind);
        removeOldSections(behind - SERVER_SECTIONS_KEPT);
        // A rollback goes back at most as far as generation runs ahead; what
        // the persons and the ball recorded for one before that is dropped.
        forgetRollbackRecordsBefore(behind - ROLLBACK_RECORDS_KEPT);
        dropRecordsOfStatesBefore(behind - ROLLBACK_RECORDS_KEPT);
    }
    // The next state is made from the newest as it was saved, also when it is
    // the loaded one: so it is after a rollback, which loads the state it goes
    // back to.
    loadState(stateHistory.back());
    simTime = time;
    prepareNextState();
    simTime = time;
    // The real time this state's end-of-period handling reads.
    RealtimeGraceNote grace;
    bool replayedGrace = false;
    {
        std::optional<RealtimeCountdown::ReadingAs> reading;
        noteRealtimeGrace(grace, reading);
        replayedGrace = reading.has_value();
        runState();
    }
    Ref<cState> s = saveState();
    s->realtimeGrace = grace;
    // The dropped states are all made again: the grace goes on as it stood
    // when the rollback came.
    if (replayedGrace && graceReplay.empty()) restoreRealtimeGrace(graceAtRollback);
    checkMinorityReport();
    if (matchMode != Mode::Client) {
        const int index = historyLength - 1;
        if (!interactions->CheckForRollback(s, index)) {
            interactions->CheckForInteractionChainEndings(s, index);
            interactions->CheckForInteractionChainStart(s);
        }
    }
    runToNewRun(time, nextStateTime);
    // The server writes the state's message now, from the state as loaded.
    if (matchMode == Mode::Server) {
        loadState(s);
        writeStateMessage(s);
    }
    // A highlight or interaction phase not yet shown stops generation here,
    // but the match's time stays the state's: the persons' events that run
    // before the next state read it as the start of the state they are in,
    // and one moved back to where the highlight starts would have them plan
    // from there for as long as the viewer has not got to it.
    checkHighlightTime(time, false);
    if (isMultiplayerMatch()) checkInteractionTime(time, false);
    // Nothing the viewer may still be shown is freed.
    if (stateHistory.back()->engineState != engineStates::MATCH_END_DEPART) {
        float limit = std::min(time - 0.1f, stateHistory.back()->nextStateTime - aheadTime - 60.0f);
        if (soccerEngine && soccerEngine->seController) limit = std::min(limit, soccerEngine->seController->time);
        freeOldStates(limit);
    }
    debugCheckRunIntegrity();
    return time - prevStateTime;
}

// ---- client intake ------------------------------------------------------------------

Ref<cState> cMatch::GetServerState() {
    if (serverStates.empty()) {
        slaveUpdated = false;
        return nullptr;
    }
    // The header was read when the message arrived.
    const ReceivedStateMessage& message = serverStates.front();
    const int tl = message.header.timelineID;
    const float start = message.header.time;
    if (stateHistory.empty()) throw std::logic_error("cMatch::GetServerState: the match is not initialised");
    // A state the client keeps nothing before cannot be taken in, nor can a
    // new timeline that starts at the oldest state kept: rolled back to, it
    // would leave the persons and the ball with no runs at all.
    const float oldest = stateHistory.front()->time;
    if (!(start >= oldest) || (tl > newestTimelineID && !(start > oldest))) {
        Debug::LogError("cMatch::GetServerState: a received state of time " + std::to_string(start) +
                        " was dropped: it lies before the oldest state kept, or starts a new timeline there (" +
                        std::to_string(oldest) + ")");
        serverStates.pop_front();
        slaveUpdated = false;
        return nullptr;
    }
    if (tl > newestTimelineID) {
        RollBackStates(start);
        newestTimelineID = tl;
    }
    cState* base = stateHistory.back();
    for (const Ref<cState>& h : stateHistory)
        if (h->time > start) {
            base = h;
            break;
        }
    if (!stateLoaded(base)) loadState(base);
    simTime = time;
    prepareNextState();
    simTime = time;
    // A message that cannot be decoded is dropped: nothing of it is saved,
    // and the match stands at its last state again instead of retrying it
    // every frame.
    try {
        unsquishMatchState(this, message);
    } catch (const StateFormatError& e) {
        Debug::LogError(std::string("cMatch::GetServerState: a received state could not be decoded: ") + e.what());
        serverStates.pop_front();
        loadState(stateHistory.back());
        slaveUpdated = false;
        return nullptr;
    }
    serverStates.pop_front();
    slaveUpdated = true;
    Ref<cState> s = saveState();
    runToNewRun(s->time, s->nextStateTime);
    for (std::size_t i = 0; i + 1 < stateHistory.size(); ++i) {
        if (stateHistory[i]->time > s->time) {
            stateHistory.pop_back();
            stateHistory.insert(stateHistory.begin() + static_cast<std::ptrdiff_t>(i), s);
            break;
        }
    }
    float t = checkHighlightTime(time, true);
    if (isMultiplayerMatch()) t = checkInteractionTime(t, false);
    if (s->engineState == engineStates::GOAL) {
        Ref<v3d> pos = s->engineStateInfo ? s->engineStateInfo->tryV3d("pPos") : nullptr;
        if (pos) goalsScored.push_back(makeRef<GoalScoredData>(s->time, pos.get()));
        else Debug::LogError("cMatch::GetServerState: a received goal state has no ball position (\"pPos\")");
    }
    // Nothing the viewer has not got to yet is freed: the server may run
    // further ahead of the display than the minute kept behind the newest
    // state.
    if (s->engineState != engineStates::MATCH_END_DEPART)
        freeOldStates(std::min({t - 0.1f, stateHistory.back()->nextStateTime - 60.0f, liveMatchTime}));
    return s;
}

// ---- server output ------------------------------------------------------------------

// Each state not written yet is written as it stands once loaded, and the
// newest is loaded again at the end when another was. Loading an older state
// into the engine objects only to write it is work thrown away: its message
// is written from its saved record instead (the same bytes, see
// squishSavedMatchState), and the loads are only noted. A state is still
// truly loaded where what follows reads the engine objects: the newest one,
// whose load leaves the objects as generation goes on from them; and it is
// loaded as it would have been after the noted ones, at the simulation time
// the last of them left (a load reads the players' start positions there).
void cMatch::SquishValidStates(float matchTime) {
    if (rollbacks->GetRollback(matchTime)) return;
    bool loadedOther = false;
    // The state the engine would hold had the noted loads been made, while
    // that is not the one it holds, and the simulation time its load saw.
    cState* noted = nullptr;
    float notedAt = 0.0f;
    auto isLoaded = [&](const cState* s) {
        const cState* held = noted ? noted : currentState.get();
        return held && s && held->time == s->time && held->nextStateTime == s->nextStateTime;
    };
    auto note = [&](cState* s) {
        notedAt = noted ? noted->time : cSimClock::simTime;
        noted = s;
    };
    auto loadTruly = [&](cState* s) {
        if (noted) cSimClock::simTime = noted->time;
        noted = nullptr;
        loadState(s);
    };
    for (std::size_t i = 1; i < stateHistory.size(); ++i) {
        cState* entry = stateHistory[i];
        if (entry->squished) continue;
        const InteractionPause* pause = interactions->GetNextUnresolvedPause();
        if (pause && interactions->GetIncompleteChain() && pause->stateTime < stateHistory[i - 1]->time) break;
        // Written when it was made: only queued now.
        if (entry->messageWritten) {
            queueWrittenMessage(entry);
            entry->squished = true;
            continue;
        }
        if (!isLoaded(entry)) {
            loadedOther = true;
            if (entry != stateHistory.back().get() && squishSavedMatchState(entry)) {
                note(entry);
                entry->squished = true;
                continue;
            }
            loadTruly(entry);
        } else if (noted) {
            // Another record of the same times, held only as noted: the
            // engine objects are made to stand as it left them and written.
            cState* held = noted;
            noted = nullptr;
            cSimClock::simTime = notedAt;
            loadState(held);
        } else {
            // The state loaded last is loaded again before it is written: the
            // match may no longer stand at it (a highlight stop moves its
            // time), and the message would carry that time.
            loadTruly(entry);
            loadedOther = true;
        }
        squishMatchState(entry);
        entry->squished = true;
    }
    if (loadedOther && !isLoaded(stateHistory.back())) loadTruly(stateHistory.back());
}

// ---- stops --------------------------------------------------------------------------

float cMatch::checkHighlightTime(float t, bool markAsShown) {
    Ref<cMinorityReport::Report> report = minorityReport->GetReport(t, false);
    if (report->shownReport || t <= report->startTime) return t;
    quitGen = true;
    const float lastShownEnd = minorityReport->lastReportEndTime;
    if (markAsShown) {
        report->shownReport = true;
        minorityReport->lastReportEndTime = report->endTime;
    }
    return report->startTime > lastShownEnd ? report->startTime + 0.01f : t;
}

float cMatch::checkInteractionTime(float t, bool markAsShown) {
    InteractionPhase* phase = interactions->GetNextUnseenPhase(t);
    if (!phase || t <= phase->startTime) return t;
    quitGen = true;
    const float prevEnd = interactions->previousPhaseEndTime;
    const float result = (t <= prevEnd && phase->startTime <= prevEnd) ? t : phase->startTime + 0.01f;
    if (markAsShown) {
        phase->shownPhase = true;
        interactions->previousPhaseEndTime = phase->endTime;
    }
    return result;
}

void cMatch::checkForPendingPause() {
    if (interactions->GetNextPause()) quitGen = true;
}

bool cMatch::HaveGeneratedStatesArrived(InteractionPause* pause) const {
    return pause && !stateHistory.empty() && stateHistory.back()->time > pause->stateTime;
}

void cMatch::removeOldSections(float t) {
    if (ball && !ball->Sections().empty()) ball->chopStart(t);
    for (cPerson* person : persons)
        if (person->newRun) person->newRun->chopStart(t);
    forgetRollbackRecordsBefore(t);
}

void cMatch::forgetRollbackRecordsBefore(float t) {
    if (ball) ball->forgetEndsBefore(t);
    while (!simTimesBefore.empty() && simTimesBefore.front().eventTime < t) simTimesBefore.pop_front();
    for (cPerson* person : persons) person->forgetEndsBefore(t);
    forgetReplacedGatheredData(t);
    for (const auto& [side, owner] : teams)
        if (owner)
            for (const auto& entry : owner->playerCache)
                if (cPlayer* player = entry.second) player->ForgetReplacedAnimationsBefore(t);
}

// ---- highlights ---------------------------------------------------------------------

void cMatch::setMinorityReport(float start, float end, MatchEventType type) {
    if (type != MatchEventType::KickOff && type != MatchEventType::Prematch && type != MatchEventType::Tutorial) return;
    Ref<cMinorityReport::Report> report = minorityReport->CreateNewReport();
    report->startTime = time + start;
    report->endTime = time + end;
    report->eventTime = time;
    report->shownReport = false;
    report->minorityReportType = type;
}

void cMatch::checkMinorityReport() {
    const MatchDebugSettings& settings = MatchDebugSettings::Instance();
    if (settings.debugSpeedThrough || settings.debugMulti) return;
    const int mode = sceneView(*this).highlightMode;
    if (engineState >= 700 && engineState <= 799) {
        setMinorityReport(-20.0f, 500.0f, MatchEventType::Tutorial);
    } else if (engineState == engineStates::MATCH_FIRST_STATE) {
        if (mode != kHighlightModeNone && halfStart) setMinorityReport(0.0f, 2.5f, MatchEventType::KickOff);
    } else if (engineState == engineStates::KICKOFF_LINEUP_SHAKE) {
        if (mode != kHighlightModeNone) setMinorityReport(0.0f, 12.0f, MatchEventType::Prematch);
    } else if (engineState == engineStates::GOAL) {
        if (mode != kHighlightModeNone) hooks().AddSkip(time, time + 10.0f);
    }
}

// ---- presentation -------------------------------------------------------------------

void cMatch::UpdateStateEvents(float t) {
    const SceneView scene = sceneView(*this);
    if (!isMultiplayerMatch() && (IsFastForwarding() || scene.inFastMode)) {
        currentEvent = scene.view2D ? MatchEvent::FAST_FORWARD_2D : MatchEvent::FAST_FORWARD;
        return;
    }
    if (scene.highlightView2D) {
        currentEvent = MatchEvent::NORMAL_2D;
        return;
    }
    if (nextEngineStateInfo && !replay &&
        (engineState == engineStates::GOAL || nextEngineState == engineStates::SHOOTOUT_CELEBRATE) &&
        nextEngineStateInfo->has("celebPoint") && !nextEngineStateInfo->has("owngoal") && t > time + 4.0f) {
        currentEvent = nextStateTime - t > 1.0f ? MatchEvent::GOAL_CELEBRATION : MatchEvent::GOAL_CELEBRATION_END;
        return;
    }
    if (!replay && engineState == engineStates::GOAL && engineStateInfo) {
        const InfoValue* celebrate = engineStateInfo->find("celebrate");
        const bool noCelebration = celebrate && std::holds_alternative<bool>(*celebrate) && !std::get<bool>(*celebrate);
        if (noCelebration && t > time + 1.5f) {
            currentEvent = MatchEvent::NO_CELEBRATION;
            return;
        }
    }
    if (scene.tacticsView) {
        currentEvent = MatchEvent::TACTICS_OPEN;
        return;
    }
    if (scene.replayPhase == 1 || scene.replayPhase == 2) {
        currentEvent = scene.replayPhase == 1 ? MatchEvent::REPLAY_PART_1 : MatchEvent::REPLAY_PART_2;
        return;
    }
    if (hooks().LaunchingTutorial() && currentEvent == MatchEvent::MULTIPLAYER_INTRO) {
        if (engineState >= 700) currentEvent = MatchEvent::INTERACTION;
        return;
    }
    currentEvent = engineState >= engineStates::MATCH_FIRST_STATE &&
                           engineState <= engineStates::KICKOFF_LINEUP_TO_FORMATION
                       ? MatchEvent::MULTIPLAYER_INTRO
                       : MatchEvent::INTERACTION;
}

// ---- online frame step --------------------------------------------------------------

float cMatch::SyncDeltaTimeWithServer(float clientTime, float dt) {
    serverTimePrediction += dt;
    // Hold until the new timeline's states arrive.
    if (newestTimelineID < serverTimelineID) return 0.0f;
    if (serverNetworkTimestamp > 0.0f && sceneView(*this).replayPhase == 0 && !replay) {
        if (!networkClock)
            throw std::logic_error("cMatch::SyncDeltaTimeWithServer: no network clock was given to the match");
        const float elapsed = static_cast<float>(networkClock->Seconds()) - serverNetworkTimestamp;
        serverNetworkTimestamp = 0.0f;
        serverTime += elapsed;
        serverTimePrediction = serverTime + elapsed;
    }
    // The platform's last frame time is this frame's step.
    if (dt > 0.0f) {
        const float lead = std::max(0.0f, serverTimePrediction - (clientTime + dt));
        const float frameDelta = dt;
        return dt + (lead - dt) * std::clamp(frameDelta / 5.0f, 0.0f, 1.0f);
    }
    return dt;
}

}  // namespace ME
