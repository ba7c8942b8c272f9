#pragma once
// A compiled-in tuning value that the tuning editor may change at run time;
// it remembers the value it held before the first change so that the change
// can be undone.

namespace ME {

struct EditableFloat {
    float value = 0.0f;
    bool modded = false;       // an editor change is in force
    float unmoddedValue = 0.0f; // the value before the first change; 0 when not modded

    constexpr EditableFloat() = default;
    constexpr explicit EditableFloat(float value_) : value(value_) {}

    float Value() const { return value; }
    bool IsModifiedByMatchEditor() const { return modded; }

    void ModifyValue(float newValue) {
        if (!modded) unmoddedValue = value;
        value = newValue;
        modded = true;
    }

    void RevertValue() {
        if (!modded) return;
        value = unmoddedValue;
        unmoddedValue = 0.0f;
        modded = false;
    }
};

}  // namespace ME
