// The user's own ball into space: a pass input that names no team-mate.
// Five kicks towards the user's point (two along the ground, two lifted, a
// lob) are each tried against the interception search, and the one whose
// outcome is best for the kicker's side is played. A forced turnover offers
// the ball to the opponents only, with one kick along the ground.
//
// The evaluation draws nothing; the kick played draws those of the free-ball
// resolution, then those of the offside check when a team-mate receives.
// Equally scored kicks are settled by the lowest index, so that the same
// state simulated again plays the same kick.
#include "me/player/cPlayer.h"

#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/pitch/cBall.h"
#include "me/player/cActions.h"
#include "me/player/cPlayResult.h"
#include "me/team/cTeam.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace ME {

namespace {

constexpr float kGroundAngle = 0.06981317f;  // 4 degrees
constexpr float kLiftedAngle = 0.12217305f;  // 7 degrees
constexpr float kLobAngle = 0.17453292f;     // 10 degrees
constexpr float kCurlStart = 5.0f;
constexpr float kCurlFull = 30.0f;
constexpr float kFlatCurlSquared = 5.0f;
constexpr float kLiftedWeight = 0.8f;
constexpr float kLobWeight = 0.6f;

// Outcomes of one kick.
constexpr float kNobodyReaches = -100.0f;
constexpr float kOpponentFirstContested = -25.0f;
constexpr float kTeamMateFirstContested = 0.0f;
constexpr float kOpponentAlone = -50.0f;
// A search that recorded no step cannot be judged: below every judged kick,
// even after the lifted and lob weights.
constexpr float kNotJudged = -1000.0f;

cMatch& matchOf(const cPlayer& p, const char* who) {
    if (!p.match || !p.match->ball || !p.match->soccerEngine)
        throw std::logic_error(std::string(who) + ": the player belongs to no initialised match");
    return *p.match;
}

cRange scaled(cRange range, float power) {
    range.ScaleRange(power, 0.5f);
    return range;
}

// The chosen kick's chase, from its own search.
Ref<cPlayResult> play(cPlayer& kicker, const SpaceballCustomResult& chosen) {
    InterceptFreeBallConfig config = chosen.config;
    // A chase nobody could judge is resolved like any other loose ball, which
    // refuses it loudly.
    if (!chosen.genResult) return kicker.interceptFreeBallNew(config);
    return kicker.PerformFreeBallInterception(config, chosen.genResult);
}

}  // namespace

Ref<cPlayResult> cPlayer::spaceBallCustom(cActionSpaceball* action) {
    if (!action || !action->passPos) throw std::invalid_argument("cPlayer::spaceBallCustom: no target");
    cMatch& m = matchOf(*this, "cPlayer::spaceBallCustom");
    if (!team || !team->OtherTeam()) throw std::logic_error("cPlayer::spaceBallCustom: the player has no sides");
    const float d = v3d::dist(m.ball->getPosition(0.0f), action->passPos);

    // The order of the free-ball search: own slot 1, other slot 1, own slot 2 ...
    std::vector<cPlayer*> players;
    for (int slot = 1; slot <= 11; ++slot) {
        if (!action->forceTurnover)
            if (cPlayer* p = team->teamPos.get(slot)) players.push_back(p);
        if (cPlayer* p = team->OtherTeam()->teamPos.get(slot)) players.push_back(p);
    }
    const std::array<bool, 2> headers{true, true};

    const float power = action->speedRange.min;
    const cRange A = scaled(cRange(20.0f, 33.0f), power);
    const cRange B = scaled(cRange(25.0f, 36.0f), power);
    const cRange C = scaled(cRange(17.0f, 26.0f), power);
    const cRange D = scaled(cRange(22.0f, 30.0f), power);
    // No curl on a short ball, full curl from 30 m.
    Ref<v3d> curl = action->curl ? v3d::clone(action->curl) : makeRef<v3d>();
    v3d::scale(curl, std::clamp((d - kCurlStart) / (kCurlFull - kCurlStart), 0.0f, 1.0f), false);

    if (action->forceTurnover) {
        const SpaceballCustomData only(eConfigType::Ground_Normal, action->passPos, action->speedRange, kGroundAngle,
                                       curl, action->alongGround, players, headers, 0.2f, 0.1f);
        SpaceballCustomResult chosen = GetCustomSpaceballScore(only);
        m.ball->kick(chosen.config.projectile, false, false);
        return spaceBallAftermath(play(*this, chosen), action->passPos);
    }

    const bool flat = v3d::lengthSquared(curl) < kFlatCurlSquared;
    customSpaceballData.clear();
    customSpaceballData.emplace_back(eConfigType::Ground_Normal, action->passPos, flat ? A : C, kGroundAngle, curl,
                                     flat, players, headers, 0.15f, 0.1f);
    customSpaceballData.emplace_back(eConfigType::Ground_Powerful, action->passPos, flat ? B : D, kGroundAngle, curl,
                                     flat, players, headers, 0.15f, 0.1f);
    customSpaceballData.emplace_back(eConfigType::Lifted_Normal, action->passPos, C, kLiftedAngle, curl, false,
                                     players, headers, 0.2f, 0.1f);
    customSpaceballData.emplace_back(eConfigType::Lifted_Powerful, action->passPos, D, kLiftedAngle, curl, false,
                                     players, headers, 0.2f, 0.1f);
    customSpaceballData.emplace_back(eConfigType::Lob_Normal, action->passPos, C, kLobAngle, curl, false, players,
                                     headers, 0.25f, 0.1f);
    for (std::size_t i = 0; i < customSpaceballData.size(); ++i)
        customSpaceballResults[i] = GetCustomSpaceballScore(customSpaceballData[i]);
    const SpaceballCustomResult& chosen = GetHighestScoringCustomSpaceBall();

    // Each trial kicked the ball; the chosen flight is the one it keeps.
    m.ball->kick(chosen.config.projectile, false, false);
    return spaceBallAftermath(play(*this, chosen), action->passPos);
}

SpaceballCustomResult cPlayer::GetCustomSpaceballScore(const SpaceballCustomData& data) {
    cMatch& m = matchOf(*this, "cPlayer::GetCustomSpaceballScore");
    if (!data.passPos) throw std::invalid_argument("cPlayer::GetCustomSpaceballScore: no target");
    Ref<p3d> flight = calcKick(data.passPos, data.speedRange, data.launchAngle, data.curl, data.groundFriction,
                               data.airFriction, data.stayFlat, 0.0f, nullptr);
    m.ball->kick(flight, false, false);

    SpaceballCustomResult result(data.configType);
    result.config = InterceptFreeBallConfig(flight);
    result.config.ballTarget = makeRef<InterceptTarget>(data.passPos, nullptr);
    result.config.fullDepth = true;

    cInterceptPointGenConfig search(flight, data.players, result.config.timeStep, 0.0f, data.canHeader,
                                    result.config.pruneUp, result.config.controlling, 0.0f, 0.0f);
    search.ballTarget = result.config.ballTarget;
    search.fullDepth = true;
    result.genResult = interceptPointGen(search);

    const cInterceptPointGenResult* g = result.genResult;
    if (!g) {
        result.score = kNotJudged;
    } else if (!g->player0) {
        result.score = kNobodyReaches;
    } else if (g->player1) {
        result.score = g->player1->team == team ? kOpponentFirstContested : kTeamMateFirstContested;
    } else {
        result.score = g->player0->team == team ? g->oppositionDelay : kOpponentAlone;
    }
    return result;
}

const SpaceballCustomResult& cPlayer::GetHighestScoringCustomSpaceBall() {
    std::size_t best = 0;
    for (std::size_t i = 1; i < customSpaceballResults.size(); ++i) {
        SpaceballCustomResult& r = customSpaceballResults[i];
        if (r.configType == eConfigType::Lifted_Normal || r.configType == eConfigType::Lifted_Powerful)
            r.score *= kLiftedWeight;
        else if (r.configType == eConfigType::Lob_Normal)
            r.score *= kLobWeight;
        // Only a strictly better kick displaces the earlier one.
        if (r.score > customSpaceballResults[best].score) best = i;
    }
    return customSpaceballResults[best];
}

}  // namespace ME
