#pragma once
// The scoring operations every scorer of an option uses on its running
// score, shared by a result's score data and a candidate's decision data.
// Each takes a description for the developers' decision view, which keeps
// nothing here; the recording-only operations therefore do nothing.
#include "me/geometry/v3d.h"

#include <string>
#include <vector>

namespace ME {

struct cDecisionScoring {
    static void AddExtraScore(float& score, const std::string& description, float value);
    static void AddScoreValue(float& score, const std::string& description, float value);
    static void MultiplyExtraScore(float& score, const std::string& description, float value);
    // A value of 0 leaves the score alone unless canBeZero.
    static void MultiplyScoreValue(float& score, const std::string& description, float value, bool canBeZero);
    // Multiplies by 1 - weight + weight x value (1 for a weight of 0 or
    // less); a factor of 0 leaves the score alone unless canBeZero.
    static void ShrinkScoreValue(float& score, const std::string& description, float value, float weight,
                                 bool canBeZero);
    // The value itself: the caller does the averaging.
    static float AddAverageValue(const std::string& description, float value);
    static void AddFlag(const std::string& description, bool value);
    static void SetStartingValue(float value);
    static void AddScoreValue(const std::string& description, float value);
    static void AddRejectReason(const std::string& reason);
    static void AddScoreArray(const std::string& description, const std::vector<float>& scoreArray, float value,
                              bool normalisedX);
    // Appends a circle to the working copy of the candidate records.
    static void AddDistanceCircle(float radius, v3d* position, const std::string& description);
};

}  // namespace ME
