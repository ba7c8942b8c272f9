/*
 * Keeps the registry of interaction chains, their phases, the pauses at which a side may answer,
 * and the results shown afterwards. For a generated state the checks conclude or extend the open
 * chain, or begin a new one. An accepted input is attached to its pause and queues a rollback to
 * the kick's state. Records made during a check carry that state's time from checkedStateTime, and
 * ChopEnd uses these stamps to take back an abandoned future. Pauses that a rollback still waits
 * for survive both DestroyOld and ChopEnd.
 */
#include "me/interaction/MatchInteractions.h"

#include "me/interaction/MatchInputCheck.h"

#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/flow/cState.h"
#include "me/flow/engineStates.h"
#include "me/geometry/cRand.h"
#include "me/interaction/MatchRollbacks.h"
#include "me/interaction/PauseOverlay.h"
#include "me/player/cAction.h"
#include "me/setup/cTimescale.h"
#include "me/team/cTeam.h"
#include "platform/Debug.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace ME {

namespace {

using eType = eInteractionType;

// Action codes of restarts and crosses; their numbers are fixed by the state stream.
constexpr actions kCross = static_cast<actions>(18);
constexpr actions kThrowIn = static_cast<actions>(23);
constexpr actions kGoalKick = static_cast<actions>(25);
constexpr actions kPenalty = static_cast<actions>(26);

bool isSide(TeamID t) { return t == TeamID::HOME || t == TeamID::AWAY; }

// While the interaction checks of one generated state run, what they record
// is stamped with that state's start.
class CheckedState {
public:
    // Holds the registry's field by reference and puts the former value back on leaving the scope,
    // also when a check throws, so that later records do not carry the time of a finished check.
    CheckedState(float& slot, float time) : slot_(slot), saved_(slot) { slot_ = time; }
    ~CheckedState() { slot_ = saved_; }
    CheckedState(const CheckedState&) = delete;
    CheckedState& operator=(const CheckedState&) = delete;

private:
    float& slot_;
    float saved_;
};

// Returns false so that AddInput can log the reason and refuse in one statement; the input itself
// is not touched.
bool refuseInput(const MatchInput& input, const std::string& why) {
    Debug::LogWarning("MatchInteractions::AddInput: an input for pause " + std::to_string(input.pauseID) +
                      " was refused: " + why);
    return false;
}

}  // namespace

void MatchInteractions::LiveData::Reset() {
    prePause = false;
    pause = false;
    endingArrived = false;
    pauseTransition = false;
    adjustTimescale = false;
    pauseTime = -1.0f;
    stateTime = -1.0f;
    endingTime = -1.0f;
}

float MatchInteractions::highlightTimestep() {
    // Derived once per thread, like every value taken from the tuning.
    static thread_local const float step = cTimescale::MATCH_TIME_SCALE() * 300.0f;
    // A change of the time scale after a thread's first call does not reach that thread.
    return step;
}

MatchInteractions::MatchInteractions(cMatch* match_) : match(match_) {
    // The history of chains starts with one that is already over, so the
    // first real chain is never mistaken for an open one.
    Ref<InteractionChain> first = makeRef<InteractionChain>(this, true);
    // Concluded, so GetIncompleteChain passes over it; GetNextUnseenPhase relies on its place at
    // index 0 and starts at 1.
    first->concluded = true;
    first->atLeastOnePauseAdded = true;
    interactionChains.push_back(first);

    // A placeholder pause that counts as answered and belongs to no timeline.
    Ref<InteractionPause> placeholder = makeRef<InteractionPause>();
    placeholder->interacted = true;
    placeholder->timelineID = -1;
    placeholder->interactions = this;
    // It takes index 0, the entry that DestroyOld keeps without testing it.
    pendingPauses.push_back(placeholder);
    totalPauses = 1;

    // Kept outside interactionChains, so the searches through chains do not meet it; GetChain
    // hands it out for an id it cannot find.
    UNASSIGNED_CHAIN = makeRef<InteractionChain>(this, true);
}

// ---- chains and phases ---------------------------------------------------------------

bool MatchInteractions::BeginChain(MatchEventType eventType, float chainEventTime, float introDuration) {
    if (!match) throw std::logic_error("MatchInteractions::BeginChain: the registry has no match");
    const TeamID side = InteractionChain::GetInteractingTeam(*match, eventType, chainEventTime);
    // Without a side to interact nothing has been recorded yet, and the caller may try another
    // kind of chain.
    if (side == TeamID::UNDEFINED) return false;
    Ref<InteractionChain> chain = makeRef<InteractionChain>(this, side, eventType, chainEventTime, introDuration);
    // ChopEnd compares this stamp with its time to decide whether the chain belongs to the
    // abandoned future.
    chain->begunAt = checkedStateTime;
    interactionChains.push_back(chain);
    return true;
}

InteractionChain* MatchInteractions::GetIncompleteChain() const {
    for (auto it = interactionChains.rbegin(); it != interactionChains.rend(); ++it)
        if (!(*it)->concluded) return *it;
    return nullptr;
}

InteractionChain* MatchInteractions::GetChain(std::int32_t chainID) const {
    for (const Ref<InteractionChain>& chain : interactionChains)
        if (chain->chainID == chainID) return chain;
    // An unknown id gives this chain and not null, so callers cannot detect a miss by a null test.
    return UNASSIGNED_CHAIN;
}

// Both ends of a phase count here, unlike in GetLivePhase: a phase from 10 to 16 is found at
// exactly 10 and at exactly 16.
InteractionPhase* MatchInteractions::GetNewestActivePhase(float time) const {
    for (auto it = interactionChains.rbegin(); it != interactionChains.rend(); ++it)
        for (const Ref<InteractionPhase>& phase : (*it)->phases)
            if (phase->startTime <= time && time <= phase->endTime) return phase;
    return nullptr;
}

// Prefers the newest phase strictly around the time, searching chains and their phases backwards.
// In a gap between phases it falls back to GetLatestPhase, so a result need not cover the time.
InteractionPhase* MatchInteractions::GetLivePhase(float time) const {
    for (auto it = interactionChains.rbegin(); it != interactionChains.rend(); ++it) {
        const auto& phases = (*it)->phases;
        for (auto p = phases.rbegin(); p != phases.rend(); ++p)
            if ((*p)->startTime < time && time < (*p)->endTime) return *p;
    }
    return GetLatestPhase(time);
}

// Latest means the greatest end time among phases already begun, not the last one added: of two
// begun phases ending at 20 and 18 the first wins. On equal ends the earlier entry stays.
InteractionPhase* MatchInteractions::GetLatestPhase(float time) const {
    InteractionPhase* latest = nullptr;
    // The first chain's first phase, when there is one, is the starting candidate even if it has
    // not begun yet; without it the result can be null.
    if (!interactionChains.empty() && !interactionChains.front()->phases.empty())
        latest = interactionChains.front()->phases.front();
    for (const Ref<InteractionChain>& chain : interactionChains)
        for (const Ref<InteractionPhase>& phase : chain->phases)
            if (phase->startTime < time && (!latest || phase->endTime > latest->endTime)) latest = phase;
    return latest;
}

// Goes forward from the oldest real chain, so unseen phases come out in the order they were
// recorded. Index 0 is the finished chain from the constructor.
InteractionPhase* MatchInteractions::GetNextUnseenPhase(float time) const {
    for (std::size_t c = 1; c < interactionChains.size(); ++c)
        for (const Ref<InteractionPhase>& phase : interactionChains[c]->phases)
            if (!phase->shownPhase && phase->startTime < time) return phase;
    return nullptr;
}

// ---- the checks after each generated state ----------------------------------------

bool MatchInteractions::CheckForRollback(cState* state, int stateIndex) {
    if (!state) throw std::invalid_argument("MatchInteractions::CheckForRollback: no state");
    if (!match) throw std::logic_error("MatchInteractions::CheckForRollback: the registry has no match");
    // A tackle on the ball holder is coming.
    const cStateInfo* next = state->nextEngineStateInfo;
    if (!next) return false;
    if (state->engineState != engineStates::PLAYER_IN_CONTROL || state->action != actions::INTERCEPT ||
        !next->has("checkFoul") || match->DribbleInfo_.InDribble)
        return false;
    // He was dribbling in the state before.
    if (stateIndex - 1 < 1 || static_cast<std::size_t>(stateIndex - 1) >= match->stateHistory.size()) return false;
    // The test above needs a previous index of at least 1, so the smallest stateIndex that gets
    // here is 2.
    const cState* previous = match->stateHistory[static_cast<std::size_t>(stateIndex - 1)];
    if (previous->engineState != engineStates::PLAYER_IN_CONTROL || previous->type != cAction::Type::DRIBBLE ||
        previous->playerOnBall != state->playerOnBall || previous->teamInPlay != state->teamInPlay)
        return false;
    // The dribble is simulated again without the dribble option, once: when
    // the simulation again brings the same tackle, it stands (trying again
    // would roll back to the same state for ever).
    if (!match->rollbacks) throw std::logic_error("MatchInteractions::CheckForRollback: the match has no rollbacks");
    // Time and reason together identify the attempt, with exact equality; a tackle out of a
    // dribble state at another time can still roll back.
    for (const Ref<MatchRollback>& earlier : match->rollbacks->rollbacks)
        if (earlier->reason == MatchRollback::Reason::PREVENT_TACKLE && earlier->time == previous->time) return false;
    match->rollbacks->dribbleRollback = false;
    match->rollbacks->AddRollback(previous->time, MatchRollback::Reason::PREVENT_TACKLE, nullptr);
    return true;
}

void MatchInteractions::CheckForInteractionChainEndings(cState* state, int stateIndex) {
    if (!state) throw std::invalid_argument("MatchInteractions::CheckForInteractionChainEndings: no state");
    // States of an older timeline must not conclude a chain. Without a match there is no timeline
    // to compare, and the check goes on.
    if (match && state->timelineID < match->newestTimelineID) return;
    // The stamp must be in place before the chain is asked, because AddPauseResult and AddPause
    // copy it into what they record.
    const CheckedState stamp(checkedStateTime, state->time);
    if (InteractionChain* chain = GetIncompleteChain()) chain->HasChainConcluded(state, stateIndex);
}

void MatchInteractions::CheckForInteractionChainStart(cState* state) {
    if (!state) throw std::invalid_argument("MatchInteractions::CheckForInteractionChainStart: no state");
    if (!match) throw std::logic_error("MatchInteractions::CheckForInteractionChainStart: the registry has no match");
    const CheckedState stamp(checkedStateTime, state->time);
    // An open chain is only extended; returning here prevents a second chain from starting beside
    // it.
    if (InteractionChain* open = GetIncompleteChain()) {
        open->CalculateNextPause(state, state->time, false);
        return;
    }
    // The ordinary pass chain has precedence. The tutorial's request is looked at only when the
    // state is not interactable or no side could be found for the pass.
    if (!(state->IsInteractableState() && BeginChain(MatchEventType::Pass, state->time, 0.0f))) {
        if (!match->tutorialChain) return;
        // The request is used up before the attempt, so a failed BeginChain is not tried again at
        // the next state. The time noted below lets ChopEnd renew the request if this state is
        // abandoned.
        match->tutorialChain = false;
        tutorialChainTakenAt = state->time;
        if (!BeginChain(match->tutorialEventType, state->time, 0.0f)) return;
    }
    InteractionChain& begun = *interactionChains.back();
    // Both old values must be saved before they are overwritten below. With a step of 20, a chain
    // begun at 100 moves the highlight time from, say, 80 to 120, and ChopEnd can return it to 80.
    begun.highlightTimeBefore = nextHighlightTime;
    begun.highlightTimeSetBefore = initialHighlightTimeSet;
    nextHighlightTime = state->time + highlightTimestep();
    initialHighlightTimeSet = true;
}

// ---- pauses -------------------------------------------------------------------------

InteractionPause* MatchInteractions::GetNextUnresolvedPause() const {
    const int newest = match ? match->newestTimelineID : 0;
    // The smaller of the list size and the counter bounds the loop, and a negative counter counts
    // as 0, so the index stays within the list even if the two differ.
    const std::size_t n = std::min(pendingPauses.size(), static_cast<std::size_t>(std::max(totalPauses, 0)));
    for (std::size_t i = 0; i < n; ++i) {
        InteractionPause* p = pendingPauses[i];
        // Pauses of older timelines are passed over although nobody answered them; among the rest
        // the one added first wins.
        if (!p->interacted && p->timelineID >= newest) return p;
    }
    return nullptr;
}

InteractionPause* MatchInteractions::GetNextPause(float time) const {
    const int newest = match ? match->newestTimelineID : 0;
    const std::size_t n = std::min(pendingPauses.size(), static_cast<std::size_t>(std::max(totalPauses, 0)));
    for (std::size_t i = 0; i < n; ++i) {
        InteractionPause* p = pendingPauses[i];
        // The pause is reported slightly early: one that stops play at 50 is found from just after
        // 49.99.
        if (!p->interacted && p->timelineID >= newest && p->pauseTime - 0.01f < time) return p;
    }
    return nullptr;
}

// Last is judged by the kick's state time, not by the order of adding. With a cutoff of 30,
// answered pauses at 30, 42 and 35 give the one at 42, as the cutoff itself is excluded.
InteractionPause* MatchInteractions::GetLastInteractedPause(float cutoffTime) const {
    InteractionPause* best = nullptr;
    for (const Ref<InteractionPause>& p : pendingPauses) {
        if (!p->interacted || !(p->stateTime > 0.0f) || !(p->stateTime > cutoffTime)) continue;
        if (!best || p->stateTime > best->stateTime) best = p;
    }
    return best;
}

// Incomplete means resolved but still being played out. For a pause from 50 with finish time 53,
// the time 50 counts and 53 does not; the newest match wins.
InteractionPause* MatchInteractions::GetIncompletePause(float time) const {
    for (auto it = pendingPauses.rbegin(); it != pendingPauses.rend(); ++it)
        if ((*it)->interacted && (*it)->pauseTime <= time && time < (*it)->finishTime) return *it;
    return nullptr;
}

InteractionPause* MatchInteractions::GetInteractedPauseAtTime(float time) const {
    for (const Ref<InteractionPause>& p : pendingPauses)
        if (p->interacted && std::fabs(p->stateTime - time) <= PAUSE_STATE_TIME_TOLERANCE) return p;
    return nullptr;
}

InteractionPause* MatchInteractions::GetPauseWithID(std::int32_t pauseID) const {
    for (const Ref<InteractionPause>& p : pendingPauses)
        if (p->pauseID == pauseID) return p;
    return nullptr;
}

// Only the stretch between stopping play and the kick of a resolved pause is invalid. With pause
// time 50, state time 51 and finish time 53, 50.5 fails while 51 and 52 pass.
bool MatchInteractions::IsValidFuture(float time) const {
    const InteractionPause* covering = GetIncompletePause(time);
    return !(covering && time < covering->stateTime);
}

Ref<InteractionPause> MatchInteractions::AddPause(eType type, InteractionChain* chain, std::int32_t engineState,
                                                  std::int32_t timelineID, float pauseTime, float stateTime,
                                                  float duration, v3d* position, v3d* endPosition, cPlayer* player,
                                                  float) {
    if (!chain) throw std::invalid_argument("MatchInteractions::AddPause: no chain");
    if (!match) throw std::logic_error("MatchInteractions::AddPause: the registry has no match");
    // Every pause may go 5 s after it stops play.
    Ref<InteractionPause> pause = makeRef<InteractionPause>(type, chain, engineState, timelineID, pauseTime, stateTime,
                                                            duration, position, endPosition, player, 5.0f);
    // A client neither draws a reaction for a computer-managed side nor adds the phase at the end
    // of this method.
    const bool client = match->matchMode == cMatch::Mode::Client;
    // A computer-managed side reacts after a drawn time, and now and then
    // not at all.
    if (!client && isSide(chain->team) && match->team(chain->team)->isBot) {
        if (!match->soccerEngine || !match->soccerEngine->rand)
            throw std::logic_error("MatchInteractions::AddPause: the match has no generator");
        cRand& rand = *match->soccerEngine->rand;
        using Bot = InteractionConstants::BotPlayer;
        // Both draws of this block are made whatever their outcome, so each such pause advances
        // the match's generator by the same two calls. Adding, dropping or reordering one would
        // change the draws that follow.
        const float r = rand.Float();
        // Squaring pulls draws between 0 and 1 towards the quick end: a draw of 0.5 becomes 0.25,
        // a quarter of the way from the minimum to the maximum, scaled by the pause's duration.
        pause->botReactionTime = (r * r * (Bot::INPUT_MAX_TIME - Bot::INPUT_MIN_TIME) + Bot::INPUT_MIN_TIME) * duration;
        // A failed draw puts the reaction beyond the end of the pause: with a duration of 4 it
        // becomes 5.
        if (rand.Float() > Bot::INPUT_SUCCESS_CHANCE) pause->botReactionTime = duration + 1.0f;
    }
    pause->madeAt = checkedStateTime;
    AddPause(pause);
    // Tested before the flag is set below; the other way round no pause would become the chain's
    // first.
    if (!chain->atLeastOnePauseAdded) {
        chain->firstPause = pause;
        pause->firstPauseInChain = true;
    }
    chain->atLeastOnePauseAdded = true;
    chain->lastPause = pause;
    // The phase surrounds the kick, not the moment play stops: a state time of 60 gives 57 to 63.
    if (!client) chain->AddPhase(stateTime - 3.0f, stateTime + 3.0f, InteractionPhase::ePhaseType::Pause);
    return pause;
}

// The list and the counter must grow together, because the searches for open pauses read no
// further than the smaller of the two.
void MatchInteractions::AddPause(InteractionPause* pause) {
    if (!pause) throw std::invalid_argument("MatchInteractions::AddPause: no pause");
    pause->interactions = this;
    pendingPauses.push_back(Ref<InteractionPause>(pause));
    ++totalPauses;
}

// A missing input or match is a caller's error and throws; an input that does not fit is logged
// and returns false. The tests run before the pause or the rollbacks are changed.
bool MatchInteractions::AddInput(MatchInput* input, TeamID side) {
    if (!input) throw std::invalid_argument("MatchInteractions::AddInput: no input");
    if (!match || !match->rollbacks) throw std::logic_error("MatchInteractions::AddInput: the registry has no match");
    // Inputs come from users (and, online, from peers): each must answer a
    // pause that is still open, on the newest timeline, for the side that
    // sent it, with values that make sense, or it changes nothing.
    InteractionPause* pause = GetPauseWithID(input->pauseID);
    if (!pause) return refuseInput(*input, "no such pause");
    // Tested before the resolved flag, so that a second answer gets the more exact reason in the
    // log.
    if (pause->input) return refuseInput(*input, "the pause already has an input");
    if (pause->interacted) return refuseInput(*input, "the pause is already resolved");
    if (pause->timelineID < match->newestTimelineID) return refuseInput(*input, "the pause is of an older timeline");
    if (!pause->chain || !isSide(pause->chain->team) || pause->chain->team != side)
        return refuseInput(*input, "it was not sent for the side of the pause");
    std::string why;
    // Comes last because it may bring the input's targets into the pitch; an input refused for its
    // pause or side is not altered.
    if (!CheckInputAtPause(*input, *pause, &why)) return refuseInput(*input, why);

    // The match rolls back to the kick's own state, whatever time the input names.
    input->time = pause->stateTime;
    // The input is attached before the rollback is queued and the pause resolved, so whatever
    // reads the pause from then on finds the answer.
    pause->input = input;
    // Until this rollback has been performed, LinkedToRollback protects the pause from both
    // clean-ups.
    match->rollbacks->AddRollback(pause->stateTime, MatchRollback::Reason::INPUT, pause);
    // Only a shot is recorded as such; long passes and dribbles are recorded as passes too.
    pause->SetInteracted(input->type == MatchInput::Type::Shoot ? eType::Shot : eType::Pass);
    return true;
}

bool MatchInteractions::HasPauseResultAtTime(float time) const {
    // Exact equality: the caller must ask with the very time the result was stored with, not with
    // a computed neighbour.
    for (const Ref<MatchPauseResult>& r : pauseResults)
        if (r->time == time) return true;
    return false;
}

Ref<MatchPauseResult> MatchInteractions::AddPauseResult(InteractionChain* chain,
                                                        InteractionConstants::Conclusion conclusion, float time,
                                                        v3d* position) {
    // Results are appended without a look for duplicates; HasPauseResultAtTime lets a caller ask
    // first.
    Ref<MatchPauseResult> result = makeRef<MatchPauseResult>(chain, conclusion, time, position);
    result->madeAt = checkedStateTime;
    pauseResults.push_back(result);
    return result;
}

MatchInteractions::eType MatchInteractions::ConvertActionToInteractionType(const cState* state) {
    if (!state) throw std::invalid_argument("MatchInteractions::ConvertActionToInteractionType: no state");
    const actions a = state->action;
    // For these two codes the action does not name the kick, so the state's type decides: an
    // interception with type SHOOT gives Shot. For other codes the type is not consulted.
    if (a == static_cast<actions>(0) || a == actions::INTERCEPT) {
        switch (state->type) {
            case cAction::Type::PASS: return eType::Pass;
            case cAction::Type::LONG_BALL:
            case cAction::Type::SPACE_BALL: return eType::LongBall;
            case cAction::Type::SHOOT: return eType::Shot;
            default: return eType::Unknown;
        }
    }
    if (a == actions::PASS || a == kThrowIn) return eType::Pass;
    if (a == actions::DRIBBLE) return eType::Dribble;
    if (a == actions::SHOOT || a == kPenalty) return eType::Shot;
    if (a == actions::LONG_BALL || a == actions::SPACE_BALL || a == kCross || a == actions::KEEPER_KICK ||
        a == kGoalKick)
        return eType::LongBall;
    return eType::Unknown;
}

void MatchInteractions::TriggerResultVisuals(float time) {
    for (const Ref<MatchPauseResult>& r : pauseResults) {
        // A result at 30 is shown by the first call with a time above 30, and the flag below keeps
        // later calls from showing it again.
        if (r->resultPlayed || !(r->time < time)) continue;
        // The text pick uses its own generator, never the match's.
        PauseOverlay::current().ShowEvent(InteractionConstants::GetConclusionText(r->conclusion));
        r->resultPlayed = true;
    }
}

// ---- housekeeping -------------------------------------------------------------------

bool MatchInteractions::LinkedToRollback(const InteractionPause* pause) const {
    if (!match || !match->rollbacks) return false;
    // Only rollbacks not yet performed count; afterwards the pause may be cleaned up like the
    // others.
    for (const Ref<MatchRollback>& r : match->rollbacks->rollbacks)
        if (!r->rolledBack && r->pause == pause) return true;
    return false;
}

void MatchInteractions::DestroyOld(float time) {
    // A rollback still to be performed reads its pause, so that pause stays.
    auto keep = [&](const Ref<InteractionPause>& p) { return !(p->finishTime < time) || LinkedToRollback(p); };
    // Entry 0 stays whatever its times are. From index 1 on a pause goes once its finish time is
    // strictly before the given time, unless a rollback needs it.
    if (pendingPauses.size() > 1) {
        std::vector<Ref<InteractionPause>> kept{pendingPauses.front()};
        for (std::size_t i = 1; i < pendingPauses.size(); ++i)
            if (keep(pendingPauses[i])) kept.push_back(pendingPauses[i]);
        pendingPauses.swap(kept);
    }
    // The counter must follow the shortened list, as the searches are bounded by it.
    totalPauses = static_cast<std::int32_t>(pendingPauses.size());
}

// Takes back what was recorded from the given time on, so that simulating again does not record it
// twice. What goes is decided while the lists are still whole; then pauses and results are
// removed, the remaining chains repaired, and gone chains, ids and rollbacks dealt with last.
void MatchInteractions::ChopEnd(float time) {
    // A rollback still to be performed reads its pause, so that pause stays;
    // and with it all that the checks of its state recorded, which the states
    // simulated again find in place (the kick's state is simulated again with
    // the pause's input).
    std::vector<float> keptChecks;
    for (const Ref<InteractionPause>& p : pendingPauses)
        if (LinkedToRollback(p) && p->madeAt >= time) keptChecks.push_back(p->madeAt);
    // Whether what the checks of the state starting at `at` recorded is taken
    // back (NaN: not recorded by those checks).
    auto undone = [&](float at) {
        // A NaN stamp fails the first comparison, so records made outside the checks are not
        // undone by it.
        return at >= time && std::find(keptChecks.begin(), keptChecks.end(), at) == keptChecks.end();
    };
    auto pauseGoes = [&](const InteractionPause* p) {
        if (LinkedToRollback(p)) return false;
        // A stamped pause is judged by the check that made it, not by its own time. One made by
        // the check at 40 for a stop at 45 stays when chopping at 42, because the state at 40 is
        // not simulated again.
        return std::isnan(p->madeAt) ? p->pauseTime > time : undone(p->madeAt);
    };

    // Chains begun from the time on; a chain goes only when every pause of it
    // does.
    std::vector<const InteractionChain*> goneChains;
    std::int32_t firstGoneChainID = nextChainID;
    for (const Ref<InteractionChain>& chain : interactionChains) {
        if (!undone(chain->begunAt)) continue;
        // Needs the pause list before anything is erased from it; a chain without pauses has
        // nothing to hold it and goes.
        const bool holdsKeptPause = std::any_of(pendingPauses.begin(), pendingPauses.end(), [&](const auto& p) {
            return p->chain == chain.get() && !pauseGoes(p);
        });
        if (holdsKeptPause) continue;
        goneChains.push_back(chain);
        firstGoneChainID = std::min(firstGoneChainID, chain->chainID);
    }
    auto chainGoes = [&](const InteractionChain* c) {
        return std::find(goneChains.begin(), goneChains.end(), c) != goneChains.end();
    };
    // The first chain gone holds the highlight time from before it began.
    for (const Ref<InteractionChain>& chain : interactionChains) {
        // Chains lie in the order they began, so the first match has the oldest saved values. If
        // one chain moved the time from 80 to 120 and the next from 120 to 140, removing both must
        // give 80, not 120.
        if (!chainGoes(chain)) continue;
        nextHighlightTime = chain->highlightTimeBefore;
        initialHighlightTimeSet = chain->highlightTimeSetBefore;
        break;
    }

    // Pauses of the abandoned future; held here until the end, so that what
    // still points at them is told apart from anything made meanwhile.
    std::vector<Ref<InteractionPause>> gonePauses;
    // Staying equal to nextPauseID means that no stamped pause went, and the counter is then left
    // alone.
    std::int32_t firstGonePauseID = nextPauseID;
    std::erase_if(pendingPauses, [&](const Ref<InteractionPause>& p) {
        if (!pauseGoes(p)) return false;
        gonePauses.push_back(p);
        if (!std::isnan(p->madeAt)) firstGonePauseID = std::min(firstGonePauseID, p->pauseID);
        return true;
    });
    auto pauseGone = [&](const InteractionPause* p) {
        return p && std::find(gonePauses.begin(), gonePauses.end(), p) != gonePauses.end();
    };
    std::erase_if(pauseResults, [&](const Ref<MatchPauseResult>& r) {
        // Results of a gone chain go whatever their own time or stamp.
        if (chainGoes(r->chain)) return true;
        return std::isnan(r->madeAt) ? r->time > time : undone(r->madeAt);
    });

    // The chains that stay: open again when they were concluded from the
    // time on, without the phases recorded since, and with their first and
    // latest pauses among those that stay.
    bool shownPhaseGone = false;
    for (const Ref<InteractionChain>& chain : interactionChains) {
        if (chainGoes(chain)) continue;
        // Reopening makes GetIncompleteChain find the chain again, so the states simulated anew
        // can extend or conclude it.
        if (undone(chain->concludedAt)) {
            chain->concluded = false;
            chain->conclusion = InteractionConstants::Conclusion::None;
            chain->concludedAt = std::numeric_limits<float>::quiet_NaN();
        }
        // The predicate also notes whether a shown phase was among those removed, which is needed
        // further down to correct the presentation's time.
        std::erase_if(chain->phases, [&](const Ref<InteractionPhase>& phase) {
            if (!undone(phase->madeAt)) return false;
            shownPhaseGone = shownPhaseGone || phase->shownPhase;
            return true;
        });
        // The links are rebuilt from the pauses left in list order. If a chain had pauses 7, 8 and
        // 9 and 9 went, the first stays 7 and the last becomes 8.
        if (pauseGone(chain->firstPause) || pauseGone(chain->lastPause)) {
            Ref<InteractionPause> first, last;
            for (const Ref<InteractionPause>& p : pendingPauses) {
                if (p->chain != chain.get()) continue;
                if (!first) first = p;
                last = p;
            }
            if (pauseGone(chain->firstPause)) {
                chain->firstPause = first;
                // With no pause left the flag is cleared, so the next AddPause makes its pause the
                // chain's first again.
                chain->atLeastOnePauseAdded = first != nullptr;
                if (first) first->firstPauseInChain = true;
            }
            chain->lastPause = last;
        }
    }
    // The loop above skipped the gone chains, so their shown phases are counted here, before the
    // chains are erased.
    for (const Ref<InteractionChain>& chain : interactionChains) {
        if (!chainGoes(chain)) continue;
        for (const Ref<InteractionPhase>& phase : chain->phases) shownPhaseGone = shownPhaseGone || phase->shownPhase;
    }
    // The chains may be freed here. goneChains holds plain pointers to them, and from here on only
    // its being empty or not is asked.
    std::erase_if(interactionChains, [&](const Ref<InteractionChain>& chain) { return chainGoes(chain); });

    // The ids handed out from the time on are handed out again, never one
    // that a record still held has.
    if (!goneChains.empty()) {
        std::int32_t held = UNASSIGNED_CHAIN ? UNASSIGNED_CHAIN->chainID : 0;
        for (const Ref<InteractionChain>& chain : interactionChains) held = std::max(held, chain->chainID);
        // If chains 5 and 6 go and 4 is the highest left, the next id is 5. If 5 has to stay while
        // 4 and 6 go, it is 6.
        nextChainID = std::max(firstGoneChainID, held + 1);
    }
    if (firstGonePauseID != nextPauseID) {
        std::int32_t held = 0;
        for (const Ref<InteractionPause>& p : pendingPauses) held = std::max(held, p->pauseID);
        nextPauseID = std::max(firstGonePauseID, held + 1);
    }
    // The presentation's end of the shown phases, when a shown phase went:
    // the end of the last shown phase that stays.
    if (shownPhaseGone) {
        // Stays 0 when no shown phase is left; otherwise the last one in list order sets it.
        previousPhaseEndTime = 0.0f;
        for (std::size_t c = 1; c < interactionChains.size(); ++c)
            for (const Ref<InteractionPhase>& phase : interactionChains[c]->phases)
                if (phase->shownPhase) previousPhaseEndTime = phase->endTime;
    }
    // The tutorial's chain was requested by a state now abandoned, so the request is raised again
    // for the new simulation.
    if (undone(tutorialChainTakenAt)) {
        if (match) match->tutorialChain = true;
        tutorialChainTakenAt = std::numeric_limits<float>::quiet_NaN();
    }
    totalPauses = static_cast<std::int32_t>(pendingPauses.size());
    if (match && match->rollbacks) {
        // Plain pointers are enough, because gonePauses still owns these pauses while the
        // rollbacks compare or read them.
        const std::vector<const InteractionPause*> gone(gonePauses.begin(), gonePauses.end());
        match->rollbacks->ChopEnd(time, gone);
    }
}

}  // namespace ME
