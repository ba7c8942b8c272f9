#pragma once
// The state data records the launch flow reads: the record of a match that
// ended while the app was away (state MatchEnded), and the record the flow
// builds after a match played in this run (state PostMatch). Member names
// are their JSON names.
#include "app/records/ResultData.h"

#include <cstdint>
#include <string>

namespace GVX {

struct MatchEndedData {
    std::string MatchStatus;  // "FAILED" or "COMPLETED"
    ResultData Rewards;
    bool isHome = false;
    std::int32_t homeScore = 0;
    std::int32_t awayScore = 0;

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("MatchStatus", s.MatchStatus);
        v("Rewards", s.Rewards);
        v("isHome", s.isHome);
        v("homeScore", s.homeScore);
        v("awayScore", s.awayScore);
    }
};

struct PostMatchReturnState {
    ResultData resultData;
    std::int32_t homeScore = 0;
    std::int32_t awayScore = 0;
    bool isHome = false;
    std::int32_t matchResult = 0;  // GVXConstants::MatchResult; the flow leaves it at Win

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("resultData", s.resultData);
        v("homeScore", s.homeScore);
        v("awayScore", s.awayScore);
        v("isHome", s.isHome);
        v("matchResult", s.matchResult);
    }
};

}  // namespace GVX
