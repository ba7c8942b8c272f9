#pragma once
// What a match reports about its players once it is over: each player's
// statistics for the backend, and the compact report of the events of each
// player (goals, assists, injuries, cards, substitutions by minute) that the
// post-match screens list.
#include <cstdint>
#include <vector>

namespace GVX {

struct PlayerStatsData {
    std::int32_t Assists = 0;
    std::int32_t ManOfTheMatch = 0;  // 0 or 1
    std::int32_t CleanSheets = 0;
    std::int32_t GoalsScored = 0;
    std::int32_t RedCards = 0;
    std::int32_t YellowCards = 0;
    std::int32_t InjuryLength = 0;
    std::int32_t SuspensionLength = 0;

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("Assists", s.Assists);
        v("ManOfTheMatch", s.ManOfTheMatch);
        v("CleanSheets", s.CleanSheets);
        v("GoalsScored", s.GoalsScored);
        v("RedCards", s.RedCards);
        v("YellowCards", s.YellowCards);
        v("InjuryLength", s.InjuryLength);
        v("SuspensionLength", s.SuspensionLength);
    }
};

enum class MatchEventType : std::int32_t { Goal = 0, Assist = 1, Injury = 2, YellowCard = 3, RedCard = 4, Sub = 5 };

struct MatchReportEventData {
    MatchEventType EventType = MatchEventType::Goal;
    std::int32_t Time = 0;  // the match minute

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("EventType", s.EventType);
        v("Time", s.Time);
    }
};

struct MatchReportPlayer {
    std::int32_t PlayerIndex = 0;
    std::int32_t PlayerID = 0;
    std::vector<MatchReportEventData> Events;

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("PlayerIndex", s.PlayerIndex);
        v("PlayerID", s.PlayerID);
        v("Events", s.Events);
    }
};

}  // namespace GVX
