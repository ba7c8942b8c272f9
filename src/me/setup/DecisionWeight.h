#pragma once
// A working decision weight: reset from its tuning value and scaled for the
// player about to decide. Shared by reference between the set-up's working
// weights and the records that read them.
#include "me/geometry/Ref.h"

namespace ME {

struct DecisionWeight : RefCounted {
    float value = 0.0f;

    explicit DecisionWeight(float value_) : value(value_) {}
    DecisionWeight(const DecisionWeight& other) : RefCounted(other), value(other.value) {}
    DecisionWeight& operator=(const DecisionWeight&) = default;

    void Reset(float value_) { value = value_; }
    void ModPosition(float mod) { value *= mod; }
    void ModPersonal(float mod) { value *= mod; }

    // Kept for the tuning panels; they always read 1.
    float BaseValue() const { return 1.0f; }
    float PositionModPercent() const { return 1.0f; }
    float PersonalModPercent() const { return 1.0f; }
};

}  // namespace ME
