/*
 * Builds the kick inputs and decides whether their numbers can be accepted. The constructors copy
 * the borrowed vectors and stamp the tutorial stages, while Validate first tests the common fields
 * and then goes through three virtual hooks: does the type code fit the class, are the subclass's
 * values in range, and finally clamp the target. The subclasses share the range checks of the base
 * class and differ in which ones they combine. Nothing is changed until every test has passed, so
 * a refused input keeps its values.
 */
#include "me/interaction/MatchInput.h"

#include "me/interaction/MatchInputDribble.h"
#include "me/interaction/MatchInputLongPass.h"
#include "me/interaction/MatchInputPass.h"
#include "me/interaction/MatchInputShoot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace ME {

namespace {

// Tighter than the stadium limits of 60 and 45: a target at x = 55 passes the check and is then
// moved to 52.
constexpr float PITCH_HALF_LENGTH = 52.0f;
constexpr float PITCH_HALF_WIDTH = 39.0f;

// Lets a check refuse in a single return statement; the reason is dropped when the caller gave no
// error string.
bool refuse(std::string* error, std::string why) {
    if (error) *error = std::move(why);
    return false;
}

std::uint8_t currentTutorialStages() {
    // Calling an empty std::function would throw, so the missing controller is handled before the
    // call.
    if (!MatchInput::KickTutorialStages) return 0;
    // The record keeps the low byte of the stage bits.
    return static_cast<std::uint8_t>(MatchInput::KickTutorialStages() & 0xFF);
}

}  // namespace

// Starts empty on each thread; a callback installed on one thread does not reach inputs made on
// another.
thread_local std::function<std::int32_t()> MatchInput::KickTutorialStages;

// The stages are read once, at construction; stages completed later do not alter the record.
MatchInput::MatchInput() : tutorialStates(currentTutorialStages()) {}

MatchInput::MatchInput(Type type_, float time_) : type(type_), time(time_), tutorialStates(currentTutorialStages()) {}

bool MatchInput::Validate(std::string* error) {
    if (!std::isfinite(time)) return refuse(error, "input time is not a finite number");
    const auto code = static_cast<std::int32_t>(type);
    // The enum can hold any 32-bit number, so the code is tested as an integer. This relies on
    // Unknown being the lowest type and Run the highest; a type added after Run would be refused
    // here.
    if (code < static_cast<std::int32_t>(Type::Unknown) || code > static_cast<std::int32_t>(Type::Run))
        return refuse(error, "unknown input type " + std::to_string(code));
    // A code can be in range and still be wrong, such as 2 (Shoot) on a pass record.
    if (!TypeFitsClass()) return refuse(error, "input type " + std::to_string(code) + " does not fit the record");
    const auto st = static_cast<std::int32_t>(state);
    if (st < static_cast<std::int32_t>(State::Pending) || st > static_cast<std::int32_t>(State::Complete))
        return refuse(error, "unknown input state " + std::to_string(st));
    if (!CheckValues(error)) return false;
    // Must stay last: clamping earlier would alter an input that is then refused.
    ClampValues();
    return true;
}

bool MatchInput::TypeFitsClass() const {
    // The kick types have records of their own.
    return type == Type::Unknown || type == Type::Tutorial || type == Type::Run;
}

bool MatchInput::CheckValues(std::string*) const { return true; }

namespace {

// "x 1e+30" for the messages.
std::string shown(const char* name, float value) {
    char text[48];
    // The text is cut off at 47 characters rather than overrunning the buffer.
    std::snprintf(text, sizeof text, "%s %g", name, static_cast<double>(value));
    return text;
}

// Needed ahead of the range tests, because comparisons with NaN are false and NaN would slip
// through them.
bool finiteVector(const v3d::SerialisableV3D& v) {
    return std::isfinite(v.vx) && std::isfinite(v.vy) && std::isfinite(v.vz);
}

}  // namespace

bool MatchInput::CheckPower(float power, std::string* error) {
    if (!std::isfinite(power)) return refuse(error, "input power is not a finite number");
    if (power < 0.0f || power > 1.0f) return refuse(error, "input " + shown("power", power) + " is outside [0, 1]");
    return true;
}

bool MatchInput::CheckTarget(const v3d::SerialisableV3D& v, std::string* error) {
    if (!finiteVector(v)) return refuse(error, "input target is not a finite vector");
    if (std::fabs(v.vx) > STADIUM_HALF_LENGTH || std::fabs(v.vy) > STADIUM_HALF_WIDTH)
        return refuse(error, "input target (" + shown("x", v.vx) + ", " + shown("y", v.vy) + ") is outside the stadium");
    // ClampToPitch leaves the height alone, so this is the only bound on it.
    if (v.vz < 0.0f || v.vz > MAX_TARGET_HEIGHT)
        return refuse(error, "input target " + shown("height", v.vz) + " is outside [0, " +
                                 std::to_string(static_cast<int>(MAX_TARGET_HEIGHT)) + "] m");
    return true;
}

bool MatchInput::CheckCurl(const v3d::SerialisableV3D& v, std::string* error) {
    if (!finiteVector(v)) return refuse(error, "input curl is not a finite vector");
    // Each component is limited on its own: (15, 15, 15) passes although its length is about 26.
    for (float c : {v.vx, v.vy, v.vz})
        if (std::fabs(c) > MAX_CURL)
            return refuse(error, "input " + shown("curl", c) + " is outside [-" +
                                     std::to_string(static_cast<int>(MAX_CURL)) + ", " +
                                     std::to_string(static_cast<int>(MAX_CURL)) + "]");
    return true;
}

bool MatchInput::CheckHeading(const v3d::SerialisableV3D& v, std::string* error) {
    if (!finiteVector(v)) return refuse(error, "input direction is not a finite vector");
    // A unit vector, or none; a little slack for the sender's rounding.
    const double squared = static_cast<double>(v.vx) * v.vx + static_cast<double>(v.vy) * v.vy +
                           static_cast<double>(v.vz) * v.vz;
    // The slack applies to the squared length, so lengths up to about 1.0005 pass, as does a zero
    // vector. Squaring in double keeps large finite floats from overflowing.
    if (squared > 1.0 + HEADING_SLACK)
        return refuse(error, "input direction is longer than a unit vector");
    return true;
}

// Turns (55, -42, 1) into (52, -39, 1). A NaN coordinate stays NaN, which matters to callers that
// clamp before validating.
void MatchInput::ClampToPitch(v3d::SerialisableV3D& target) {
    target.vx = std::clamp(target.vx, -PITCH_HALF_LENGTH, PITCH_HALF_LENGTH);
    target.vy = std::clamp(target.vy, -PITCH_HALF_WIDTH, PITCH_HALF_WIDTH);
}

// Runs in the constructors' initialiser lists, so a null vector throws before the input exists.
v3d::SerialisableV3D MatchInput::Copy(v3d* v, const char* name) {
    if (!v) throw std::invalid_argument(std::string("MatchInput: missing ") + name + " vector");
    return v3d::SerialisableV3D(*v);
}

// Pass.

MatchInputPass::MatchInputPass() : MatchInput(Type::Pass, 0.0f) {}

MatchInputPass::MatchInputPass(float time_, v3d* target_, v3d* curl_, float power_, bool alongGround_,
                               bool forceTurnover_)
    : MatchInput(Type::Pass, time_),
      target(Copy(target_, "target")),
      curl(Copy(curl_, "curl")),
      power(power_),
      alongGround(alongGround_),
      forceTurnover(forceTurnover_) {}

bool MatchInputPass::TypeFitsClass() const { return type == Type::Pass; }

bool MatchInputPass::CheckValues(std::string* error) const {
    // -1 is the lowest number accepted; CheckInputAtPause looks up a receiver only from 0 upwards.
    if (playerNum < -1) return refuse(error, "input receiver " + std::to_string(playerNum) + " is no player number");
    return CheckTarget(target, error) && CheckCurl(curl, error) && CheckPower(power, error);
}

void MatchInputPass::ClampValues() {
    ClampToPitch(target);
}

// Long pass.

MatchInputLongPass::MatchInputLongPass() : MatchInput(Type::Long_Ball, 0.0f) {}

MatchInputLongPass::MatchInputLongPass(float time_, v3d* target_, v3d* curl_, float power_)
    : MatchInput(Type::Long_Ball, time_), target(Copy(target_, "target")), curl(Copy(curl_, "curl")), power(power_) {}

bool MatchInputLongPass::TypeFitsClass() const { return type == Type::Long_Ball; }

bool MatchInputLongPass::CheckValues(std::string* error) const {
    // The chain stops at the first failure, so error names that one alone.
    return CheckTarget(target, error) && CheckCurl(curl, error) && CheckPower(power, error);
}

void MatchInputLongPass::ClampValues() {
    ClampToPitch(target);
}

// Shot.

MatchInputShoot::MatchInputShoot() : MatchInput(Type::Shoot, 0.0f) {}

MatchInputShoot::MatchInputShoot(float time_, v3d* target_, v3d* curl_, float power_)
    : MatchInput(Type::Shoot, time_), target(Copy(target_, "target")), curl(Copy(curl_, "curl")), power(power_) {}

bool MatchInputShoot::TypeFitsClass() const { return type == Type::Shoot; }

bool MatchInputShoot::CheckValues(std::string* error) const {
    return CheckTarget(target, error) && CheckCurl(curl, error) && CheckPower(power, error);
}

void MatchInputShoot::ClampValues() {
    ClampToPitch(target);
}

// Dribble.

MatchInputDribble::MatchInputDribble() : MatchInput(Type::Dribble, 0.0f) {}

MatchInputDribble::MatchInputDribble(float time_, v3d* direction_, v3d* target_, float power_)
    : MatchInput(Type::Dribble, time_),
      direction(Copy(direction_, "direction")),
      target(Copy(target_, "target")),
      power(power_) {}

bool MatchInputDribble::TypeFitsClass() const { return type == Type::Dribble; }

bool MatchInputDribble::CheckValues(std::string* error) const {
    // The direction has its own check because it is limited by length, not by the stadium's
    // bounds.
    return CheckHeading(direction, error) && CheckTarget(target, error) && CheckPower(power, error);
}

void MatchInputDribble::ClampValues() {
    // The direction is a heading, not a pitch point.
    ClampToPitch(target);
}

}  // namespace ME
