// The referee's call on a tackle between two players of the match: the facts
// of the tackle gathered from the players, their sides, the match and its
// statistics, the judgement's one draw, and the card's effect on the
// tackler's form. A member of the pitch's cReferee that needs the players,
// so it lives with them; the judgement itself (judgeTackle) works on the
// facts alone.
#include "me/pitch/cReferee.h"

#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/flow/engineStates.h"
#include "me/geometry/cRand.h"
#include "me/pitch/cBall.h"
#include "me/player/cForm.h"
#include "me/player/cPlayer.h"
#include "me/setup/MatchDebugSettings.h"
#include "me/setup/MatchdayData.h"
#include "me/setup/cMatchStats.h"
#include "me/setup/cTactics.h"
#include "me/team/cTeam.h"

#include <stdexcept>

namespace ME {

namespace {
using es = engineStates;
}  // namespace

cFoulResult cReferee::checkForFoul(cSoccerEngine* soccerEngine, tackleTypes tackleType, cPlayer* tackledPlayer,
                                   cPlayer* interceptPlayer, float time, const std::vector<float>& tacklerYCs) {
    if (!soccerEngine || !soccerEngine->rand || !soccerEngine->match)
        throw std::invalid_argument("cReferee::checkForFoul: no engine root with a match and a generator");
    if (!tackledPlayer || !interceptPlayer || !tackledPlayer->team || !interceptPlayer->team)
        throw std::invalid_argument("cReferee::checkForFoul: both players must belong to a side");
    cMatch& match = *soccerEngine->match;
    cMatchStats* stats = match.matchStats ? match.matchStats : soccerEngine->matchStats.get();
    if (!match.ball || !stats || !interceptPlayer->attributes)
        throw std::logic_error(
            "cReferee::checkForFoul: needs the match's ball, its statistics and the tackler's attributes");

    // Everything is gathered before the one draw.
    TackleFacts facts;
    facts.tackleType = tackleType;
    facts.tacklerBooked = !tacklerYCs.empty();
    if (!facts.tacklerBooked) {
        Ref<cTactics> tactics = match.getTeamTactics(match.teamInPlay, true);
        if (!tactics || !tactics->inst)
            throw std::logic_error("cReferee::checkForFoul: the side in play has no instructions");
        facts.tacklingStyle = tactics->inst->tacklingstyle.value;
    }
    Ref<v3d> v0 = tackledPlayer->getVelocity(time);
    Ref<v3d> v1 = interceptPlayer->getVelocity(time);
    facts.relativeSpeed = v3d::dist(v0, v1);
    facts.ballHigh = match.ball->getPosition(time)->vz > BALL_HIGH;
    facts.skill = facts.ballHigh ? interceptPlayer->attributes->aerialAbility.value
                                 : interceptPlayer->attributes->tackling.value;
    facts.yellowCardsShown = stats->team(TeamID::HOME).yc + stats->team(TeamID::AWAY).yc;
    facts.inPenaltyArea =
        soccerEngine->inPenaltyArea(interceptPlayer->getPosition(time), tackledPlayer->team->goalDirection);
    // The match-day context's multiplayer flag: set for an online match between two users.
    facts.multiplayer = MatchdayData::isMultiplayerMatch;
    // Without a match-day fixture (a server, tools) the match is no friendly.
    const MatchdayFixture* fixture = MatchdayData::matchFixture;
    facts.offlineFriendly =
        !facts.multiplayer && fixture && fixture->competitionType == CompetitionType::Friendly;
    const std::array<int, 2>& forced = MatchDebugSettings::DebugForceFouls();
    const int side = interceptPlayer->team->index;
    if (side >= 0 && side < 2) facts.forcedFoul = forced[static_cast<std::size_t>(side)];
    facts.tacklerSideRedCards = stats->team(interceptPlayer->team->homeAway).rc;
    facts.tacklerIsGoalkeeper = interceptPlayer->teamPos == 1;

    const cFoulResult result = judgeTackle(facts, *soccerEngine->rand);
    // A card moves the tackler's form (one more draw there).
    if (result.cardState == es::RED_CARD || result.cardState == es::SECOND_YELLOW_CARD) {
        if (!interceptPlayer->form) throw std::logic_error("cReferee::checkForFoul: the tackler has no form record");
        interceptPlayer->form->updateAddons(formAddonTypes::RED_CARD);
    } else if (result.cardState == es::YELLOW_CARD) {
        if (!interceptPlayer->form) throw std::logic_error("cReferee::checkForFoul: the tackler has no form record");
        interceptPlayer->form->updateAddons(formAddonTypes::YELLOW_CARD);
    }
    return result;
}

}  // namespace ME
