// The dribble option of on-ball selection. First what the dribble is for:
// each intent gets a value from the player's role and position, where he is
// on the pitch, his side's width and wingers' instructions, his stronger
// foot and the nearest opponent, and the greatest value wins. Then the
// intent's search finds the direction and length, and the option's score
// blends the working dribble weight with the safety of the best touch, his
// energy, how clear his way is and how much he has dribbled lately.
//
// Draws: the search's (see FindBestDribble), then one or two for a tired
// player's energy.
#include "me/player/cPlayer.h"

#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/geometry/cGameutil.h"
#include "me/geometry/cRand.h"
#include "me/interaction/MatchRollbacks.h"
#include "me/player/cActions.h"
#include "me/player/cPlan.h"
#include "me/player/cPlayerDecisions.h"
#include "me/setup/cFormationConstants.h"
#include "me/setup/cInstructions.h"
#include "me/setup/cMatchSetup.h"
#include "me/setup/cTactics.h"
#include "me/team/cTeam.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>

namespace ME {

namespace {

using Roles = MatchdayTacticsData::PlayerRoles;
using Pos = MatchdayTacticsData::TacticalPos;

constexpr float kPi = 3.1415927f;
// Within this distance of his own goal he never dribbles on purpose.
constexpr float kOwnGoalLimit = 16.5f;
// The two limits differ on purpose of the reason text alone: at 16.2 m from his own goal the plain
// forward dribble is still taken, but no distance reason is written, so that option can be
// completed with the score 1 instead of being rejected.
constexpr float kTooCloseReason = 16.0f;
constexpr float kOpponentRadius = 13.0f;
// Has to stay the square of kOpponentRadius. NearestOpponent starts from it, so with nobody nearer
// the squared distance stays 169 and reads as "no pressure".
constexpr float kOpponentRadiusSquared = 169.0f;
constexpr float kThreatLookAhead = 5.0f;
constexpr float kThreatLimit = 0.2f;

// Width and wingers' instructions.
constexpr int kWidthNarrow = 1, kWidthWide = 3;
constexpr int kWingersOverlapping = 2, kWingersEarlyCrosses = 3, kWingersIntoBox = 4;

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// How a role dribbles: forward drive, pull to the touchline, urge to knock
// on and to take a man on, whether it plays wide, and where advancing
// starts to count.
struct RoleDrive {
    float d, h, c, e;
    bool wide;
    // Measured from his own goal line, like X in chooseIntent. It must stay below 87.5, because
    // the advance factor divides by 87.5 - x0.
    float x0;
};

RoleDrive roleDrive(Roles role) {
    switch (role) {
    case Roles::BALL_PLAYING_DEF:
    case Roles::BALL_WINNING_MID: return {0.1f, 0.1f, 0.5f, 0.37f, false, 16.5f};
    case Roles::FULL_BACK:
    case Roles::WIDE_MID: return {0.6f, 0.85f, 0.65f, 0.44f, true, 16.5f};
    case Roles::WING_BACK:
    case Roles::WINGER:
    case Roles::WIDE_FORWARD: return {1.0f, 1.0f, 1.0f, 0.44f, true, 52.0f};
    case Roles::DEEP_LYING_PLAYMAKER:
    case Roles::GENERAL_MID:
    case Roles::PLAYMAKER: return {0.4f, 0.2f, 0.6f, 0.79f, false, 16.5f};
    case Roles::BOX_TO_BOX:
    case Roles::ADV_PLAYMAKER: return {0.6f, 0.3f, 0.75f, 1.0f, false, 16.5f};
    case Roles::SUPPORT_STRIKER:
    case Roles::TARGET_MAN:
    case Roles::FINISHER:
    case Roles::DEEP_LYING_FORWARD:
    case Roles::GENERAL_FORWARD: return {0.7f, 0.4f, 0.8f, 0.51f, false, 52.0f};
    default: return {0.0f, 0.0f, 0.5f, 0.3f, false, 16.5f};
    }
}

// Scales only the forward drive of the role. A FULL_BACK (0.6) standing at DLR (0.7) ends with a
// drive of 0.42, while his other role figures are left as they are.
float positionDrive(Pos pos) {
    switch (pos) {
    case Pos::DLR: return 0.7f;
    case Pos::DM: return 0.5f;
    case Pos::DMLR: return 0.7f;
    case Pos::MC: return 0.8f;
    case Pos::MLR: return 0.9f;
    case Pos::AM: return 0.9f;
    case Pos::AMLR: return 1.0f;
    case Pos::FC: return 0.9f;
    case Pos::FLR: return 1.0f;
    default: return 0.5f;
    }
}

// How much an attacker in this position wants to go round a keeper he faces.
float aroundKeeperUrge(Pos pos) {
    switch (pos) {
    case Pos::AM: return 0.9f;
    case Pos::AMLR: return 0.8f;
    case Pos::FC: return 1.0f;
    case Pos::FLR: return 0.9f;
    default: return 0.0f;
    }
}

// The cast index in chooseIntent selects the case here, so the numeric order of the intents and
// the order of the value slots there have to agree. A number outside the enum gets weight 0 and
// cannot win.
float intentWeight(DribbleIntent intent) {
    switch (intent) {
    case DribbleIntent::ADVANCE: return cMatchSetup::DRIBBLE_ADVANCE_WEIGHT.Value();
    case DribbleIntent::SLOW: return cMatchSetup::DRIBBLE_SLOW_WEIGHT.Value();
    case DribbleIntent::HOLD: return cMatchSetup::DRIBBLE_HOLD_WEIGHT.Value();
    case DribbleIntent::BYLINE: return cMatchSetup::DRIBBLE_BYLINE_WEIGHT.Value();
    case DribbleIntent::WIDE: return cMatchSetup::DRIBBLE_WIDE_WEIGHT.Value();
    case DribbleIntent::INSIDE: return cMatchSetup::DRIBBLE_INSIDE_WEIGHT.Value();
    case DribbleIntent::CUT_INSIDE: return cMatchSetup::DRIBBLE_CUT_INSIDE_WEIGHT.Value();
    case DribbleIntent::KNOCK_AND_RUN: return cMatchSetup::DRIBBLE_KNOCK_AND_RUN_WEIGHT.Value();
    case DribbleIntent::AROUND_KEEPER: return cMatchSetup::DRIBBLE_AROUND_KEEPER_WEIGHT.Value();
    case DribbleIntent::TAKE_ON: return cMatchSetup::DRIBBLE_TAKE_ON_WEIGHT.Value();
    }
    return 0.0f;
}

const char* scorerName(PlanSelectionData::eHighestScorer scorer) {
    using S = PlanSelectionData::eHighestScorer;
    switch (scorer) {
    case S::NONE: return "NONE";
    case S::BACK_PASS: return "BACK_PASS";
    case S::FORWARD_PASS: return "FORWARD_PASS";
    case S::LONG_BALL: return "LONG_BALL";
    case S::CROSS: return "CROSS";
    case S::CLEARANCE_1: return "CLEARANCE_1";
    case S::CLEARANCE_2: return "CLEARANCE_2";
    case S::CLEARANCE_3: return "CLEARANCE_3";
    case S::SPACE_BALL: return "SPACE_BALL";
    case S::SHOOT: return "SHOOT";
    case S::DRIBBLE: return "DRIBBLE";
    }
    return "NONE";
}

std::string number(float v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

// The tactics of the current match state come first and the side's own instructions are the
// fallback. The reference points into the team's data, so it is good only while the team keeps
// those instructions.
const cInstructions& instructionsOf(const cTeam& t) {
    if (t.currentStateTactics && t.currentStateTactics->inst) return *t.currentStateTactics->inst;
    if (t.inst) return *t.inst;
    throw std::logic_error("cPlayer::getDribbleScore: the side has no tactics in force");
}

// Both ways out of getDribbleScore that yield a plan build it here: one plan holding a single
// dribble action. The direction is in pitch coordinates, not in the attacking frame the search
// works in.
Ref<cPlan> dribblePlan(v3d* direction, DribbleIntent intent, float distance) {
    Ref<cPlan> plan = makeRef<cPlan>(subPlan::DRIBBLE);
    Ref<cActionDribble> action = makeRef<cActionDribble>(direction);
    action->intent = intent;
    action->distance = distance;
    plan->actions.push_back(action);
    return plan;
}

// What the nearest opponents tell the intent choice: the smallest squared
// distance (from a point ahead of a threatening player), who stands there,
// and how far off the line to goal the opponents stand.
struct NearestOpponent {
    // These start values describe an empty neighbourhood: with b at 169 the pressure terms c2 and
    // c3 both come out at 1, and a null closest leaves out the take-on and keeper terms.
    float b = kOpponentRadiusSquared;
    float a = 1.0f;
    cPlayer* closest = nullptr;
};

// The intent with the greatest value; SLOW when nothing is above 0.
DribbleIntent chooseIntent(cPlayer& p, v3d* P, const NearestOpponent& near) {
    const float g = static_cast<float>(p.team->goalDirection);
    const cInstructions& inst = instructionsOf(*p.team);
    const SeFixtureInfo::SePlayerInfo& attr = *p.attributes;
    // X runs from 0 on his own goal line to 104 on the attacked one, whichever way the side plays.
    // With g = -1 and vx = -30 it is 82.
    const float X = P->vx * g + 52.0f;

    RoleDrive rd = roleDrive(p.currentTacticalRole);
    rd.d *= positionDrive(p.currentTacticalPos);

    // For x0 = 16.5 a player on the halfway line (X = 52) gets 35.5 / 71 = 0.5; for x0 = 52 he
    // gets 0. The next three factors work alike: boxF climbs from X 87.5 to 103, finalF from about
    // 52.8 to 89, and wideF from 15 m to 34 m off the centre line.
    const float advF = clamp01((X - rd.x0) / (87.5f - rd.x0));
    const float boxF = clamp01((X - 87.5f) / 15.5f);
    const float finalF = clamp01((X - 52.833332f) / 36.166668f);
    const float wideF = clamp01((std::fabs(P->vy) - 15.0f) / 19.0f);

    // The sign of g makes this the side as seen in attack. A right-footed player on the plus side
    // gets 0.5 and on the minus side 1, so the stronger foot favours coming inside from the
    // opposite flank; any other foot value keeps 0.75. Only INSIDE and CUT_INSIDE use the factor.
    const bool towardsPlusY = P->vy * g > 0.0f;
    float footF = 0.75f;
    if (p.preferredFoot == PlayerFoot::RIGHT) footF = towardsPlusY ? 0.5f : 1.0f;
    else if (p.preferredFoot == PlayerFoot::LEFT) footF = towardsPlusY ? 1.0f : 0.5f;

    const int wingers = static_cast<int>(inst.attwingers.value);
    float wingF = 1.0f;
    if (wingers == kWingersOverlapping) wingF = 1.2f;
    else if (wingers == kWingersEarlyCrosses || wingers == kWingersIntoBox) wingF = 0.8f;
    const int width = static_cast<int>(inst.width.value);
    float wideW = 1.0f, inW = 1.0f;
    if (width == kWidthNarrow) {
        wideW = 0.8f;
        inW = 1.2f;
    } else if (width == kWidthWide) {
        wideW = 1.2f;
        inW = 0.8f;
    }

    const float b = near.b;
    const float a = near.a;
    // b is a squared distance, so these limits are not metres. An opponent 2 m away gives b = 4,
    // hence c2 = 0.4, c3 = 0.5 and nearF of about 0.91. From b = 10 on, nearF rests at its floor
    // of 0.4.
    const float c2 = clamp01((b - 2.0f) / 5.0f);
    const float c3 = clamp01((b - 2.0f) * 0.25f);
    const float nearF = (1.0f - clamp01((b - 3.0f) / 7.0f)) * 0.6f + 0.4f;

    float takeOnF = 1.0f;
    // Skill is compared only inside 2 m (b below 4); otherwise takeOnF stays 1. The std::max keeps
    // the upper limit, the opponent's mean of tackling and pace, from dropping under the lower
    // limit of 0.2.
    if (b < 4.0f && near.closest) {
        const SeFixtureInfo::SePlayerInfo& his = *near.closest->attributes;
        takeOnF = cGameutil::GetScoreBetweenLimits(0.5f * attr.dribbling.value + 0.5f * attr.pace.value, 0.2f,
                                                   std::max(0.2f, 0.5f * his.tackling.value + 0.5f * his.pace.value));
    }
    // S and K stay 0 unless the nearest opponent stands in a fitting position. That makes the
    // TAKE_ON or AROUND_KEEPER value 0, and a value of 0 cannot be chosen.
    float S = 0.0f;
    float K = 0.0f;
    if (near.closest) {
        if (near.closest->CurrentlyIsOneOfTheseTacticalPos(cFormationConstants::POS_DM_MC)) {
            const int role = static_cast<int>(p.currentTacticalRole);
            S = (role >= 20 && role <= 24 ? attr.dribbling.value : 0.0f) * nearF;
        }
        if (near.closest->currentTacticalPos == Pos::GK) K = aroundKeeperUrge(p.currentTacticalPos) * nearF;
    }

    // The influence given to the angle factor a grows as the opponent closes in: 0 from b = 7
    // outwards, 0.6 at b = 2 or less.
    const float v = cGameutil::ApplyWeight((1.0f - c2) * 0.6f, a);
    const float Dw = 0.5f * wideF + 0.5f;
    const float E = 0.8f * Dw + 0.2f;
    const float L = 0.8f * advF + 0.2f;
    const float B = 0.6f * takeOnF + 0.4f;
    const float C = 0.4f * (1.0f - advF) + 0.6f;
    const float pat = 0.8f * p.team->patience + 0.2f;
    const float d = rd.d, h = rd.h;

    std::array<float, cPlayer::TOTAL_DRIBBLE_INTENTS> value{};
    // Most factors below have the form k * x + (1 - k), which leaves a floor so that one poor
    // factor only lowers an intent. For a drive of 1, X = 52 with x0 = 52 and takeOnF at 1, all
    // the brackets here are 1 and the value is v itself.
    value[0] = B * (0.4f * (1.0f - boxF) + 0.6f) * (0.8f * d + 0.2f) * C * v;
    value[1] = (0.6f * (1.0f - d) + 0.4f) * (0.6f * (1.0f - advF) + 0.4f) * (0.6f * c2 + 0.4f) * pat;
    value[2] = (0.4f * c2 + 0.6f) * C * (0.3f * (1.0f - d) + 0.7f) * pat;
    // Plain factors without a floor rule the intent out. BYLINE is 0 up to x0 and again from X =
    // 103; at X = 87.5 and 34 m wide it equals wingF. CUT_INSIDE likewise needs finalF above 0,
    // and KNOCK_AND_RUN needs an opponent with b below 6, about 2.4 m.
    value[3] = rd.wide ? advF * E * wingF * (1.0f - boxF) : 0.0f;
    value[4] = (0.7f * h + 0.3f) * (0.8f * (1.0f - Dw) + 0.2f) * wideW;
    value[5] = (0.7f * (1.0f - h) + 0.3f) * (0.5f * d + 0.5f) * E * footF * inW;
    value[6] = (0.7f * Dw + 0.3f) * finalF * footF * inW;
    value[7] = (0.2f * a + 0.8f) * rd.c * (0.4f * d + 0.6f) * (1.0f - c3) * B;
    value[8] = L * K;
    value[9] = (0.5f * takeOnF + 0.5f) * rd.e * L * S;
    for (int i = 0; i < cPlayer::TOTAL_DRIBBLE_INTENTS; ++i)
        value[static_cast<std::size_t>(i)] *= intentWeight(static_cast<DribbleIntent>(i));
    // On the goal line only the holding and sideways intents make sense.
    if (X > 102.0f)
        for (DribbleIntent gone : {DribbleIntent::ADVANCE, DribbleIntent::SLOW, DribbleIntent::BYLINE,
                                   DribbleIntent::KNOCK_AND_RUN, DribbleIntent::AROUND_KEEPER, DribbleIntent::TAKE_ON})
            value[static_cast<std::size_t>(gone)] = 0.0f;

    // The strict comparison means that the lower-numbered intent wins a tie, and that SLOW is
    // returned when every value is 0.
    DribbleIntent chosen = DribbleIntent::SLOW;
    float best = 0.0f;
    for (int i = 0; i < cPlayer::TOTAL_DRIBBLE_INTENTS; ++i) {
        if (value[static_cast<std::size_t>(i)] > best) {
            best = value[static_cast<std::size_t>(i)];
            chosen = static_cast<DribbleIntent>(i);
        }
    }
    return chosen;
}

}  // namespace

// The return value does not tell whether the option succeeded: it is true only when the full
// scoring ran and no opponent stood within 13 m. The outcome itself goes into decisionResult, and
// the best score so far into planData.
bool cPlayer::getDribbleScore(cDecisionResult* decisionResult, v3d* /*vToGoal*/, cPlanData& planData,
                              cControlInfo* /*controlInfo*/, float interval) {
    if (!decisionResult) throw std::invalid_argument("cPlayer::getDribbleScore: no decision result");
    if (!match || !match->soccerEngine || !team || !team->OtherTeam() || !attributes)
        throw std::logic_error("cPlayer::getDribbleScore: the player belongs to no initialised match");
    cMatch& m = *match;
    cRand& rand = *m.soccerEngine->rand;

    Ref<v3d> P = getPosition(interval);
    // Leaves before SetAsConsidered, so for this team position the result is not even marked as
    // looked at.
    if (teamPos == 1) return false;

    // A re-simulation told not to dribble here makes the weight -1, once.
    float w = cMatchSetup::MODDED_DRIBBLE_WEIGHT->value;
    if (m.rollbacks) {
        if (Ref<MatchFuture> future = m.rollbacks->GetFuture(m.time, MatchFuture::Outcome::NO_DRIBBLE)) {
            w = -1.0f;
            m.rollbacks->dribbleRollback = true;
            future->SetPerformed();
        }
    }

    const int dir = team->goalDirection;
    const float g = static_cast<float>(dir);
    Ref<v3d> ownGoal = makeRef<v3d>(-52.0f * g, 0.0f, 0.0f);
    const float dOwn = v3d::dist(P, ownGoal);
    decisionResult->SetAsConsidered();

    // Too near his own goal, or a dribble cannot reach the best so far: the
    // plain forward dribble, completed or rejected with the reason.
    if (dOwn <= kOwnGoalLimit || planData.MinimumValidScore() > w) {
        // This branch runs before the search and draws no random number. Moving the search ahead
        // of it would shift the random sequence for everything that follows.
        std::string reason;
        if (dOwn < kTooCloseReason) reason = "Too close to own goal: " + number(dOwn);
        if (planData.MinimumValidScore() > w)
            reason += "\n highScore < dribbleWeight: " + number(planData.highScore) + "(" +
                      scorerName(planData.highestScorer) + ") < " + number(w);
        Ref<cPlan> plan = dribblePlan(makeRef<v3d>(g, 0.0f, 0.0f), DribbleIntent::ADVANCE, 1.0f);
        // A weight of -1 stands for the re-simulation's order not to dribble, and then the score
        // already in the result is left alone.
        if (w > -1.0f) decisionResult->scoreData.score = 1.0f;
        decisionResult->plan = plan;
        if (reason.empty()) decisionResult->SetAsCompleted();
        else decisionResult->Reject(reason);
        return false;
    }

    // The nearest opponents.
    const std::vector<cPlayer*> opps = team->OtherTeam()->GetPlayersInCircle(P, kOpponentRadius, interval);
    Ref<v3d> pp = v3d::pitchPos(dir, P, true);
    Ref<v3d> u = v3d::normalize(v3d::sub(makeRef<v3d>(52.0f, 0.0f, 0.0f), pp, true), false);
    NearestOpponent near;
    // Under threat the distances are taken from 5 m ahead, while the circle itself stays round the
    // player. An opponent 5 m in front then counts as 0 instead of 25, and one 3 m behind as 64
    // instead of 9, so the man in his way is the one found.
    Ref<v3d> ref = threat > kThreatLimit ? makeRef<v3d>(P->vx + kThreatLookAhead * g, P->vy, P->vz) : v3d::clone(P);
    for (cPlayer* opp : opps) {
        Ref<v3d> O = opp->getPosition(interval);
        const float d2 = v3d::distSquared(ref, O);
        if (d2 < near.b) {
            near.b = d2;
            near.closest = opp;
        }
        Ref<v3d> Om = v3d::pitchPos(dir, O, true);
        Ref<v3d> off = v3d::sub(Om, u, true);
        near.a = std::min(near.a, clamp01(v3d::angleTo(u, off) / (kPi / 3.0f)));
    }

    const DribbleIntent intent = chooseIntent(*this, P, near);
    // The search overwrites this with 1, or with 0 deep in his own half. It is only the base for
    // the factors below; the search's own ranking of directions stays in dd->score and is not used
    // here.
    float score = 0.0f;
    Ref<DribbleDirection> dd = FindBestDribble(score, intent, interval);
    Ref<cPlan> plan = dribblePlan(dd->direction, intent, dd->distance);

    // A tired player dribbles less, unless his movement carries him.
    if (energy < cMatchSetup::ENERGY_DRIBBLE_THRESHOLD) {
        float e = energy / cMatchSetup::ENERGY_DRIBBLE_THRESHOLD;
        // The second draw happens only when the movement attribute is below the first, so the
        // number of draws differs from call to call. Reordering the test would change all later
        // random results.
        const float r1 = rand.Float();
        if (attributes->movement.value < r1) {
            const float r2 = rand.Float();
            e = (1.0f - e) * r2;
        }
        score *= cMatchSetup::ENERGY_DRIBBLE_IMPACT * (1.0f + e);
    }
    // A touch scoring 4 or more costs nothing, 2 gives a factor of 0.7 and 0 gives 0.4.
    score *= 0.6f * clamp01(dd->kickScore * 0.25f) + 0.4f;

    const float clarity = cGameutil::GetScoreBetweenLimits(dd->objectiveClarity, 0.05f, 0.3f);
    // The share of the dribble chain that counts against this intent. For the advancing intents it
    // follows clarity, so with the way blocked the chain hardly matters, and with a clear way it
    // counts in full.
    float chainLimit = 1.0f;
    if (intent == DribbleIntent::ADVANCE || intent == DribbleIntent::BYLINE || intent == DribbleIntent::KNOCK_AND_RUN)
        chainLimit = clarity;
    else if (intent == DribbleIntent::AROUND_KEEPER)
        chainLimit = 0.5f;
    // Slides from 1 to the through-on-goal multiplier as clarity goes from 0 to 1; at clarity 0.5
    // half of the extra is given.
    score *= clarity * (cMatchSetup::DRIBBLE_THROUGH_ON_GOAL_MULTIPLIER.Value() - 1.0f) + 1.0f;
    // With a full chain and chainLimit 1 the score loses the whole chain impact; with both at 0.5
    // it loses a quarter of it.
    score = w * (score - chainLimit * score * dribbleChain * cMatchSetup::DRIBBLE_CHAIN_IMPACT.Value());
    score *= 1.0f + 0.05f * attributes->flair.value;
    if (team->getGoalDifference() >= 5) score *= 2.0f;
    // Replaces everything worked out above, weight and chain included, with the same score of 1
    // that the plain forward dribble gets.
    if (!dd->valid) score = 1.0f;

    decisionResult->SetAsCompleted(score, plan);
    // The >= lets a dribble that only equals the best score so far take over as the highest
    // scorer.
    if (score >= planData.highScore) {
        planData.highScore = score;
        planData.highestScorer = PlanSelectionData::eHighestScorer::DRIBBLE;
    }
    return opps.empty();
}

}  // namespace ME
