// Headless match runner: plays a match of the built-in fixture from a seed in
// the offline runner's role (the engine's server role, no scene) and prints
// what happened. It marks the match as the match server would for the same
// fixture (an online match between two users), so it computes what the
// server computes; a pause nobody answers is timed out as the server does,
// on the runner's own clock. The engine does not yet hold every team and
// player handler, so a match stops at the first state whose handler is
// missing; the runner then says which, after printing everything simulated
// up to that point.
//
// The engine runs with its headless hooks, except for the data folder: the
// runner names the project's data folder (or the one given with --data), so
// it finds its data files wherever it is started from.
#include "me/flow/IClock.h"
#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/flow/cState.h"
#include "me/flow/engineStates.h"
#include "me/geometry/cRand.h"
#include "me/interaction/MatchInteractions.h"
#include "me/setup/EngineHooks.h"
#include "me/setup/MatchdayData.h"
#include "me/setup/SeFixtureInfo.h"
#include "me/setup/cMatchStats.h"
#include "me/team/cTeam.h"
#include "platform/Debug.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <utility>

namespace {

const char* sideName(ME::TeamID side) { return side == ME::TeamID::HOME ? "home" : "away"; }

std::string stateName(int code) {
    std::string name = ME::engineStates::GetConstantName(code);
    return name.empty() ? std::to_string(code) : name + " (" + std::to_string(code) + ")";
}

struct Outcome {
    std::string stop;  // empty when the match reached its end
};

// How long the match time may stand still before the next pause is timed out.
constexpr double kPauseTimeout = 6.0;

// Drives the match the way the offline runner does: the viewer's time moves
// on in steps and the engine generates the states ahead of it. The runner's
// clock moves one step per frame; when the match time (the start of the
// newest generated state) has not moved for more than kPauseTimeout on it
// while a pause waits (outside the tutorial match), the pause is timed out
// and the pause flags of the live data are cleared. The viewer's time is no
// guide: it goes on while generation waits at the pause.
Outcome play(ME::cMatch& match, float untilSeconds, float step) {
    Outcome out;
    ME::ManualClock clock;
    float lastGenerated = -1.0f;
    double lastMoved = clock.Seconds();
    try {
        for (float t = 0.0f; t <= untilSeconds; t += step) {
            match.update(t, step);
            clock.Advance(step);
            if (match.time != lastGenerated) {
                lastGenerated = match.time;
                lastMoved = clock.Seconds();
            } else if (clock.Seconds() - lastMoved > kPauseTimeout && !match.tutorialRunning() &&
                       match.interactions->GetNextUnresolvedPause()) {
                if (ME::InteractionPause* pause = match.interactions->GetNextUnresolvedPause()) pause->TimedOut();
                match.interactions->liveData.prePause = false;
                match.interactions->liveData.pause = false;
                lastMoved = clock.Seconds();
            }
            if (match.engineState == ME::engineStates::MATCH_END) break;
        }
    } catch (const std::logic_error& e) {
        out.stop = e.what();
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Plays a headless match of the built-in fixture from a seed and prints its result."};
    long long seed = 1;
    float minutes = 0.0f;
    bool quiet = false;
    std::string dataFolder = MATCHDAY_DATA_FOLDER;
    app.add_option("-s,--seed", seed, "seed of the match generator (0 is played as 1)")
        ->required()
        ->check(CLI::Range(0LL, 2147483646LL));
    app.add_option("--until", minutes, "stop after this many simulated seconds (default: the whole match)")
        ->check(CLI::Range(0.0f, 100000.0f));
    app.add_flag("-q,--quiet", quiet, "do not print each state");
    app.add_option("--data", dataFolder, "the data folder to read (default: the project's data folder)")
        ->check(CLI::ExistingDirectory);
    CLI11_PARSE(app, argc, argv);

    long errorsBefore = Debug::ErrorCount();
    try {
        ME::MatchdayData::SetIsMultiplayerMatch(true);
        ME::SeFixtureInfo fixture;
        fixture.fixtureInfo->seed = static_cast<int>(seed);
        ME::EngineHooks hooks;
        hooks.dataFolder = dataFolder;
        auto engine = std::make_unique<ME::cSoccerEngine>(static_cast<int>(seed), fixture, nullptr, std::move(hooks));
        ME::cMatch& match = *engine->match;

        const float limit = minutes > 0.0f ? minutes : 60.0f * 60.0f;
        Outcome outcome = play(match, limit, 0.5f);

        std::printf("match of the built-in fixture, seed %lld\n", seed);
        for (ME::TeamID side : {ME::TeamID::HOME, ME::TeamID::AWAY}) {
            const ME::cTeam* team = match.teams.at(side).get();
            std::printf("  %s attacks %s\n", sideName(side), team->goalDirection > 0 ? "+x" : "-x");
        }
        std::printf("states simulated: %zu\n", match.stateHistory.size());
        if (!quiet) {
            for (const auto& s : match.stateHistory)
                std::printf("  %7.2f s  %-32s %s in play\n", s->time, stateName(s->engineState).c_str(),
                            sideName(s->teamInPlay));
        }
        std::printf("score: home %d - %d away\n", engine->matchStats->team(ME::TeamID::HOME).score,
                    engine->matchStats->team(ME::TeamID::AWAY).score);
        if (!outcome.stop.empty()) {
            std::printf("the match stops at %s: %s\n", stateName(match.engineState).c_str(),
                        outcome.stop.c_str());
            std::printf("(the engine cannot play a whole match yet)\n");
        } else if (match.engineState != ME::engineStates::MATCH_END && minutes <= 0.0f) {
            std::fprintf(stderr, "error: the match did not reach its end\n");
            return 1;
        }
        if (Debug::ErrorCount() > errorsBefore)
            std::printf("%ld engine error line(s) were logged on stderr\n", Debug::ErrorCount() - errorsBefore);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "error: %s\n", e.what());
        return 1;
    }
}
