#include "match/MatchFrameDriver.h"

#include "me/flow/cMatch.h"
#include "me/flow/cState.h"
#include "me/flow/engineStates.h"
#include "me/interaction/InteractionPause.h"
#include "me/interaction/MatchInteractions.h"
#include "me/setup/EngineHooks.h"

#include <utility>

namespace ME {

MatchFrameDriver::MatchFrameDriver(PauseAnswers answers, TeamID userSide) : answers_(answers, userSide) {}

MatchFrameDriver::~MatchFrameDriver() = default;

void MatchFrameDriver::InstallHooks(EngineHooks& hooks) {
    auto before = std::move(hooks.uiEventsForState);
    hooks.uiEventsForState = [this, before = std::move(before)](cState* s) {
        if (before) before(s);
        stateShown(s);
    };
}

void MatchFrameDriver::stateShown(const cState* s) {
    // The players walking off after the final whistle: the match is over.
    if (!s || (s->engineState != engineStates::MATCH_END && s->engineState != engineStates::MATCH_END_DEPART)) return;
    reachedEnd_ = true;
    // The state being made is the last one this match writes.
    if (match_) match_->quitGen = true;
}

void MatchFrameDriver::Attach(cMatch& match) {
    match_ = &match;
    reachedEnd_ = false;
    clock_.Set(0.0);
    next_ = 0.0f;
    lastGenerated_ = -1.0f;
    lastMoved_ = clock_.Seconds();
    hash_ = MatchTraceHash();
    messages_ = messageBytes_ = 0;
    taken_.clear();
    noted_.clear();
    match.SetRealtimeClock(&clock_);
    answers_.Manage(match);
}

void MatchFrameDriver::Detach() {
    if (match_) match_->SetRealtimeClock(nullptr);
    match_ = nullptr;
}

void MatchFrameDriver::Step(const MessageFn& onMessage, const std::function<void()>& afterDrain, bool releaseBreak) {
    // Past the end nothing more is generated.
    if (reachedEnd_) return;
    const float t = next_;
    next_ += STEP;
    noteUserInputs();
    answerUserPauses(t);
    match_->update(t, STEP);
    if (releaseBreak && HeldAtBreak()) ReleaseBreak();
    DrainMessages(onMessage);
    if (afterDrain) afterDrain();
    advanceClock(STEP);
}

void MatchFrameDriver::DrainMessages(const MessageFn& onMessage) {
    cMatch& m = *match_;
    while (!m.matchStateList.empty()) {
        const cMatch::Bytes& bytes = m.matchStateList.front();
        if (hashing_) hash_.Add(bytes);
        ++messages_;
        messageBytes_ += bytes.size();
        if (onMessage) {
            const cState* state = m.matchStateOriginalList.empty() ? nullptr : m.matchStateOriginalList.front().get();
            onMessage(bytes, state);
        }
        m.matchStateList.pop_front();
        if (!m.matchStateOriginalList.empty()) m.matchStateOriginalList.pop_front();
    }
}

// The half-time break holds generation until it is released. It is released
// once generation is held there, between two frames; released part-way
// through a frame's generation, the number of break states would depend on
// the frames.
bool MatchFrameDriver::HeldAtBreak() const {
    const cMatch& m = *match_;
    return !m.halfTimeRun && !m.stateHistory.empty() &&
           m.stateHistory.back()->prevEngineState == engineStates::HALF_END_DEPART_END;
}

void MatchFrameDriver::ReleaseBreak() { match_->halfTimeRun = true; }

// The user's pauses the step goes past: the given input, else timed out.
void MatchFrameDriver::answerUserPauses(float stepTime) {
    if (answers_.userSide() == TeamID::UNDEFINED) return;
    cMatch& m = *match_;
    for (;;) {
        InteractionPause* pause = m.interactions->GetNextUnresolvedPause();
        if (!pause || pause->interacted || pause->input || !answers_.IsUsersPause(*pause) ||
            !(pause->pauseTime < stepTime))
            return;
        Ref<MatchInput> given;
        for (const UserPauseInput& u : given_)
            if (u.pauseID == pause->pauseID && u.side == answers_.userSide()) given = u.input;
        if (!given || !m.interactions->AddInput(given.get(), answers_.userSide()))
            ComputerManagedAnswers::TimeOut(m, *pause);
        noteUserInputs();
    }
}

void MatchFrameDriver::noteUserInputs() {
    if (answers_.userSide() == TeamID::UNDEFINED) return;
    for (const Ref<InteractionPause>& pause : match_->interactions->pendingPauses) {
        // A pause timed out makes its own input: that is no user's.
        if (!pause->input || !answers_.IsUsersPause(*pause) || noted_.contains(pause->pauseID) ||
            pause->afterPauseInteractionType == eInteractionType::Timeout)
            continue;
        noted_.insert(pause->pauseID);
        taken_.push_back({pause->pauseID, answers_.userSide(), pause->input});
    }
}

// When generation stood still since the last step while a pause waits
// (outside the tutorial match), the pause is answered or timed out once its
// time has come.
void MatchFrameDriver::advanceClock(double seconds) {
    cMatch& m = *match_;
    clock_.Advance(seconds);
    if (m.time != lastGenerated_) {
        lastGenerated_ = m.time;
        lastMoved_ = clock_.Seconds();
        return;
    }
    InteractionPause* pause = m.interactions->GetNextUnresolvedPause();
    if (pause && !m.tutorialRunning() && answers_.Answer(m, *pause, clock_.Seconds() - lastMoved_))
        lastMoved_ = clock_.Seconds();
}

}  // namespace ME
