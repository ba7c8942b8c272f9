// The headless runner's own account of matches of the built-in fixture, read
// from the program itself (`me-match --json --hash`). Tests that play the same
// matches another way (through the scene controller, with the statistics
// recording) compare with what the runner says today rather than with hashes
// and seeds copied from an earlier engine, so a change of the engine's rules
// moves both sides of the comparison at once. Tests that need a match with
// something in it (a goal, a booking) find one the same way.
//
// The test program is given the runner's path as ME_MATCH_BINARY.
#pragma once

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {

// One match as the runner reports it.
struct RunnerMatch {
    int seed = 0;
    std::uint64_t hash = 0;     // the trace hash
    std::size_t messages = 0;   // state messages written
    nlohmann::json result;      // the runner's whole JSON result of the match

    // The side's bookings ("home" or "away"), red cards included.
    std::size_t cardsOf(const std::string& side) const {
        std::size_t n = 0;
        for (const auto& card : result.at("cards")) n += card.at("side") == side;
        return n;
    }
    std::size_t goals() const { return result.at("goals").size(); }
    int score(const std::string& side) const { return result.at("score").at(side).get<int>(); }
};

// How the runner answers the interaction pauses.
enum class RunnerAnswers { ComputerManaged, Unattended };

namespace detail {

inline std::string runProgram(const std::string& command) {
    std::string out;
    FILE* p = popen((command + " 2>/dev/null").c_str(), "r");
    if (!p) throw std::runtime_error("cannot start " + command);
    std::array<char, 65536> buffer{};
    std::size_t n = 0;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), p)) > 0) out.append(buffer.data(), n);
    pclose(p);
    return out;
}

inline RunnerMatch matchFrom(const nlohmann::json& doc) {
    RunnerMatch m;
    m.seed = doc.at("seed").get<int>();
    m.hash = std::stoull(doc.at("traceHash").get<std::string>(), nullptr, 16);
    m.messages = doc.at("messages").get<std::size_t>();
    m.result = doc;
    return m;
}

// Matches already asked for in this test program, by seed and answers.
inline std::map<std::pair<int, RunnerAnswers>, RunnerMatch>& played() {
    static std::map<std::pair<int, RunnerAnswers>, RunnerMatch> matches;
    return matches;
}

}  // namespace detail

// Plays seeds first..last (in parallel) and returns the runner's matches in
// seed order.
inline std::vector<RunnerMatch> RunnerMatches(int first, int last,
                                              RunnerAnswers answers = RunnerAnswers::Unattended) {
    std::vector<RunnerMatch> out;
    bool all = true;
    for (int seed = first; seed <= last && all; ++seed) all = detail::played().count({seed, answers}) > 0;
    if (!all) {
        const unsigned jobs = std::max(1u, std::min(16u, std::thread::hardware_concurrency()));
        std::string command = std::string("'") + ME_MATCH_BINARY + "' --json --hash --seeds " +
                              std::to_string(first) + "-" + std::to_string(last) + " --jobs " + std::to_string(jobs);
        // The built-in fixture as the engine builds it, as the scene plays it.
        command += " --default-players";
        if (answers == RunnerAnswers::Unattended) command += " --unattended";
        const std::string output = detail::runProgram(command);
        const nlohmann::json doc = nlohmann::json::parse(output, nullptr, false);
        if (doc.is_discarded() || !doc.contains("matches"))
            throw std::runtime_error("the runner gave no result for " + command + ": " + output.substr(0, 200));
        for (const auto& match : doc.at("matches")) {
            RunnerMatch m = detail::matchFrom(match);
            detail::played()[{m.seed, answers}] = m;
        }
    }
    for (int seed = first; seed <= last; ++seed) out.push_back(detail::played().at({seed, answers}));
    return out;
}

inline RunnerMatch RunnerMatchOf(int seed, RunnerAnswers answers = RunnerAnswers::Unattended) {
    return RunnerMatches(seed, seed, answers).front();
}

// The first `count` seeds from `from` on whose runner match passes `wanted`,
// searched in batches up to seed `last`; fewer if there are not so many.
inline std::vector<RunnerMatch> FindRunnerMatches(const std::function<bool(const RunnerMatch&)>& wanted,
                                                  std::size_t count, RunnerAnswers answers, int from = 1,
                                                  int last = 600) {
    std::vector<RunnerMatch> found;
    constexpr int BATCH = 48;
    for (int first = from; first <= last && found.size() < count; first += BATCH)
        for (const RunnerMatch& m : RunnerMatches(first, std::min(last, first + BATCH - 1), answers))
            if (found.size() < count && wanted(m)) found.push_back(m);
    return found;
}

}  // namespace testsupport
