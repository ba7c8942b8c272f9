#pragma once
// The user's answer at an interaction pause when it is a pass to a target point
// (see MatchInput.h).
#include "me/interaction/MatchInput.h"

namespace ME {

class MatchInputPass : public MatchInput {
public:
    v3d::SerialisableV3D target;
    v3d::SerialisableV3D curl;
    std::int32_t playerNum = -1;  // -1: no chosen receiver, a pass into space
    float power = 1.0f;
    bool alongGround = true;
    bool forceTurnover = false;

    MatchInputPass();
    // The pass settings of the swipe (target, curl, power, alongGround,
    // forceTurnover). playerNum stays -1; the caller sets it when the user
    // picked a team-mate.
    MatchInputPass(float time_, v3d* target_, v3d* curl_, float power_, bool alongGround_, bool forceTurnover_);

protected:
    bool TypeFitsClass() const override;
    bool CheckValues(std::string* error) const override;
    void ClampValues() override;
};

}  // namespace ME
