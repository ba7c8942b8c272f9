#pragma once
// The answer of a dribble search: where the dribbler is, the direction and
// length of the dribble chosen, its score and the score of its best touch,
// how clear his way to the objective is, and every option, touch and
// opponent the search looked at.
#include "me/geometry/Ref.h"
#include "me/geometry/v3d.h"
#include "me/player/DribbleDirectionOption.h"
#include "me/player/DribbleKickOption.h"
#include "me/player/DribbleObstacle.h"

#include <cstdint>
#include <vector>

namespace ME {

class cPlayer;

class DribbleDirection : public RefCounted {
public:
    cPlayer* dribbler = nullptr;  // not owned
    Ref<v3d> position;   // pitch frame
    Ref<v3d> direction;  // unit, pitch frame
    float distance = 0.0f;
    float score = 0.0f;
    float kickScore = 0.0f;
    float objectiveClarity = 1.0f;  // 0..1
    std::int32_t selectedOption = 0;
    std::vector<Ref<DribbleDirectionOption>> options;
    std::vector<Ref<DribbleObstacle>> obstacles;
    Ref<DribbleKickOption> bestKickOption;  // over every option
    bool valid = true;

    explicit DribbleDirection(cPlayer* dribbler_) : dribbler(dribbler_) {}
};

}  // namespace ME
