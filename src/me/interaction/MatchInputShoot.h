#pragma once
// The user's answer at an interaction pause when it is a shot at a target
// (see MatchInput.h).
#include "me/interaction/MatchInput.h"

namespace ME {

class MatchInputShoot : public MatchInput {
public:
    v3d::SerialisableV3D target;
    v3d::SerialisableV3D curl;
    float power = 1.0f;

    MatchInputShoot();
    MatchInputShoot(float time_, v3d* target_, v3d* curl_, float power_);

protected:
    bool TypeFitsClass() const override;
    bool CheckValues(std::string* error) const override;
    void ClampValues() override;
};

}  // namespace ME
