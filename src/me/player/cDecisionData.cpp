/*
 * Applies the arithmetic of decision scoring and drops the descriptions, flags and reject reasons
 * passed with it. Scores are changed in place through a reference. Distance circles are the
 * exception: they are stored in the calling thread's workingCopy, which constructing a
 * cDecisionData points at that object's own record.
 */
#include "me/player/cDecisionData.h"

#include "me/geometry/cGameutil.h"
#include "me/player/cDribbleDecisionData.h"
#include "me/player/cSpaceBallResult.h"

#include <cmath>

namespace ME {

// One per thread, so decisions evaluated in parallel do not mix their circles. As a Ref it keeps
// the last record alive even after its cDecisionData is gone.
thread_local Ref<cPlayerSpecificDecisionData> cPlayerSpecificDecisionData::workingCopy;

// ---------------------------------------------------------------- scoring operations

void cDecisionScoring::AddExtraScore(float& score, const std::string& /*description*/, float value) { score += value; }

void cDecisionScoring::AddScoreValue(float& score, const std::string& /*description*/, float value) { score += value; }

// Has no guard against zero, unlike MultiplyScoreValue: a value of 0 wipes out the score.
void cDecisionScoring::MultiplyExtraScore(float& score, const std::string& /*description*/, float value) {
    score *= value;
}

void cDecisionScoring::MultiplyScoreValue(float& score, const std::string& /*description*/, float value,
                                          bool canBeZero) {
    // A zero factor is skipped unless the caller allows it: a score of 6 times 0 stays 6, or
    // becomes 0 with canBeZero.
    if (value == 0.0f && !canBeZero) return;
    score *= value;
}

void cDecisionScoring::ShrinkScoreValue(float& score, const std::string& /*description*/, float value, float weight,
                                        bool canBeZero) {
    const float factor = cGameutil::ApplyWeight(weight, value);
    // The test is on the weighted factor, not on the raw value, so a value of 0 still counts when
    // its weighting gives something other than 0.
    if (factor == 0.0f && !canBeZero) return;
    score *= factor;
}

// Returns the value unchanged, so the caller can use the call inside its own sum.
float cDecisionScoring::AddAverageValue(const std::string& /*description*/, float value) { return value; }

void cDecisionScoring::AddFlag(const std::string& /*description*/, bool /*value*/) {}

void cDecisionScoring::SetStartingValue(float /*value*/) {}

void cDecisionScoring::AddScoreValue(const std::string& /*description*/, float /*value*/) {}

void cDecisionScoring::AddRejectReason(const std::string& /*reason*/) {}

void cDecisionScoring::AddScoreArray(const std::string& /*description*/, const std::vector<float>& /*scoreArray*/,
                                     float /*value*/, bool /*normalisedX*/) {}

void cDecisionScoring::AddDistanceCircle(float radius, v3d* position, const std::string& description) {
    cPlayerSpecificDecisionData* copy = cPlayerSpecificDecisionData::workingCopy;
    // Without any decision data on this thread there is no view to draw for.
    if (!copy) return;
    // The list is created with the first circle, so a record without circles holds no list at all.
    if (!copy->distanceCircles) copy->distanceCircles.emplace();
    copy->distanceCircles->emplace_back(radius, position, description);
}

// ---------------------------------------------------------------- records

cPlayerSpecificDecisionData::cPlayerSpecificDecisionData() = default;
cPlayerSpecificDecisionData::~cPlayerSpecificDecisionData() = default;

std::string cShootDecisionData::GetShotTypeName(std::int32_t shotType) {
    switch (shotType) {
    case 1: return "KICK";
    case 4: return "HEADER";
    case 6: return "VOLLEY";
    default: return "NONE";
    }
}

cDecisionData::cDecisionData()
    : self(makeRef<cPlayerSpecificDecisionData>()), crossData(makeRef<cCrossDecisionData>()) {
    // The newest cDecisionData on a thread takes over: circles added later go to its record, even
    // while an older one is still in use.
    cPlayerSpecificDecisionData::workingCopy = self;
}

cDecisionData::~cDecisionData() = default;

bool cDecisionData::AddPitchPosCheck(float component, cDecisionOperator op, float limit, cDecisionAxis /*axis*/,
                                     bool absolute, const std::string& /*description*/, cDecisionData* /*data*/) {
    // The sign is dropped before comparing, so -7 passes LESS_THAN 5 as it stands but fails as an
    // absolute value, 7.
    if (absolute) component = std::fabs(component);
    switch (op) {
    // Both comparisons are strict: a component equal to the limit fails either way.
    case cDecisionOperator::LESS_THAN: return component < limit;
    case cDecisionOperator::GREATER_THAN: return component > limit;
    default: return false;
    }
}

}  // namespace ME
