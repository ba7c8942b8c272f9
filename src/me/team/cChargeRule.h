#pragma once
// A keeper-charge rule: filters and actions as lists of values, with the
// codes they use. A side's list of rules stays empty, so no rule is ever
// applied; the record and its codes are kept with the engine's records.
#include <utility>
#include <variant>
#include <vector>

namespace ME {

struct chargeTypes {
    static constexpr int ABS_POSITION = 1;
    static constexpr int REL_POSITION = 2;
};

struct cChargeRule {
    using Value = std::variant<int, float, bool>;

    static constexpr int RAND = 0;
    static constexpr int POB = 1;
    static constexpr int BALL_IN_CIRCLE = 2;
    static constexpr int FORMATION = 3;
    static constexpr int BALL_IN_BOX = 4;
    static constexpr int THIS_TEAM = 0;
    static constexpr int OTHER_TEAM = 1;
    static constexpr bool USE_TEAM_POS = true;
    static constexpr bool USE_PLAYER_NUM = false;
    static constexpr int TRAVEL_TO = 0;
    static constexpr bool REL_COORDS = false;
    static constexpr bool ABS_COORDS = true;

    std::vector<std::vector<Value>> filters;
    std::vector<std::vector<Value>> actions;

    cChargeRule(std::vector<std::vector<Value>> filters_, std::vector<std::vector<Value>> actions_)
        : filters(std::move(filters_)), actions(std::move(actions_)) {}
};

}  // namespace ME
