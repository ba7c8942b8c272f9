#pragma once
// The match's own list of inputs by time. The match keeps one, created
// empty; inputs reach the engine through the interaction pauses instead, so
// nothing in the running system fills it.
#include "me/geometry/Ref.h"
#include "me/interaction/MatchInput.h"

#include <type_traits>
#include <typeinfo>
#include <vector>

namespace ME {

class cMatch;

class MatchInputs {
public:
    enum class eInputStatus : int { Future = 0, Pending = 1, Processed = 2, Complete = 3 };

    static constexpr float UPDATE_TIME_ERROR = 0.001f;

    cMatch* match = nullptr;  // not owned
    std::vector<Ref<MatchInput>> futureInputs;
    std::vector<Ref<MatchInput>> activeInputs;
    std::vector<Ref<MatchInput>> liveInputs;  // those activated by the latest Update
    bool hasLiveInputs = false;

    explicit MatchInputs(cMatch* match_ = nullptr) : match(match_) {}

    void AddInput(MatchInput* input);

    // Activates the future inputs due before time; those older than the
    // frame (time - deltaTime, with a small allowance) are dropped unseen.
    void Update(float time, float deltaTime);

    // The earliest time among the inputs activated by the latest Update; 0
    // when there are none.
    float GetRollBackTime() const;

    // The first active input with that state and time, of any class.
    Ref<MatchInput> GetAnyInputAtTime(MatchInput::State state, float time) const;

    // The first active input with that state and time whose class is
    // exactly T (any class for the base class).
    template <class T>
    Ref<T> GetInputAtTime(MatchInput::State state, float time) const {
        for (const Ref<MatchInput>& input : activeInputs) {
            if (input->state != state || input->time != time) continue;
            if constexpr (std::is_same_v<T, MatchInput>) return input;
            else {
                const MatchInput& in = *input;  // typeid of a plain object: the handle's call stays outside it
                if (typeid(in) == typeid(T)) return Ref<T>(static_cast<T*>(input.get()));
            }
        }
        return nullptr;
    }

    template <class T>
    bool HasInputAtTime(MatchInput::State state, float time) const {
        return GetInputAtTime<T>(state, time) != nullptr;
    }
};

}  // namespace ME
