// A player tires on two time scales. Freshness is the long-term condition:
// it starts from fitness, falls with the work done and scales top speed and
// acceleration. Energy is the short-term reserve: it drains while he runs
// faster than a jogging pace and refills while he moves slower. Work done is
// built from the person's effort, and fatigue is a decaying record of hard
// efforts. In multiplayer matches freshness and energy stay at 1.
#include "me/player/cPlayer.h"

#include "me/flow/cMatch.h"
#include "me/flow/engineStates.h"
#include "me/geometry/cGameutil.h"
#include "me/setup/MatchdayData.h"
#include "me/setup/cMatchSetup.h"
#include "me/setup/cMatchStats.h"
#include "me/team/cTeam.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace ME {

namespace {

float lerp(float a, float b, float t) { return a + (b - a) * t; }

// The states in which the ball is in play and players run for it.
bool activeState(int state) {
    return state == engineStates::PLAYER_IN_CONTROL || state == engineStates::HITTING_POST ||
           state == engineStates::INTERCEPT || state == engineStates::FREE_BALL ||
           state == engineStates::SLIDING_TACKLE || state == engineStates::KEEPER_MAKING_SAVE;
}

// The share of work done that freshness loses: a keeper hardly tires.
float workShare(const cPlayer& p) {
    if (p.teamPos == 1) return 0.04f;
    return 0.18f - 0.03f * p.attributes->stamina.value;
}

}  // namespace

void cPlayer::updateWorkdone(float timeTaken) {
    const float t = timeTaken;
    workDone += t / 5000.0f * std::pow(effort, 4.0f) * 4.0f;
    if (effort > 0.7f) fatigue += std::pow((effort - 0.7f) / 0.3f, 4.0f) * t * 0.01f;
    fatigue *= std::exp(-t / 10.0f);
    fatigue = std::clamp(fatigue, 0.0f, 1.0f);
    effort = 0.0f;
}

void cPlayer::UpdateEnergy(float timeTaken) {
    if (!match) throw std::logic_error("cPlayer::UpdateEnergy: the player belongs to no match");
    if (!attributes) throw std::logic_error("cPlayer::UpdateEnergy: the player has no attributes");
    const float t = timeTaken;
    energyStartPos = startPosition ? Ref<v3d>(startPosition) : getPosition(0.0f);
    // getPosition's draw, into the last end while nobody else holds it.
    energyEndPos = getPositionInto(t, v3d::cache.GetOwn(energyEndPos));
    energyStateDistance = v3d::dist(energyStartPos, energyEndPos);

    // Standing still and stoppages count as rest.
    float sf = 0.0f;
    if (!activeState(match->engineState)) {
        energyStateDistance = 0.0f;
    } else if (energyStateDistance != 0.0f && t > 0.0f) {
        sf = energyStateDistance / t / maxSpeed(false);
    }
    energySpeedFactor = sf;

    // A hard worker drains only above half his top speed.
    const float th = lerp(minEnergyJogThreshold, maxEnergyJogThreshold, attributes->workRate.value);
    energyJogThreshold = th;
    energyRegenerating = sf < th;
    const float stamina = attributes->stamina.value;
    float T = 0.0f;
    float rate = 0.0f;
    if (energyRegenerating) {
        T = lerp(zeroStaminaRegenTime, maxStaminaRegenTime, stamina);
        rate = 1.0f - sf / th;
    } else {
        // Full drain just above the threshold, falling to none at top speed.
        T = lerp(zeroStaminaDeplateTime, maxStaminaDeplateTime, stamina);
        rate = -(1.0f - (sf - th) / (1.0f - th));
    }
    energyTimeFactor = t / T;
    energyDelta = rate;
    energy += t / T * rate;
    if (MatchdayData::isMultiplayerMatch) energy = 1.0f;
    energy = std::clamp(energy, 0.0f, 1.0f);
}

void cPlayer::calcFreshness() {
    if (!attributes) throw std::logic_error("cPlayer::calcFreshness: the player has no attributes");
    workDone = std::clamp(workDone, 0.0f, 1.0f);
    const float k = workShare(*this);
    freshness = std::clamp(attributes->fitness.value / 100.0f - k * workDone * cMatchSetup::WORK_DONE_STRENGTH.Value(),
                           0.2f, 1.0f);
    if (MatchdayData::isMultiplayerMatch) freshness = 1.0f;

    cMatchStats* stats = match ? match->matchStats : nullptr;
    if (!stats) throw std::logic_error("cPlayer::calcFreshness: no match statistics to record the player's fitness in");
    // The statistics keep numbers 1 to 16; a larger squad's extra players have no entry there.
    if (playerNum >= 1 && playerNum < cTeamStats::PLAYER_STATS_SIZE)
        stats->updateFitness(team ? team->homeAway : TeamID::UNDEFINED, playerNum, getFitness());
}

void cPlayer::injuryFreshness(float amount) {
    if (!attributes) throw std::logic_error("cPlayer::injuryFreshness: the player has no attributes");
    workDone += amount / (0.18f - 0.03f * attributes->stamina.value);
}

}  // namespace ME
