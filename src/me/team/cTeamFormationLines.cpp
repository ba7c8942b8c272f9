// The lines a side's shape is stretched between and the shape built from
// them. In open play the back line follows the ball smoothly (faster when it
// must retreat), the front line keeps its distance from the opponents' back
// line, the width edges sway with the ball, and the formation is compressed
// between them with each player's squeeze, push, sway and his own slowly
// varying noise. The dead-ball shape is a simpler compression between two
// lines worked out from the ball alone.
//
// Distances along the pitch are metres from the side's own goal line (0 to
// 104), width edges metres from the touchline at y = -39 of the side's frame.
#include "me/team/cTeam.h"

#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/flow/cStateInfo.h"
#include "me/geometry/cGameutil.h"
#include "me/geometry/cRand.h"
#include "me/pitch/cBall.h"
#include "me/player/cPlayer.h"
#include "me/setup/FormationZoneData.h"
#include "me/setup/MatchdayData.h"
#include "me/setup/cInstructions.h"
#include "me/setup/cMatchSetup.h"
#include "me/setup/cTactics.h"
#include "me/team/FormationParameters.h"
#include "me/team/ShapeMath.h"
#include "me/team/SmallSortedFloats.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <stdexcept>

namespace ME {

using shape::clamp01;
using shape::clampf;
using shape::lerp;
using shape::signOf;
using TacticalPos = MatchdayTacticsData::TacticalPos;

namespace {

// The blends below take this as their elapsed time, so a factor such as dur / 5 means a fifth of
// the gap is closed per second of state, and the clamp stops a long state from overshooting the
// target.
float stateDuration(const cMatch* m) { return m->nextStateTime - m->time; }

// The planned length of the restart the next state belongs to; none when
// the information does not say.
std::optional<int> kickTypeOf(const cMatch* m) {
    const cStateInfo* info = m->nextEngineStateInfo.get();
    if (!info) return std::nullopt;
    const InfoValue* v = info->find("kickType");
    if (!v) return std::nullopt;
    // The value may be stored as an enum or as a plain integer, and both are accepted. With any
    // other kind the result is empty, which compares unequal to every kick type, so callers drop
    // into their last branch.
    if (const auto* e = std::get_if<InfoEnum>(v)) return e->value;
    if (const auto* i = std::get_if<std::int32_t>(v)) return *i;
    return std::nullopt;
}

// A null player counts as no match here and in isAny, so callers can pass an empty slot without
// testing it first.
bool is(const cPlayer* p, TacticalPos a) { return p && p->currentTacticalPos == a; }
bool isAny(const cPlayer* p, std::initializer_list<TacticalPos> set) {
    if (!p) return false;
    for (TacticalPos t : set)
        if (p->currentTacticalPos == t) return true;
    return false;
}

// Mentality runs from 1 to 5 and picks the entry one below it, so 3 gives the third value. A
// setting outside that range gives the neutral figure instead of reading past the array.
float pentaByMentality(int mentality, const std::array<float, 5>& values, float otherwise) {
    return mentality >= 1 && mentality <= 5 ? values[static_cast<std::size_t>(mentality - 1)] : otherwise;
}

}  // namespace

// The tactics of the current state go before the side's own instructions. Having neither is an
// error, so callers can read the reference without a check.
const cInstructions& cTeam::instructionsInForce() const {
    if (currentStateTactics && currentStateTactics->inst) return *currentStateTactics->inst;
    if (inst) return *inst;
    throw std::logic_error("cTeam: the side has no instructions in force");
}

// ---- noise and missing lines ---------------------------------------------------------------

void cTeam::UpdateOffsetSeeds() {
    cMatch* m = match();
    cRand& rand = *soccerEngine->rand;
    const float dur = stateDuration(m);
    for (int i = 0; i < quickLength(); ++i) {
        cPlayer* p = quickTeamPos[static_cast<std::size_t>(i)];
        if (!p) continue;
        // The countdown drops by the state's length, and new noise is drawn when it passes below
        // zero. A player thus keeps the same noise values for at least four seconds, over many
        // states, and his offset does not jitter from one state to the next.
        p->noiseSeedUpdateTime -= dur;
        if (p->noiseSeedUpdateTime < 0.0f) {
            // The values are drawn before the next interval, all from the engine's shared
            // generator. Changing the order or number of draws changes every later random result
            // of the match.
            for (float& value : p->formationNoiseValues) value = rand.Float();
            p->noiseSeedUpdateTime = 4.0f + 6.0f * rand.Float();
        }
    }
}

// Fills in the previous lines that the smoothing starts from while they still hold the unset mark
// of -1. It has to run before the back lines are worked out, since they read prevFormationFromX
// and prevFormationToX directly.
void cTeam::PopulateMissingFormationStateData() {
    cMatch* m = match();
    const float dir = static_cast<float>(goalDirection);
    if (prevFormationBallX == -1.0f) prevFormationBallX = m->ball->getPosition(0.0f)->vx;
    // Averages where the given roles stood at the state's start, turned into metres from the own
    // goal line. Two centre backs at -30 and -34 in the side's frame average -32, which gives 52 -
    // 32 = 20.
    auto meanLine = [&](std::initializer_list<TacticalPos> positions) {
        float sum = 0.0f;
        int n = 0;
        for (int i = 0; i < quickLength(); ++i) {
            cPlayer* p = quickTeamPos[static_cast<std::size_t>(i)];
            if (!isAny(p, positions) || !p->startPosition) continue;
            sum += p->startPosition->vx * dir;
            ++n;
        }
        // With nobody in these roles the line is put at halfway, which also avoids dividing by
        // zero.
        return n == 0 ? 52.0f : 52.0f + sum / static_cast<float>(n);
    };
    if (prevFormationToX == -1.0f) prevFormationToX = formationToX = meanLine({TacticalPos::FC, TacticalPos::FLR});
    if (prevFormationFromX == -1.0f)
        prevFormationFromX = formationFromX = meanLine({TacticalPos::DC, TacticalPos::DLR});
}

// ---- back lines ------------------------------------------------------------------------------

void cTeam::AttackingBackline(v3d* ballPos, bool showDebug) {
    cMatch* m = match();
    // Stored before the set-piece return below, so the ball's place is kept for goal kicks and
    // keeper kicks as well.
    formationBallX = ballPos->vx;
    FormationReport& r = formationReport;
    // These two restarts get a fixed line by the planned kick length, with no smoothing. The early
    // return leaves the squeezes, the forward push and the track-back as the last state set them.
    if (m->currentSetPiece == eFormationSetPiece::GOAL_KICK || m->currentSetPiece == eFormationSetPiece::KEEPER_KICK) {
        const std::optional<int> kick = kickTypeOf(m);
        const bool goalKick = m->currentSetPiece == eFormationSetPiece::GOAL_KICK;
        // An unknown kick type matches neither test and is treated like the longest kick, with the
        // line at 42.
        if (kick == static_cast<int>(eGoalKickType::SHORT)) r.formationEdges.backline = 17.0f;
        else if (kick == static_cast<int>(eGoalKickType::MID)) r.formationEdges.backline = goalKick ? 30.0f : 25.0f;
        else r.formationEdges.backline = 42.0f;
        return;
    }

    const float dir = static_cast<float>(goalDirection);
    const float from = prevFormationFromX;
    const float to = prevFormationToX;
    const float PA = soccerEngine->matchSetup->dimensions.penaltyarea.x;
    const float dur = stateDuration(m);
    // The ball's distance from the own goal line, whichever way the side plays: a ball 10 m into
    // the opponents' half gives 62.
    const float a = ballPos->vx * dir + 52.0f;

    const float b = from + 5.0f;
    // How far the ball has moved through the shape: 0 until it is 5 m ahead of the back line, 1
    // once it is within 30% of the shape's depth from the front line. With lines at 30 and 70 and
    // the ball at 50, this is 15 / 23 = 0.65.
    const float t = clamp01((a - b) / (to - b - 0.3f * (to - from)));
    // Inside the penalty area's depth the line aims for the ball itself, but never closer than 5 m
    // to the goal line. Beyond it the target climbs slowly at first and ends at 50, two metres
    // short of halfway. With a depth of 16.5 and the ball at 42.5, the share is 0.5 to the power
    // 1.3, about 0.41, so the target is about 30.
    const float target = a < PA ? std::max(a, 5.0f) : lerp(PA, 50.0f, std::pow(clamp01((a - PA) / 52.0f), 1.3f));
    // The line closes the gap over 3 s, or 6 s while the ball is in the own third (104 / 3 =
    // 34.67). Scaling by t holds it still while the ball is level with the defence, so the back
    // line does not move up before the attack has progressed.
    r.formationEdges.backline = lerp(from, target, t * clamp01(dur / (a > 34.666668f ? 3.0f : 6.0f)));

    // In possession the defensive figures fade to nothing instead of dropping at once. The floor
    // on t keeps them fading even when the ball is still with the defenders.
    r.defensiveSqueeze = lerp(r.defensiveSqueeze, 0.0f, clamp01(dur / 5.0f) * std::max(0.5f, t));
    r.defendersSprint = false;
    r.midfieldSqueeze = lerp(r.midfieldSqueeze, 0.0f, clamp01(dur * 0.5f) * std::max(0.3f, t));

    const int mentality = instructionsInForce().mentality.value;
    const float f = pentaByMentality(mentality, {77.5f, 77.5f, 77.5f, 75.0f, 72.5f}, 77.5f);
    const float e = pentaByMentality(mentality, {-21.0f, -23.5f, -26.0f, -28.5f, -31.0f}, -26.0f);
    // Scores the front line's place, measured from halfway, between e and f. At mentality 3 a
    // front line at 72 gives (20 + 26) / 103.5 = 0.44; at mentality 5 the same line gives (20 +
    // 31) / 103.5 = 0.49, so a bolder side pushes its wide players further.
    r.forwardPush = clamp01((to - 52.0f - e) / (f - e));
    // The track-back is gone after a state of a tenth of a second or longer, so forwards stop
    // helping the defence almost as soon as the ball is won.
    r.forwardsTrackback = lerp(r.forwardsTrackback, 0.0f, clamp01(dur / 0.1f));

    if (showDebug) {
        // The lines are distances from the own goal line and must be turned back into pitch x for
        // drawing. The ball's x is already a pitch coordinate and is passed unchanged.
        auto across = [&](float distance) { return (distance - 52.0f) * dir; };
        DrawFormationDebugLine(across(from), DebugLineRecorder::BLUE);
        DrawFormationDebugLine(across(to), DebugLineRecorder::RED);
        DrawFormationDebugLine(ballPos->vx, DebugLineRecorder::WHITE);
        DrawFormationDebugLine(across(target), DebugLineRecorder::CYAN);
        DrawFormationDebugLine(across(r.formationEdges.backline), DebugLineRecorder::GREEN);
    }
}

void cTeam::DefendingBackline(v3d* ballPos, bool showDebug) {
    cMatch* m = match();
    FormationReport& r = formationReport;
    // The fixed lines again skip all smoothing and leave the other report figures untouched. A
    // short kick brings the line up to 50, and an unknown type is treated as a long one.
    if (m->currentSetPiece == eFormationSetPiece::GOAL_KICK || m->currentSetPiece == eFormationSetPiece::KEEPER_KICK) {
        const std::optional<int> kick = kickTypeOf(m);
        const bool goalKick = m->currentSetPiece == eFormationSetPiece::GOAL_KICK;
        if (kick == static_cast<int>(eGoalKickType::SHORT)) r.formationEdges.backline = 50.0f;
        else if (kick == static_cast<int>(eGoalKickType::MID)) r.formationEdges.backline = goalKick ? 43.0f : 40.0f;
        else r.formationEdges.backline = goalKick ? 35.0f : 24.0f;
        return;
    }

    const float dir = static_cast<float>(goalDirection);
    const float from = prevFormationFromX;
    const float to = prevFormationToX;
    const float dur = stateDuration(m);
    float a = ballPos->vx * dir + 52.0f;
    // At a throw-in the ball is counted 5 m nearer the own goal, which makes every figure below,
    // from the target to the squeezes, more cautious.
    if (m->currentSetPiece == eFormationSetPiece::THROW_IN) a -= 5.0f;

    // The ball's progress from the back line to the front line. It is capped at 0.8 and serves to
    // stretch the smoothing time below.
    const float t = clampf((a - (from + 5.0f)) / (to - (from + 5.0f)), 0.0f, 0.8f);
    // How badly the line has been passed: 0 while the ball is in front of it, growing to 1 once
    // the ball is def_back_behind_dist metres behind it.
    const float behind = a < from ? std::min((from - a) / FormationParameters::def_back_behind_dist, 1.0f) : 0.0f;
    // Back players already goal-side of the ball.
    int n = 0;
    for (int i = 0; i < quickLength(); ++i) {
        cPlayer* p = quickTeamPos[static_cast<std::size_t>(i)];
        if (!isAny(p, {TacticalPos::DC, TacticalPos::DLR, TacticalPos::DM, TacticalPos::DMLR}) || !p->startPosition)
            continue;
        // The 2 m margin means a defender level with the ball, or barely behind it, does not count
        // as covering.
        if (p->startPosition->vx * dir + 2.0f < ballPos->vx * dir) ++n;
    }

    float lo = 16.5f;
    float hi = 50.0f;
    // The range changes when the ball is less than 21.5 m from the goal line, or in the own half
    // or just past it with at most one covering back player. The lower end then sits 5 m behind
    // the ball but no deeper than 5 m: a ball at 20 gives 15, a ball at 8 gives 5.
    if (a - 5.0f < 16.5f || (a < 57.0f && n <= 1)) {
        lo = std::max(a - 5.0f, 5.0f);
        hi = 16.5f;
    }

    const int depth = instructionsInForce().backline.value;
    float start = FormationParameters::def_back_start;
    float scale = FormationParameters::def_back_scale;
    // Settings 1 and 3 take the deep and the high curve; anything else keeps the standard one.
    if (depth == 1) {
        start = FormationParameters::def_back_start_deep;
        scale = FormationParameters::def_back_scale_deep;
    } else if (depth == 3) {
        start = FormationParameters::def_back_start_high;
        scale = FormationParameters::def_back_scale_high;
    }
    // The curve starts when the ball is start metres beyond 16.5 and is complete 34.67 - scale
    // metres later, so a larger scale brings the line to its upper end sooner.
    const float k = clamp01((a - 16.5f - start) / (34.666668f - scale));
    const float target = lerp(lo, hi, std::pow(k, FormationParameters::def_back_pow));

    // This is a time in seconds, so a larger value means a slower line. It moves towards the
    // separate behind time as the ball gets past the defence.
    float smooth = lerp(FormationParameters::def_back_smooth_base + t * FormationParameters::def_back_smooth_relative,
                        FormationParameters::def_back_behind_smooth, behind);
    // Moving up uses its own pair of times and replaces the value above, so the behind time has
    // effect only while the line holds or drops.
    if (from < target)
        smooth = FormationParameters::def_back_smooth_base_push + t * FormationParameters::def_back_smooth_relative_push;
    if (MatchdayData::isMultiplayerMatch) smooth *= 2.0f;
    r.formationEdges.backline = lerp(from, target, clamp01(dur / smooth));

    // With at least two players covering, the squeeze falls from 1 with the ball at 10 m to 0 at
    // 55 m; at 32.5 m it is 0.5. With fewer, the defence closes up fully and sprints, wherever the
    // ball is.
    if (n > 1) {
        r.defensiveSqueeze = 1.0f - clamp01((a - 10.0f) / 45.0f);
        r.defendersSprint = false;
    } else {
        r.defensiveSqueeze = 1.0f;
        r.defendersSprint = true;
    }
    // The average of the new back line and 16.5, the line counting as at least 16.5: a line at
    // 35.5 gives 26. Both the back line and the defensive squeeze must be set before this, because
    // the midfield squeeze takes half its value from each.
    const float mid = std::max(16.5f, r.formationEdges.backline) * 0.5f + 8.25f;
    r.midfieldSqueeze =
        0.5f * (1.0f - cGameutil::GetScoreBetweenLimits(a, mid, mid + 31.0f)) + 0.5f * r.defensiveSqueeze;

    const int mentality = instructionsInForce().mentality.value;
    const float h = pentaByMentality(mentality, {35.5f, 35.5f, 35.5f, 33.0f, 30.5f}, 35.5f);
    const float g = pentaByMentality(mentality, {5.0f, 2.5f, 0.0f, -2.5f, -5.0f}, 0.0f);
    // The span h stays positive for every mentality, so the division holds. A front line at 70
    // gives 18 / 35.5 = 0.51 at mentality 3, (18 - 5) / 35.5 = 0.37 at 1 and (18 + 5) / 30.5 =
    // 0.75 at 5.
    r.forwardPush = clamp01((to - 52.0f - g) / h);
    // Forwards start to help when the ball enters their own half and do so fully from 26.5 m: a
    // ball at 39.25 gives 0.5.
    r.forwardsTrackback = clamp01((52.0f - a) / 25.5f);

    if (showDebug) {
        auto across = [&](float distance) { return (distance - 52.0f) * dir; };
        DrawFormationDebugLine(across(from), DebugLineRecorder::BLUE);
        DrawFormationDebugLine(across(to), DebugLineRecorder::RED);
        DrawFormationDebugLine(ballPos->vx, DebugLineRecorder::WHITE);
        DrawFormationDebugLine(across(target), DebugLineRecorder::CYAN);
        DrawFormationDebugLine(across(r.formationEdges.backline), DebugLineRecorder::GREEN);
    }
}

// ---- front lines -----------------------------------------------------------------------------

void cTeam::DefendingFrontline(v3d* ballPos) {
    cMatch* m = match();
    if (!otherTeam) throw std::logic_error("cTeam::DefendingFrontline: the side has no opponents");
    const float a = ballPos->vx * static_cast<float>(goalDirection) + 52.0f;
    // The opponents measure their back line from their own goal, so 104 minus it is the same line
    // seen from this side: 30 becomes 74. Their report is read as it stands, so the order in which
    // the two sides are updated decides whether this is their new line or the previous one.
    const float A = std::max(a, 104.0f - otherTeam->formationReport.formationEdges.backline);
    const float s = cGameutil::GetScoreBetweenLimits(a, 26.5f, 37.0f, 72.5f);
    // The gap is 7 m at a score of 0, closes to 3 m as the score rises to 1 and opens to 12 m as
    // it falls to -1. A score of 0.5 gives 5 m and one of -0.5 gives 9.5 m.
    frontLineDistance = s > 0.0f ? lerp(7.0f, 3.0f, s) : lerp(7.0f, 12.0f, std::fabs(s));
    formationReport.midfieldPush = lerp(formationReport.midfieldPush, 0.0f, clamp01(stateDuration(m)));
    formationReport.formationEdges.frontline = A - frontLineDistance;
}

void cTeam::AttackingFrontline(v3d* ballPos) {
    cMatch* m = match();
    if (!otherTeam) throw std::logic_error("cTeam::AttackingFrontline: the side has no opponents");
    const float a = ballPos->vx * static_cast<float>(goalDirection) + 52.0f;
    // The attacking front line stands level with the opponents' back line, or with the ball once
    // that is past it, and keeps no gap. Their report has to be current here too.
    const float A = std::max(a, 104.0f - otherTeam->formationReport.formationEdges.backline);
    formationReport.formationEdges.frontline = A;
    frontLineDistance = 0.0f;
    // The midfield's push builds up over about five seconds towards the score of A, whereas
    // DefendingFrontline drops it within one second.
    formationReport.midfieldPush = lerp(formationReport.midfieldPush, cGameutil::GetScoreBetweenLimits(A, 62.0f, 89.5f),
                                        clamp01(stateDuration(m) / 5.0f));
}

// ---- width -----------------------------------------------------------------------------------

void cTeam::AttackingWidth(v3d* ballPos) {
    cMatch* m = match();
    const int width = instructionsInForce().width.value;
    // Setting 1 adds the most margin at the touchlines and so plays narrowest, 3 adds none, and
    // anything else lies between.
    const float W = width == 1 ? 10.0f : (width == 3 ? 0.0f : 5.0f);
    // Multiplying by goalDirection puts the ball's y in the side's own frame, where the width
    // edges are measured. The sway is full once the ball is 34 m from the middle.
    float sway = clampf(ballPos->vy * static_cast<float>(goalDirection) / 34.0f, -1.0f, 1.0f);
    float h = (W + 9.0f) * 0.5f;
    const eFormationSetPiece piece = m->currentSetPiece;
    const std::optional<int> kick = kickTypeOf(m);
    // The set-piece margins overwrite the one from the instructions, so these tests must follow
    // it. At a throw-in 19.5 m on either side leaves a band 39 m wide. The goal-kick and
    // keeper-kick cases also clear the sway to keep the shape central.
    if (piece == eFormationSetPiece::THROW_IN) h = 19.5f;
    if (piece == eFormationSetPiece::KEEPER_KICK && (kick == 0 || kick == 1)) {
        h = kick == 0 ? 5.0f : 12.0f;
        sway = 0.0f;
    }
    if (piece == eFormationSetPiece::GOAL_KICK && kick == 0) {
        h = 5.0f;
        sway = 0.0f;
    }
    formationReport.midfieldSway = sway;
    // Both edges move by the same amount, so the width stays 78 - 2h, and a factor below 1 keeps
    // them on the pitch. With h = 7 and full sway the shift is 4.9 m, and the edges are 11.9 and
    // 75.9.
    const float k = piece == eFormationSetPiece::THROW_IN ? 0.99f : 0.7f;
    formationReport.formationEdges.wideR = h + k * h * sway;
    formationReport.formationEdges.wideL = 78.0f - h + k * h * sway;
}

void cTeam::DefendingWidth(v3d* ballPos) {
    cMatch* m = match();
    const int width = instructionsInForce().width.value;
    const float W = width == 1 ? 10.0f : (width == 3 ? 0.0f : 5.0f);
    // Out of possession the sway is already full with the ball 25.15 m from the middle, so the
    // block shifts across earlier than it does in attack.
    float sway = clampf(ballPos->vy * static_cast<float>(goalDirection) / 25.15f, -1.0f, 1.0f);
    float h = W + 8.0f;
    const eFormationSetPiece piece = m->currentSetPiece;
    const std::optional<int> kick = kickTypeOf(m);
    if (piece == eFormationSetPiece::THROW_IN) h = 19.5f;
    if (piece == eFormationSetPiece::KEEPER_KICK && (kick == 0 || kick == 1)) {
        h = kick == 0 ? 5.0f : 12.0f;
        sway = 0.0f;
    }
    if (piece == eFormationSetPiece::GOAL_KICK && kick == 0) {
        h = 5.0f;
        sway = 0.0f;
    }
    // In attack the midfield's extra sway follows the ball directly; here it fades out over two
    // seconds, so the midfield does not jump sideways when possession changes.
    formationReport.midfieldSway = lerp(formationReport.midfieldSway, 0.0f, clamp01(stateDuration(m) * 0.5f));
    // With the standard margin of 13 m and full sway, both edges move 6.5 m, to 19.5 and 71.5, and
    // the width stays 52 m.
    const float k = piece == eFormationSetPiece::THROW_IN ? 0.99f : 0.5f;
    formationReport.formationEdges.wideR = h + k * h * sway;
    formationReport.formationEdges.wideL = 78.0f - h + k * h * sway;
}

// ---- the open-play shape -----------------------------------------------------------------------

void cTeam::BuildDefaultFormation(bool /*squashDefense*/, v3d* /*ballPos*/, TeamID teamInPlay) {
    // When the caller names no side, the match's side in play decides who is attacking.
    if (teamInPlay == TeamID::UNDEFINED) teamInPlay = match()->teamInPlay;
    // The lines, widths, squeezes and pushes in the report must be settled for both sides first:
    // the compression reads them here and takes the opponents' defensive squeeze too.
    formationReport.formationPositions = CompressFormation(formationMetres, homeAway == teamInPlay, teamInPlay);
}

// Turns each formation place (metres, 0 to 104 by 0 to 78) into a spot in the side's frame,
// measured from the pitch's centre. The place is mapped between the edges, then scaled and shifted
// by role. Index i belongs to team position i + 1, and place 0 is the keeper's.
std::vector<v2d> cTeam::CompressFormation(const std::vector<v2d>& formation_, bool thisTeamAttacking,
                                          TeamID /*teamInPlay*/) {
    cMatch* m = match();
    const FormationReport& r = formationReport;
    const float B = r.formationEdges.backline;
    const float F = r.formationEdges.frontline;
    const float WL = r.formationEdges.wideL;
    const float WR = r.formationEdges.wideR;

    // Keeps the lines of this build in the team, apart from the previous ones. On a first build,
    // where those are still unset, they take the same values.
    formationToX = F;
    formationFromX = B;
    if (prevFormationToX == -1.0f) prevFormationToX = F;
    if (prevFormationFromX == -1.0f) prevFormationFromX = B;

    const float span = WL - WR;
    const float halfSpan = span / 2.0f;
    // The width scale: a shape squeezed into 62.4 m has e = 0.8.
    const float e = span / 78.0f;
    const float mid = B + (F - B) / 2.0f;

    // The deepest centre-back place, the point the defence is squeezed to.
    std::optional<float> minDC;
    // The search runs only out of possession. In attack minDC stays empty, so the centre backs and
    // full backs keep their staggered depths whatever squeeze is left.
    if (!thisTeamAttacking) {
        for (std::size_t i = 0; i < formation_.size(); ++i) {
            cPlayer* p = teamPos.get(static_cast<int>(i) + 1);
            if (is(p, TacticalPos::DC) && (!minDC || formation_[i].x < *minDC)) minDC = formation_[i].x;
        }
    }

    const float opponentsSqueeze = otherTeam ? otherTeam->formationReport.defensiveSqueeze : 0.0f;
    const int mentality = instructionsInForce().mentality.value;
    const bool keeperKick = m->currentSetPiece == eFormationSetPiece::KEEPER_KICK;
    const bool goalOrKeeperKick = keeperKick || m->currentSetPiece == eFormationSetPiece::GOAL_KICK;
    const float ballY = m->ball && m->ball->startPosition
                            ? m->ball->startPosition->vy * static_cast<float>(goalDirection)
                            : 0.0f;

    std::vector<v2d> result(formation_.size());
    if (formation_.empty()) return result;
    // The keeper is only re-centred. The lines, the squeezes and the noise do not apply to him.
    result[0] = v2d(formation_[0].x - 52.0f, formation_[0].y - 39.0f);
    // A negative numStarting is raised to 0 before the cast, as it would otherwise become a huge
    // unsigned number. Places from numStarting on keep their default value.
    const std::size_t places = std::min(formation_.size(), static_cast<std::size_t>(std::max(numStarting, 0)));
    for (std::size_t i = 1; i < places; ++i) {
        float x = formation_[i].x;
        const float y = formation_[i].y;
        // f scales the distance from the own goal line and g the distance from the pitch's middle,
        // while lift and sway are metres added afterwards. An empty position keeps these neutral
        // values and gets the plain compressed place.
        float f = 1.0f;
        float g = 1.0f;
        float lift = 0.0f;
        float sway = 0.0f;
        cPlayer* p = teamPos.get(static_cast<int>(i) + 1);
        if (p) {
            // Every use passes its own index, 0 to 3 here with 7 and 8 in UpdateFormationOffset,
            // so a new use should take a free one.
            auto noise = [&](float value, int index) {
                return p->AddAttributeNoise(value, p->attributes->positioning.value, 0.2f, index, 0.0f, 1.0f);
            };
            const float influence = p->wideAttackingInfluence;

            // Levels the defence on its deepest centre back: with him at 20 and a full back at 28,
            // a squeeze of 0.5 puts the full back at 24.
            if (isAny(p, {TacticalPos::DC, TacticalPos::DLR}) && minDC) x = lerp(x, *minDC, r.defensiveSqueeze);

            // Players of the row in front close in like defenders when they have to fill a gap:
            // the wide ones if there are fewer than two DLR, the central ones if there are fewer
            // than four defenders. The counts come from CalculateFormationPositionLines, which has
            // to run first.
            const bool narrow = isAny(p, {TacticalPos::DC, TacticalPos::DLR}) ||
                                (is(p, TacticalPos::DMLR) && formationCounts.totalDLR < 2) ||
                                (is(p, TacticalPos::DM) && formationCounts.defenders < 4);
            // This reads the member formation, in percent, not the argument in metres. Beyond its
            // end the percentage is worked out from the metres, so y = 39 gives 50 and q = 0.
            const float percentY = i < formation.size() ? formation[i].y : y / 78.0f * 100.0f;
            const float q = (percentY - 50.0f) / 100.0f;
            const float tau = e * ballY;
            // Grows with the player's distance from the ball's side. With e = 0.8 the half span is
            // 31.2 and a ball at y = 20 gives tau = 16; a player at q = 0.25, on the ball's side,
            // gets 8.2 / 31.2 = 0.26, and one at q = -0.25 gets 23.8 / 31.2 = 0.76.
            const float c = clamp01((std::fabs(tau) - signOf(tau) * halfSpan * q) / halfSpan);
            if (narrow) g = keeperKick ? 1.0f : lerp(1.0f, lerp(0.35f, 0.6f, c), r.defensiveSqueeze);
            else g = keeperKick ? 0.5f : 1.0f;

            // f multiplies metres from the own goal, so a smaller value pulls a player back: at
            // full squeeze 0.8 brings a midfielder from 50 to 40.
            if (isAny(p, {TacticalPos::DM, TacticalPos::MC})) f = lerp(1.0f, 0.8f, r.midfieldSqueeze);
            if (isAny(p, {TacticalPos::MLR, TacticalPos::DMLR})) f *= lerp(1.0f, 0.9f, r.midfieldSqueeze);

            // Midfield push: the less patient the side, the more it pushes on.
            float u = -1.0f, top = 1.0f;
            switch (p->currentTacticalPos) {
                case TacticalPos::DM: u = 0.2f; top = 1.08f; break;
                // A top of 1 leaves this role's depth unchanged whatever the score.
                case TacticalPos::DLR: u = 0.2f; top = 1.0f; break;
                case TacticalPos::MC:
                case TacticalPos::MLR: u = 0.4f; top = 1.09f; break;
                case TacticalPos::AM:
                case TacticalPos::AMLR: u = 0.6f; top = 1.1f; break;
                default: break;
            }
            // Patience holds back the part of the push that is still open. With a midfield push of
            // 0.5, u = 0.4 and patience 0.5 the score is 0.5 + 0.5 * 0.4 * 0.5 = 0.6, so a top of
            // 1.09 gives a factor of 1.054 before noise.
            if (u >= 0.0f)
                f *= lerp(1.0f, top,
                          noise(r.midfieldPush + (1.0f - r.midfieldPush) * u * (1.0f - patience), 0));

            float w = -1.0f;
            switch (p->currentTacticalPos) {
                case TacticalPos::DLR: w = 1.0f; break;
                case TacticalPos::DMLR: w = 0.6f; break;
                case TacticalPos::MLR: w = 0.3f; break;
                case TacticalPos::AMLR: w = 0.1f; break;
                default: break;
            }
            // Wide players go forward by their influence, three times as far in attack as in
            // defence. A DLR with influence 1 and a push of 0.5 gets a factor of 1.45 in attack
            // and 1.15 in defence, before noise.
            if (w >= 0.0f)
                f *= lerp(1.0f, 1.0f + (thisTeamAttacking ? 0.9f : 0.3f) * w * influence, noise(r.forwardPush, 1));

            float v = -1.0f;
            switch (p->currentTacticalPos) {
                case TacticalPos::MC: v = 0.7f; break;
                case TacticalPos::MLR: v = lerp(0.6f, 0.8f, influence); break;
                case TacticalPos::AM: v = 0.6f; break;
                case TacticalPos::AMLR: v = lerp(0.55f, 0.8f, influence); break;
                case TacticalPos::FC: v = 0.5f; break;
                case TacticalPos::FLR: v = lerp(0.5f, 0.8f, influence); break;
                default: break;
            }
            // When the opponents' defence closes up, the midfielders and forwards move inside with
            // it, those with more wide influence less so. The value is assigned, so the
            // track-back's widening has to come after this line to count.
            if (v >= 0.0f) g = lerp(1.0f, v, opponentsSqueeze);

            if (isAny(p, {TacticalPos::AM, TacticalPos::AMLR, TacticalPos::FLR})) {
                const float tb = pentaByMentality(mentality, {0.55f, 0.5f, 0.65f, 0.7f, 0.75f}, 0.65f);
                // A forward who tracks back drops towards his own goal and moves wider. At
                // mentality 3 and a full score the factor of 0.65 takes him from 70 to 45.5.
                f *= lerp(1.0f, tb, noise(r.forwardsTrackback, 2));
                g *= lerp(1.0f, 1.3f, noise(r.forwardsTrackback, 3));
            }

            // Wide players drop 5 m to be available for their own side's goal kick or keeper kick.
            // The shift is in plain metres, so the factors in f do not alter it.
            if (thisTeamAttacking && goalOrKeeperKick && isAny(p, {TacticalPos::DLR, TacticalPos::DMLR, TacticalPos::MLR}))
                lift = -5.0f;

            const float ms = r.midfieldSway;
            switch (p->currentTacticalPos) {
                // Sway is in metres and grows with c, so players far from the ball come across the
                // most. At full sway a DM moves 15 m with c = 1 but 1 m with c = 0; an MC moves 17
                // m or 2 m.
                case TacticalPos::DM: sway = 5.0f * c * ms + (9.0f * c + 1.0f) * ms; break;
                case TacticalPos::MC:
                case TacticalPos::AM: sway = 5.0f * c * ms + (10.0f * c + 2.0f) * ms; break;
                case TacticalPos::MLR: sway = 5.0f * c * ms; break;
                case TacticalPos::AMLR: sway = 5.0f * c * ms + (2.5f * c + 0.5f) * ms; break;
                default: break;
            }
        }
        const float beta = x / 104.0f;
        const float eta = 1.0f - beta;
        // Because mid lies exactly halfway between the lines, this curve is a straight blend from
        // B to F. With lines at 30 and 70, a place at x = 26 lands at 40. Moving mid would bunch
        // the shape towards one line.
        const float along = B * eta * eta + 2.0f * mid * eta * beta + F * beta * beta;
        // f is applied before the 52 is taken off, so it scales from the goal line; g is applied
        // after the 39 is taken off, so it scales about the middle. The sway is added last and is
        // not narrowed.
        result[i] = v2d(lift + f * along - 52.0f, sway + (WR + e * y - 39.0f) * g);
    }
    return result;
}

// Adds each player's wandering offset to the places that CompressFormation has just built. They
// are changed in place, so a second call on the same build would add the offsets twice.
void cTeam::UpdateFormationOffset(v3d* ballPos, bool attacking) {
    cMatch* m = match();
    const float dir = static_cast<float>(goalDirection);
    const float dur = stateDuration(m);
    float L = 0.0f;
    float tau, c, d, k;
    if (attacking) {
        if (!otherTeam) throw std::logic_error("cTeam::UpdateFormationOffset: the side has no opponents");
        // The opponents' last line (their keeper is the deepest).
        SmallSortedFloats<> xs;
        // The opponents' places are in their own frame, so the sign is turned to see them from
        // this side. Sorted from the largest, the keeper comes first and the second value is the
        // last outfield player: 50 and 20 give a line of 20.
        for (const v2d& place : otherTeam->formationReport.formationPositions) xs.push(-place.x);
        xs.sort(std::greater<float>());
        if (xs.size() >= 2) L = xs[1];
        if (m->formationParams.isSet && m->formationParams.scenario == FormationScenario::PlayerInControl)
            L = std::max(L, ballPos->vx * dir);
        // The line never lies in the own half, where nobody can be offside. This also covers
        // opponents with fewer than two places.
        L = std::max(L, 0.0f);
        tau = dur / 1.5f;
        c = 6.0f;
        d = 3.0f;
        k = 1.0f;
    } else {
        tau = dur / 2.5f;
        c = 3.0f;
        d = 1.0f;
        k = 0.4f;
    }

    const int creativity = instructionsInForce().creativity.value;
    // Creative sides wander further: setting 1 gives the least freedom and 3 twice as much.
    const float base = creativity == 1 ? 1.0f : (creativity == 3 ? 2.0f : 1.5f);
    for (int i = 0; i < quickLength(); ++i) {
        cPlayer* p = quickTeamPos[static_cast<std::size_t>(i)];
        if (!p || p->teamPos < 1 || static_cast<std::size_t>(p->teamPos) > formationReport.formationPositions.size())
            continue;
        v2d& P = formationReport.formationPositions[static_cast<std::size_t>(p->teamPos - 1)];
        float f = base;
        float g = 1.0f;
        if (isAny(p, {TacticalPos::DM, TacticalPos::DMLR})) {
            f *= 0.8f;
            g = 0.6f;
        } else if (isAny(p, {TacticalPos::DC, TacticalPos::DLR})) {
            f *= 0.6f;
            g = 0.3f;
        }
        const float positioning = p->attributes->positioning.value;
        // Better positioning means less wandering. In attack, with the neutral creativity of 1.5,
        // a centre back's first figure runs from 6 * 1.5 * 0.6 = 5.4 down to 3 * 1.5 * 0.6 = 2.7.
        const v2d j = p->RandomPointInCircle(lerp(c * f, d * f, positioning), lerp(g, k * g, positioning), 7, 8);

        float pull = 0.0f;
        if (attacking) {
            // Kept onside: a player beyond the line is drawn back behind it.
            const float s = L - (P.x + j.x);
            // G is a band in front of the line where the pull builds up. With G = 9, a player 3 m
            // short of the line gets -0.6 * 6 = -3.6, and one 2 m past it gets -2 - 5.4 = -7.4.
            // Both branches give -0.6 * G at the line, so the pull has no jump there.
            const float G = g * c * f;
            if (s < 0.0f) pull = s - 0.6f * G;
            else if (s < G) pull = -0.6f * (G - s);
        }
        // Lengthways, a tenth of the pull and of the random offset enters, so a pull of -7.4
        // counts as -0.74 m. The sideways offset counts in full, and lines stay straighter than
        // they are wide.
        const v2d noise(0.1f * pull + 0.1f * j.x, j.y);
        // Blending from the previous offset lets a player drift to his new spot instead of jumping
        // when the random point changes.
        p->formationNoise = v2d(lerp(p->prevFormationNoise.x, noise.x, tau), lerp(p->prevFormationNoise.y, noise.y, tau));
        // Keeps every place at least 2 m inside the goal lines and 1 m inside the touchlines.
        P.x = clampf(P.x + p->formationNoise.x, -50.0f, 50.0f);
        P.y = clampf(P.y + p->formationNoise.y, -38.0f, 38.0f);
    }
}

// ---- per-state figures of the players ---------------------------------------------------------

void cTeam::CalculateWidePlayerAttackingInfluences() {
    const int formationId = instructionsInForce().formationid;
    auto flankRow = [](TacticalPos pos) -> int {
        switch (pos) {
            case TacticalPos::DLR: return 0;
            case TacticalPos::DMLR: return 1;
            case TacticalPos::MLR: return 2;
            case TacticalPos::AMLR: return 3;
            case TacticalPos::FLR: return 4;
            default: return -1;
        }
    };
    // Per flank (column 0 and column 6): the rows held and the players on it.
    std::array<std::array<bool, 5>, 2> marked{};
    std::array<int, 2> count{};
    // These are indexed by quick slot, so quickLength() may not exceed 11.
    std::array<int, 11> rowOf{};
    std::array<int, 11> flankOf{};
    int lastRow = 0;
    const int n = quickLength();
    for (int i = 0; i < n; ++i) {
        // The arrays start at 0, which is a real flank, so a slot has to be marked as having none
        // before any of the tests below can skip it.
        flankOf[static_cast<std::size_t>(i)] = -1;
        cPlayer* p = quickTeamPos[static_cast<std::size_t>(i)];
        if (!p || p->teamPos < 1 || p->teamPos > 11) continue;
        const int column = MatchdayData::ExecuteFormationPosHandler(formationId, p->teamPos - 1)[0];
        if (column != 0 && column != 6) continue;
        const int flank = column == 0 ? 0 : 1;
        int row = flankRow(p->currentTacticalPos);
        // A player on a flank column whose role has no row of its own takes the row of the wide
        // player before him, or row 0 if he is the first, so the result depends on the slot order.
        if (row < 0) row = lastRow;
        lastRow = row;
        marked[static_cast<std::size_t>(flank)][static_cast<std::size_t>(row)] = true;
        ++count[static_cast<std::size_t>(flank)];
        rowOf[static_cast<std::size_t>(i)] = row;
        flankOf[static_cast<std::size_t>(i)] = flank;
    }
    const int mentality = instructionsInForce().mentality.value;
    for (int i = 0; i < n; ++i) {
        cPlayer* p = quickTeamPos[static_cast<std::size_t>(i)];
        if (!p) continue;
        const int flank = flankOf[static_cast<std::size_t>(i)];
        if (flank < 0) {
            p->wideAttackingInfluence = 0.0f;
            continue;
        }
        int held = 0;
        for (int row = 0; row <= rowOf[static_cast<std::size_t>(i)]; ++row)
            if (marked[static_cast<std::size_t>(flank)][static_cast<std::size_t>(row)]) ++held;
        // The share is the number of rows held up to his own over the players on that flank. With
        // a DLR and an AMLR, the DLR gets 1 / 2 and the AMLR 2 / 2. The count includes the player
        // himself, so it is never zero.
        float x = static_cast<float>(held) / static_cast<float>(count[static_cast<std::size_t>(flank)]);
        // Mentality changes the shares below 1 and leaves a full share alone. A share of 0.5
        // becomes 0.25 at mentality 1, 0.375 at 2, 0.625 at 4 and 0.75 at 5.
        if (x < 1.0f) {
            if (mentality == 1) x *= 0.5f;
            else if (mentality == 2) x *= 0.75f;
            else if (mentality == 4) x += 0.25f * (1.0f - x);
            else if (mentality == 5) x += 0.5f * (1.0f - x);
        }
        p->wideAttackingInfluence = x;
    }
}

// Counts the roles afresh for the narrowing rules in CompressFormation, so it must run again when
// a role changes. A DLR counts both as such and as a defender, and roles without a case, or empty
// slots, count nowhere.
void cTeam::CalculateFormationPositionLines() {
    FormationCounts& c = formationCounts;
    c.Reset();
    for (int i = 0; i < quickLength(); ++i) {
        cPlayer* p = quickTeamPos[static_cast<std::size_t>(i)];
        if (!p) continue;
        switch (p->currentTacticalPos) {
            case TacticalPos::DC: ++c.defenders; break;
            case TacticalPos::DLR: ++c.totalDLR; ++c.defenders; break;
            case TacticalPos::DM: ++c.totalDMC; ++c.defensiveMidfielders; break;
            case TacticalPos::DMLR: ++c.totalDMLR; ++c.defensiveMidfielders; break;
            case TacticalPos::MC:
            case TacticalPos::MLR: ++c.midfielders; break;
            case TacticalPos::AM:
            case TacticalPos::AMLR: ++c.attackingMidfielders; break;
            case TacticalPos::FC:
            case TacticalPos::FLR: ++c.forwards; break;
            default: break;
        }
    }
}

// The zone follows from the role and from who has the ball, so it must be set again when
// possession or a role changes.
void cTeam::CreateFormationZoneShapes(bool attacking) {
    for (const auto& [position, p] : teamPos) {
        if (!p) continue;
        p->formationZone = attacking ? FormationZoneData::GetAttackingRoleFormationZone(p->currentTacticalRole)
                                     : FormationZoneData::GetDefendingRoleFormationZone(p->currentTacticalRole);
    }
}

// ---- the dead-ball shape -----------------------------------------------------------------------

std::array<float, 5> cTeam::getFormationEdges(v3d* ballPos, TeamID teamInPlay, float biasMod) {
    // Returns the back line, the front line, the two width edges and the vertical bias, in the
    // order in which formationCompress takes them.
    cMatch* m = match();
    // The ball's x is used without goalDirection, so the position has to be given in the side's
    // own frame.
    const float X = ballPos->vx + 52.0f;
    const float PA = soccerEngine->matchSetup->dimensions.penaltyarea.x;
    // The tactics of the side in play shape both sides.
    const cTeam* inPlay = (m->teamInPlay == TeamID::HOME || m->teamInPlay == TeamID::AWAY) ? m->team(m->teamInPlay)
                                                                                           : this;
    const cInstructions& tactics = inPlay->instructionsInForce();

    const float c = (X - 3.0f - PA) / (74.0f - PA);
    float from;
    float d;
    // Up to 3 m beyond the penalty area's depth the line stays at 70% of the ball's distance.
    // After that it rises with the square of the progress and reaches halfway with the ball at 77.
    // With a depth of 16.5 and the ball at 48.25, c is 0.5, d is 0.25 and the line is 16.5 + 35.5
    // * 0.25 = 25.4.
    if (c < 0.0f) {
        from = 0.7f * X;
        d = 0.0f;
    } else {
        d = std::min(c, 1.0f) * std::min(c, 1.0f);
        from = PA + (52.0f - PA) * d;
    }
    float e = 0.0f;
    // When the opponents restart near this side's goal, the shape is shortened by up to 25 m:
    // fully for a ball at 20 m or nearer, by 12.5 m at 46.
    if (teamInPlay != homeAway && X < 62.0f) e = 25.0f * (1.0f - std::max((X - 20.0f) / 52.0f, 0.0f));

    const int mentality = tactics.mentality.value;
    const float mo = pentaByMentality(mentality, {-8.0f, -4.0f, 0.0f, 4.0f, 8.0f}, 0.0f);
    const int width = tactics.width.value;
    const float w = width == 1 ? 16.0f : (width == 3 ? 4.0f : 8.0f);
    // The shift is limited to the margin, so both edges stay between 0 and 78 and the width
    // remains 78 - 2w. With w = 8, a ball far out on the positive side gives edges at 16 and 78.
    const float yc = clampf(ballPos->vy, -w, w);

    // The depth blends from 50 - e to 44 plus the mentality's share as the ball goes up the pitch.
    // In the case above, with the side itself in play and mentality 3, the front line is 25.4 + 50
    // - 0.25 * 6 = 73.9. The bias is 0.6 there and 0.7 at mentality 5, before biasMod.
    return {from, from + (50.0f - e) + d * (mo + 44.0f - (50.0f - e)), yc + w, yc + 78.0f - w,
            static_cast<float>(mentality - 3) * 0.05f + 0.6f + biasMod};
}

std::vector<v2d> cTeam::formationCompress(const std::vector<v2d>& formation_, float fromX, float toX, float fromY,
                                          float toY, bool /*thisTeamAttacking*/, TeamID /*teamInPlay*/,
                                          float verticalBias, float /*horizontalBias*/) {
    std::vector<v2d> result(formation_.size());
    const std::size_t places = std::min(formation_.size(), static_cast<std::size_t>(std::max(numStarting, 0)));
    for (std::size_t i = 0; i < places; ++i) {
        const v2d& place = formation_[i];
        if (i == 0) {
            result[i] = v2d(place.x - 52.0f, place.y - 39.0f);
            continue;
        }
        const float beta = place.x / 104.0f;
        const float eta = 1.0f - beta;
        // The same curve as in open play, but with a movable middle point: a bias of 0.5 spaces
        // the rows evenly, and a higher one draws the middle rows towards the front line.
        const float x = eta * eta * fromX + 2.0f * beta * eta * (fromX + (toX - fromX) * verticalBias) +
                        beta * beta * toX - 52.0f;
        const float y = (toY - fromY) / 78.0f * place.y + fromY - 39.0f;
        result[i] = v2d(x, y);
    }
    return result;
}

std::vector<v2d> cTeam::formationToOwnHalf(const std::vector<v2d>& formation_) {
    const float PA = soccerEngine && soccerEngine->matchSetup ? soccerEngine->matchSetup->dimensions.penaltyarea.x
                                                              : 16.5f;
    // The front limit of 52 is the halfway line, so nobody ends beyond it. With a depth of 16.5
    // the back limit is 28.5, and a midfielder at 52 comes to 44.95, 7.05 m inside his own half.
    return formationCompress(formation_, PA + 12.0f, 52.0f, 2.0f, 77.0f, false, TeamID::UNDEFINED, 0.9f);
}

float cTeam::CalculateBackLineXPosition(float depth, bool includeGoalDirection, bool usingGoalAsZero) const {
    const float dir = static_cast<float>(goalDirection);
    // A depth of 0 gives 26 m, 1 gives 5 m and -1 gives 57 m. The second flag moves the zero point
    // from the goal line to the pitch's centre and uses the direction even when the first is off,
    // so a pitch coordinate needs both: direction 1 and depth 0 give -26.
    return (26.0f - 26.0f * depth + 5.0f * std::fabs(depth)) * (includeGoalDirection ? dir : 1.0f) +
           (usingGoalAsZero ? -dir * 52.0f : 0.0f);
}

cFormationConstants::FormationTactic cTeam::GetFormationTactic() const {
    using FT = cFormationConstants::FormationTactic;
    std::array<int, 12> n{};
    for (int i = 0; i < quickLength(); ++i) {
        const cPlayer* p = quickTeamPos[static_cast<std::size_t>(i)];
        const int code = p ? static_cast<int>(p->currentTacticalPos) : -1;
        // Empty slots carry -1 and are skipped along with any code outside the table.
        if (code >= 0 && code < static_cast<int>(n.size())) ++n[static_cast<std::size_t>(code)];
    }
    auto count = [&](TacticalPos pos) { return n[static_cast<std::size_t>(pos)]; };
    const int D = count(TacticalPos::DC) + count(TacticalPos::DLR);
    if (D == 3) {
        // The order matters: two forwards settle it as 3-5-2 before the attacking midfielders are
        // looked at.
        if (count(TacticalPos::FC) + count(TacticalPos::FLR) == 2) return FT::_352;
        if (count(TacticalPos::AM) + count(TacticalPos::AMLR) + count(TacticalPos::FC) < 4) return FT::_343;
        return FT::_3331;
    }
    if (D == 4) {
        const int K = count(TacticalPos::AM) + count(TacticalPos::AMLR) + count(TacticalPos::FC) + count(TacticalPos::FLR);
        if (K == 0) return FT::_Unknown;
        if (K == 1) return FT::_4231;
        if (K == 2) {
            if (count(TacticalPos::DM) == 1) return FT::_442Diamond;
            // Exactly one of the two pairs makes it a 4-4-2. Two DM together with two MC, or
            // neither pair, gives 4-2-2-2.
            if ((count(TacticalPos::DM) == 2) != (count(TacticalPos::MC) == 2)) return FT::_442;
            return FT::_4222;
        }
        if (K == 3) return FT::_433;
        // Four or more attackers are classed the same way as a single one.
        return FT::_4231;
    }
    return FT::_Unknown;
}

// ---- developer lines -----------------------------------------------------------------------------

void cTeam::DrawFormationDebugLine(float lineX, const DebugLineRecorder::Colour& colour) {
    const cMatch* m = match();
    // The line takes a pitch x, spans both touchlines and carries the state's start and length, so
    // it covers just the state it was worked out for.
    DebugLineRecorder::current().add({lineX, 39.0f, lineX, -39.0f, colour, m->time, stateDuration(m)});
}

void cTeam::DrawFormationDebugLineY(float lineY, const DebugLineRecorder::Colour& colour) {
    const cMatch* m = match();
    DebugLineRecorder::current().add({-52.0f, lineY, 52.0f, lineY, colour, m->time, stateDuration(m)});
}

}  // namespace ME
