#pragma once
// The launch-flow position saved on the server: the state, the step within
// it and the step's data (any JSON value).
#include <nlohmann/json.hpp>

#include <cstdint>

namespace GVX {

struct GameStage {
    std::int64_t State = 0;
    std::int64_t StateStep = 0;
    nlohmann::json Data;

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("State", s.State);
        v("StateStep", s.StateStep);
        v("Data", s.Data);
    }
};

}  // namespace GVX
