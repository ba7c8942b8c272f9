// Headless match runner: plays matches of the built-in fixture from seeds in
// the offline runner's role (the engine's server role, no scene) and prints
// what happened: the score, goals, cards, injuries, substitutions, the
// interaction results and the statistics the engine keeps. Both sides are
// computer-managed and answer their interaction pauses as such a side does
// (with --unattended nobody answers and every pause is timed out), on the
// runner's own clock. The sides are the built-in fixture's (--squads plays the
// runner's squads, whose players have skills that fit their places);
// --length sets the match length, --tracking writes
// every person's and the ball's position at 10 Hz, --heatmaps DIR writes a heatmap
// picture of every player and of each side.
//
// The engine runs with its headless hooks, except for the data folder and
// the texts: the runner names the project's data folder (or the one given
// with --data), so it finds its data files wherever it is started from, and
// answers the engine's text lookups from that folder's English translation
// file.
//
// Exit status: 0 when every match reached its final whistle (or the asked
// stop) with no engine error line, 1 otherwise (a match that stops short
// says where and why).
#include "FreedMemory.h"
#include "HeatmapExport.h"
#include "LargePages.h"
#include "MatchAnalysis.h"
#include "MatchFigures.h"
#include "MatchReport.h"
#include "MatchRun.h"
#include "MatchesInParallel.h"

#include "me/flow/cState.h"
#include "platform/TranslationTable.h"

#include <CLI/CLI.hpp>

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct SeedRange {
    long long first = 0;
    long long last = 0;
};

std::optional<SeedRange> parseRange(const std::string& text) {
    static const std::regex form(R"(^(\d{1,10})-(\d{1,10})$)");
    std::smatch m;
    if (!std::regex_match(text, m, form)) return std::nullopt;
    SeedRange r{std::stoll(m[1].str()), std::stoll(m[2].str())};
    if (r.first > r.last || r.last > 2147483646LL) return std::nullopt;
    return r;
}

// A value that must be a number: anything else (NaN included, which every
// range check lets through) is refused as "is not a number" before any
// range is asked.
CLI::Validator numberCheck() {
    return CLI::Validator(
        [](std::string& v) -> std::string {
            char* end = nullptr;
            const double d = std::strtod(v.c_str(), &end);
            if (v.empty() || end != v.c_str() + v.size() || std::isnan(d)) return v + " is not a number";
            return {};
        },
        "NUMBER");
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Plays headless matches of the built-in fixture from seeds and prints their results."};
    long long seed = 1;
    std::string seeds;
    float seconds = 0.0f;
    bool trace = false, json = false, hash = false, quiet = false, unattended = false, squads = false;
    float length = 3.0f;
    std::string trackingFile;
    std::string dataFolder = MATCHDAY_DATA_FOLDER;
    auto* seedOption = app.add_option("-s,--seed", seed, "seed of the match generator (0 is played as 1)")
                           ->check(numberCheck())
                           ->check(CLI::Range(0LL, 2147483646LL));
    auto* seedsOption =
        app.add_option("--seeds", seeds, "plays each seed of the range A-B in turn: one line a match, then the means")
            ->check([](const std::string& v) { return parseRange(v) ? std::string() : "expected A-B with A <= B"; });
    seedOption->excludes(seedsOption);
    int jobs = 1;
    app.add_option("--jobs", jobs, "with --seeds: play this many matches at once, on as many threads (same output)")
        ->check(CLI::Range(1, 1024))
        ->needs(seedsOption);
    app.add_option("--until", seconds, "stop after this many simulated seconds (default: the whole match)")
        ->check(numberCheck())
        ->check(CLI::Range(0.0f, 100000.0f));
    app.add_flag("--unattended", unattended,
                 "nobody answers the interaction pauses: each is timed out (default: both sides computer-managed)");
    std::string user = "none", inputsFile;
    auto* userOption = app.add_option("--user", user,
                                      "the side a user played: home or away, its pauses answered from --inputs "
                                      "(default none: both sides as above)")
                           ->check(CLI::IsMember({"home", "away", "none"}))
                           ->excludes(seedsOption);
    app.add_option("--inputs", inputsFile,
                   "the user's inputs at its pauses, as the match view's --record-inputs writes them")
        ->check(CLI::ExistingFile)
        ->needs(userOption)
        ->excludes(seedsOption);
    app.add_flag("--squads", squads,
                 "play the runner's squads, whose players have skills that fit their places (default: the built-in "
                 "fixture's default player records, all of equal skill)");
    app.add_option("--length", length, "real minutes a whole match lasts, 1 to 90 (default 3)")
        ->check(numberCheck())
        ->check(CLI::Range(matchrun::MIN_LENGTH, matchrun::MAX_LENGTH));
    auto* trackingOption = app.add_option("--tracking", trackingFile,
                                          "write every person's and the ball's position at 10 Hz to this CSV file");
    trackingOption->excludes(seedsOption);
    std::string heatmapFolder;
    app.add_option("--heatmaps", heatmapFolder,
                   "write a heatmap picture (PNG) of every player and of each side into this folder")
        ->excludes(seedsOption);
    bool analysis = false;
    app.add_flag("--analysis", analysis,
                 "print the match analysis: distances, speeds, set pieces, play, possession spells, shots and goals")
        ->excludes(seedsOption);
    app.add_flag("--trace", trace, "print every state the match writes");
    app.add_flag("--json", json, "print the result as one JSON document");
    app.add_flag("--hash", hash, "print the trace hash (FNV-1a 64 of every state message, in order)");
    app.add_flag("-q,--quiet", quiet, "no state list (the default without --trace)");
    app.add_option("--data", dataFolder, "the data folder to read (default: the project's data folder)")
        ->check(CLI::ExistingDirectory);
    CLI11_PARSE(app, argc, argv);
    if (seedOption->count() == 0 && seedsOption->count() == 0) {
        std::fprintf(stderr, "error: give --seed N or --seeds A-B\n");
        return 2;
    }
    if (quiet) trace = false;

    std::string why;
    const std::optional<TranslationTable> texts = TranslationTable::Load(dataFolder, "en_EN", &why);
    if (!texts) std::fprintf(stderr, "warning: no English texts (%s); texts show as their keys\n", why.c_str());

    matchrun::RunOptions options;
    options.untilSeconds = seconds;
    options.dataFolder = dataFolder;
    options.texts = texts ? &*texts : nullptr;
    options.traceHash = hash;
    options.unattended = unattended;
    options.user = user == "home" ? ME::TeamID::HOME : user == "away" ? ME::TeamID::AWAY : ME::TeamID::UNDEFINED;
    if (!inputsFile.empty()) {
        std::ifstream in(inputsFile);
        std::stringstream text;
        text << in.rdbuf();
        try {
            options.userInputs = ME::ReadUserPauseInputs(text.str());
        } catch (const ME::UserPauseInputsError& e) {
            std::fprintf(stderr, "error: %s:%s\n", inputsFile.c_str(), e.what());
            return 2;
        }
    }
    options.squads = squads;
    options.lengthMinutes = length;
    std::ofstream trackingOut;
    if (!trackingFile.empty()) {
        trackingOut.open(trackingFile, std::ios::binary | std::ios::trunc);
        if (!trackingOut) {
            std::fprintf(stderr, "error: cannot write the tracking file %s\n", trackingFile.c_str());
            return 2;
        }
        options.tracking = &trackingOut;
    }
    std::stringstream trackingCopy;
    if (analysis && trackingFile.empty()) options.tracking = &trackingCopy;

    if (seedsOption->count() == 0) {
        // The default match, whose peak is what is measured, hands its free
        // pages back at once; a longer one keeps them for the allocator's
        // short delay, as mapping them afresh cost its two threads (below) a
        // tenth of their time.
        const bool longer = length > 3.0f;
        if (!longer) matchrun::handFreePagesBackAtOnce();
        options.seed = static_cast<int>(seed);
        std::optional<matchrun::HeatmapExport> heatmaps;
        if (!heatmapFolder.empty()) {
            heatmaps.emplace(heatmapFolder);
            options.onMessage = [&](const ME::cMatch&, const ME::cState& state, std::span<const std::uint8_t>) {
                heatmaps->StateWritten(state);
            };
        }
        matchrun::MatchResult result;
        matchrun::MatchFigures figures;
        if (longer) {
            // A longer match is followed by its figures' client on a thread
            // of its own (some 8,000 messages at length 90; read once the
            // match was over, they cost half as much again as the match).
            // Both stay on small pages: on large ones each thread's heap
            // takes whole large pages and the process nears 60 MB.
            matchrun::FigureRecorder recorder(options, matchrun::FigureRecorder::When::Following);
            result = matchrun::playMatch(options);
            figures = recorder.Finish();
        } else {
            matchrun::FigureRecorder recorder(options);
            result = matchrun::playMatch(options);
            // The client match that reads the figures starts on the pages the
            // match freed, not on new ones beside them.
            matchrun::releaseFreePages();
            figures = recorder.Finish();
        }
        std::string heatmapError;
        const bool heatmapsWritten = !heatmaps || heatmaps->Write(heatmapError);
        if (!heatmapsWritten) std::fprintf(stderr, "error: %s\n", heatmapError.c_str());
        bool trackingWritten = true;
        if (trackingOut.is_open()) {
            trackingOut.close();
            trackingWritten = !trackingOut.fail();
            if (!trackingWritten) std::fprintf(stderr, "error: the tracking file %s was not written whole\n", trackingFile.c_str());
        }
        if (json) {
            nlohmann::json report = matchrun::jsonReport(result, trace, hash);
            report["figures"] = matchrun::figuresJson(figures);
            std::printf("%s\n", report.dump(2).c_str());
        } else {
            std::fputs(matchrun::textReport(result, trace, hash).c_str(), stdout);
            std::fputs(matchrun::figuresText(figures).c_str(), stdout);
        }
        if (analysis) {
            std::ifstream written;
            if (!trackingFile.empty()) written.open(trackingFile, std::ios::binary);
            std::istream& in = trackingFile.empty() ? static_cast<std::istream&>(trackingCopy) : written;
            std::fputs(matchrun::analyseMatch(in, result).Text().c_str(), stdout);
        }
        return result.Clean(options) && trackingWritten && heatmapsWritten ? 0 : 1;
    }

    const SeedRange range = *parseRange(seeds);
    const bool progress = isatty(STDERR_FILENO) != 0;
    // Only what the means need is kept: a range of any length runs in
    // constant memory. The JSON document is written as it grows, laid out
    // as one document dumped whole: {"matches": [...], "means": {...}}.
    matchrun::MeansTally tally;
    bool clean = true;
    if (json) std::fputs("{\n  \"matches\": [", stdout);
    // Match after match, the heap on large pages (the memory figure is the
    // one-match runner's): the matches play on a thread started after the ask.
    matchrun::runOnLargePages([&] {
        matchrun::playSeeds(range.first, range.last, jobs, options, [&](const matchrun::MatchResult& r) {
            const long long s = r.seed;
            tally.Add(r);
            clean = clean && r.Clean(options);
            if (json) {
                std::printf("%s\n    %s", s == range.first ? "" : ",",
                            matchrun::indented(matchrun::jsonReport(r, trace, hash).dump(2), "    ").c_str());
            } else {
                if (progress) std::fprintf(stderr, "\r\033[K");
                std::printf("%s\n", matchrun::summaryLine(r, hash).c_str());
            }
            std::fflush(stdout);
            if (progress && s < range.last)
                std::fprintf(stderr, "\rmatch %lld of %lld (seed %lld)   ", s - range.first + 2,
                             range.last - range.first + 1, s + 1);
        });
    });
    if (progress) std::fprintf(stderr, "\r\033[K");
    if (json) {
        std::printf("\n  ],\n  \"means\": %s\n}\n", matchrun::indented(matchrun::meansJson(tally).dump(2), "  ").c_str());
    } else {
        std::fputs(matchrun::meansReport(tally).c_str(), stdout);
    }
    return clean ? 0 : 1;
}
