/*
 * Each update moves the ball target and the four line transforms, reweights the picker's own copy
 * of the target array and then writes that copy to the group. The lines have to be worked out
 * before the weights, which compare the ball's x with both defence lines. While the scene has a
 * priority target, the other array is written instead and lines and weights stay as they were.
 * Nothing runs until the match has started, nor once it is quitting.
 */
#include "match/camera/TVTargetPicker.h"

#include "match/camera/MatchCameraScene.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include <algorithm>
#include <cmath>

namespace ME {

// Maps close to 0 and far to 1: with 10 and 30, a distance of 15 gives 0.25. The two must differ,
// as their difference is the divisor.
float TVTargetPicker::CalculateDistanceScore(float dist, float close, float far) {
    return std::clamp((dist - close) / (far - close), 0.0f, 1.0f);
}

void TVTargetPicker::Awake() { targetGroup = gameObject()->GetComponent<TargetGroup>(); }

void TVTargetPicker::Start() {
    if (MatchCameraScene* scene = MatchCameraScene::Current()) scene->tvTargetPicker = this;
}

// Averages the x of the DC players for defence and of FC and AM for attack, so centre-backs at -30
// and -26 give -28. The results go to slots firstTransform and the next one: 0 and 1 for home, 2
// and 3 for away. The average and total fields hold whichever side was asked last.
std::array<float, 2> TVTargetPicker::teamLines(TeamID side, int firstTransform) {
    using TP = MatchdayTacticsData::TacticalPos;
    float def = 0.0f, att = 0.0f;
    int defenders = 0, attackers = 0;
    if (MatchCameraScene* scene = MatchCameraScene::Current())
        for (const MatchCameraScene::PlayerOnDisplay& p : scene->Players(side)) {
            if (p.tacticalPos == TP::DC) {
                def += p.position.x;
                ++defenders;
            } else if (p.tacticalPos == TP::FC || p.tacticalPos == TP::AM) {
                att += p.position.x;
                ++attackers;
            }
        }
    totalDefenders = static_cast<float>(defenders);
    totalAttackers = static_cast<float>(attackers);
    defLineAvg = defenders > 0 ? def / totalDefenders : 0.0f;
    attLineAvg = attackers > 0 ? att / totalAttackers : 0.0f;
    const std::array<float, 2> lines{defLineAvg, attLineAvg};
    for (int i = 0; i < 2; ++i) {
        linePositions[firstTransform + i] = {lines[i], 0.0f, 0.0f};
        if (Transform* t = teamTransforms[firstTransform + i].get()) t->SetPosition(linePositions[firstTransform + i]);
    }
    return lines;
}

void TVTargetPicker::Update() {
    MatchCameraScene* scene = MatchCameraScene::Current();
    TargetGroup* group = targetGroup.get();
    if (matchQuitting || !scene || !scene->Started() || !group) return;
    // The authored array has to be taken before either branch below overwrites the group's.
    if (!setup) {
        targets = group->targets;
        setup = true;
    }
    if (scene->PriorityTarget()) {
        group->targets = priorityTarget;
        if (!priorityTarget.empty() && priorityTarget[0].target)
            if (Transform* look = scene->LookTarget()) priorityTarget[0].target->SetPosition(look->position());
        return;
    }
    // An authored array shorter than the index gives null, so missing entries are passed over.
    auto entry = [this](int i) -> TargetGroup::Target* {
        return i < static_cast<int>(targets.size()) ? &targets[i] : nullptr;
    };
    if (TargetGroup::Target* ball = entry(BALL); ball && ball->target)
        if (Transform* ahead = scene->BallAhead()) ball->target->SetPosition(ahead->position());
    homeLines = teamLines(TeamID::HOME, 0);
    awayLines = teamLines(TeamID::AWAY, 2);
    // The penalty spot of the end the ball nears, and the nearer side's defence.
    TargetGroup::Target* ball = entry(BALL);
    const float a = ball && ball->target ? ball->target->position().x : 0.0f;
    // Rises from 0 at 10 from the centre to 1 at 40.5. At x -25.25 it is 0.5, so the negative
    // penalty spot weighs 1.5 and the positive one 0.
    ballScore = std::clamp((std::fabs(a) - 10.0f) / 30.5f, 0.0f, 1.0f);
    if (TargetGroup::Target* neg = entry(PENALTY_SPOT_NEG)) neg->weight = a <= 0.0f ? 3.0f * ballScore : 0.0f;
    if (TargetGroup::Target* pos = entry(PENALTY_SPOT_POS)) pos->weight = a > 0.0f ? 3.0f * ballScore : 0.0f;
    const float ch = std::fabs(a - homeLines[DEF_LINE]);
    const float ca = std::fabs(a - awayLines[DEF_LINE]);
    TargetGroup::Target* home = entry(HOME_DEFENCE);
    TargetGroup::Target* away = entry(AWAY_DEFENCE);
    // The nearer defence keeps full weight and the other fades as the ball nears a goal; equal
    // distances count as nearer to the away line.
    if (home) home->weight = ch < ca ? 1.0f : 1.0f - ballScore;
    if (away) away->weight = ch < ca ? 1.0f - ballScore : 1.0f;
    group->targets = targets;
}

}  // namespace ME
