#pragma once
// Period end times in simulation seconds, fixed when the set-up is built.
namespace ME {

class cPeriods {
public:
    float halfTime = 0.0f;
    float fullTime = 0.0f;
    float etHalfTime = 0.0f;
    float etFullTime = 0.0f;

    // From the match length in force now (45, 90, 105 and 120 minutes).
    cPeriods();
};

}  // namespace ME
