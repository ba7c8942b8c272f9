// The side of the player on the ball looks for balls into space: around
// each team-mate ahead of the ball a handful of landing points, each scored
// by the curves and weights of the space-ball or through-ball configuration
// (distance, goal, threat, the receiver's run, the side's style, the box,
// the space there), then, while it beats the best so far, tested for the
// kick's preparation, offside and the chase for the ball. Also here: the
// intercept speeds set before such a ball, and which player the ball in play
// is aimed at.
//
// Draws, in order: the speed range; for each candidate past the space
// tests, the offset draws (close when one or two close targets, mid and far
// when present, extra far always); for each target that still beats the
// best, the lift draw (space balls beyond 12 m); for each target reaching
// the offside test, the offside line's.
#include "me/team/cTeam.h"

#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/geometry/cGameutil.h"
#include "me/geometry/cRand.h"
#include "me/pitch/cBall.h"
#include "me/player/cActions.h"
#include "me/player/cPlan.h"
#include "me/player/cPlayer.h"
#include "me/setup/MatchDebugSettings.h"
#include "me/setup/cFormationConstants.h"
#include "me/setup/cInstructions.h"
#include "me/setup/cMatchSetup.h"
#include "me/setup/cTactics.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>

namespace ME {

// One list per thread, shared by both sides because it is static. spaceBallScore clears and
// refills it and returns a reference to it, so a caller must finish with or copy the results
// before the next call on the same thread, even one made for the other team.
thread_local std::vector<Ref<cSpaceBallResult>> cTeam::spaceBallPlayers;

namespace {

constexpr float kBehindKicker = 7.0f;
constexpr float kPointBlend = 0.8f;
constexpr float kPitchMargin = 5.0f;
constexpr float kMinOpen = 0.2f;
// Bounds on the kicker's place along the attacking direction, both exclusive. Only between them
// does the side's attacking style weigh on the score.
constexpr float kAttackStyleLow = -37.0f, kAttackStyleHigh = 32.0f;
constexpr float kBoxStart = 17.333332f;
constexpr float kContestedZone = 21.5f;
constexpr float kContestedFactor = 0.3f;
// Together with the next two values this sets how often a ball is lifted: never up to 12, then
// with a chance growing by a fifth per metre, and for certain from 17. Since 17 is 12 plus the
// ramp of 5, change the three together.
constexpr float kGroundOnlyWithin = 12.0f;
constexpr float kLiftRamp = 5.0f;
constexpr float kAlwaysLiftFrom = 17.0f;
constexpr float kChaseRadius = 30.0f;
constexpr float kLiftedLaunchAngle = 0.62831855f;  // 36 degrees
// Time step for testing ground kicks and for the chase search of both kinds of ball; the lifted
// step serves only the preparation of lifted kicks.
constexpr float kGroundStep = 0.0333333f;
constexpr float kLiftedStep = 0.0666666f;
// 60 degrees in radians for each of the two entries.
constexpr std::array<float, 2> kKickArc{1.0471976f, 1.0471976f};
// Values of the attacking style instruction that have a side curve of their own. Any other value
// keeps the neutral factor of 1.
constexpr int kAttackBothFlanks = 2, kAttackLeftFlank = 3, kAttackRightFlank = 4, kAttackMiddle = 5;

float curve(const std::vector<float>& c, float x) { return cGameutil::scoreFromArray(x, c); }
float W(float weight, float factor) { return cGameutil::ApplyWeight(weight, factor); }
float ramp(float v, float a, float b) { return cGameutil::GetScoreBetweenLimits(v, a, b); }

// Multiplies the score by a factor; a factor of exactly 0 leaves it as it is.
void times(float& S, float factor) {
    // A curve that gives 0 therefore drops out of the product instead of ruling the target out,
    // whereas 0.01 cuts the score to a hundredth.
    if (factor != 0.0f) S *= factor;
}

}  // namespace

// Works from cheap tests to dear ones: the candidate's place and room first, then the score of
// each target, and only for a target above the threshold the kick, offside and chase. The
// threshold comes from the caller and is replaced by the score of each ball kept. The returned
// list is empty when no target passes. The order of the steps also fixes the order of random
// draws, so moving a test across a draw changes every later one.
std::vector<Ref<cSpaceBallResult>>& cTeam::spaceBallScore(cPlayer* kicker, float threshold,
                                                          cDecisionData* /*decisionData*/, cControlInfo* controlInfo,
                                                          const cSpaceballConfig::DecisionConfig& config,
                                                          float interceptTime, float interval) {
    if (!kicker) throw std::invalid_argument("cTeam::spaceBallScore: no kicker");
    cMatch* m = match();
    if (!m->ball || !m->matchSetup || !soccerEngine || !soccerEngine->rand)
        throw std::logic_error("cTeam::spaceBallScore: the side's match is not initialised");
    if (!otherTeam) throw std::logic_error("cTeam::spaceBallScore: the side has no opponents");
    // The tactics of the current state take precedence; the side's own instructions serve when
    // there are none.
    const cInstructions* in = currentStateTactics ? currentStateTactics->inst.get() : nullptr;
    if (!in) in = inst;
    if (!in) throw std::logic_error("cTeam::spaceBallScore: the side has no tactics in force");
    cRand& rand = *soccerEngine->rand;
    const int dir = goalDirection;
    const float fdir = static_cast<float>(dir);
    const bool throughBall = config.type == cSpaceballConfig::eConfigType::THROUGH_BALL;
    const int attackingStyle = static_cast<int>(in->attackingstyle.value);

    spaceBallPlayers.clear();
    cRange range = m->matchSetup->kick.place;
    // Drawn once per call, before any candidate, so all targets share one speed range: the pass
    // range on about a third of calls, the place range otherwise.
    const float speedDraw = rand.Float();
    if (speedDraw < 0.33f) range = m->matchSetup->kick.pass;

    Ref<v3d> kickerPos = kicker->getPosition(interval);
    // Two frames run side by side from here. Vectors passed through pitchPos are in the attacking
    // frame, where x grows towards the opponents' goal, and serve the curves and limits; the
    // others are true pitch positions, which the player, ball and opponent queries need.
    Ref<v3d> kickerPitch = v3d::pitchPos(dir, kickerPos, true);
    Ref<v3d> ahead = makeRef<v3d>(config.spaceSearchAheadDistance * fdir, 0.0f, 0.0f);
    // Falls as long passing improves: 0.5 gives 6.5 - 3.15 = 3.35, and 1 gives 0.2. The result
    // multiplies it by a tenth of the distance, so a 20 m ball carries an error of 6.7 or 0.4.
    const float errorFactor = MatchDebugSettings::Instance().debugNoSpaceballError
                                  ? 0.0f
                                  : 6.5f - 6.3f * kicker->attributes->longPassing.value;
    const float kickerGoalDist = v3d::dist(kickerPitch, spaceBallGoalPos);
    const bool kickerInAttackStyleZone = kickerPitch->vx > kAttackStyleLow && kickerPitch->vx < kAttackStyleHigh;
    const float kickerStartX = kicker->stateStartPosition()->vx * fdir;

    for (const auto& [position, cand] : teamPos) {
        // Position 1 is the keeper, who is never a target, nor is the kicker himself.
        if (!cand || position == 1 || cand == kicker) continue;
        Ref<v3d> candStart = cand->stateStartPosition();
        // Multiplying x by the direction makes larger mean further upfield for either side.
        // Attacking towards negative x, a kicker at -10 counts as 10, so a team-mate at -2 counts
        // as 2, which is below 10 - 7 = 3, and is passed over.
        if (candStart->vx * fdir < kickerStartX - kBehindKicker) continue;

        // Where he would meet a ball played now, drawn back towards where he is.
        Ref<v3d> rp = cand->receiveBallPos(kickerPos, range.min, range.max, interval);
        Ref<v3d> point = v3d::Lerp(rp, candStart, kPointBlend);
        Ref<v3d> pointPitch = v3d::pitchPos(dir, point, true);

        // A central midfielder needs room around him; everybody needs room ahead.
        if (cand->CurrentlyIsOneOfTheseTacticalPos(cFormationConstants::POS_DM_MC) &&
            !otherTeam->GetPlayersInCircleQuick(point, config.midfieldSpaceRequired, 0, false).empty())
            continue;
        Ref<v3d> pointAhead = v3d::add(point, ahead, true);
        // Ignoring position 0 keeps the opposing keeper, who has position 1, in the count. False
        // selects the opponents' places at the end of the state.
        const float c = otherTeam->GetScaledClosePlayerDistanceQuick(pointAhead, config.spaceSearchAheadDistance,
                                                                     config.multiplePlayerInfluence, 0, false);
        // With a search distance of 12, a lone opponent 5 m from the point gives c = 5 and (5 - 2)
        // / 10 = 0.3, which passes; at 3 m the result is 0.1 and the candidate is dropped. With
        // nobody inside the distance c is the distance itself, so the result is 1.
        const float open = std::clamp((c - 2.0f) / (config.spaceSearchAheadDistance - 2.0f), 0.0f, 1.0f);
        if (open < kMinOpen) continue;

        // The offsets by how far upfield he is and how near the goal the point lies.
        Ref<v3d> recvPos = cand->getPosition(interval);
        // The offset tables hold three entries for each of three bands. A curve value of 1.7
        // floors to band 1 and base 3, so entries 3 to 5 are used; the clamp keeps the last index
        // at 8.
        const int band =
            static_cast<int>(std::floor(std::clamp(curve(config.offsetBands, recvPos->vx * fdir), 0.0f, 2.0f)));
        const std::size_t base = static_cast<std::size_t>(3 * band);
        // Counts of close, mid and far targets, which always add up to three. The nearer the point
        // is to goal, the more of them turn close: x = 10 leaves 1, 1, 1; x = 25 gives 2, 1, 0; x
        // = 35 gives 3, 0, 0.
        spaceBallTargetDistances = {1, 1, 1};
        if (pointPitch->vx > 32.0f) {
            ++spaceBallTargetDistances[0];
            --spaceBallTargetDistances[1];
        }
        if (pointPitch->vx > 22.0f) {
            ++spaceBallTargetDistances[0];
            --spaceBallTargetDistances[2];
        }
        std::size_t n = 0;
        auto put = [&](v3d* offset, int id) {
            currentSpaceBallTargets[n] = offset;
            spaceBallTargetIDs[n] = static_cast<std::uint8_t>(id);
            ++n;
        };
        const int closeCount = spaceBallTargetDistances[0];
        if (closeCount == 1) {
            put(config.targetOffsetsClose[base + static_cast<std::size_t>(rand.Int(3))], SPACE_BALL_CLOSE_TARGET_ID);
        } else if (closeCount == 2) {
            // The band's first close offset is certain and the second is drawn from the other two,
            // so the same entry cannot come up twice.
            put(config.targetOffsetsClose[base], SPACE_BALL_CLOSE_TARGET_ID);
            put(config.targetOffsetsClose[base + 1 + static_cast<std::size_t>(rand.Int(2))],
                SPACE_BALL_CLOSE_TARGET_ID);
        } else {
            for (std::size_t k = 0; k < 3; ++k) put(config.targetOffsetsClose[base + k], SPACE_BALL_CLOSE_TARGET_ID);
        }
        if (spaceBallTargetDistances[1] == 1)
            put(config.targetOffsetsMid[base + static_cast<std::size_t>(rand.Int(3))], SPACE_BALL_MID_TARGET_ID);
        if (spaceBallTargetDistances[2] == 1)
            put(config.targetOffsetsFar[base + static_cast<std::size_t>(rand.Int(3))], SPACE_BALL_FAR_TARGET_ID);
        // The three counts have filled slots 0 to 2, so the extra far target goes in slot 3.
        n = 3;
        put(config.targetOffsetsExtraFar[base + static_cast<std::size_t>(rand.Int(3))],
            SPACE_BALL_EXTRA_FAR_TARGET_ID);
        spaceBallTargetIDs[4] = static_cast<std::uint8_t>(SPACE_BALL_CLOSE_TARGET_ID);

        const float kc = kicker->getKickControlTotal(controlInfo, interval);
        std::optional<std::vector<cPlayer*>> chasers;

        // Each target's vectors are the draws of add, pitchPos, sub and
        // getVelocity, into vectors of this rule's own while the pool is empty
        // and nobody else holds them (v3dCache::GetOwn).
        thread_local Ref<v3d> ownAtt, ownRaw, ownRunTo, ownVel;
        for (std::size_t i = 0; i < currentSpaceBallTargets.size(); ++i) {
            // The offset is added and clamped in the attacking frame; the copy is then turned in
            // place into a true pitch position. Keep both: tAtt feeds the curves, tRaw the kick
            // and the opponent queries.
            Ref<v3d> tAtt = v3d::add(v3d::cache.GetOwn(ownAtt), pointPitch, currentSpaceBallTargets[i]);
            cMatch::clampToPitch(tAtt, kPitchMargin);
            Ref<v3d> tRaw = v3d::cache.GetOwn(ownRaw);
            v3d::copy(tAtt, tRaw);
            v3d::pitchPos(dir, tRaw, false);
            const float threat = cand->GetThreatLevel(tRaw);
            const float h = v3d::dist(kickerPitch, tAtt);
            if (h > config.maxDistance) continue;

            const float goalScore =
                kickerGoalDist < 52.0f ? curve(config.goalDist, v3d::dist(tAtt, spaceBallGoalPos)) : 0.0f;
            const std::vector<float>* best = &config.closeTargetBestDistances;
            switch (spaceBallTargetIDs[i]) {
                case SPACE_BALL_MID_TARGET_ID: best = &config.midTargetBestDistances; break;
                case SPACE_BALL_FAR_TARGET_ID: best = &config.farTargetBestDistances; break;
                case SPACE_BALL_EXTRA_FAR_TARGET_ID: best = &config.extraFarTargetBestDistances; break;
                default: break;
            }
            const float kickScore = curve(*best, h);
            Ref<v3d> runTo = v3d::sub(v3d::cache.GetOwn(ownRunTo), tRaw, recvPos);
            // Compares the direction the candidate is moving in at the interval with the direction
            // from his place at that same moment to the target.
            const float velScore = curve(config.destinationVel,
                                         v3d::angleTo(cand->getVelocityInto(interval, v3d::cache.GetOwn(ownVel)), runTo));

            float S = 1.0f;
            // The average of the factors, then the run towards goal.
            times(S, 0.25f * (W(config.distWeight, curve(config.ballDist, h)) + W(config.kickDistWeight, kickScore) +
                              W(config.goalDistWeight, goalScore) + W(config.threatWeight, threat)));
            times(S, W(config.velWeight, velScore));
            if (kickerInAttackStyleZone) {
                float a = 1.0f;
                switch (attackingStyle) {
                    case kAttackBothFlanks: a = curve(config.sideBothFlanks, tAtt->vy); break;
                    case kAttackLeftFlank: a = curve(config.sideLeftFlank, tAtt->vy); break;
                    case kAttackRightFlank: a = curve(config.sideRightFlank, tAtt->vy); break;
                    case kAttackMiddle: a = curve(config.sideMiddle, tAtt->vy); break;
                    default: break;
                }
                // The weight blends the curve with 1: a curve value of 0.5 at weight 0.4 gives 0.6
                // + 0.2 = 0.8, and weight 0 leaves the score alone.
                times(S, 1.0f - config.sideWeight + a * config.sideWeight);  // the attacking style
            }
            // The flanks.
            times(S, 1.0f - config.flankWeight + curve(config.sideBothFlanks, tAtt->vy) * config.flankWeight);
            if (kickerPitch->vx > kBoxStart) {
                const float zone = ramp(tAtt->vx, kBoxStart, spaceBallAttackLimits[0]) *
                                   (1.0f - ramp(tAtt->vx, spaceBallAttackLimits[1], 52.0f)) *
                                   (1.0f - ramp(std::fabs(tAtt->vy), spaceBallAttackLimits[2], 24.0f));
                times(S, W(config.boxWeight, zone));  // the zone in front of the box
            }
            if (S > 0.0f) {
                // Longer or shorter balls shrink the exclusion and the radius by the same scale,
                // never below a fifth, so their ratio stays as configured.
                const float scale = std::clamp(curve(config.radiusDistanceBands, h), 0.2f, 1.0f);
                const float E = scale * config.spaceSearchExclusion;
                const float R = scale * config.spaceSearchRadius;
                const float c2 = otherTeam->GetScaledClosePlayerDistanceQuick(tRaw, config.spaceSearchRadius,
                                                                              config.multiplePlayerInfluence, 0, false);
                // With E = 1 and R = 5, an opponent distance of 3 gives 2 / 4 * 0.6 + 0.4 = 0.7;
                // an importance of 2 then makes it 0.49. At E or nearer the base is 0.4, at R or
                // beyond it is 1. The floor keeps the base of the power above zero.
                const float space = std::pow(std::clamp((c2 - E) / (R - E) * 0.6f + 0.4f, 0.4f, 1.0f),
                                             curve(config.spaceImportance, h));
                times(S, space);
            }
            // Comes before the costly kick and chase work. The comparison is strict the other way
            // round: a target that only equals the threshold is dropped.
            if (S <= threshold) continue;

            // A through ball stays on the ground; a ball into space is lifted
            // more often the longer it is.
            bool alongGround = true;
            if (!throughBall && h > kGroundOnlyWithin) {
                // At 14 m the chance of a lift is 2 / 5 = 0.4. From 17 m the outcome is fixed but
                // the draw is still spent, which keeps later draws in step.
                const float lift = rand.Float();
                alongGround = !(lift < (h - kGroundOnlyWithin) / kLiftRamp || h >= kAlwaysLiftFrom);
            }

            // Each branch below sets exactly one of these three and leaves the others null, and
            // the result carries all three. Every branch that goes on also sets the delay and the
            // kick's starting point.
            Ref<cActionControl> control;
            Ref<cFootTurnRes> turn;
            Ref<cActionPositionBall> positioning;
            Ref<v3d> kickStart;
            float delay = 0.0f;
            if (alongGround) {
                if (kc > 0.0f) {
                    control = kicker->handleKickControl(cAction::Type::SPACE_BALL, recvPos, controlInfo, kc, interval,
                                                        PlayerAnimation::PASS_LONG, PlayerFoot::BOTH, cand);
                    const float tc = kicker->getControlInterceptTime(control, kGroundStep, interval);
                    if (tc < 0.0f) continue;
                    delay = tc;
                    // Looks slightly before the intercept: 0.5 gives 0.4, while 0.1 gives 0.05.
                    // Halving takes over below 0.2, so the time never goes negative.
                    kickStart = m->ball->getPosition(std::max(0.5f * tc, tc - 0.1f));
                } else {
                    turn = kicker->chooseFootAndTurnPass(static_cast<int>(cAction::Type::SPACE_BALL),
                                                         m->ball->getPosition(interval), tRaw, kKickArc, interval,
                                                         PlayerAnimation::PASS_LONG);
                    delay = turn->turn.time;
                    kickStart = delay < 0.01f ? m->ball->getPosition(interval)
                                              : v3d::add(turn->playerPos, turn->offsetFromBall, true);
                    // The turn must succeed and end strictly before the intercept time. Written as
                    // a negation, the test also drops a delay that is not a number.
                    if (!(delay < interceptTime && turn->turn.success)) continue;
                }
            } else {
                const PlayerFoot foot = kicker->longBallChooseFoot(kickerPos, tRaw, interval);
                float tc = 0.0f;
                if (kc > 0.0f) {
                    control = kicker->handleKickControl(cAction::Type::LONG_BALL, recvPos, controlInfo, kc, interval,
                                                        PlayerAnimation::PASS_LONG, foot, nullptr);
                    tc = kicker->getControlInterceptTime(control, kLiftedStep, interval);
                    if (tc < 0.0f) continue;
                    kickStart = m->ball->getPosition(std::max(0.5f * tc, tc - 0.1f));
                } else {
                    positioning =
                        kicker->getLongKickOffsetInfo(foot, recvPos, interval, PlayerAnimation::PASS_LONG, cand);
                    tc = kicker->checkPositionBallIntercept(positioning, kLiftedStep, interval);
                    if (tc < 0.0f) continue;
                    kickStart = positioning->position;
                }
                delay = tc;
            }

            // The moment the ball is struck: an interval of 0.2 and a delay of 0.5 give 0.7.
            // Offside, flight and chase all use it, so they describe the same instant.
            const float Y = interval + delay;
            // The candidate's position is drawn before the offside line, each in a statement of its own, so
            // every compiler hands out the same pooled vectors.
            const float candAhead = cand->getPosition(Y)->vx * fdir;
            // A candidate exactly level with the line is onside.
            if (candAhead > otherTeam->findOffsideLine(Y, kicker->getOffsideError())) continue;

            kickStart->vz = 0.0f;
            // Only the ground kick uses the speed range; a lifted one follows from its fixed
            // launch angle.
            Ref<p3d> flight = alongGround ? kicker->calcKick(tRaw, range, 0.0f, nullptr, 0.1f, 0.1f, true, Y, kickStart)
                                          : kicker->calcKickFromAngle(kLiftedLaunchAngle, kickStart, tRaw, 9.81f,
                                                                      nullptr, Y);
            // Gathered once per candidate, round the first of his targets to get this far, and
            // reused for his later ones. He joins the opponents as the only chaser from his own
            // side.
            if (!chasers) {
                chasers = otherTeam->GetPlayersInCircle(tRaw, kChaseRadius, interval);
                chasers->push_back(cand);
            }
            cInterceptPointGenConfig search(flight, *chasers, kGroundStep, 0.0f, {true, true}, TeamID::UNDEFINED,
                                            false, Y, 0.0f);
            Ref<cInterceptPointGenResult> found = kicker->interceptPointGen(search);
            // The candidate must be the first player found, with no second one named beside him.
            const bool clean = found && found->player0 == cand && !found->player1;
            if (!clean) {
                // With the kicker well upfield a contested ball is kept at 30 percent, so 0.5
                // becomes 0.15. Further back a contested ground ball is dropped, while a lifted
                // one keeps its score.
                if (kickerPitch->vx > kContestedZone) S *= kContestedFactor;
                else if (alongGround) continue;
            }

            // Only a ground kick without kick control has a turn to complete. The receiver's time
            // includes the turn itself, since the ball leaves after it.
            if (turn && found && found->ballPoints) {
                float bestTime = 0.0f;
                Ref<v3d> meet = kicker->getBestInterceptPoint(*found->ballPoints, found->index0, found->index1,
                                                              kGroundStep, bestTime);
                turn->receiver = cand;
                turn->receiverPos = v3d::clone(meet);
                turn->interceptTime = bestTime + turn->turn.time;
            }

            threshold = S;
            Ref<cSpaceBallResult> result = makeRef<cSpaceBallResult>(
                S, tRaw, errorFactor * h * 0.1f, alongGround, turn, control, positioning, range, cand);
            result->debugSelectedAction = "Spaceball " + std::to_string(cand->playerNum) + " " + std::to_string(i);
            spaceBallPlayers.push_back(result);
        }
    }
    return spaceBallPlayers;
}

// Covers every player in a team position, the keeper included. The speed stays on the player until
// something writes it again.
void cTeam::SetSpaceBallInterceptSpeeds() {
    for (const auto& [position, player] : teamPos)
        if (player) player->maxInterceptSpeed = player->InterceptMaxSpeed();
}

// Resets the three fields first, so nothing survives from an earlier ball. An aimed action in the
// plan decides; the plan's receiver and then the state records are asked only when there is none.
void cTeam::CalculateTargettedPassReceiver() {
    cMatch* m = match();
    targettedPassReciever = nullptr;
    targettedPassPos = nullptr;
    hasTargettedPass = false;

    cPlayer* receiver = nullptr;
    cAction* aimed = m->plan ? m->plan->findLastPlayerTargettingAction() : nullptr;
    if (aimed) {
        // The ball in play names its receiver, or nobody.
        if (auto* pass = dynamic_cast<cActionPass*>(aimed)) {
            receiver = pass->receiver;
            targettedPassPos = pass->passPos;
        } else if (auto* lofted = dynamic_cast<cActionLongball*>(aimed)) {
            receiver = lofted->receiver;
            targettedPassPos = lofted->passPos;
        } else if (auto* space = dynamic_cast<cActionSpaceball*>(aimed)) {
            receiver = space->receiver;
            targettedPassPos = space->passPos;
        }
        targettedPassReciever = receiver;
        // Set even when the action is of another kind or names no receiver, which also keeps the
        // fallback below from overriding it.
        hasTargettedPass = true;
    } else {
        if (m->plan) receiver = m->plan->getReciever();
        // Otherwise the player a ball that went dead was meant for, from the states around this one.
        const bool sideInPlay = m->teamInPlay == TeamID::HOME || m->teamInPlay == TeamID::AWAY;
        if (!receiver && sideInPlay) {
            // The number is looked up in the side in play, so the receiver can belong to the other
            // team.
            cTeam* inPlay = m->team(m->teamInPlay);
            // The current state is asked first, then the previous, then the next. A number that
            // matches no player in that side moves the search on instead of ending it.
            for (cStateInfo* info :
                 {m->engineStateInfo.get(), m->prevEngineStateInfo.get(), m->nextEngineStateInfo.get()}) {
                const std::optional<std::int32_t> num = info ? info->tryInt("targetedPlayer") : std::nullopt;
                if (!num) continue;
                if (cPlayer* p = inPlay->players.get(*num)) {
                    receiver = p;
                    break;
                }
            }
        }
    }
    if (!hasTargettedPass && receiver) {
        targettedPassReciever = receiver;
        hasTargettedPass = true;
    }
    // Reached with a receiver but no position, as after the fallbacks: the place is worked out
    // from where the ball is now, at pass speeds.
    if (targettedPassReciever && !targettedPassPos) {
        const cRange& pass = m->matchSetup->kick.pass;
        targettedPassPos = targettedPassReciever->receiveBallPos(m->ball->getPosition(0.0f), pass.min, pass.max, 0.0f);
    }
}

// The line must be given as x times the same direction. With direction -1, a player at -5 counts
// as 5 and is behind a line at 10; one exactly on the line is left out.
std::vector<cPlayer*> cTeam::GetPlayersBehindLine(float xpos, int goalDirection_, float interval) const {
    std::vector<cPlayer*> out;
    for (const auto& [position, player] : teamPos)
        if (player && player->getPosition(interval)->vx * static_cast<float>(goalDirection_) < xpos)
            out.push_back(player);
    return out;
}

}  // namespace ME
