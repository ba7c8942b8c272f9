#pragma once
// Steers a virtual camera's target group during the match so that a
// TV-style virtual camera frames the ball ahead, both sides' defensive and
// attacking lines and, as the ball nears a goal, the penalty spot at that
// end; while the scene frames one target only, the group's alternative
// target array follows that target instead. A component on the target
// group's object; it registers with the scene as it starts.
#include "me/geometry/meConst.h"
#include "platform/Vector3.h"
#include "platform/anim/TargetGroup.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <array>
#include <vector>

namespace ME {

class TVTargetPicker : public Component {
public:
    // Entries of the target array, and the two lines of a side.
    enum TargetIndex { BALL = 0, PENALTY_SPOT_NEG = 1, PENALTY_SPOT_POS = 2, HOME_DEFENCE = 3, HOME_ATTACK = 4,
                       AWAY_DEFENCE = 5, AWAY_ATTACK = 6 };
    enum LineIndex { DEF_LINE = 0, ATT_LINE = 1 };

    Handle<TargetGroup> targetGroup;
    std::vector<TargetGroup::Target> targets;         // as authored (taken on the first active frame)
    std::vector<TargetGroup::Target> priorityTarget;  // the alternative array
    // Home defence, home attack, away defence, away attack.
    std::array<Handle<Transform>, 4> teamTransforms;
    std::array<Vector3, 4> linePositions{};
    std::array<float, 2> homeLines{}, awayLines{};
    float defLineAvg = 0.0f, attLineAvg = 0.0f, totalDefenders = 0.0f, totalAttackers = 0.0f;
    float ballScore = 0.0f;
    bool setup = false;
    bool usePriorityTarget = false;  // authored, not read
    bool matchQuitting = false;

    static float CalculateDistanceScore(float dist, float close, float far);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    // The side's defence and attack line x (0 for a line nobody stands on).
    std::array<float, 2> teamLines(TeamID side, int firstTransform);
};

}  // namespace ME
