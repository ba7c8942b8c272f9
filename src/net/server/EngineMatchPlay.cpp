/*
 * Plays a match on a worker thread that moves on one frame per request. play() builds the engine
 * and steps the driver; between frames park() copies out the figures and waits for a permit, which
 * Advance() gives before it collects the messages. One mutex and one condition variable guard what
 * both threads share. Calls that touch the match go through parkedMatch() and keep the lock while
 * they use it, since the worker cannot leave park() without that lock. A stop is an exception
 * thrown out of park(), so a frame under way runs up to there first.
 */
#include "net/server/EngineMatchPlay.h"

#include "net/server/PlayerOfTheMatch.h"

#include "match/MatchFrameDriver.h"
#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/flow/cState.h"
#include "me/flow/engineStates.h"
#include "me/geometry/ThreadPools.h"
#include "me/interaction/InteractionChain.h"
#include "me/interaction/InteractionConstants.h"
#include "me/interaction/InteractionPause.h"
#include "me/interaction/InteractionPhase.h"
#include "me/interaction/MatchInteractions.h"
#include "me/interaction/PauseOverlay.h"
#include "me/setup/EngineHooks.h"
#include "me/setup/MatchdayData.h"
#include "me/setup/SeFixtureInfo.h"
#include "me/setup/cMatchStats.h"
#include "me/setup/cTimescale.h"
#include "me/team/cTeam.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace net::server {

namespace {

// Every side other than 0 counts as the away side; nothing is rejected here.
ME::TeamID teamOf(int side) { return side == 0 ? ME::TeamID::HOME : ME::TeamID::AWAY; }

// Display seconds after which a match that has not ended counts as stuck.
constexpr float MATCH_TIME_LIMIT = 4.0f * 60.0f * 60.0f;

// Thrown from inside a frame to leave a match the server stopped.
struct Stopped {};

}  // namespace

// The worker uses this object's fields, so it has to be joined before they are destroyed.
EngineMatchPlay::~EngineMatchPlay() { stopThread(); }

void EngineMatchPlay::stopThread() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        changed_.notify_all();
    }
    // The lock is given up before the join: the worker needs it to wake in park() and to record
    // its end, so a join under the lock would never return.
    if (thread_.joinable()) thread_.join();
}

// Returns without waiting for the engine to be built; Advance() and parkedMatch() do the waiting.
void EngineMatchPlay::Start(int seed, double lengthMinutes, std::shared_ptr<const ME::SeFixtureInfo> fixture,
                            std::array<bool, 2> userSides) {
    // A match still under way is left first: one match at a time.
    stopThread();
    // Held until the new thread is stored, so the worker cannot write to fields that are only half
    // reset.
    std::lock_guard lock(mutex_);
    permits_ = 0;
    // stopping_ may be cleared only after the old worker is joined; sooner, that worker could miss
    // the request and wait on for a permit.
    frameDone_ = finished_ = stopping_ = false;
    stop_.clear();
    messages_.clear();
    score_ = {0, 0};
    stats_ = {};
    playerOfTheMatch_ = 0;
    goalTimes_.clear();
    stretches_.clear();
    marks_ = {};
    time_ = 0.0f;
    userSides_ = userSides;
    // A length of 0.5 becomes 1 and 120 becomes 90; NaN and infinity give 1. The test comes first
    // because NaN would pass through the clamp unchanged.
    const float length = std::isfinite(lengthMinutes)
                             ? std::clamp(static_cast<float>(lengthMinutes), MIN_LENGTH, MAX_LENGTH)
                             : MIN_LENGTH;
    thread_ = std::thread([this, seed, length, fixture = std::move(fixture), userSides] {
        play(seed, length, fixture, userSides);
    });
}

// Runs on the worker with the lock held: it publishes the figures, lends the match to the other
// threads and returns when the next frame may run.
void EngineMatchPlay::park(ME::cMatch& match, std::unique_lock<std::mutex>& lock) {
    // Without match statistics, the score and the player figures stay as the last frame that had
    // them left them.
    if (match.matchStats) {
        score_ = {match.matchStats->team(ME::TeamID::HOME).score, match.matchStats->team(ME::TeamID::AWAY).score};
        for (int side : {0, 1}) {
            const auto& figures = match.matchStats->team(teamOf(side)).playerStats;
            stats_[static_cast<std::size_t>(side)].assign(figures.begin(), figures.end());
        }
    }
    time_ = match.time;
    // Rebuilt from the match at each frame, so a goal no longer in its list disappears here too.
    goalTimes_.clear();
    for (const auto& goal : match.goalsScored)
        if (goal) goalTimes_.push_back(goal->time);
    // The engine's own request for a change of tactics (an injury, a
    // sending-off, a break) is settled by the engine's automatic
    // substitution: no pause, and nothing reaches the clients.
    if (match.isTacticsChangeSuggested()) {
        match.forceSub = true;
        match.clearSuggestedTacticsChange();
    }
    // The clients know the phases of the chains they were told of.
    marks_.phases.clear();
    // The phases are collected anew each frame, while marks_.states keeps growing until
    // TakePlaybackMarks() empties it.
    if (match.interactions)
        for (const auto& chain : match.interactions->interactionChains)
            if (chain->sentToClients)
                for (const auto& phase : chain->phases)
                    marks_.phases.push_back({phase->startTime, phase->endTime,
                                             phase->type == ME::InteractionPhase::ePhaseType::Celebration});
    parked_ = &match;
    frameDone_ = true;
    changed_.notify_all();
    // The wait gives the lock up, which lets the other threads in, and holds it again on return,
    // so none of them is still using the match when the frame runs on.
    changed_.wait(lock, [this] { return permits_ > 0 || stopping_; });
    // Cleared before the stop is looked at: frameDone_ stays true on that way out, and callers
    // must find no match while it is taken down.
    parked_ = nullptr;
    if (stopping_) throw Stopped{};
    // One permit pays for one frame.
    --permits_;
    frameDone_ = false;
}

// The body of the worker thread. Errors from building or stepping the engine end up in the stop
// text, because an exception that left the thread would end the whole process.
void EngineMatchPlay::play(int seed, float lengthMinutes, std::shared_ptr<const ME::SeFixtureInfo> fixture,
                           std::array<bool, 2> userSides) {
    // The settings of this match, on its own thread: its length, and the
    // interaction text picker seeded from the match seed.
    ME::cTimescale::SetMatchDuration(lengthMinutes);
    ME::InteractionConstants::rng().seed(static_cast<std::mt19937::result_type>(seed));
    ME::MatchdayData::SetIsMultiplayerMatch(false);
    std::string stop;
    {
        // The inner block makes sure that the driver, the engine and the record are gone before
        // the thread's pools are emptied below.
        ME::MatchFrameDriver driver(ME::PauseAnswers::ComputerManaged);
        driver.SetTraceHash(false);
        std::unique_ptr<ME::cSoccerEngine> engine;
        ME::SeFixtureInfo record = fixture ? *fixture : ME::SeFixtureInfo();
        try {
            // A given fixture keeps its own seed, which then starts the match-day generator, while
            // the engine is still constructed with the seed argument.
            if (!fixture) record.fixtureInfo->seed = seed;
            // The match-day generator starts from the fixture's seed, as when
            // the match-day context is given its fixture.
            ME::MatchdayData::Random.SetSeed(record.fixtureInfo->seed);
            ME::EngineHooks hooks;
            hooks.dataFolder = dataFolder_;
            // The stretches the engine marks as skippable wait for the runner.
            hooks.addSkip = [this](float start, float end) {
                // std::mutex cannot be locked twice by one thread, so engine code must not reach
                // this hook from a call made under the lock.
                std::lock_guard lock(mutex_);
                stretches_.push_back({start, end});
            };
            driver.InstallHooks(hooks);
            engine = std::make_unique<ME::cSoccerEngine>(seed, record, nullptr, std::move(hooks));
        } catch (const std::exception& e) {
            // The engine stays empty then, the play is passed over, and the thread still reports
            // itself finished with this text.
            stop = e.what();
        }
        if (engine) {
            ME::cMatch& match = *engine->match;
            driver.Attach(match);
            // Both sides start computer-managed; a side a user plays waits
            // for its user instead. Decided before the first frame: a
            // computer side's reaction time is drawn when its pause is made.
            for (int side : {0, 1})
                if (ME::cTeam* team = match.team(teamOf(side)); team && userSides[static_cast<std::size_t>(side)])
                    team->isBot = false;
            auto onMessage = [this](std::span<const std::uint8_t> bytes, const ME::cState* state) {
                // A message without a state is dropped, so each message kept has one state mark,
                // in the same order.
                if (!state) return;
                std::lock_guard lock(mutex_);
                // The span does not own its bytes, so they are copied.
                messages_.emplace_back(bytes.begin(), bytes.end());
                marks_.states.push_back({state->time, state->engineState, state->prevEngineState});
            };
            auto between = [&] {
                std::unique_lock lock(mutex_);
                driver_ = &driver;
                park(match, lock);
            };
            try {
                // The limit is 14400 display seconds: a step due exactly then still runs, a later
                // one does not.
                while (driver.nextStepTime() <= MATCH_TIME_LIMIT && !driver.reachedEnd())
                    driver.Step(onMessage, between, /*releaseBreak=*/false);
                if (!driver.reachedEnd()) stop = "the match did not reach its end";
                if (engine->matchStats) {
                    // The figures as the result reports them: with the
                    // player of the match and the clean sheets kept.
                    const std::int32_t best = PlayerOfTheMatch(*engine->matchStats, record);
                    // PlayerOfTheMatch() has run before the figures are copied, so the copy holds
                    // whatever it wrote to them.
                    std::lock_guard lock(mutex_);
                    playerOfTheMatch_ = best;
                    for (int side : {0, 1}) {
                        const auto& figures = engine->matchStats->team(teamOf(side)).playerStats;
                        stats_[static_cast<std::size_t>(side)].assign(figures.begin(), figures.end());
                    }
                }
            } catch (const Stopped&) {
                // Stopped does not derive from std::exception, so handlers for that type on the
                // way here let it pass.
                stop = "the server stopped the match";
            } catch (const std::exception& e) {
                // Messages collected here still reach the runner: Finished() stays false until
                // they are taken.
                driver.DrainMessages(onMessage);
                stop = e.what();
            }
            // The driver is detached while the match still exists; only then is the engine
            // destroyed.
            driver.Detach();
            engine.reset();
        }
    }
    // Nothing of this match stays on the thread: its pause records and the
    // pools of its vectors and sections.
    ME::PauseOverlay::current().Clear();
    ME::emptyThreadPools();
    // All of the end is published under one lock, so a thread woken by it finds no match, no
    // driver and the stop reason together.
    std::lock_guard lock(mutex_);
    parked_ = nullptr;
    driver_ = nullptr;
    stop_ = stop;
    finished_ = true;
    changed_.notify_all();
}

// Blocks until one more frame is done, then hands over the messages gathered since the last call.
// Before a start and after the end it only empties the queue.
std::vector<std::vector<std::uint8_t>> EngineMatchPlay::Advance() {
    std::unique_lock lock(mutex_);
    if (thread_.joinable() && !finished_) {
        // Wait for the frame under way to end, let one more frame run, and wait for it.
        changed_.wait(lock, [this] { return frameDone_ || finished_; });
        if (!finished_) {
            ++permits_;
            changed_.notify_all();
            // frameDone_ is still true just after the permit is given, as the worker has not woken
            // yet. With permits_ at 1 the wait goes on; the worker sets 0 and false, and the next
            // park() sets true again.
            changed_.wait(lock, [this] { return (frameDone_ && permits_ == 0) || finished_; });
        }
    }
    std::vector<std::vector<std::uint8_t>> out(messages_.begin(), messages_.end());
    messages_.clear();
    return out;
}

// A match whose thread has ended does not count as finished while messages wait, so the last ones
// are not lost.
bool EngineMatchPlay::Finished() const {
    std::lock_guard lock(mutex_);
    return finished_ && messages_.empty();
}

// Does not wait for a frame: while one runs, this gives a copy of the times as of the last park().
std::vector<float> EngineMatchPlay::GoalTimes() const {
    std::lock_guard lock(mutex_);
    return goalTimes_;
}

std::string EngineMatchPlay::stopReason() const {
    std::lock_guard lock(mutex_);
    return stop_;
}

std::array<int, 2> EngineMatchPlay::Score() const {
    std::lock_guard lock(mutex_);
    return score_;
}

float EngineMatchPlay::Time() const {
    std::lock_guard lock(mutex_);
    return time_;
}

// The caller must hold the lock and drop the pointer before releasing it. The wait gives the lock
// up for a while, so fields read before this call may have changed. With no thread there is
// nothing to wait for, and the answer is null at once.
ME::cMatch* EngineMatchPlay::parkedMatch(std::unique_lock<std::mutex>& lock) {
    if (!thread_.joinable()) return nullptr;
    changed_.wait(lock, [this] { return frameDone_ || finished_; });
    return parked_;
}

std::optional<std::vector<std::int32_t>> EngineMatchPlay::LineUp(int side) {
    std::unique_lock lock(mutex_);
    ME::cMatch* match = parkedMatch(lock);
    if (!match) return std::nullopt;
    const auto tactics = match->getTeamTactics(teamOf(side), true);
    if (!tactics || !tactics->lineUp) return std::nullopt;
    return std::vector<std::int32_t>(tactics->lineUp->begin(), tactics->lineUp->end());
}

std::string EngineMatchPlay::TestTactics(int side, const ME::Ref<ME::cTactics>& tactics) {
    std::unique_lock lock(mutex_);
    ME::cMatch* match = parkedMatch(lock);
    if (!match) return "the match is not running";
    if (!tactics || !tactics->lineUp) return "no line-up";
    try {
        const auto changes = match->testTeamTactics(tactics.get(), teamOf(side));
        if (changes.success) return "";
        // The swap's reason goes first, then the instructions' one. If neither has a text a
        // general one is given, since an empty string means that the tactics were accepted.
        if (!changes.swapResult.success && !changes.swapResult.reason.empty()) return changes.swapResult.reason;
        return changes.instResult.reason.empty() ? std::string("the tactics are not valid") : changes.instResult.reason;
    } catch (const std::exception& e) {
        return e.what();  // tactics the engine cannot read are no tactics
    }
}

void EngineMatchPlay::ApplyTactics(int side, const ME::Ref<ME::cTactics>& tactics) {
    std::unique_lock lock(mutex_);
    ME::cMatch* match = parkedMatch(lock);
    if (!match || !tactics || !tactics->lineUp) return;
    try {
        match->setTeamTactics(tactics.get(), teamOf(side));
    } catch (const std::exception&) {
        // Tested before they were stored: the engine keeps the tactics it has.
    }
}

bool EngineMatchPlay::AddInput(int side, const ME::Ref<ME::MatchInput>& input) {
    std::unique_lock lock(mutex_);
    ME::cMatch* match = parkedMatch(lock);
    if (!match || !match->interactions || !input) return false;
    return match->interactions->AddInput(input.get(), teamOf(side));
}

void EngineMatchPlay::RegisterPauseReady(int side, std::int32_t pauseId, float networkTime) {
    std::unique_lock lock(mutex_);
    ME::cMatch* match = parkedMatch(lock);
    // time_ was taken from this match as it parked, so it is the time of the frame the match
    // stands at.
    if (match && match->interactions)
        match->interactions->RegisterPauseReady(teamOf(side), {pauseId, networkTime}, time_);
}

std::vector<std::optional<ME::cPlayerStats>> EngineMatchPlay::PlayerStats(int side) const {
    std::lock_guard lock(mutex_);
    return stats_[side == 0 ? 0 : 1];
}

std::int32_t EngineMatchPlay::PlayerOfTheMatchId() const {
    std::lock_guard lock(mutex_);
    return playerOfTheMatch_;
}

std::optional<ServerMatchPlay::HeldPause> EngineMatchPlay::HeldUserPause() {
    std::unique_lock lock(mutex_);
    ME::cMatch* match = parkedMatch(lock);
    if (!match || !match->interactions) return std::nullopt;
    const ME::InteractionPause* pause = match->interactions->GetNextUnresolvedPause();
    if (!pause || pause->interacted || !pause->chain) return std::nullopt;
    const ME::TeamID team = pause->chain->team;
    // Other team values have no place in userSides_.
    if (team != ME::TeamID::HOME && team != ME::TeamID::AWAY) return std::nullopt;
    const int side = team == ME::TeamID::HOME ? 0 : 1;
    // A computer-managed side answers its own pauses.
    if (!userSides_[static_cast<std::size_t>(side)] || pause->botPause) return std::nullopt;
    return HeldPause{pause->pauseID, side, pause->pauseTime, pause->duration};
}

// No pause or no chain gives no notice at all; a pause already told gives an empty one. For a
// chain not yet told, its first pause fills only the chains block, while a later unsent pause
// fills both.
std::optional<ServerMatchPlay::PauseNotice> EngineMatchPlay::NoticeOfPause(std::int32_t pauseId) {
    std::unique_lock lock(mutex_);
    ME::cMatch* match = parkedMatch(lock);
    if (!match || !match->interactions) return std::nullopt;
    ME::InteractionPause* pause = match->interactions->GetPauseWithID(pauseId);
    if (!pause || !pause->chain) return std::nullopt;
    PauseNotice notice;
    try {
        // A block is its entries followed by their count.
        if (!pause->chain->sentToClients) {
            match->SquishInteractionChain(pause->chain, notice.chains);
            match->squish(1, notice.chains);
        }
        if (pause->chain->firstPause != pause && !pause->sentToClients) {
            match->SquishInteractionPause(pause, notice.pauses);
            match->squish(1, notice.pauses);
        }
    } catch (const std::exception&) {
        // A chain without the records a client needs cannot be told: the
        // pause then times out as one its client never reached.
    }
    return notice;
}

void EngineMatchPlay::TimeOutPause(std::int32_t pauseId) {
    std::unique_lock lock(mutex_);
    ME::cMatch* match = parkedMatch(lock);
    if (!match || !match->interactions) return;
    ME::InteractionPause* pause = match->interactions->GetPauseWithID(pauseId);
    // An answered pause is left alone, so a late time-out cannot override the user's input.
    if (!pause || pause->interacted) return;
    pause->TimedOut();
    // Highlight() takes either flag as an interaction under way, so both go with the pause.
    match->interactions->liveData.prePause = false;
    match->interactions->liveData.pause = false;
}

bool EngineMatchPlay::HeldAtBreak() {
    std::unique_lock lock(mutex_);
    // parkedMatch() has to be asked first: it is null while a match is taken down, when driver_
    // must no longer be used.
    return parkedMatch(lock) && driver_ && driver_->HeldAtBreak();
}

void EngineMatchPlay::ReleaseBreak() {
    std::unique_lock lock(mutex_);
    if (parkedMatch(lock) && driver_ && driver_->HeldAtBreak()) driver_->ReleaseBreak();
}

ServerMatchPlay::HighlightFacts EngineMatchPlay::Highlight() {
    std::unique_lock lock(mutex_);
    ME::cMatch* match = parkedMatch(lock);
    HighlightFacts facts;
    if (!match) return facts;
    const float time = match->liveMatchTime;
    facts.time = time;
    switch (match->engineState) {
        case ME::engineStates::MATCH_END_DEPART:
        case ME::engineStates::HALF_END_DEPART_END:
        case ME::engineStates::MATCH_FIRST_STATE:
        case ME::engineStates::KICKOFF_LINEUP_SHAKE:
        case ME::engineStates::KICKOFF_LINEUP_TO_FORMATION: facts.realtimeState = true; break;
        default: break;
    }
    if (match->interactions) {
        const ME::InteractionPhase* phase = match->interactions->GetLivePhase(time);
        // The start is excluded and the end included: in a phase from 10 to 12, time 10 is
        // outside, 10.5 and 12 are inside. A pause flag counts even without a phase.
        facts.inInteraction = (phase && time > phase->startTime && time <= phase->endTime) ||
                              match->interactions->liveData.prePause || match->interactions->liveData.pause;
    }
    return facts;
}

void EngineMatchPlay::SetHighlight(int state, int type) {
    std::unique_lock lock(mutex_);
    ME::cMatch* match = parkedMatch(lock);
    if (!match) return;
    match->highlightState = state;
    // The type is held to 0 to 3 before the cast, so 7 becomes 3 and -1 becomes 0; the state is
    // stored as given.
    match->highlightType = static_cast<ME::cMatch::eHighlightType>(std::clamp(type, 0, 3));
}

std::vector<ServerMatchPlay::SkipStretch> EngineMatchPlay::TakeSkipStretches() {
    std::lock_guard lock(mutex_);
    std::vector<SkipStretch> taken;
    // The swap empties the list under the same lock, so a stretch is handed out once.
    taken.swap(stretches_);
    return taken;
}

ServerMatchPlay::PlaybackMarks EngineMatchPlay::TakePlaybackMarks() {
    std::lock_guard lock(mutex_);
    PlaybackMarks taken;
    // States are moved out and phases copied: a second call with no frame between gives no states
    // but the same phases.
    taken.states.swap(marks_.states);
    taken.phases = marks_.phases;
    return taken;
}

}  // namespace net::server
