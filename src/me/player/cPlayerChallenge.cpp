// Two players who meet at a loose ball: who wins it from their tackling
// skills, the animations of winner and loser, and the foul check the
// challenge leaves for the next state to judge.
#include "me/player/cPlayer.h"

#include "me/flow/SeController.h"
#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/flow/cStateInfo.h"
#include "me/geometry/cRand.h"
#include "me/pitch/cBall.h"
#include "me/setup/cInstructions.h"
#include "me/setup/cSquad.h"
#include "me/setup/cTactics.h"
#include "me/team/cTeam.h"

#include <array>
#include <stdexcept>

namespace ME {

namespace {

// Factor on the skill of an outfield player who meets a keeper, which leaves him only a slight
// chance.
constexpr float kKeeperShare = 0.02f;
constexpr float kAerialHeight = 1.2f;
constexpr float kAvoidReach = 3.0f;
constexpr int kBookedStyleIndex = 3;

cRand& randOf(const cPlayer& p, const char* who) {
    // The caller's name goes into the message, so the exception tells which method was called on a
    // player without an engine.
    if (!p.match || !p.match->soccerEngine || !p.match->soccerEngine->rand)
        throw std::logic_error(std::string(who) + ": the player belongs to no engine");
    return *p.match->soccerEngine->rand;
}

// The tackling style his side plays with now.
int tacklingStyleOf(cPlayer& p) {
    cTeam* side = p.team;
    if (!side) throw std::logic_error("cPlayer::GetTackleSkill: the player belongs to no side");
    Ref<cTactics> tactics = side->currentStateTactics;
    // The tactics of the current state come first; the match's own are asked only if those are
    // missing or carry no instructions.
    if (!tactics || !tactics->inst) tactics = p.match->getTeamTactics(side->homeAway, true);
    if (!tactics || !tactics->inst) throw std::logic_error("cPlayer::GetTackleSkill: the side has no instructions");
    return static_cast<int>(tactics->inst->tacklingstyle.value);
}

}  // namespace

// Decides the challenge with a single draw, weighted by the two skills. With 1.2 for the
// intercepting player and 0.8 for the other, the other wins if the draw is below 0.8 / 2.0 = 0.4.
cTackleRes cPlayer::tackle(cPlayer* interceptPlayer, cPlayer* opposingPlayer, v3d* tacklePos, float /*timeOffset*/) {
    if (!interceptPlayer || !opposingPlayer) throw std::invalid_argument("cPlayer::tackle: two players are needed");
    float si = GetTackleSkill(interceptPlayer, tacklePos);
    float so = GetTackleSkill(opposingPlayer, tacklePos);
    const float u = randOf(*this, "cPlayer::tackle").Float();
    if (interceptPlayer->teamPos == 1) so *= kKeeperShare;
    if (opposingPlayer->teamPos == 1) si *= kKeeperShare;
    cTackleRes res;
    if (u < so / (so + si)) {
        res.winner = opposingPlayer;
        res.loser = interceptPlayer;
    } else {
        res.winner = interceptPlayer;
        res.loser = opposingPlayer;
    }
    return res;
}

float cPlayer::GetTackleSkill(cPlayer* player, v3d* tacklePosition) {
    if (!player || !player->attributes) throw std::invalid_argument("cPlayer::GetTackleSkill: no player");
    const SePlayerInfo& a = *player->attributes;
    // A keeper's skill ignores tackling style, bookings and who had the ball.
    if (player->teamPos == 1) return a.oneOnOnes.value + 0.2f;
    cMatch& m = *player->match;
    // Side and number must both match, since the same number can occur on either side.
    const bool hadBall = m.prevTeamInPlay == player->team->homeAway && m.prevPlayerOnBall == player->playerNum;
    int style = tacklingStyleOf(*player);
    // A booked player gets this style whatever his side's instructions say. Bookings are looked up
    // by a zero-based index, hence the minus one.
    if (player->team->squad && !player->team->squad->getYCs(player->playerNum - 1).empty()) style = kBookedStyleIndex;
    float skill = player->TACKLING_STYLE_MOD.at(static_cast<std::size_t>(style));
    // Height is tested first, so above 1.2 even the player who had the ball is judged by his
    // aerial ability. Without a position the challenge counts as one on the ground.
    if (tacklePosition && tacklePosition->vz > kAerialHeight) skill += a.aerialAbility.value;
    else if (hadBall) skill += a.dribbling.value;
    else skill += a.tackling.value;
    skill += 0.2f * a.strength.value;
    // A skill of 1.5 becomes 1.65 for the player who had the ball and 1.35 for the other side; his
    // team-mates keep 1.5.
    if (hadBall) skill *= 1.1f;
    else if (m.prevTeamInPlay != player->team->homeAway) skill *= 0.9f;
    return skill;
}

// Returns false, with nothing queued, if the other player is too far away shortly before the
// arrival or if an avoiding move already overlaps. Without another player the distance is not
// tested.
bool cPlayer::AddChallengeAvoidAnim(cPlayer* player, float arrivalTime, cPlayer* other) {
    if (!player || !match) throw std::invalid_argument("cPlayer::AddChallengeAvoidAnim: no player");
    if (other) {
        Ref<v3d> a = other->getPosition(arrivalTime - 0.2f);
        Ref<v3d> b = getPosition(arrivalTime - 0.2f);
        if (v3d::dist(a, b) > kAvoidReach) return false;
    }
    // The draw comes before the overlap test, so a refusal there still uses up a random number.
    // Moving it would change the draws that follow.
    const PlayerAnimation id = GetTackleAvoidAnim();
    // Puts the middle of the clip on the arrival: an arrival in 1.0 s with a 1.6 s clip gives an
    // offset of 0.2. TryAddPlayerAnimationBlended may still shift the start.
    const float offset = arrivalTime - SeController::GetAnimationLength(id) / 2.0f;
    const float start = match->time + offset;
    static constexpr std::array<PlayerAnimation, 3> avoids{PlayerAnimation::ROULETTE,
                                                           PlayerAnimation::DEFENCE_SINGLE_FEINT,
                                                           PlayerAnimation::ELASTICO};
    if (WillPlayerAnimationOverlapOthers(id, avoids, start)) return false;
    Ref<cPlayerAnimation> request = makeRef<cPlayerAnimation>(id, start, player->UsingLeftFoot(), nullptr, 0.0f);
    request->SetContactPoint(match->ball->getPosition(offset));
    player->TryAddPlayerAnimationBlended(request, false);
    return true;
}

PlayerAnimation cPlayer::GetTackleAvoidAnim() {
    const float u = randOf(*this, "cPlayer::GetTackleAvoidAnim").Float();
    // The limits are cumulative: 10 percent roulette, 25 percent elastico and 65 percent feint.
    if (u < 0.1f) return PlayerAnimation::ROULETTE;
    if (u < 0.35f) return PlayerAnimation::ELASTICO;
    return PlayerAnimation::DEFENCE_SINGLE_FEINT;
}

PlayerAnimation cPlayer::GetTackledAnim() {
    const float u = randOf(*this, "cPlayer::GetTackledAnim").Float();
    // Shares of 30, 30 and 40 percent.
    if (u < 0.3f) return PlayerAnimation::TACKLE_BARGE;
    if (u < 0.6f) return PlayerAnimation::TACKLE;
    return PlayerAnimation::CHOP;
}

// Makes a draw of its own, so its result does not depend on what GetTackledAnim chose.
PlayerAnimation cPlayer::GetOpponentTackledAnim() {
    const float u = randOf(*this, "cPlayer::GetOpponentTackledAnim").Float();
    if (u < 0.3f) return PlayerAnimation::TACKLE_BARGE;
    if (u < 0.6f) return PlayerAnimation::TACKLE;
    return PlayerAnimation::CHOP;
}

void cPlayer::createFoulCheck(cPlayer* tackled, cPlayer* interceptPlayer, tackleTypes type, cStateInfo* engineStateInfo) {
    if (!engineStateInfo) throw std::invalid_argument("cPlayer::createFoulCheck: no state information to write to");
    // Whoever judges the foul has to look it up under this same key.
    engineStateInfo->set("checkFoul", makeRef<cFoul>(tackled, interceptPlayer, type));
}

}  // namespace ME
