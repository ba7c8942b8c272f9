#pragma once
// Indexes into the match's period-timing table (cMatch::periods).
namespace ME {

// Indexes into the match's period-timing table: five periods by five times.
struct periodVar {
    // Rows.
    static constexpr int PERIOD_FIRST_HALF = 0;
    static constexpr int PERIOD_SECOND_HALF = 1;
    static constexpr int PERIOD_ET_FIRST_HALF = 2;
    static constexpr int PERIOD_ET_SECOND_HALF = 3;
    static constexpr int PERIOD_FINISHED = 4;
    // Columns: clock times of the period's start and end, simulation times
    // of its start and end, and the end mark.
    static constexpr int CLOCK_START = 0;
    static constexpr int CLOCK_END = 1;
    static constexpr int SIM_START = 2;
    static constexpr int SIM_END = 3;
    static constexpr int END_MARK = 4;
};

}  // namespace ME
