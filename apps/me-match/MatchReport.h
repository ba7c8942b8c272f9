#pragma once
// How the runner shows a played match: the full text report, the same as
// one JSON document for scripts, and the one line a match of a seed range.
#include "MatchRun.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace matchrun {

// "mm:ss" of whole match-clock seconds.
std::string clockText(float clockSeconds);

// The report: score (half-time score, extra time and shoot-out where
// played), goals, cards, injuries and substitutions with their clock times,
// interaction results, each side's statistics, and where the match stopped
// when it did not end. With trace, every written state too; with hash, the
// trace hash.
std::string textReport(const MatchResult& result, bool trace, bool hash);
nlohmann::json jsonReport(const MatchResult& result, bool trace, bool hash);

// One line of a seed range: seed, score, the main figures and how it ended.
std::string summaryLine(const MatchResult& result, bool hash);
// The sums the means of a seed range need, added up match by match, so
// that a range of any length keeps no match once its line is printed.
struct MeansTally {
    std::size_t matches = 0;
    double goals = 0, shots = 0, onTarget = 0, corners = 0, fouls = 0, cards = 0, states = 0, finished = 0;
    void Add(const MatchResult& result);
};

// The means over the matches of a seed range.
std::string meansReport(const MeansTally& sums);
nlohmann::json meansJson(const MeansTally& sums);
std::string meansReport(const std::vector<MatchResult>& results);
nlohmann::json meansJson(const std::vector<MatchResult>& results);

// The text with the indent put before each of its lines but the first: a
// document dumped on its own, placed inside another one as it is written.
std::string indented(const std::string& text, const std::string& indent);

}  // namespace matchrun
