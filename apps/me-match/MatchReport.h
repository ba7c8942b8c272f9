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
// The means over the matches of a seed range.
std::string meansReport(const std::vector<MatchResult>& results);
nlohmann::json meansJson(const std::vector<MatchResult>& results);

}  // namespace matchrun
