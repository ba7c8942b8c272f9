#pragma once
// A user's answer at an interaction pause: a pass, a long pass, a shot or a
// dribble with a target, a curl and a power. The swipe input builds them, a
// pause that times out makes its own, and online they travel between client
// and match server. Attached to its pause, an input makes the match roll back
// to the input's time and replay the kick with the user's choice.
//
// Inputs are shared records (the pause and the lists that hold one keep the
// very same object), made with makeRef.
#include "me/geometry/Ref.h"
#include "me/geometry/v3d.h"

#include <cstdint>
#include <functional>
#include <string>

namespace ME {

class MatchInput : public RefCounted {
public:
    enum class Type : std::int32_t {
        Unknown = 0, Pass = 1, Shoot = 2, Long_Ball = 3, Dribble = 4, Tutorial = 5, Run = 6
    };
    enum class State : std::int32_t { Pending = 0, AwaitingResult = 1, Complete = 2 };

    // Fields in the order of the network record.
    Type type = Type::Unknown;
    float time = 0.0f;  // start time of the pause's engine state; the match rolls back to it
    std::int32_t pauseID = 0;
    State state = State::Pending;
    std::uint8_t tutorialStates = 0;  // kick-tutorial stages completed when the input was made

    // The swipe input controller's completed kick-tutorial stages, installed
    // by the overlay while its controller exists (per thread, like every
    // bit of engine-wide state). Empty: there is no controller, so inputs
    // record 0 (the server and headless runs).
    static thread_local std::function<std::int32_t()> KickTutorialStages;

    MatchInput();
    MatchInput(Type type_, float time_);
    virtual ~MatchInput() = default;

    Type InputType() const { return type; }
    float Time() const { return time; }
    std::int32_t PauseID() const { return pauseID; }
    State CurrentState() const { return state; }
    std::uint8_t TutorialStates() const { return tutorialStates; }
    void SetPauseID(std::int32_t id) { pauseID = id; }

    // The player code has turned the input into the ball holder's action.
    void AwaitResult() { state = State::AwaitingResult; }
    void Complete() { state = State::Complete; }

    // The ranges an input's numbers must keep to: the kicks can carry out
    // nothing else. A target lies in the stadium (the largest pitch the
    // rules allow, 120 m by 90 m) at a height from the ground to
    // MAX_TARGET_HEIGHT, above anything a kick at the strike range's top
    // speed is aimed at; a curl component is at most the engine's own
    // strongest bend (a long shot's, 15); a power is in [0, 1]; a dribble's
    // direction is a heading (a unit vector, or none).
    static constexpr float STADIUM_HALF_LENGTH = 60.0f;
    static constexpr float STADIUM_HALF_WIDTH = 45.0f;
    static constexpr float MAX_TARGET_HEIGHT = 30.0f;
    static constexpr float MAX_CURL = 15.0f;
    static constexpr double HEADING_SLACK = 1e-3;

    // Checks an input that came from outside (a peer on the match protocol)
    // before anything uses it. Refuses, leaving the input unchanged, any
    // non-finite time, any value outside the ranges above, a pass receiver
    // below -1, a type code that does not belong to the record's class and
    // an unknown state; otherwise brings targets in the stadium into the
    // pitch (x in [-52, 52], y in [-39, 39]) and accepts, so that a second
    // check changes nothing. On refusal, error (when given) says why. What
    // an input must fit at its pause (the kind of kick, the receiver) is
    // MatchInputCheck's.
    bool Validate(std::string* error = nullptr);
    // Brings a target into the pitch, as Validate does.
    static void ClampToPitch(v3d::SerialisableV3D& target);

protected:
    // The type code this record's class stands for.
    virtual bool TypeFitsClass() const;
    // Checks the subclass's own values; nothing is changed on refusal.
    virtual bool CheckValues(std::string* error) const;
    // Brings the subclass's values into range; only after CheckValues passed.
    virtual void ClampValues() {}

    static bool CheckPower(float power, std::string* error);
    static bool CheckTarget(const v3d::SerialisableV3D& v, std::string* error);
    static bool CheckCurl(const v3d::SerialisableV3D& v, std::string* error);
    static bool CheckHeading(const v3d::SerialisableV3D& v, std::string* error);
    // Copies a borrowed vector into a plain record; a missing one is a caller fault.
    static v3d::SerialisableV3D Copy(v3d* v, const char* name);
};

}  // namespace ME
