// The referee's call on a challenge left to be judged in the state's
// information. When the two players are still together and the referee
// gives the foul, play stops: a free kick or a penalty, first a card scene
// when he shows one, first an injury assessment when the fouled player is
// hurt. The ball rolls on at three quarters of its speed and the fouled
// side's nearest team-mate fetches it, the fouled player goes down, the
// tackler protests, and both sides take up their shape around the foul.
//
// Draws, in order: the referee's judgement (and a card's form draw), the
// injury check's, the extra work of an injury or the fall animation, the
// formation movement's, and the tackler's protest.
#include "me/player/cPlayer.h"

#include "me/flow/SeController.h"
#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/flow/cStateInfo.h"
#include "me/flow/engineStates.h"
#include "me/geometry/cRand.h"
#include "me/geometry/cRot.h"
#include "me/pitch/cBall.h"
#include "me/pitch/cReferee.h"
#include "me/player/cFoul.h"
#include "me/player/cInjuryProps.h"
#include "me/player/cPlayResult.h"
#include "me/setup/MatchDebugSettings.h"
#include "me/setup/cSquad.h"
#include "me/team/cTeam.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace ME {

namespace {

constexpr float kStillTogether = 2.0f;
constexpr float kPenaltySpotX = -50.0f;
constexpr float kRollOn = 0.75f;
constexpr float kFetchLookAhead = 3.0f;
constexpr float kFetchSpeed = 6.0f;
constexpr float kRefereeSpeed = 9.0f;
constexpr float kRefereeDistance = 6.0f;
constexpr float kFoulImpactHeight = 0.1f;
constexpr float kFormationSpeed = 3.0f;
constexpr float kProtestDelay = 0.5f;
constexpr float kProtestLength = 3.8f;
constexpr float kTurnStop = 30.0f;

bool onPitch(const cPlayer* p) { return p && p->team && p->team->players.get(p->playerNum) == p; }

// He stops for the time as the kind, his turn slowing to a stop and holding.
void lieStill(cPlayer* p, float time, indyTypes kind) {
    p->pause(time, kind);
    p->rot = cRot::slowToStop(p->rot->angle(0.0f), p->rot->angvel(0.0f), kTurnStop);
    p->rot->stop += time;
}

}  // namespace

PlayerAnimation cPlayer::GetFoulDenyAnim() {
    if (!match || !match->soccerEngine) throw std::logic_error("cPlayer::GetFoulDenyAnim: the player belongs to no engine");
    return match->soccerEngine->rand->Float() < 0.5f ? PlayerAnimation::FOUL_DENY : PlayerAnimation::FOUL_DENY_ANGRY;
}

float cPlayer::formationsToPos(v3d* pos, TeamID teamInPlay, cFormation::cFormationOptions* options) {
    if (!match) throw std::logic_error("cPlayer::formationsToPos: the player belongs to no match");
    cTeam* inPlay = match->team(teamInPlay);
    cTeam* other = inPlay ? inPlay->OtherTeam() : nullptr;
    if (!inPlay || !other) throw std::invalid_argument("cPlayer::formationsToPos: no side in play");
    const float first = inPlay->formationToBallPos(pos, teamInPlay, options);
    const float second = other->formationToBallPos(pos, teamInPlay, options);
    return std::max({0.1f, first, second});
}

Ref<cPlayResult> cPlayer::checkFoul(cFoul* foul) {
    if (!foul) throw std::invalid_argument("cPlayer::checkFoul: no foul check");
    if (!match || !match->ball || !match->soccerEngine || !match->referee)
        throw std::logic_error("cPlayer::checkFoul: the player belongs to no initialised match");
    cMatch& m = *match;
    cRand& rand = *m.soccerEngine->rand;
    cPlayer* tackler = foul->tackler;
    cPlayer* tackled = foul->tackledPlayer;

    // Play goes on when either has left or they have drifted apart.
    if (!onPitch(tackler) || !onPitch(tackled)) return nullptr;
    if (!m.debugFreeKick) {
        // Pooled vectors are drawn one at a time, in this order, so every compiler hands out the same ones.
        Ref<v3d> tackledAt = tackled->getPosition(0.0f);
        Ref<v3d> tacklerAt = tackler->getPosition(0.0f);
        if (v3d::dist(tacklerAt, tackledAt) > kStillTogether) return nullptr;
    }
    cTeam* fouled = tackled->team;

    Ref<v3d> foulPos = tackler->getPosition(0.0f);
    if (MatchDebugSettings::Instance().debugForcePenalty)
        foulPos = makeRef<v3d>(kPenaltySpotX * static_cast<float>(tackler->team->goalDirection), 0.0f, 0.0f);

    const std::vector<float> bookings =
        tackler->team->squad ? tackler->team->squad->getYCs(tackler->playerNum - 1) : std::vector<float>{};
    const cFoulResult call = cReferee::checkForFoul(m.soccerEngine, foul->type, tackled, tackler, 0.0f, bookings);
    if (call.isFoul <= 0) return nullptr;

    const std::int32_t kickState = m.soccerEngine->inPenaltyArea(foulPos, fouled->goalDirection)
                                       ? engineStates::PENALTY_PREPARE
                                       : engineStates::FREE_KICK_PREPARE;

    // The ball rolls on and the nearest team-mate of the fouled player fetches it.
    Ref<v3d> ballPos = m.ball->getPosition(0.0f);
    Ref<v3d> ballVel = v3d::scale(m.ball->getVelocity(0.0f), kRollOn, false);
    m.ball->kickP3d(ballPos, ballVel, false, true);
    Ref<v3d> fetchAt = m.ball->getPosition(kFetchLookAhead);
    fetchAt->vz = 0.0f;
    const std::vector<int> notHim{tackled->playerNum};
    cPlayer* fetcher = fouled->players.get(fouled->getClosePlayer(fetchAt, 0.0f, &notHim));
    if (!fetcher) throw std::logic_error("cPlayer::checkFoul: the fouled side has nobody to fetch the ball");
    fetcher->syncToState();
    float T = std::max(kFetchLookAhead, fetcher->moveToAndRotate(fetchAt, kFetchSpeed, 0.0f));

    const float now = m.time;
    const cInjuryProps injury(tackled->teamPos, tackled->attributes->height, kFoulImpactHeight, call.dangerLevel);

    std::int32_t state = kickState;
    Ref<cStateInfo> info = makeRef<cStateInfo>();
    if (call.refState != 0) {
        info->set("type", std::string("card"));
        info->set("t", now);
        info->set("foulPos", foulPos);
        info->set("kickState", kickState);
        info->set("cardState", static_cast<std::int32_t>(call.cardState));
        info->setTeam("team", tackler->team->homeAway);
        info->set("playerNum", static_cast<std::int32_t>(tackler->playerNum));
        info->set("fouledNum", static_cast<std::int32_t>(tackled->playerNum));
        info->set("refState", static_cast<std::int32_t>(call.refState));
        T = std::max(T, m.referee->runToPos(foulPos, kRefereeSpeed, kRefereeDistance));
        state = engineStates::CARD_DECISION;
    } else {
        info->set("type", std::string("foul"));
        info->set("t", now);
        info->set("foulPos", foulPos);
    }

    Ref<cStateInfo> hurt = checkForInjury(injury, tackled, tackler);
    if (hurt->getBool("isInjured")) {
        const float extraWork = 0.05f + 0.05f * rand.Float();
        tackled->injuryFreshness(extraWork);
        Ref<cStateInfo> assess = makeRef<cStateInfo>();
        assess->set("type", std::string("inj"));
        assess->set("injID", hurt->getInt("injID"));
        assess->set("injLen", hurt->getInt("injLen"));
        assess->set("foulPos", foulPos);
        assess->setTeam("team", fouled->homeAway);
        assess->set("playerNum", static_cast<std::int32_t>(tackled->playerNum));
        assess->set("foulEs", state);
        assess->set("foulEsi", info);
        state = engineStates::INJURY_ASSESS;
        info = assess;
        HandleFoulAnim(tackled, PlayerAnimation::FOULED);
        lieStill(tackled, SeController::GetAnimationLength(PlayerAnimation::FOULED), indyTypes::INJURED);
    } else {
        const PlayerAnimation fall = GetAfterFoulAnim();
        HandleFoulAnim(tackled, fall);
        lieStill(tackled, SeController::GetAnimationLength(fall), indyTypes::FALLING);
    }

    cFormation::cFormationOptions options;
    options.speed = kFormationSpeed;
    formationsToPos(foulPos, fouled->homeAway, &options);

    const PlayerAnimation protest = GetFoulDenyAnim();
    tackler->AddPlayerAnimation(protest, now + kProtestDelay);
    lieStill(tackler, std::max(kProtestLength, SeController::GetAnimationLength(protest)), indyTypes::FALLING);

    return cPlayResult::make(T, state, info, fouled->homeAway, actions::FOUL, fetcher->playerNum);
}

}  // namespace ME
