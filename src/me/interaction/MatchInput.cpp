#include "me/interaction/MatchInput.h"

#include "me/interaction/MatchInputDribble.h"
#include "me/interaction/MatchInputLongPass.h"
#include "me/interaction/MatchInputPass.h"
#include "me/interaction/MatchInputShoot.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace ME {

namespace {

constexpr float PITCH_HALF_LENGTH = 52.0f;
constexpr float PITCH_HALF_WIDTH = 39.0f;

bool refuse(std::string* error, std::string why) {
    if (error) *error = std::move(why);
    return false;
}

std::uint8_t currentTutorialStages() {
    if (!MatchInput::KickTutorialStages) return 0;
    // The record keeps the low byte of the stage bits.
    return static_cast<std::uint8_t>(MatchInput::KickTutorialStages() & 0xFF);
}

}  // namespace

thread_local std::function<std::int32_t()> MatchInput::KickTutorialStages;

MatchInput::MatchInput() : tutorialStates(currentTutorialStages()) {}

MatchInput::MatchInput(Type type_, float time_) : type(type_), time(time_), tutorialStates(currentTutorialStages()) {}

bool MatchInput::Validate(std::string* error) {
    if (!std::isfinite(time)) return refuse(error, "input time is not a finite number");
    const auto code = static_cast<std::int32_t>(type);
    if (code < static_cast<std::int32_t>(Type::Unknown) || code > static_cast<std::int32_t>(Type::Run))
        return refuse(error, "unknown input type " + std::to_string(code));
    if (!TypeFitsClass()) return refuse(error, "input type " + std::to_string(code) + " does not fit the record");
    const auto st = static_cast<std::int32_t>(state);
    if (st < static_cast<std::int32_t>(State::Pending) || st > static_cast<std::int32_t>(State::Complete))
        return refuse(error, "unknown input state " + std::to_string(st));
    if (!CheckValues(error)) return false;
    ClampValues();
    return true;
}

bool MatchInput::TypeFitsClass() const {
    // The kick types have records of their own.
    return type == Type::Unknown || type == Type::Tutorial || type == Type::Run;
}

bool MatchInput::CheckValues(std::string*) const { return true; }

bool MatchInput::CheckPower(float power, std::string* error) {
    if (!std::isfinite(power)) return refuse(error, "input power is not a finite number");
    return true;
}

bool MatchInput::CheckVector(const v3d::SerialisableV3D& v, const char* name, std::string* error) {
    if (!std::isfinite(v.vx) || !std::isfinite(v.vy) || !std::isfinite(v.vz))
        return refuse(error, std::string("input ") + name + " is not a finite vector");
    return true;
}

void MatchInput::ClampToPitch(v3d::SerialisableV3D& target) {
    target.vx = std::clamp(target.vx, -PITCH_HALF_LENGTH, PITCH_HALF_LENGTH);
    target.vy = std::clamp(target.vy, -PITCH_HALF_WIDTH, PITCH_HALF_WIDTH);
}

float MatchInput::ClampPower(float power) { return std::clamp(power, 0.0f, 1.0f); }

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
    return CheckVector(target, "target", error) && CheckVector(curl, "curl", error) && CheckPower(power, error);
}

void MatchInputPass::ClampValues() {
    ClampToPitch(target);
    power = ClampPower(power);
}

// Long pass.

MatchInputLongPass::MatchInputLongPass() : MatchInput(Type::Long_Ball, 0.0f) {}

MatchInputLongPass::MatchInputLongPass(float time_, v3d* target_, v3d* curl_, float power_)
    : MatchInput(Type::Long_Ball, time_), target(Copy(target_, "target")), curl(Copy(curl_, "curl")), power(power_) {}

bool MatchInputLongPass::TypeFitsClass() const { return type == Type::Long_Ball; }

bool MatchInputLongPass::CheckValues(std::string* error) const {
    return CheckVector(target, "target", error) && CheckVector(curl, "curl", error) && CheckPower(power, error);
}

void MatchInputLongPass::ClampValues() {
    ClampToPitch(target);
    power = ClampPower(power);
}

// Shot.

MatchInputShoot::MatchInputShoot() : MatchInput(Type::Shoot, 0.0f) {}

MatchInputShoot::MatchInputShoot(float time_, v3d* target_, v3d* curl_, float power_)
    : MatchInput(Type::Shoot, time_), target(Copy(target_, "target")), curl(Copy(curl_, "curl")), power(power_) {}

bool MatchInputShoot::TypeFitsClass() const { return type == Type::Shoot; }

bool MatchInputShoot::CheckValues(std::string* error) const {
    return CheckVector(target, "target", error) && CheckVector(curl, "curl", error) && CheckPower(power, error);
}

void MatchInputShoot::ClampValues() {
    ClampToPitch(target);
    power = ClampPower(power);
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
    return CheckVector(direction, "direction", error) && CheckVector(target, "target", error) &&
           CheckPower(power, error);
}

void MatchInputDribble::ClampValues() {
    // The direction is a heading, not a pitch point.
    ClampToPitch(target);
    power = ClampPower(power);
}

}  // namespace ME
