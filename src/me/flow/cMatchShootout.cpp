// The penalty shoot-out: engine states 600 to 607, one stage of one kick per
// state. A kicking side fetches the ball, the taker places it on the spot,
// walks back, waits, runs up and shoots at the other side's keeper; the ball
// is followed until it is dead, the kick is counted and the end rule decides
// whether another kick follows.
//
// Each step reads the shoot-out information the previous step handed on and
// hands on an updated copy. The saved states keep the very dictionaries they
// were saved with, so editing one in place would change the history: a state
// loaded again after a rollback must see the tally it saw the first time.
#include "me/flow/cMatch.h"

#include "me/flow/cSoccerEngine.h"
#include "me/geometry/cGameutil.h"
#include "me/geometry/cNewRun.h"
#include "me/geometry/cRand.h"
#include "me/geometry/cRot.h"
#include "me/geometry/p3d.h"
#include "me/pitch/cBall.h"
#include "me/pitch/cPlaces.h"
#include "me/player/cActions.h"
#include "me/player/cPlayResult.h"
#include "me/player/cPlayer.h"
#include "me/player/cPlayerAnimation.h"
#include "me/setup/SeFixtureInfo.h"
#include "me/setup/cMatchSetup.h"
#include "me/setup/cMatchStats.h"
#include "me/setup/cSquad.h"
#include "me/team/cTeam.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace ME {

namespace {

// ---- what the shoot-out asks of the sides and the players -----------------------

// The side's player on the pitch at this rank of penalty-taking ability.
int bestPenaltyTaker(cTeam& t, int rank) { return t.getBestPenaltyTaker(rank); }

// The penalty spot attacked in that direction (entry 1 of the taker's
// run-up start and the spot); draws from the generator.
Ref<v3d> penaltySpot(cTeam& t, cPlayer* taker, int direction) {
    return t.getPenaltyBallAndKickerPos(taker, direction)[1];
}

// The fetching player's number and the time he has the ball.
std::pair<int, float> retrieveDeadball(cTeam& t, cPlayer* taker, v3d* spot) {
    const cDeadballPlayerNum r = t.retrieveDeadball(taker, spot);
    return {static_cast<int>(r.playerNum), r.time};
}

// The time the taker receives the ball from its holder.
float giveBallToPlayer(cTeam& t, cPlayer* holder, cPlayer* taker, v3d* spot, float minTime) {
    return t.giveBallToPlayer(holder, taker, spot, minTime);
}

// Runs the listed players to their places; the longest run time. They
// always arrive at rest, so the deceleration asked for changes nothing.
float moveMulti(cTeam& t, const std::vector<std::pair<int, Ref<v3d>>>& places, float /*decelerate*/) {
    return t.moveMulti(places);
}

// The taker's penalty: a shot action with specialType PEN and shootout set,
// forced to miss when asked.
Ref<cPlayResult> shootPenalty(cPlayer* taker, int goalDir, bool forceMiss) {
    Ref<cActionShoot> kick = makeRef<cActionShoot>(nullptr);
    kick->goalDirection = goalDir;
    kick->specialType = cSoccerEngine::specialShotTypes::PEN;
    kick->shootout = true;
    kick->forceMiss = forceMiss;
    return taker->shoot(kick);
}

Ref<cPlayResult> keeperMakingSave(cPlayer& keeper, bool shootout, int goalDir) {
    return keeper.processKeeperMakingSave(shootout, goalDir);
}

// ---- the shoot-out information ------------------------------------------------

const char* const KICKS_KEY = "timeAndShot";

// A new dictionary with the same entries. Nested dictionaries stay shared:
// whoever changes one replaces it with a copy first.
Ref<cStateInfo> copyOf(const cStateInfo* info) {
    Ref<cStateInfo> out = makeRef<cStateInfo>();
    if (info) out->entries = info->entries;
    return out;
}

std::array<int, 2> intPair(const cStateInfo& info, const std::string& key) {
    const InfoValue* v = info.find(key);
    const auto* arr = v ? std::get_if<std::vector<std::int32_t>>(v) : nullptr;
    if (!arr || arr->size() != 2) throw std::out_of_range("shoot-out information has no pair under \"" + key + "\"");
    return {(*arr)[0], (*arr)[1]};
}

void setIntPair(cStateInfo& info, const std::string& key, const std::array<int, 2>& value) {
    info.set(key, std::vector<std::int32_t>{value[0], value[1]});
}

Ref<cStateInfo> kickRecord(const cTimeAndShot& kick) {
    Ref<cStateInfo> r = makeRef<cStateInfo>();
    r->set("time", kick.time);
    r->set("goal", kick.goal);
    r->setTeam("teamID", kick.teamID);
    return r;
}

// The kicks list of the information, as a fresh dictionary the caller may change.
Ref<cStateInfo> kicksForWriting(const cStateInfo& info) {
    const InfoValue* v = info.find(KICKS_KEY);
    const auto* list = v ? std::get_if<Ref<cStateInfo>>(v) : nullptr;
    return copyOf(list ? list->get() : nullptr);
}

void appendKick(cStateInfo& info, const cTimeAndShot& kick) {
    Ref<cStateInfo> list = kicksForWriting(info);
    list->set(std::to_string(list->size()), kickRecord(kick));
    info.set(KICKS_KEY, list);
}

void markLastKickScored(cStateInfo& info) {
    Ref<cStateInfo> list = kicksForWriting(info);
    if (list->empty()) throw std::logic_error("cMatch::processShootout: a goal with no kick recorded");
    cStateInfo::Entry& last = list->entries.back();
    const auto* record = std::get_if<Ref<cStateInfo>>(&last.second);
    Ref<cStateInfo> scored = copyOf(record ? record->get() : nullptr);
    scored->set("goal", true);
    last.second = scored;
    info.set(KICKS_KEY, list);
}

// The kick's or the ball's outcome taken into the information: its state and
// where the ball was going.
void copyResult(cStateInfo& info, const cPlayResult& result) {
    info.remove("pVel");
    info.set("state", result.engineState);
    if (!result.engineStateInfo) return;
    for (const char* key : {"pPos", "pVel", "boundaryInfo"})
        if (const InfoValue* v = result.engineStateInfo->find(key)) info.set(key, *v);
}

// The value for the key as it stands in the information; it is not shared
// with the ball, which keeps the vectors it is given.
Ref<v3d> vectorCopy(const cStateInfo& info, const char* key) { return v3d::clone(info.getV3d(key)); }

cPlayer* playerOf(cTeam* team, int playerNum, const char* role) {
    cPlayer* p = team->players.get(playerNum);
    if (!p)
        throw std::logic_error(std::string("cMatch::processShootout: the ") + role + " (player " +
                               std::to_string(playerNum) + ") is not on the pitch");
    return p;
}

cPlayer* keeperOf(cTeam* team) {
    cPlayer* k = team->teamPos.get(1);
    if (!k) throw std::logic_error("cMatch::processShootout: the keeping side has no player at team position 1");
    return k;
}

// Waiting places by team position 1 to 11, for a goal direction of +1.
constexpr float WAIT_HOME[11][2] = {{53.0f, 18.0f},  {-1.0f, 8.0f},  {-5.0f, 7.0f},  {-5.0f, 6.2f},
                                    {-4.5f, 5.5f},   {-4.3f, 4.3f},  {-3.0f, 3.8f},  {-3.1f, 2.0f},
                                    {-2.9f, 1.0f},   {-5.5f, 2.3f},  {-5.5f, 5.5f}};
constexpr float WAIT_AWAY[11][2] = {{53.0f, -18.0f}, {-1.0f, -1.0f}, {-1.6f, -2.7f}, {-2.2f, -5.5f},
                                    {-3.0f, -3.8f},  {-3.5f, -4.2f}, {-4.2f, -4.7f}, {-4.8f, -5.0f},
                                    {-5.0f, -2.5f},  {-4.5f, -6.5f}, {-5.0f, -7.0f}};

}  // namespace

// ---- the tally and its rules -----------------------------------------------------

int cMatch::decideShootout(ShootoutTally& tally) {
    const int r = tally.rounds;
    const int l = tally.leg;
    const int g0 = tally.goals[0];
    const int g1 = tally.goals[1];
    // Within the first five rounds a side wins as soon as the other cannot
    // catch up with the kicks it has left in them.
    int d = -1;
    if (r <= 4) {
        if (g0 > g1 + 5 - r - l) d = 0;
        else if (g1 > g0 + 4 - r) d = 1;
    }
    if (l == 1) {
        // Sudden death: decided only once both sides have kicked in the round.
        if (r >= 5) {
            if (g0 > g1) d = 0;
            if (g1 > g0) d = 1;
        }
        tally.rounds = r + 1;
    }
    tally.leg = 1 - l;
    return d;
}

bool cMatch::shootoutForcedMiss(int rounds, int maxShots, int leg, int toss) {
    return rounds > maxShots && leg == toss;
}

int cMatch::shootoutTakerRank(int count, int playersOnPitch) {
    return playersOnPitch == 0 ? count : count % playersOnPitch;
}

bool cMatch::shootoutRunning() const {
    return engineState >= engineStates::SHOOTOUT_PREPARE && engineState <= engineStates::SHOOTOUT_CELEBRATE;
}

int cMatch::getShootoutTakerNum(cTeam* t, int count) const {
    if (!t) throw std::invalid_argument("cMatch::getShootoutTakerNum: no team");
    cTeam* other = team(cSoccerEngine::otherTeam(t->homeAway));
    if (!t->squad || !other->squad)
        throw std::logic_error("cMatch::getShootoutTakerNum: a side has no squad to count its players on the pitch");
    const int n =
        static_cast<int>(std::min(t->squad->getPlayersOnPitch().size(), other->squad->getPlayersOnPitch().size()));
    return bestPenaltyTaker(*t, shootoutTakerRank(count, n));
}

std::vector<std::pair<int, Ref<v3d>>> cMatch::getShootoutPositions(int goalDirection, TeamID homeAway) const {
    const auto& table = homeAway == TeamID::AWAY ? WAIT_AWAY : WAIT_HOME;
    std::vector<std::pair<int, Ref<v3d>>> out;
    for (const auto& [num, player] : team(homeAway)->players) {
        if (!player || player->moved) continue;
        if (player->teamPos < 1 || player->teamPos > 11)
            throw std::logic_error("cMatch::getShootoutPositions: player " + std::to_string(num) +
                                   " is on the pitch without a team position");
        const auto& place = table[player->teamPos - 1];
        Ref<v3d> pos = makeRef<v3d>(place[0], place[1], 0.0f);
        out.emplace_back(num, v3d::pitchPos(goalDirection, pos, false));
    }
    return out;
}

Ref<v3d> cMatch::getKickerPos(v3d* vKickPos, int goalDirection, cPlayer* player, float maxRunLength) {
    if (!vKickPos || !player) throw std::invalid_argument("cMatch::getKickerPos: no kick position or player");
    cRand& rand = *soccerEngine->rand;
    const float length = rand.minMax(maxRunLength / 2.0f, maxRunLength);
    const float angle = rand.minMax(std::numbers::pi_v<float> / 8.0f, std::numbers::pi_v<float> / 4.0f);
    v3d* goal = soccerEngine->places->goal[static_cast<std::size_t>(cGameutil::convertGoalDir(goalDirection, 1, 0))];
    // Back from the ball, away from the goal.
    Ref<v3d> v = v3d::sub(goal, vKickPos, true);
    v3d::normScale(v, length, false);
    v3d::negate(v, false);
    cPlayer::Foot foot = player->preferredFoot;
    if (foot == cPlayer::Foot::BOTH)
        foot = rand.list(std::vector<cPlayer::Foot>{cPlayer::Foot::RIGHT, cPlayer::Foot::LEFT});
    player->spotKickFoot = foot;
    v3d::rotateXY(v, foot == cPlayer::Foot::LEFT ? -angle : angle, false);
    return v3d::add(vKickPos, v, true);
}

// ---- kicks in the information ------------------------------------------------------

std::vector<cTimeAndShot> cMatch::getTimeAndShot(const cStateInfo* info) {
    std::vector<cTimeAndShot> kicks;
    if (!info) return kicks;
    const InfoValue* v = info->find(KICKS_KEY);
    // An empty list travels as a missing value.
    if (!v || std::holds_alternative<std::monostate>(*v)) return kicks;
    const auto* list = std::get_if<Ref<cStateInfo>>(v);
    if (!list) throw std::invalid_argument("cMatch::getTimeAndShot: \"timeAndShot\" is not a list of kicks");
    if (!*list) return kicks;
    for (const cStateInfo::Entry& e : (*list)->entries) {
        const auto* record = std::get_if<Ref<cStateInfo>>(&e.second);
        if (!record || !*record)
            throw std::invalid_argument("cMatch::getTimeAndShot: kick \"" + e.first + "\" is not a kick record");
        cTimeAndShot kick;
        kick.time = (*record)->getFloat("time");
        kick.goal = (*record)->getBool("goal");
        kick.teamID = (*record)->getTeam("teamID");
        kicks.push_back(kick);
    }
    return kicks;
}

std::array<TeamID, 2> cMatch::getShootoutOrder(const cStateInfo* info) {
    if (!info) throw std::invalid_argument("cMatch::getShootoutOrder: no information");
    const std::array<int, 2> o = intPair(*info, "order");
    auto side = [](int v) {
        if (v != static_cast<int>(TeamID::HOME) && v != static_cast<int>(TeamID::AWAY))
            throw std::invalid_argument("cMatch::getShootoutOrder: \"order\" names no side");
        return static_cast<TeamID>(v);
    };
    return {side(o[0]), side(o[1])};
}

// ---- one step ------------------------------------------------------------------------

void cMatch::processShootout() {
    if (!soccerEngine || !ball) throw std::logic_error("cMatch::processShootout: the match is not initialised");
    cRand& rand = *soccerEngine->rand;

    shootoutComing = true;
    if (penaltyBoard && !penaltyBoard->init()) {
        if (!matchStats || !fixtureInfo || !fixtureInfo->home || !fixtureInfo->away)
            throw std::logic_error("cMatch::processShootout: the shoot-out board needs the statistics and the fixture");
        const cTeamStats& homeStats = matchStats->team(TeamID::HOME);
        const cTeamStats& awayStats = matchStats->team(TeamID::AWAY);
        penaltyBoard->Vexo22_InitPenaltyParent(homeStats.score, awayStats.score, fixtureInfo->home->name,
                                               fixtureInfo->away->name, fixtureInfo->home->clubDataID,
                                               fixtureInfo->away->clubDataID);
    }

    const float now = time;
    Ref<cStateInfo> info;
    std::array<TeamID, 2> order{};
    int goalDir = 1;
    cTeam* kicking = nullptr;
    cPlayer* taker = nullptr;
    cPlayer* keeper = nullptr;
    Ref<v3d> spot;

    // What the step ends with: next state, duration, player on the ball and
    // whether movement times lengthen the step.
    int c = engineState;
    float g = 0.0f;
    int pob = playerOnBall;
    bool extend = false;

    // The current state's own information says which way the penalties go.
    auto markPenDirection = [&]() {
        if (engineStateInfo && engineStateInfo->has("penDirection")) return;
        Ref<cStateInfo> own = copyOf(engineStateInfo);
        own->set("penDirection", goalDir);
        engineStateInfo = own;
    };

    if (engineState == engineStates::SHOOTOUT_PREPARE) {
        goalDir = rand.Float() > 0.5f ? -1 : 1;
        order = rand.Float() > 0.5f ? std::array<TeamID, 2>{TeamID::AWAY, TeamID::HOME}
                                    : std::array<TeamID, 2>{TeamID::HOME, TeamID::AWAY};
        kicking = team(order[0]);
        const int takerNum = getShootoutTakerNum(kicking, 0);
        taker = playerOf(kicking, takerNum, "taker");
        keeper = keeperOf(team(order[1]));
        spot = penaltySpot(*kicking, taker, goalDir);
        const auto [fetcher, fetchTime] = retrieveDeadball(*kicking, taker, spot);

        info = makeRef<cStateInfo>();
        info->set("type", std::string("shootout"));
        info->set("goalDir", goalDir);
        info->set("order", std::vector<std::int32_t>{static_cast<std::int32_t>(order[0]),
                                                     static_cast<std::int32_t>(order[1])});
        info->set("rounds", 0);
        info->set("leg", 0);
        setIntPair(*info, "goals", {0, 0});
        info->set("takerNum", takerNum);
        info->set("maxShots", 5 + rand.Int(2));
        info->set("toss", rand.Int(2));
        info->set("penDirection", goalDir);
        info->set(KICKS_KEY, makeRef<cStateInfo>());
        markPenDirection();

        c = engineStates::SHOOTOUT_BALL_RETURN;
        g = fetchTime;
        pob = fetcher;
    } else {
        if (!engineStateInfo) throw std::logic_error("cMatch::processShootout: the shoot-out state has no information");
        info = copyOf(engineStateInfo);
        order = getShootoutOrder(info);
        goalDir = info->getInt("goalDir");
        const int leg = info->getInt("leg");
        if (leg != 0 && leg != 1) throw std::logic_error("cMatch::processShootout: \"leg\" is neither 0 nor 1");
        kicking = team(order[static_cast<std::size_t>(leg)]);
        taker = playerOf(kicking, getShootoutTakerNum(kicking, info->getInt("rounds")), "taker");
        keeper = keeperOf(team(cSoccerEngine::otherTeam(kicking->homeAway)));
        spot = penaltySpot(*kicking, taker, goalDir);
        if (const InfoValue* s = info->find("state")) info->set("prevState", *s);
        info->set("penDirection", goalDir);
    }

    const TeamID kickingSide = kicking->homeAway;

    // The kick's outcome decides whether another kick follows.
    auto endDecision = [&]() {
        c = engineStates::SHOOTOUT_LOOP;
        ShootoutTally tally{info->getInt("rounds"), info->getInt("leg"), intPair(*info, "goals")};
        const int d = decideShootout(tally);
        info->set("rounds", tally.rounds);
        info->set("leg", tally.leg);
        if (d >= 0) {
            const TeamID winner = order[static_cast<std::size_t>(d)];
            info->set("celebrator", winner == kickingSide ? taker->playerNum : keeper->playerNum);
            info->set("goalDirection", goalDir);
            info->set("shootout", true);
            team(winner)->celebrateGoal(info, goalDir);
            info->setTeam("winners", winner);
            c = engineStates::SHOOTOUT_CELEBRATE;
            g = 5.0f;
        }
    };
    // The taker after his goal, otherwise the keeper, shows it.
    auto flourish = [&](bool goal) {
        cPlayer* who = goal ? taker : keeper;
        who->AddPlayerAnimation(makeRef<cPlayerAnimation>(PlayerAnimation::FLOURISH, now + g, 2));
        g += 3.0f;
    };
    auto keeperHoldsPlace = [&]() {
        Ref<v3d> here = keeper->getPosition(0.0f);
        return keeper->moveToX(here, 0.0f, cNewRun::jogSpeed);
    };

    switch (engineState) {
        case engineStates::SHOOTOUT_PREPARE:
            break;

        case engineStates::SHOOTOUT_BALL_RETURN: {
            Ref<v3d> ballPos = ball->getPosition(0.0f);
            cPlayer* holder = teamInPlay == kickingSide ? kicking->players.get(playerOnBall) : nullptr;
            // A ball held on the spot waits, except by the kicking side's man
            // on the ball: he would hold it there for ever, so he places it or
            // passes it to the taker below.
            const bool heldByHolder = holder && ball->player == holder;
            if (ball->player && !heldByHolder && v3d::distSquaredXY(ballPos, spot) <= 0.1f) {
                c = engineStates::SHOOTOUT_BALL_RETURN;
                g = 0.01f;
            } else if (holder && v3d::distSquaredXY(holder->getPosition(0.0f), ballPos) <= 1.0f) {
                if (holder == taker) {
                    taker->syncToState();
                    if (v3d::distSquaredXY(ballPos, spot) > 0.5f) {
                        // He runs the ball onto the spot.
                        g = taker->moveToX(spot, 0.0f, cMatchSetup::movements.at("jog"));
                        if (taker->rot) {
                            const float heading = taker->rot->angle(0.0f);
                            if (g < 1.0f)
                                taker->rot = cRot::moveToTime(heading, taker->rot->angle(g), taker->rot->angvel(0.0f),
                                                              g, 0, 30.0f, 60.0f);
                            else
                                taker->rot = cRot::rotFromRun(taker, heading, 5.0f);
                        }
                        ball->setPlayer(taker);
                        ball->kickP3d(ballPos, ball->getVelocity(0.0f), false, false);
                        c = engineStates::SHOOTOUT_BALL_RETURN;
                    } else {
                        taker->AddPlayerAnimation(PlayerAnimation::PLACE_BALL, now);
                        taker->standStill(0.1f);
                        ball->setPlayer(nullptr);
                        ball->move(spot);
                        c = engineStates::SHOOTOUT_RUN_DOWN;
                        g = 0.5f;
                    }
                } else {
                    g = giveBallToPlayer(*kicking, holder, taker, spot, 0.0f);
                    c = engineStates::SHOOTOUT_BALL_RETURN;
                }
                pob = taker->playerNum;
            } else {
                const auto [fetcher, fetchTime] = retrieveDeadball(*kicking, taker, spot);
                c = engineStates::SHOOTOUT_BALL_RETURN;
                g = fetchTime;
                pob = fetcher;
            }
            break;
        }

        case engineStates::SHOOTOUT_RUN_DOWN: {
            taker->syncToState();
            Ref<v3d> runUpStart = getKickerPos(spot, goalDir, taker, 5.0f);
            taker->moveToX(runUpStart, 0.0f, cNewRun::walkSpeed);
            taker->standStill(0.1f);
            g = 2.0f + 3.0f * rand.Float();
            c = engineStates::SHOOTOUT_RUN_UP;
            extend = true;
            break;
        }

        case engineStates::SHOOTOUT_RUN_UP:
            taker->syncToState();
            g = taker->moveTo(spot, cNewRun::sprintRange());
            keeper->syncToState();
            keeper->standStill(0.1f);
            c = engineStates::SHOOTOUT_PENALTY;
            break;

        case engineStates::SHOOTOUT_PENALTY: {
            const bool forceMiss = shootoutForcedMiss(info->getInt("rounds"), info->getInt("maxShots"),
                                                      info->getInt("leg"), info->getInt("toss"));
            Ref<cPlayResult> result = shootPenalty(taker, goalDir, forceMiss);
            copyResult(*info, *result);
            g = result->t;
            markPenDirection();
            appendKick(*info, cTimeAndShot{now, false, kickingSide});
            c = engineStates::SHOOTOUT_IN_PLAY;
            break;
        }

        case engineStates::SHOOTOUT_IN_PLAY: {
            const int outcome = info->getInt("state");
            if (outcome == engineStates::GOAL) {
                // Pooled copies are drawn one at a time, in this order, so every compiler hands out the same ones.
                Ref<v3d> vel = vectorCopy(*info, "pVel");
                Ref<v3d> pos = vectorCopy(*info, "pPos");
                ball->kickP3d(pos, vel, true, false);
                std::array<int, 2> goals = intPair(*info, "goals");
                goals[static_cast<std::size_t>(info->getInt("leg"))] += 1;
                setIntPair(*info, "goals", goals);
                g = keeperHoldsPlace();
                markLastKickScored(*info);
                extend = true;
                endDecision();
                flourish(true);
            } else if (outcome == engineStates::KEEPER_MAKING_SAVE) {
                Ref<cPlayResult> save = keeperMakingSave(*keeper, true, -goalDir);
                copyResult(*info, *save);
                g = save->t;
                c = engineStates::SHOOTOUT_IN_PLAY;
                flourish(false);
            } else if (outcome == engineStates::OUT_OF_PLAY) {
                Ref<v3d> from = vectorCopy(*info, "pPos");
                const bool wide = std::fabs(from->vy) > 3.66f;
                ball->kickP3d(from, vectorCopy(*info, "pVel"), wide, true);
                g = keeperHoldsPlace();
                extend = true;
                endDecision();
                flourish(false);
            } else {
                Ref<v3d> vel = info->tryV3d("pVel");
                vel = vel ? v3d::clone(vel) : ball->getVelocity(0.0f);
                Ref<p3d> flight = taker->calcFreeBall(vel, 9.81f, nullptr, 0.0f, nullptr);
                ball->kick(flight, false, false);
                Ref<cPlayResult> reach = keeper->interceptFreeBallNew(flight, 1.0f / 30.0f, TeamID::UNDEFINED, true, true,
                                                                     nullptr, false, false, false, false, nullptr);
                reach->action = actions::SHOOT;
                copyResult(*info, *reach);
                g = reach->t;
                if (outcome == engineStates::HITTING_POST) {
                    c = engineStates::SHOOTOUT_IN_PLAY;
                } else {
                    endDecision();
                }
                flourish(false);
            }
            break;
        }

        case engineStates::SHOOTOUT_LOOP: {
            const int takerNum = getShootoutTakerNum(kicking, info->getInt("rounds"));
            info->set("takerNum", takerNum);
            taker = playerOf(kicking, takerNum, "taker");
            Ref<v3d> loopSpot = penaltySpot(*kicking, taker, goalDir);
            const auto [fetcher, fetchTime] = retrieveDeadball(*kicking, taker, loopSpot);
            c = engineStates::SHOOTOUT_BALL_RETURN;
            g = fetchTime;
            pob = fetcher;
            break;
        }

        case engineStates::SHOOTOUT_CELEBRATE:
            if (penaltyBoard) penaltyBoard->Close();
            c = engineStates::MATCH_END;
            g = 0.1f;
            break;

        default:
            throw std::logic_error("cMatch::processShootout: state " + std::to_string(engineState) +
                                   " is not a shoot-out state");
    }

    // The keeper goes back to the middle of his line unless this step moved him.
    if (!keeper->moved && !keeper->isIndependent(0.0f)) {
        keeper->syncToState();
        Ref<v3d> line = makeRef<v3d>(52.0f * static_cast<float>(goalDir), 0.0f, 0.0f);
        const float t = keeper->moveToX(line, 0.0f, cNewRun::jogSpeed);
        keeper->playerMoved(true, false);
        keeper->standStill(0.1f);
        if (extend) g = std::max(g, t);
    }
    // Everybody else waits in the centre circle.
    for (TeamID side : {TeamID::HOME, TeamID::AWAY}) {
        const float t = moveMulti(*team(side), getShootoutPositions(goalDir, side), 9.0f);
        if (extend) g = std::max(g, t);
    }
    shootoutGoals = intPair(*info, "goals");

    nextEngineState = c;
    action = static_cast<actions>(0);
    nextTeamInPlay = kickingSide;
    nextPlayerOnBall = pob;
    nextEngineStateInfo = info;
    nextStateTime = c == engineStates::SHOOTOUT_CELEBRATE ? now + 1.0f : now + std::max(g, 0.01f);
}

}  // namespace ME
