#pragma once
// The user's answer at an interaction pause when it is a dribble towards a target
// (see MatchInput.h).
#include "me/interaction/MatchInput.h"

namespace ME {

class MatchInputDribble : public MatchInput {
public:
    v3d::SerialisableV3D direction;
    v3d::SerialisableV3D target;
    float power = 1.0f;

    MatchInputDribble();
    MatchInputDribble(float time_, v3d* direction_, v3d* target_, float power_);

protected:
    bool TypeFitsClass() const override;
    bool CheckValues(std::string* error) const override;
    void ClampValues() override;
};

}  // namespace ME
