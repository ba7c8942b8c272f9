#include "MatchRun.h"

#include "RunnerSquads.h"
#include "ShotFigures.h"
#include "TrackingWriter.h"

#include "match/MatchFrameDriver.h"

#include "me/flow/actions.h"
#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/flow/cState.h"
#include "me/flow/engineStates.h"
#include "me/flow/periodVar.h"
#include "me/interaction/InteractionConstants.h"
#include "me/interaction/InteractionOverlay.h"
#include "me/interaction/MatchInteractions.h"
#include "me/setup/EngineHooks.h"
#include "me/setup/MatchdayData.h"
#include "me/setup/SeFixtureInfo.h"
#include "me/setup/cMatchStats.h"
#include "me/setup/cTimescale.h"
#include "platform/Debug.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <memory>
#include <optional>
#include <random>
#include <utility>

namespace matchrun {

namespace {

using ME::TeamID;

int index(TeamID side) { return side == TeamID::HOME ? 0 : 1; }
TeamID other(TeamID side) { return side == TeamID::HOME ? TeamID::AWAY : TeamID::HOME; }
bool isSide(TeamID t) { return t == TeamID::HOME || t == TeamID::AWAY; }

// What the viewer has been shown so far: the newest state reached, and the
// score each time it left a period.
struct Viewer {
    int lastStateCount = -1;
    int period = 0;
};

// Installs the interaction result display of this thread for the run and
// puts back the one before.
class ResultTexts {
public:
    explicit ResultTexts(std::vector<ResultText>& out, const ME::cMatch*& match)
        : saved_(std::move(ME::InteractionOverlay::ShowResult)) {
        ME::InteractionOverlay::ShowResult = [&out, &match](const std::string& text) {
            out.push_back({match ? match->time : 0.0f, text});
        };
    }
    ~ResultTexts() { ME::InteractionOverlay::ShowResult = std::move(saved_); }
    ResultTexts(const ResultTexts&) = delete;
    ResultTexts& operator=(const ResultTexts&) = delete;

private:
    ME::InteractionOverlay::ShowResultFn saved_;
};

// Sets the match length and seeds the interaction text picker from the match
// seed for the run, so that the same seed prints the same texts; puts both
// back afterwards.
class RunSettings {
public:
    RunSettings(const RunOptions& options)
        : savedLength_(ME::cTimescale::MATCH_DURATION), savedTexts_(ME::InteractionConstants::rng()) {
        ME::cTimescale::SetMatchDuration(options.lengthMinutes);
        ME::InteractionConstants::rng().seed(static_cast<std::mt19937::result_type>(options.seed));
    }
    ~RunSettings() {
        ME::cTimescale::MATCH_DURATION = savedLength_;
        ME::InteractionConstants::rng() = savedTexts_;
    }
    RunSettings(const RunSettings&) = delete;
    RunSettings& operator=(const RunSettings&) = delete;

private:
    float savedLength_;
    std::mt19937 savedTexts_;
};

// Once the newest state is the players walking off after the final whistle,
// generation makes at most a few more such states as the viewer comes up to
// it, and no pause (so no rollback) can come any more. In the server role the
// persons' and the ball's rollback records are forgotten only as a state is
// generated, so for the minute and more the viewer takes to reach the end
// they would stay beside the whole state history, and the persons' events of
// that time would add theirs: the runner's peak (some 1 MB over seeds 1-30).
// The runner lets go of those from before the newest state's start, once for
// each such state (`forgotten`: the start they were last let go of before).
// What a match writes does not change: a record is read by nothing but a
// rollback.
void forgetRecordsOfTheFinishedMatch(ME::cMatch& match, float& forgotten) {
    if (match.stateHistory.empty()) return;
    const ME::cState& newest = *match.stateHistory.back();
    if (newest.engineState != ME::engineStates::MATCH_END_DEPART || !(newest.time > forgotten)) return;
    if (match.interactions && match.interactions->GetNextUnresolvedPause()) return;
    match.forgetRollbackRecordsBefore(newest.time);
    forgotten = newest.time;
}

void collectStatistics(ME::cMatchStats& stats, MatchResult& out) {
    for (TeamID side : {TeamID::HOME, TeamID::AWAY}) {
        const ME::cTeamStats& t = stats.team(side);
        SideFigures& f = out.sides[static_cast<std::size_t>(index(side))];
        f.score = t.score;
        f.shootout = t.shootout;
        f.possession = t.poss * 50.0;
        f.shots = t.shot;
        f.shotsOnTarget = t.shotot;
        f.corners = t.corner;
        f.yellowCards = t.yc;
        f.redCards = t.rc;
        for (int n : t.scorerIDs) {
            if (n < 0 || n >= ME::cTeamStats::NUMBER_SLOTS || !t.scorerInfo[static_cast<std::size_t>(n)]) continue;
            for (const ME::cScorerInfo& g : *t.scorerInfo[static_cast<std::size_t>(n)])
                out.goals.push_back({side, g.scorerID, g.assister,
                                     g.goalType == ME::cMatchStats::GOAL_TYPE_OWN_GOAL, g.time});
        }
        for (int n : t.ycIDs) {
            if (n < 0 || n >= ME::cTeamStats::NUMBER_SLOTS || !t.ycInfo[static_cast<std::size_t>(n)]) continue;
            for (float clock : *t.ycInfo[static_cast<std::size_t>(n)]) out.cards.push_back({side, n, false, clock});
        }
        for (int n : t.rcIDs)
            if (n >= 0 && n < ME::cTeamStats::NUMBER_SLOTS)
                out.cards.push_back({side, n, true, t.rcInfo[static_cast<std::size_t>(n)]});
        for (int n : t.injIDs) {
            if (n < 0 || n >= ME::cTeamStats::NUMBER_SLOTS || !t.injInfo[static_cast<std::size_t>(n)]) continue;
            for (const ME::cInjInfo& i : *t.injInfo[static_cast<std::size_t>(n)])
                out.injuries.push_back({side, n, i.injType, i.injLen, i.time});
        }
        for (const ME::cSubStats& s : t.sub) out.substitutions.push_back({side, s.playerOn, s.playerOff, s.time});
    }
    auto byClock = [](const auto& a, const auto& b) { return a.clock < b.clock; };
    std::stable_sort(out.goals.begin(), out.goals.end(), byClock);
    std::stable_sort(out.cards.begin(), out.cards.end(), byClock);
    std::stable_sort(out.injuries.begin(), out.injuries.end(), byClock);
    std::stable_sort(out.substitutions.begin(), out.substitutions.end(), byClock);
}

}  // namespace

void installTexts(ME::EngineHooks& hooks, const TranslationTable* texts) {
    if (!texts) return;
    hooks.text = [texts](std::string_view key) { return texts->Text(key); };
}

const char* sideName(TeamID side) { return side == TeamID::HOME ? "home" : "away"; }

std::string stateName(int code) {
    std::string name = ME::engineStates::GetConstantName(code);
    return name.empty() ? std::to_string(code) : name + " (" + std::to_string(code) + ")";
}

bool MatchResult::Clean(const RunOptions& options) const {
    return errorLines == 0 && stop.empty() && (finished || options.untilSeconds > 0.0f);
}

MatchResult playMatch(const RunOptions& options) {
    MatchResult out;
    out.seed = options.seed;
    if (!(options.lengthMinutes >= MIN_LENGTH && options.lengthMinutes <= MAX_LENGTH)) {
        out.stop = "the match length must be " + std::to_string(static_cast<int>(MIN_LENGTH)) + " to " +
                   std::to_string(static_cast<int>(MAX_LENGTH)) + " minutes";
        return out;
    }
    const RunSettings settings(options);
    ME::MatchFrameDriver driver(options.unattended ? ME::PauseAnswers::Unattended : ME::PauseAnswers::ComputerManaged);
    driver.SetTraceHash(options.traceHash);
    std::optional<TrackingWriter> tracking;
    if (options.tracking) tracking.emplace(*options.tracking);
    const long errorsBefore = Debug::ErrorCount();
    Viewer viewer;
    const ME::cMatch* current = nullptr;
    ResultTexts resultTexts(out.interactionTexts, current);
    // A state written again after a rollback replaces the states from its
    // time on; fouls and offsides are counted once the match is over.
    std::vector<std::pair<StateLine, TeamID>> fouls, offsides;

    std::unique_ptr<ME::cSoccerEngine> engine;
    try {
        // Nobody plays it from a device: no interaction phase waits for a
        // viewer; the pauses are answered below.
        ME::MatchdayData::SetIsMultiplayerMatch(false);
        ME::SeFixtureInfo fixture = options.fixture ? *options.fixture
                                    : options.squads ? runnerFixture()
                                                     : ME::SeFixtureInfo();
        if (!options.fixture) fixture.fixtureInfo->seed = options.seed;
        // The match-day generator (the computer manager's substitutions draw
        // from it) starts from the fixture's seed, as when the match-day
        // context is given its fixture: a match is the same whatever the
        // process or thread played before it.
        ME::MatchdayData::Random.SetSeed(fixture.fixtureInfo->seed);
        ME::EngineHooks hooks;
        hooks.dataFolder = options.dataFolder;
        installTexts(hooks, options.texts);
        hooks.uiEventsForState = [&viewer](ME::cState* s) {
            if (!s || s->stateCount <= viewer.lastStateCount) return;
            viewer.lastStateCount = s->stateCount;
            viewer.period = std::max(viewer.period, static_cast<int>(s->currentPeriod));
        };
        driver.InstallHooks(hooks);
        engine = std::make_unique<ME::cSoccerEngine>(options.seed, fixture, nullptr, std::move(hooks));
    } catch (const std::exception& e) {
        out.stop = e.what();
        out.errorLines = Debug::ErrorCount() - errorsBefore;
        return out;
    }
    ME::cMatch& match = *engine->match;
    current = &match;
    driver.Attach(match);
    ME::cMatchStats& stats = *engine->matchStats;
    if (tracking) tracking->Begin(match);
    // The first state is the match's starting point, never written.
    if (!match.stateHistory.empty()) {
        const ME::cState& first = *match.stateHistory.front();
        out.states.push_back({first.time, first.clockTime, first.currentPeriod, first.engineState, first.teamInPlay});
        if (tracking) tracking->StateWritten(match, first.time, first.currentPeriod);
    }

    // Every message written: hashed (by the driver), handed on, its state noted.
    auto onMessage = [&](std::span<const std::uint8_t> bytes, const ME::cState* state) {
        if (state) {
            if (options.onMessage) options.onMessage(match, *state, bytes);
            const StateLine line{state->time, state->clockTime, state->currentPeriod, state->engineState,
                                 state->teamInPlay};
            auto later = [&](const auto& s) { return s.time >= line.time; };
            std::erase_if(out.states, later);
            std::erase_if(fouls, [&](const auto& e) { return later(e.first); });
            std::erase_if(offsides, [&](const auto& e) { return later(e.first); });
            std::erase_if(out.shots, later);
            out.states.push_back(line);
            if (std::optional<ShotFacts> shot = shotFacts(*state)) out.shots.push_back(*shot);
            if (tracking) tracking->StateWritten(match, *state);
            // The state a foul or an offside ends hands the ball to the
            // other side: the side in the wrong is the one that loses it.
            if (isSide(state->nextTeamInPlay)) {
                if (state->action == ME::actions::FOUL) fouls.emplace_back(line, other(state->nextTeamInPlay));
                if (state->action == ME::actions::OFFSIDE)
                    offsides.emplace_back(line, other(state->nextTeamInPlay));
            }
        }
    };

    // The viewer's time moves on in steps and the engine generates the states
    // ahead of it. The match's real-time clock moves one step per frame; when the
    // match time (the start of the newest generated state) stands still on it
    // while a pause waits (outside the tutorial match), the pause is answered
    // or timed out once its time on that clock has come (ComputerManagedAnswers)
    // and the pause flags of the live data are cleared. The viewer's time is
    // no guide: it goes on while generation waits at the pause.
    std::vector<std::array<int, 2>> periodScores;
    auto score = [&] {
        return std::array<int, 2>{stats.team(TeamID::HOME).score, stats.team(TeamID::AWAY).score};
    };
    const float limit = options.untilSeconds > 0.0f ? options.untilSeconds : MATCH_TIME_LIMIT;
    float recordsForgotten = -std::numeric_limits<float>::infinity();
    try {
        // The half-time break holds generation until the scene (or the
        // server's half-time pause) releases it; the runner releases it at once.
        while (driver.nextStepTime() <= limit && !driver.reachedEnd())
            driver.Step(onMessage, [&] {
                if (options.onFrame) options.onFrame(match);
                while (static_cast<int>(periodScores.size()) < viewer.period) periodScores.push_back(score());
                forgetRecordsOfTheFinishedMatch(match, recordsForgotten);
            });
        if (!driver.reachedEnd() && options.untilSeconds <= 0.0f)
            out.stop = "the match did not reach its end within " + std::to_string(static_cast<int>(limit)) + " s";
    } catch (const std::exception& e) {
        driver.DrainMessages(onMessage);
        out.stop = e.what();
    }
    // A state keeps its clock in simulation seconds; the viewer is shown the
    // match clock, read from the periods as they stand at the end, from the
    // whole second by which the statistics time the state's goal, card or
    // injury. From the whistle that ends a period the clock stands still
    // until the next period starts, or for good when none follows.
    auto onTheClock = [&match](float t) {
        using ME::periodVar;
        for (std::size_t p = 0; p < periodVar::PERIOD_FINISHED; ++p) {
            const float whistle = match.periods[p][periodVar::END_MARK];
            if (whistle == 0.0f || t <= whistle) continue;
            const float next = match.periods[p + 1][periodVar::SIM_START];
            if (next <= whistle || t < next) return whistle;
        }
        return t;
    };
    for (StateLine& line : out.states) line.clock = match.simTimeToMatchTime(std::floor(onTheClock(line.clock)));
    out.finished = driver.reachedEnd();
    out.stopState = match.engineState;
    out.extraTime = viewer.period >= 2;
    out.shootout = viewer.period >= 4;
    out.periodScores = std::move(periodScores);
    collectStatistics(stats, out);
    if (tracking) tracking->Finish();
    for (const auto& [line, side] : fouls) ++out.sides[static_cast<std::size_t>(index(side))].fouls;
    for (const auto& [line, side] : offsides) ++out.sides[static_cast<std::size_t>(index(side))].offsides;
    out.messages = driver.messages();
    out.messageBytes = driver.messageBytes();
    out.hash = options.traceHash ? driver.TraceHash() : 0;
    current = nullptr;
    driver.Detach();
    engine.reset();
    out.errorLines = Debug::ErrorCount() - errorsBefore;
    return out;
}

}  // namespace matchrun
