// The match's own handlers for the states no side owns: a goal and its
// aftermath up to the next kick-off, the ball over a touch line or goal
// line, a free ball, a sliding tackle that knocks the ball on, the ball off
// the post, and the developer standstill. Each returns the next state.
#include "me/flow/cMatch.h"
#include "me/flow/cPlayerID.h"

#include "me/flow/cSoccerEngine.h"
#include "me/flow/engineStates.h"
#include "me/geometry/cDebugMatch.h"
#include "me/geometry/cRand.h"
#include "me/geometry/cRun.h"
#include "me/pitch/cBall.h"
#include "me/pitch/cPlaces.h"
#include "me/pitch/cReferee.h"
#include "me/player/cForm.h"
#include "me/player/cPlayer.h"
#include "me/setup/MatchDebugSettings.h"
#include "me/setup/cMatchSetup.h"
#include "me/team/cFormation.h"
#include "me/team/cTeam.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

namespace ME {

namespace {

constexpr float kFreeBallStep = 1.0f / 30.0f;
constexpr float kTackleStep = 2.0f / 30.0f;
constexpr float kMaxRebound = 25.0f;
constexpr float kGravity = 9.81f;
constexpr float kMaxCelebration = 11.0f;
constexpr float kDraggedSpeed = 9.0f;  // m/s of the dragged player sent to a point in the standstill

// Anything that is not HOME gives HOME, UNDEFINED included. Callers that may hold UNDEFINED settle
// on a real side first.
TeamID otherSide(TeamID t) { return t == TeamID::HOME ? TeamID::AWAY : TeamID::HOME; }

// UNDEFINED falls to index 0, so the result can always index a two-entry counter array.
std::size_t sideIndex(TeamID t) { return t == TeamID::AWAY ? 1 : 0; }

// The action is always 0 here. A handler that needs another one sets it on the returned result, as
// debugStandstill does. The information may be null and is passed on as it is.
Ref<cPlayResult> makeResult(float t, std::int32_t state, cStateInfo* info, TeamID teamInPlay, std::int32_t onBall) {
    return cPlayResult::make(t, state, info, teamInPlay, static_cast<actions>(0), onBall);
}

Ref<cStateInfo> typeInfo(const std::string& type) {
    Ref<cStateInfo> info = makeRef<cStateInfo>();
    info->set("type", type);
    return info;
}

// Missing information, a missing key and a value that is not a string all give an empty string, so
// a test such as infoType(info) == "deadBall" simply fails and callers need no null check of their
// own.
std::string infoType(const cStateInfo* info) {
    if (!info) return std::string();
    const InfoValue* v = info->find("type");
    const std::string* s = v ? std::get_if<std::string>(v) : nullptr;
    return s ? *s : std::string();
}

// Callers index entries 0 (scorer) and 1 (assist) without further checks, so a shorter list is
// refused here. The reference points into the state's information and is good only while that
// stays alive and unchanged; the goal handler takes a copy.
const std::vector<cPlayerID>& playersOf(const cStateInfo* info, const char* who) {
    const InfoValue* v = info ? info->find("players") : nullptr;
    const auto* players = v ? std::get_if<std::vector<cPlayerID>>(v) : nullptr;
    if (!players || players->size() < 2)
        throw std::out_of_range(std::string("cMatch::") + who + ": the state has no \"players\" list of two players");
    return *players;
}

// Unlike a required list, an absent one is no error here. It comes back empty, and the out-of-play
// handler turns that into kind -1, which sends the match back to open play.
std::vector<std::int32_t> intArray(const cStateInfo* info, const std::string& key) {
    const InfoValue* v = info ? info->find(key) : nullptr;
    if (v) {
        if (const auto* arr = std::get_if<std::vector<std::int32_t>>(v)) return *arr;
        if (const auto* list = std::get_if<InfoIntList>(v)) return list->items;
    }
    return {};
}

// A null player is accepted because the callers pass lookups that may find nobody, such as a
// scorer who is no longer on the pitch or an empty goalkeeper's place.
void addForm(cPlayer* player, formAddonTypes type) {
    if (player && player->form) player->form->updateAddons(type);
}

// Both sides into formation towards the ball, each run lasting at least
// maxTime; the side in play moves first (HOME when none is).
void formationsToBall(cMatch& m, v3d* ballPos, TeamID teamInPlay, float maxTime) {
    cFormationOptions options;
    options.maxTime = maxTime;
    const TeamID first = teamInPlay == TeamID::AWAY ? TeamID::AWAY : TeamID::HOME;
    m.team(first)->formationToBallPos(ballPos, teamInPlay, &options);
    m.team(otherSide(first))->formationToBallPos(ballPos, teamInPlay, &options);
}

}  // namespace

// ---- goals and the ball over a line ---------------------------------------------------------

Ref<cPlayResult> cMatch::processOutOfPlay() {
    cRand& rand = *soccerEngine->rand;
    // An undefined side in play is treated as HOME, so inPlay and other are always the two real
    // sides. The result prepared below, with time 0 and state 0, is what a state without a case of
    // its own returns.
    const TeamID inPlay = teamInPlay == TeamID::AWAY ? TeamID::AWAY : TeamID::HOME;
    const TeamID other = otherSide(inPlay);
    Ref<cPlayResult> r = makeResult(0.0f, 0, typeInfo(std::string()), inPlay, 0);
    ball->setPlayer(nullptr);
    cStateInfo* info = engineStateInfo.get();

    switch (engineState) {
        case engineStates::GOAL: {
            const std::vector<cPlayerID> players = playersOf(info, "processOutOfPlay");
            const cPlayerID scorerID = players[0];
            // The scoring side follows from where the ball is, not from who touched it last. With
            // home attacking towards +1, a ball at x = 52.6 is a HOME goal and one at -52.6 an
            // AWAY goal. Comparing the scorer's own side with this one is what reveals an own
            // goal.
            const TeamID scoring =
                ball->getPosition(0.0f)->vx * static_cast<float>(team(TeamID::HOME)->goalDirection) > 0.0f
                    ? TeamID::HOME
                    : TeamID::AWAY;
            const TeamID conceding = otherSide(scoring);
            cTeam* scorers = team(scoring);
            cTeam* concedingTeam = team(conceding);
            // A goal from a restart kick goes on along its recorded path.
            if (infoType(info) == "deadBall")
                ball->kickP3d(info->getV3d("pPos"), info->getV3d("pVel"), true, false);
            Ref<cStateInfo> next = makeRef<cStateInfo>();
            int celebrator = 0;
            bool celebrate = false;
            const bool ownGoal = scorerID.team != scoring;
            if (!ownGoal) {
                celebrator = scorerID.playerNum;
                // A side that is still three or more goals behind does not celebrate: a difference
                // of -2 passes, -3 does not. An own goal leaves both the flag and the celebrator
                // unset, whatever the score.
                celebrate = scorers->getGoalDifference() >= -2;
            } else {
                next->set("owngoal", std::string("true"));
                next->set("goalType", std::int32_t{4});
            }
            // The lookup goes through find and get because the scorer may no longer be among his
            // side's players. The shot position then falls back to a point at x = 40 in the
            // scoring side's direction, and the form update further down does nothing.
            cPlayer* scorer = nullptr;
            if (auto it = teams.find(scorerID.team); it != teams.end() && it->second)
                scorer = it->second->players.get(scorerID.playerNum);
            next->set("shotPosition", scorer ? scorer->getPosition(0.0f)
                                             : makeRef<v3d>(40.0f * static_cast<float>(scorers->goalDirection), 0.0f,
                                                            0.0f));
            next->set("celebrator", static_cast<std::int32_t>(celebrator));
            next->set("goalDirection", static_cast<std::int32_t>(scorers->goalDirection));
            next->set("type", std::string("celebrate"));
            next->setTeam("team", scoring);
            next->set("players", players);
            if (!info) {
                engineStateInfo = makeRef<cStateInfo>();
                info = engineStateInfo.get();
            }
            // These two entries go into the information of the goal state itself, while the
            // entries above describe the state that follows. They must not be merged: the two
            // objects travel with different states.
            info->set("celebrate", celebrate);
            info->setTeam("team", scoring);
            float e = 3.0f;
            if (celebrate) {
                e = scorers->celebrateGoal(next.get(), 0);
                scorers->returnPlayersToKickOffPositions(1, conceding, nullptr, false, false, false);
                concedingTeam->returnPlayersToKickOffPositions(1, conceding, nullptr, false, false, false);
                adjustRunSpeeds(e);
            } else {
                scorers->returnPlayersToKickOffPositions(2, conceding, nullptr, false, false, false);
                concedingTeam->returnPlayersToKickOffPositions(3, conceding, nullptr, false, false, false);
            }
            // Someone of the conceding side fetches the ball.
            Ref<v3d> ballThen = ball->getPosition(e);
            // Players who already have a task of their own are left out, and the nearest of the
            // rest is measured against where the ball will be at time e, not where it is now. The
            // search therefore has to follow the celebration, which sets e.
            const std::vector<int> busy = concedingTeam->getIndependentPlayers();
            cPlayer* fetcher = concedingTeam->players.get(concedingTeam->getClosePlayer(ballThen, 0.0f, &busy));
            if (!fetcher)
                throw std::logic_error("cMatch::processOutOfPlay: the conceding side has nobody to fetch the ball");
            fetcher->appendRun(ballThen, 1, 6.0f, 0.0f, 0.0f, 1.0f);
            cRun::stopAtEnd(fetcher->run, 9.0f);
            // A celebration is stretched until the fetcher reaches the ball, up to the cap. If it
            // takes 6 s and his run stops at 8.5, e becomes 8.5; if the run stops at 14, e becomes
            // 11. Without a celebration e stays at 3 however long the run is.
            if (celebrate) e = std::min(std::max(fetcher->run->stop, e), kMaxCelebration);
            // Only the four playing periods, 0 to 3, gather stoppage time. Period 4 in the table
            // is the shoot-out and is left out.
            if (currentPeriod >= 0 && currentPeriod <= 3)
                referee->recordStoppage(time + e, matchSetup->timings.goalStoppageTime, currentPeriod);
            cPlayer* taker = concedingTeam->getKickoffTaker();
            // When the fetcher is himself the kick-off taker there is nobody to hand the ball to,
            // so END_GOAL_CELEBRATION is skipped. Either way the scoring side is named as the side
            // in play, because the next handlers find the conceding side as its opposite.
            r = makeResult(e, fetcher == taker ? engineStates::KICKOFF_RETURN : engineStates::END_GOAL_CELEBRATION,
                           next.get(), scoring, celebrator);
            if (!ownGoal) {
                addForm(scorer, formAddonTypes::GOAL);
                // The goalkeeper who was beaten, in place 1, receives the same kind of form entry
                // as the scorer of an own goal.
                addForm(concedingTeam->teamPos.get(1), formAddonTypes::OWN_GOAL);
                scorers->teamFormAddons(0.7f, 0.5f);
                team(other)->teamFormAddons(0.7f, -0.5f);
            } else {
                addForm(scorer, formAddonTypes::OWN_GOAL);
            }
            // The assist counts only when it came from the scoring side, so a last touch by an
            // opponent earns nothing. It is worth the same form entry as the goal.
            if (players[1].team == scoring) addForm(scorers->players.get(players[1].playerNum), formAddonTypes::GOAL);
            return r;
        }

        case engineStates::END_GOAL_CELEBRATION: {
            const TeamID conceding = other;
            cTeam* concedingTeam = team(conceding);
            cPlayer* taker = concedingTeam->getKickoffTaker();
            if (!taker) throw std::logic_error("cMatch::processOutOfPlay: the conceding side has no kick-off taker");
            Ref<v3d> centre = makeRef<v3d>();
            // If nobody holds the ball, the taker is named as passer as well as receiver, so
            // giveBallToPlayer always gets a real player. The time it returns becomes the length
            // of this state.
            cPlayer* passer = playerWithBall ? playerWithBall : taker;
            const float c = concedingTeam->giveBallToPlayer(passer, taker, centre, 0.01f);
            team(inPlay)->returnPlayersToKickOffPositions(3, conceding, nullptr, false, false, false);
            concedingTeam->returnPlayersToKickOffPositions(3, conceding, nullptr, false, false, false);
            // The team in play stays the scoring side, which the kick-off
            // return reads to find the conceding one; the taker given the
            // ball is of the other side, so no player of the team in play
            // is named on the ball (his number there would be a team-mate of
            // the scorer, or nobody when that one was sent off).
            return makeResult(c, engineStates::KICKOFF_RETURN, typeInfo(std::string()), teamInPlay, 0);
        }

        case engineStates::KICKOFF_RETURN: {
            const TeamID conceding = other;
            cTeam* concedingTeam = team(conceding);
            const std::vector<v2d> ownHalf = concedingTeam->formationToOwnHalf(concedingTeam->formationMetres);
            cPlayer* best = nullptr;
            float bestDist = 1000.0f;
            for (const auto& [num, player] : concedingTeam->players) {
                // Formation places count from 1 and the vector from 0, so place 1 reads entry 0. A
                // player whose place lies outside the formation is passed over instead of reading
                // beyond the vector.
                const int slot = player->teamPos - 1;
                if (slot < 0 || slot >= static_cast<int>(ownHalf.size())) continue;
                const v2d& p = ownHalf[static_cast<std::size_t>(slot)];
                // This is the distance of the player's formation place from the centre spot at (0,
                // 0), not of the player himself. A place at (-6, 8) gives 10. The smallest one
                // wins, and on a tie the player met first keeps it because the comparison is
                // strict.
                const float d = std::sqrt(p.x * p.x + p.y * p.y);
                if (d < bestDist) {
                    bestDist = d;
                    best = player;
                }
            }
            if (!best) throw std::logic_error("cMatch::processOutOfPlay: the conceding side has nobody to kick off");
            ball->setPlayer(best);
            // Pooled vectors are drawn one at a time, in this order, so every compiler hands out the same ones.
            Ref<v3d> ballVel = ball->getVelocity(0.0f);
            Ref<v3d> ballPos = ball->getPosition(0.0f);
            ball->kickP3d(ballPos, ballVel, false, false);
            // The spot lies just inside the conceding side's own half: x = -0.85 when it attacks
            // towards +1, and 0.85 when it attacks towards -1.
            Ref<v3d> spot = makeRef<v3d>(-0.85f * static_cast<float>(concedingTeam->goalDirection), 0.0f, 0.0f);
            const float run = best->move(spot, 1, 2.0f, 0.0f, 9.0f, 1.0f);
            float a = 0.0f;
            float b = 0.0f;
            team(inPlay)->returnPlayersToKickOffPositions(3, conceding, &a, false, false, false);
            concedingTeam->returnPlayersToKickOffPositions(3, conceding, &b, false, false, false);
            // The state lasts until the slowest of the three is done. With 4.0 and 5.5 for the two
            // sides and 3.2 for the kicker it lasts 5.5, and the kick-off is not prepared while
            // anybody is still on his way.
            const float taken = std::max({a, b, run});
            adjustRunSpeeds(taken);
            Ref<cStateInfo> next = typeInfo("kickOffPrepare");
            next->set("phase", std::int32_t{4});
            return makeResult(taken, engineStates::KICK_OFF_PREPARE, next, conceding, concedingTeam->getKeeperNum());
        }

        case engineStates::OUT_OF_PLAY: {
            const std::vector<std::int32_t> boundary = intArray(info, "boundaryInfo");
            // Entry 0 tells which kind of line was crossed, 1 for a touch line and 0 for a goal
            // line; entry 1 names the goal line. Any other kind, or information not of type
            // "deadBall", gives no restart but a short return to open play with no side in play.
            const int kind = boundary.empty() ? -1 : boundary[0];
            if (infoType(info) != "deadBall" || (kind != 0 && kind != 1))
                return makeResult(0.1f, engineStates::PLAYER_IN_CONTROL, typeInfo(std::string()), TeamID::UNDEFINED,
                                  team(inPlay)->getKeeperNum());
            Ref<v3d> pPos = info->getV3d("pPos");
            Ref<v3d> pVel = info->getV3d("pVel");
            TeamID restart = other;
            if (kind == 1) {
                // Throw-in.
                const float rnd = rand.Float();
                // The developer's choice of side applies to one restart only: it is cleared as
                // soon as it has been used, so the next throw-in follows the normal rule again.
                if (debugSpotHomeAway != TeamID::UNDEFINED) {
                    restart = debugSpotHomeAway;
                    debugSpotHomeAway = TeamID::UNDEFINED;
                }
                ++debugThrows[sideIndex(restart)];
                const std::vector<int> notTheKeeper{1};
                const int taker = team(restart)->getClosePlayer(pPos, 0.0f, &notTheKeeper);
                currentSetPiece = eFormationSetPiece::THROW_IN;
                const auto& ret = matchSetup->timings.throwInReturn;
                // The second timing value is a spread added to the first, not an upper limit. With
                // values 4 and 3 and a draw of 0.5 the wait is 5.5.
                const float wait = ret[0] + rnd * ret[1];
                formationParams.Set(FormationScenario::OutOfPlay, team(inPlay), wait, pPos, restart, 0.0f, 0.0f);
                adjustRunSpeeds(wait);
                ball->kickP3d(pPos, pVel, false, true);
                return makeResult(wait, engineStates::THROW_IN_PREPARE, info, restart, taker);
            }
            // Goal line: a goal kick when the side that put it out attacks that line, else a corner.
            if (boundary.size() < 2) throw std::out_of_range("cMatch::processOutOfPlay: the goal line is not named");
            const TeamID lineTeam = whoseGoal(boundary[1]);
            TeamID restartInPlay = inPlay;
            // A forced restart side also fixes who must have put the ball out. Forcing AWAY makes
            // HOME the side in play, both in the local used for the goal kick test and in the
            // match's own field, so that the two cannot disagree.
            if (debugSpotHomeAway != TeamID::UNDEFINED) {
                restart = debugSpotHomeAway;
                restartInPlay = otherSide(restart);
                teamInPlay = restartInPlay;
                debugSpotHomeAway = TeamID::UNDEFINED;
            }
            // Drawn before the kind of restart is known, and the corner index further down is
            // drawn for both kinds. The generator therefore advances by the same calls for a goal
            // kick and a corner; moving either draw into a branch would change the random sequence
            // of the rest of the match.
            const float rnd = rand.Float();
            float wait = 0.0f;
            std::int32_t state = 0;
            int taker = 0;
            if (lineTeam == restartInPlay) {
                const auto& ret = matchSetup->timings.goalKickReturn;
                wait = ret[0] + rnd * ret[1];
                cTeam* kickers = team(restart);
                const std::vector<int> busy = kickers->getIndependentPlayers();
                taker = kickers->getClosePlayer(ball->getPosition(wait), 0.0f, &busy);
                formationParams.Set(FormationScenario::OutOfPlay, team(restartInPlay), wait, makeRef<v3d>(), restart,
                                    0.0f, 0.0f);
                state = engineStates::GOAL_KICK_PREPARE;
            } else {
                const auto& ret = matchSetup->timings.cornerReturn;
                wait = ret[0] + rnd * ret[1];
                cTeam* attackers = team(restart);
                const std::size_t attacked = attackers->goalDirection > 0 ? 1 : 0;
                formationParams.Set(FormationScenario::OutOfPlay, attackers, wait, soccerEngine->places->penaltySpot[attacked],
                                    restart, 0.0f, 0.0f);
                taker = team(restartInPlay)->getKeeperNum();
                state = engineStates::CORNER_PREPARE;
            }
            const bool mayBeGoal = std::fabs(pPos->vy) > matchSetup->dimensions.goal->vy / 2.0f;
            ball->kickP3d(pPos, pVel, mayBeGoal, true);
            // The out-of-play state's own information object is reused for the restart, so the
            // recorded position and velocity stay available to it beside this new entry.
            info->set("cornerIdx", static_cast<std::int32_t>(rand.Int(2)));
            return makeResult(wait, state, info, restart, taker);
        }

        default:
            // The celebration itself (200) is the sides' business; nothing follows from here.
            return r;
    }
}

// ---- loose balls ------------------------------------------------------------------------------

Ref<cPlayResult> cMatch::processFreeBall() {
    ball->setPlayer(nullptr);
    Ref<v3d> ballVel = ball->getVelocity(0.0f);
    Ref<v3d> ballPos = ball->getPosition(0.0f);
    // Kicking the ball from its present place with its present velocity makes its current flight
    // start now. The interception below reads that flight from currentP3d, so the kick has to come
    // first.
    ball->kickP3d(ballPos, ballVel, false, false);
    // The home goalkeeper is only the player through whom the search is started. Who gets the
    // ball, and when, is taken from the result, and both formations are then timed to that moment.
    cPlayer* keeper = team(TeamID::HOME)->teamPos.get(1);
    if (!keeper) throw std::logic_error("cMatch::processFreeBall: the home side has no goalkeeper on the pitch");
    Ref<cPlayResult> r = keeper->interceptFreeBallNew(ball->currentP3d, kFreeBallStep, TeamID::UNDEFINED, true, true,
                                                     nullptr, false, true, false, false, nullptr);
    if (!r) throw std::logic_error("cMatch::processFreeBall: the interception gave no result");
    formationsToBall(*this, ball->getPosition(r->t), r->teamInPlay, r->t);
    return r;
}

Ref<cPlayResult> cMatch::processSlidingTackle() {
    cPlayer* tackler = team(teamInPlay)->players.get(playerOnBall);
    if (!tackler) throw std::logic_error("cMatch::processSlidingTackle: the tackler is not on the pitch");
    // A delayed event of the tackler takes precedence and ends the handler before the ball has
    // been touched.
    if (Ref<cPlayResult> delayed = tackler->checkDelayedEvents()) return delayed;
    Ref<v3d> tacklerVel = tackler->getVelocity(0.0f);
    // The ball keeps its own velocity and gains 1.8 times the tackler's. A tackler moving at (5,
    // 0) and a ball at (2, 1) give (11, 1); a tackler who stands still leaves the ball's velocity
    // unchanged.
    Ref<v3d> push = v3d::scale(tacklerVel, 1.8f, true);
    Ref<v3d> ballVel = ball->getVelocity(0.0f);
    Ref<v3d> vel = v3d::add(ballVel, push, true);
    ball->kickP3d(ball->getPosition(0.0f), vel, false, false);
    Ref<cPlayResult> r = tackler->interceptFreeBallNew(ball->currentP3d, kTackleStep, TeamID::UNDEFINED, true, true,
                                                      nullptr, false, false, false, false, nullptr);
    if (!r) throw std::logic_error("cMatch::processSlidingTackle: the interception gave no result");
    formationsToBall(*this, ball->getPosition(r->t), r->teamInPlay, r->t);
    return r;
}

Ref<cPlayResult> cMatch::processHittingPost() {
    if (!engineStateInfo) throw std::out_of_range("cMatch::processHittingPost: the state has no information");
    Ref<v3d> vel = v3d::clone(engineStateInfo->getV3d("pVel"));
    const float speed = v3d::length(vel);
    // Scaling by the ratio caps the speed but keeps the direction. A rebound at 40 is multiplied
    // by 25 / 40 = 0.625 and leaves at 25. The test also keeps a speed of 0 away from the
    // division.
    if (speed > kMaxRebound) vel = v3d::scale(vel, kMaxRebound / speed, true);
    cPlayer* kicker = team(prevTeamInPlay)->players.get(prevPlayerOnBall);
    if (!kicker) throw std::logic_error("cMatch::processHittingPost: the last kicker is not on the pitch");
    // Read before the kick below gives the ball a new flight. The point of impact is needed
    // afterwards, both to tell which end was hit and for the formations.
    Ref<v3d> post = ball->getPosition(0.0f);
    Ref<p3d> flight = kicker->calcFreeBall(vel, kGravity, nullptr, 0.0f, nullptr);
    ball->kick(flight, false, false);
    Ref<cPlayResult> r = kicker->interceptFreeBallNew(flight, kFreeBallStep, TeamID::UNDEFINED, true, true, nullptr,
                                                     false, false, false, false, nullptr);
    if (!r) throw std::logic_error("cMatch::processHittingPost: the interception gave no result");

    // A rebound that stays in front of the goal brings its keeper out.
    if (r->teamInPlay == TeamID::HOME || r->teamInPlay == TeamID::AWAY) {
        cTeam* winners = team(r->teamInPlay);
        const float dir = static_cast<float>(winners->goalDirection);
        Ref<v3d> then = ball->getPosition(r->t);
        Ref<v3d> goal = makeRef<v3d>(52.0f * dir, 0.0f, 0.0f);
        // The post must be at the end the winners attack, and the ball must be won within 15 of
        // that goal's centre and still be in play. With direction 1, a post at x = 52 and the ball
        // won at (45, 6), the distance is about 9.2, so the opposing goalkeeper comes out to meet
        // it.
        if (post->vx * dir > 0.0f && v3d::dist(then, goal) < 15.0f && r->engineState != engineStates::OUT_OF_PLAY) {
            if (cPlayer* keeper = team(otherSide(r->teamInPlay))->teamPos.get(1)) keeper->chargeBall(then, r->t);
        }
    }
    formationParams.Set(FormationScenario::HittingPost, kicker->team, r->t, post, r->teamInPlay, 0.0f, 0.0f);
    ++debugPost[sideIndex(kicker->team ? kicker->team->homeAway : prevTeamInPlay)];
    kicker->endPlan();
    return r;
}

Ref<cPlayResult> cMatch::debugStandstill() {
    // The developer's dragged player, with control held and the button
    // down, goes to the point under the pointer at 9 m/s and is held there
    // until his run ends; everybody else stands still.
    const DebugPointer& pointer = cDebugMatch::pointer;
    if (cPlayer* dragged = cDebugMatch::draggedPlayer; dragged && pointer.control && pointer.held) {
        // The dragged player is held outside the match, so he counts only if he belongs to one of
        // its two sides and still occupies his place in the team. One who has been replaced is
        // ignored, and the pointer's position is then not even asked for.
        const bool ours = dragged->team && (dragged->team == team(TeamID::HOME) || dragged->team == team(TeamID::AWAY)) &&
                          dragged->team->teamPos.get(dragged->teamPos) == dragged;
        if (Ref<v3d> at = ours ? cDebugMatch::getClickPos(true) : nullptr) {
            dragged->move(at, 1, kDraggedSpeed, 0.0f, 0.0f, 1.0f);
            // The run and this mark are set before the two sides are told to stand still below. In
            // the other order standstill would go over him while he still looked like everybody
            // else.
            dragged->setIndependent(indyTypes::OCCUPIED, 0.0f, 0.0f);
        }
    }
    team(TeamID::HOME)->standstill(nullptr, 0.0f);
    team(TeamID::AWAY)->standstill(nullptr, 0.0f);
    // The setting is read again at every step of 0.1 s, so the standstill renews itself while it
    // is on. Once it is off, play goes on with the same side and player on the ball.
    const bool still = MatchDebugSettings::Instance().debugStandstill;
    Ref<cPlayResult> r = makeResult(0.1f, still ? engineStates::DEBUG_STANDSTILL : engineStates::PLAYER_IN_CONTROL,
                                    nullptr, teamInPlay, playerOnBall);
    r->action = actions::NONE;
    return r;
}

}  // namespace ME
