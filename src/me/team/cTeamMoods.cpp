// The side's three moods, each between 0 and 1, which steer its players'
// on-ball choices. Patience is how long the side will keep the ball before
// forcing play: it drains with time (slower when winning, faster when
// losing), rises after forward passes, shots, long balls and balls into
// space, and recovers while the other side has the ball. Structure is how
// well the defensive players hold their formation places; energy how fresh
// the outfield players are. A poorly structured opponent lowers patience,
// a tired side raises it. In multiplayer matches patience is fixed.
#include "me/team/cTeam.h"

#include "me/flow/cMatch.h"
#include "me/geometry/cGameutil.h"
#include "me/pitch/cBall.h"
#include "me/player/cActions.h"
#include "me/player/cPlan.h"
#include "me/player/cPlayer.h"
#include "me/setup/MatchdayData.h"
#include "me/setup/cFormationConstants.h"
#include "me/setup/cInstructions.h"
#include "me/setup/cMatchSetup.h"
#include "me/setup/cTactics.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace ME {

namespace {

constexpr float kMultiplayerPatience = 0.25f;
constexpr float kHoldDrain = 0.02f;

float lerp(float a, float b, float t) { return a + (b - a) * t; }

// How much the opponent's structure and the own energy still count at a lead.
float leadFactor(int g) {
    if (g < 3) return 1.0f;
    switch (g) {
        case 3: return 0.8f;
        case 4: return 0.7f;
        case 5: return 0.5f;
        case 6: return 0.3f;
        case 7: return 0.1f;
        default: return 0.05f;
    }
}

// The target of the plan's last pass, or where its receiver meets the ball.
Ref<v3d> passTargetOf(const cActionPass& pass, v3d* ballStart) {
    if (pass.passPos) return Ref<v3d>(pass.passPos);
    if (!pass.receiver) throw std::logic_error("cTeam::UpdatePatience: a pass with neither target nor receiver");
    return pass.receiver->receiveBallPos(ballStart, pass.passType.min, pass.passType.max, 0.0f);
}

}  // namespace

void cTeam::UpdatePatience(cPlan* plan, float interval) {
    cMatch* m = match();
    const int g = getGoalDifference();
    const cInstructions* in = currentStateTactics ? currentStateTactics->inst.get() : nullptr;
    if (!in) in = inst;
    if (!in) throw std::logic_error("cTeam::UpdatePatience: the side has no tactics in force");

    float k = 0.0f;
    float mood = 0.0f;
    if (g >= 1) {
        k = std::clamp(static_cast<float>(g - 1) / 3.0f, 0.0f, 1.0f);
        mood = cMatchSetup::PATIENCE_WINNING_MENTALITY.Value();
    } else if (g <= -2) {
        k = std::clamp(std::fabs(static_cast<float>(g + 1)) / 3.0f, 0.0f, 1.0f);
        mood = cMatchSetup::PATIENCE_LOSING_MENTALITY.Value();
    }
    float c = interval / ((mood * k + cMatchSetup::PATIENCE_BASE_TIME.Value()) * -60.0f);
    float d = 0.0f;

    const subPlan intent = plan ? plan->intent : subPlan::NONE;
    switch (intent) {
        case subPlan::HOLD_BALL:
        case subPlan::STANDOFF: c -= kHoldDrain; break;
        case subPlan::PASS: {
            auto* pass = plan->actions.empty() ? nullptr : dynamic_cast<cActionPass*>(plan->actions.back().get());
            if (!pass) throw std::logic_error("cTeam::UpdatePatience: a pass plan that does not end with its pass");
            Ref<v3d> ballStart = m->ball->getPosition(0.0f);
            Ref<v3d> target = passTargetOf(*pass, ballStart);
            const float fdir = static_cast<float>(goalDirection);
            const float gain = target->vx * fdir - ballStart->vx * fdir;
            const float q = std::clamp((gain + cMatchSetup::PATIENCE_PASS_DECREASE_THRESHOLD.Value()) /
                                           cMatchSetup::PATIENCE_PASS_DISTANCE.Value(),
                                       cMatchSetup::PATIENCE_PASS_DECREASE_MAX.Value(),
                                       cMatchSetup::PATIENCE_PASS_INCREASE_MAX.Value()) *
                            cMatchSetup::PATIENCE_PASS_IMPACT.Value();
            if (q > 0.0f) d = q;
            else c += q;
            break;
        }
        case subPlan::SHOOT: d = cMatchSetup::PATIENCE_SHOOT_IMPACT.Value(); break;
        case subPlan::LONG_BALL: d = cMatchSetup::PATIENCE_LONG_BALL_IMPACT.Value(); break;
        case subPlan::SPACE_BALL: d = cMatchSetup::PATIENCE_SPACE_BALL_IMPACT.Value(); break;
        default: break;
    }

    switch (static_cast<int>(in->mentality.value)) {
        case 1: c *= 0.95f; break;
        case 2: c *= 0.975f; break;
        case 4: c *= 1.025f; break;
        case 5: c *= 1.05f; break;
        default: break;
    }
    switch (static_cast<int>(in->tempoid.value)) {
        case 3:
            c *= 1.05f;
            d *= 0.95f;
            break;
        case 1:
            c *= 0.95f;
            d *= 1.05f;
            break;
        default: break;
    }
    patience = patience + d + c;

    const float e = leadFactor(g);
    const float oppStructure = otherTeam ? otherTeam->structure : 1.0f;
    const float s = cGameutil::ApplyWeight(
        lerp(cMatchSetup::STRUCTURE_PATIENCE_IMPACT_MIN.Value(), cMatchSetup::STRUCTURE_PATIENCE_IMPACT_MAX.Value(), e),
        oppStructure);
    const float n = lerp(cMatchSetup::TEAM_ENERGY_PATIENCE_IMPACT_MIN.Value(),
                         cMatchSetup::TEAM_ENERGY_PATIENCE_IMPACT_MAX.Value(), e);
    patience = patience * s + n * (1.0f - energy);
    if (MatchdayData::isMultiplayerMatch) patience = kMultiplayerPatience;
    patience = std::clamp(patience, 0.0f, 1.0f);
}

void cTeam::RegenPatience(float interval) {
    patience = std::clamp(patience + interval / (cMatchSetup::PATIENCE_RECHARGE_MINUTES.Value() * 60.0f), 0.0f, 1.0f);
}

// Over the defenders and defensive midfielders: how near each stands to his
// formation place. A side with none of them keeps its structure.
void cTeam::UpdateStructure(float /*interval*/) {
    float sum = 0.0f;
    int counted = 0;
    for (int i = 0; i < quickLength(); ++i) {
        cPlayer* p = quickTeamPos[static_cast<std::size_t>(i)];
        if (!p || !p->CurrentlyIsOneOfTheseTacticalPos(cFormationConstants::POS_DC_DLR_DM_DMLR)) continue;
        Ref<v3d> start = p->startPosition ? Ref<v3d>(p->startPosition) : p->getPosition(0.0f);
        const float off = v3d::dist(p->formationPitchPos, start);
        sum += 1.0f - cGameutil::GetScoreBetweenLimits(off, cMatchSetup::STRUCTURE_MIN_DISTANCE.Value(),
                                                       cMatchSetup::STRUCTURE_MAX_DISTANCE.Value());
        ++counted;
    }
    if (counted > 0) structure = sum / static_cast<float>(counted);
}

// Over the outfield players: how much of each one's short-term reserve is
// left. A side with no outfield player keeps its energy.
void cTeam::UpdateEnergy(float /*interval*/) {
    float sum = 0.0f;
    int counted = 0;
    for (int i = 0; i < quickLength(); ++i) {
        cPlayer* p = quickTeamPos[static_cast<std::size_t>(i)];
        if (!p || p->currentTacticalPos == MatchdayTacticsData::TacticalPos::GK) continue;
        sum += cGameutil::GetScoreBetweenLimits(p->energy, cMatchSetup::TEAM_ENERGY_MIN.Value(),
                                                cMatchSetup::TEAM_ENERGY_MAX.Value());
        ++counted;
    }
    if (counted > 0) energy = sum / static_cast<float>(counted);
}

}  // namespace ME
