/*
 * Moves timed inputs from a waiting list to an active one as the match clock advances, and answers
 * look-ups by state and exact time.
 */
#include "me/interaction/MatchInputs.h"

#include <stdexcept>

namespace ME {

void MatchInputs::AddInput(MatchInput* input) {
    if (!input) throw std::invalid_argument("MatchInputs::AddInput: no input");
    futureInputs.emplace_back(input);
}

void MatchInputs::Update(float time, float deltaTime) {
    liveInputs.clear();
    const float dropBefore = time - deltaTime - UPDATE_TIME_ERROR;
    std::vector<Ref<MatchInput>> keep;
    for (Ref<MatchInput>& input : futureInputs) {
        // At time 10 with a step of 0.1 the limit is 9.899: an input at 9.85 is dropped, 9.95 goes
        // live, and 10 itself waits for a later call.
        if (input->time < dropBefore) continue;
        if (input->time < time) {
            activeInputs.push_back(input);
            liveInputs.push_back(input);
            continue;
        }
        keep.push_back(std::move(input));
    }
    futureInputs = std::move(keep);
    hasLiveInputs = !liveInputs.empty();
}

float MatchInputs::GetRollBackTime() const {
    // A running result of 0 counts as unset.
    float result = 0.0f;
    for (const Ref<MatchInput>& input : liveInputs)
        if (result == 0.0f || input->time < result) result = input->time;
    return result;
}

Ref<MatchInput> MatchInputs::GetAnyInputAtTime(MatchInput::State state, float time) const {
    return GetInputAtTime<MatchInput>(state, time);
}

}  // namespace ME
