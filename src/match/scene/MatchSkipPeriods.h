#pragma once
// The seam of the shared skip periods: stretches of match time (the engine
// registers ten seconds at each goal) that the viewers of a match may vote
// to skip. In an online match the network client's skip registry stands
// behind it (the server sends its periods, votes go to the server and back,
// both viewers' votes are needed unless the away side is computer-managed).
// The headless default keeps the periods of a match on one device: the
// viewer's own vote skips a period, and it notes which periods it showed
// the vote indicator for (for the tests and the developer overlay).
#include <optional>
#include <string>
#include <vector>

namespace ME {

class MatchSkipPeriods {
public:
    struct Period {
        int id = 0;
        float startTime = 0.0f;
        float endTime = 0.0f;
        bool skipped = false;
    };
    static constexpr float FORWARD_WINDOW = 15.0f;

    virtual ~MatchSkipPeriods() = default;

    // A new match: no periods.
    virtual void OnNewMatch();
    // The engine's period.
    virtual void AddSkip(float start, float end);
    // The latest period in force at the time; with forward checks (during a
    // replay) else the nearest one starting less than 15 s later; none.
    virtual std::optional<Period> GetCurrentSkip(float time, bool checkFwds) const;
    // The viewer's vote for a period (the home side's viewer or not).
    virtual void OnSkipInput(int id, bool homeUser);
    // The vote indicator for a period that can still be skipped.
    virtual void EnableSkipUI(int id);

    const std::vector<Period>& periods() const { return periods_; }
    const std::vector<int>& indicated() const { return indicated_; }

private:
    std::vector<Period> periods_;
    std::vector<int> indicated_;
    int nextID_ = 0;
};

}  // namespace ME
