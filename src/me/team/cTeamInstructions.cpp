// Substitutions, position swaps and instruction changes playing out.
//
// A requested change waits in the squad until the match stops for it and
// opens an instruction sequence for the side that goes first. The side named
// by the sequence's information then runs it step by step: substitutes walk
// from the bench to their entrance and on while the players they replace walk
// off to the tunnel, swapped players change places, the new formation is set
// and the squad applies the change when the players are in place. Then the
// other side's pending change gets a sequence of its own, and finally play
// resumes in the state the sequence interrupted, with that state's
// information. At half time the steps are quick and nobody is held still.
#include "me/team/cTeam.h"

#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/flow/cStateInfo.h"
#include "me/flow/engineStates.h"
#include "me/geometry/cRot.h"
#include "me/geometry/cRun.h"
#include "me/pitch/cBall.h"
#include "me/pitch/cPlaces.h"
#include "me/pitch/cReferee.h"
#include "me/player/cPlayer.h"
#include "me/setup/EngineHooks.h"
#include "me/setup/cMatchSetup.h"
#include "me/setup/cMatchStats.h"
#include "me/setup/cSquad.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace ME {

namespace {

// Step lengths of the sequence.
constexpr float kStep = 3.0f;
constexpr float kHalfTimeStep = 0.1f;
constexpr float kInstEnd = 0.25f;
constexpr float kHandOver = 0.5f;
// Players not in the sequence wait this long.
constexpr float kHold = 0.1f;
// A substitute whose man has already gone waits this long at the entrance.
constexpr float kEntranceWait = 1.0f;
// Turning along a run is planned this far ahead.
constexpr float kFaceAlongRunLimit = 5.0f;
// A substitute whose man stood beyond the touchline comes on no wider than this.
constexpr float kTouchline = 39.0f;
constexpr float kEnterWidth = 37.0f;
// The meeting window before anybody meets.
constexpr float kNoMeetingMin = 1000.0f;
constexpr float kNoMeetingMax = 0.0f;

void keepPossession(cMatch& m, int nextState, Ref<cStateInfo> nextInfo, float duration) {
    m.nextEngineState = nextState;
    m.nextEngineStateInfo = std::move(nextInfo);
    m.nextStateTime = m.time + duration;
    m.nextTeamInPlay = m.teamInPlay;
    m.nextPlayerOnBall = m.playerOnBall;
}

// A list of player numbers of the information; a state message may bring
// it back as either list kind.
std::vector<int> numbers(const cStateInfo& info, const std::string& key) {
    const InfoValue* v = info.find(key);
    if (v) {
        if (const auto* arr = std::get_if<std::vector<std::int32_t>>(v)) return {arr->begin(), arr->end()};
        if (const auto* list = std::get_if<InfoIntList>(v)) return {list->items.begin(), list->items.end()};
    }
    throw std::out_of_range("cTeam::processInstructions: the state information has no list \"" + key + "\"");
}

std::vector<std::int32_t> toInts(const std::vector<int>& v) { return {v.begin(), v.end()}; }

// The dictionary under the key, or none when the key is missing or empty.
Ref<cStateInfo> dictionaryOf(const cStateInfo* info, const std::string& key) {
    if (!info) return nullptr;
    const InfoValue* v = info->find(key);
    if (!v) return nullptr;
    if (const auto* d = std::get_if<Ref<cStateInfo>>(v)) return *d;
    return nullptr;
}

bool holds(const std::vector<int>& list, int n) { return std::find(list.begin(), list.end(), n) != list.end(); }

void faceAlongRun(cPlayer* p) { p->rot = cRot::rotFromRun(p, p->rot->angle(0.0f), kFaceAlongRunLimit); }

}  // namespace

void cTeam::processInstructions() {
    cMatch* m = match();
    if (!m->engineStateInfo) throw std::out_of_range("cTeam::processInstructions: the state has no information");
    const Ref<cStateInfo> info = m->engineStateInfo;
    if (info->getTeam("team") != homeAway) {
        m->hooks().OnSubstitutionCheck();
        return;
    }
    if (!squad) throw std::logic_error("cTeam::processInstructions: the side has no squad");
    if (!otherTeam) throw std::logic_error("cTeam::processInstructions: the side has no opponents");

    const int pre = info->getInt("preInstEs");
    Ref<cStateInfo> preInfo = dictionaryOf(info.get(), "preInstEsi");
    if (!preInfo) preInfo = makeRef<cStateInfo>();
    const bool atHalfTime = pre == engineStates::HALF_END_DEPART_END;

    int d = 0;
    float e = kStep;
    Ref<cStateInfo> nextInfo = info;
    // The players of this side the sequence moves.
    std::vector<int> remembered;

    switch (m->engineState) {
        case engineStates::TACTICS_START:
            d = engineStates::SUB_START;
            break;

        case engineStates::SUB_START: {
            const std::vector<v2d> positions = getSubOnPositions();
            const std::vector<int> off = numbers(*info, "playersOff");
            const std::vector<int> on = numbers(*info, "playersOn");
            const std::vector<int> lineUp = numbers(*info, "lineUp");
            float a = kStep;
            float meetMin = kNoMeetingMin;
            float meetMax = kNoMeetingMax;
            const std::size_t pairs = std::min(off.size(), on.size());
            for (std::size_t k = 0; k < pairs; ++k) {
                const int orderIndex = static_cast<int>(k);
                remembered.push_back(off[k]);
                remembered.push_back(on[k]);
                cPlayer* in = playerCache.get(on[k]);
                if (!in) throw std::out_of_range("cTeam::processInstructions: no player " + std::to_string(on[k]));
                in->initState();
                players.set(on[k], in);

                // His place in the new shape, or the centre spot when the new
                // line-up does not name him among its places on the pitch (it
                // may keep him among the substitutes).
                Ref<v3d> dest;
                const auto slot = std::find(lineUp.begin(), lineUp.end(), on[k] - 1);
                if (slot != lineUp.end() && static_cast<std::size_t>(slot - lineUp.begin()) < positions.size())
                    dest = getFormationPos(static_cast<int>(slot - lineUp.begin()), positions);
                else
                    dest = makeRef<v3d>(0.0f, 0.0f, 0.0f);

                Ref<cRun> approach = cRun::subApproachPitch(goalDirection, true, orderIndex);
                const float approachTime = approach->stop;
                Ref<v3d> entrance = cRun::position(approach, approach->stop);
                cPlayer* out = players.get(off[k]);
                float pairTime = 0.0f;
                if (out && squad->isAvailable(off[k] - 1)) {
                    // He waits for his substitute at the entrance, then walks to the tunnel.
                    Ref<v3d> offPos = out->getPosition(0.0f);
                    offPos->vz = 0.0f;
                    Ref<cRun> leave = cRun::leaveOrEnterPitch(offPos, "subEntrance", goalDirection, orderIndex,
                                                              cRun::randSpeed("sprint"), false);
                    const float leaveTime = leave->stop;
                    Ref<cRun> outRun = cRun::combine({cRun::standStill(offPos, approachTime), leave,
                                                      cRun::subApproachPitch(goalDirection, false, orderIndex)});
                    Ref<v3d> enterAt = v3d::clone(offPos);
                    if (std::fabs(enterAt->vy) > kTouchline) enterAt->vy = enterAt->vy > 0.0f ? kEnterWidth : -kEnterWidth;
                    Ref<cRun> enter = cRun::leaveOrEnterPitch(enterAt, "subEntrance", goalDirection, orderIndex,
                                                              cRun::randSpeed("sprint"), true);
                    Ref<cRun> inRun = cRun::combine({approach, cRun::standStill(entrance, leaveTime), enter});
                    const float meet = std::max(leaveTime, approachTime);
                    meetMin = std::min(meetMin, meet);
                    meetMax = std::max(meetMax, meet);
                    out->setRun(outRun);
                    in->setRun(inRun);
                    faceAlongRun(out);
                    faceAlongRun(in);
                    out->showNameOverride = true;
                    in->showNameOverride = true;
                    pairTime = std::max(inRun->stop, meet);
                } else {
                    // His man was sent off or carried off: nobody to meet.
                    Ref<cRun> jog = cRun::createRunFromTo(entrance, dest, cRun::randSpeed("jog"));
                    Ref<cRun> inRun = cRun::combine({approach, cRun::standStill(entrance, kEntranceWait), jog});
                    meetMin = std::min(meetMin, approachTime);
                    meetMax = std::max(meetMax, approachTime);
                    in->setRun(inRun);
                    pairTime = inRun->stop;
                }
                a = std::max(a, pairTime);
            }
            info->set("meetTimeMin", meetMin);
            info->set("meetTimeMax", meetMax);

            // Swapped players jog to each other's places.
            const std::vector<int> swapsOff = numbers(*info, "swapsOff");
            const std::vector<int> swapsOn = numbers(*info, "swapsOn");
            const std::size_t swaps = std::min(swapsOff.size(), swapsOn.size());
            for (std::size_t i = 0; i < swaps; ++i) {
                remembered.push_back(swapsOff[i]);
                remembered.push_back(swapsOn[i]);
                cPlayer* mover = players.get(swapsOff[i]);
                if (!mover) continue;
                Ref<v3d> from = mover->getPosition(0.0f);
                cPlayer* partner = players.get(swapsOn[i]);
                Ref<v3d> to = partner ? partner->getPosition(0.0f) : v3d::clone(from);
                Ref<cRun> jog = cRun::createRunFromTo(from, to, cRun::randSpeed("jog"));
                mover->setRun(jog);
                faceAlongRun(mover);
                mover->showNameOverride = true;
                a = std::max(a, jog->stop);
            }

            e = atHalfTime ? kHalfTimeStep : a;
            squad->doPendingInstructions(m->time + e);
            m->referee->recordStoppage(m->time + e, m->matchSetup->timings.subStoppageTime, m->currentPeriod);
            d = engineStates::SUB_END;
            break;
        }

        case engineStates::SUB_END:
            if (atHalfTime) {
                standstill(nullptr, 0.0f);
                e = kHalfTimeStep;
            }
            // The replaced players are off the pitch from now on, whether or
            // not the squad's change has reached this state yet.
            for (int n : numbers(*info, "playersOff")) {
                cPlayer* gone = players.get(n);
                if (!gone) continue;
                players.erase(n);
                if (teamPos.get(gone->teamPos) == gone) teamPos.erase(gone->teamPos);
            }
            d = info->has("instChanges") ? engineStates::INST_START : engineStates::TACTICS_END;
            break;

        case engineStates::SWAP_START:
            d = engineStates::SWAP_END;
            break;

        case engineStates::SWAP_END:
            d = info->has("instChanges") ? engineStates::INST_START : engineStates::TACTICS_END;
            break;

        case engineStates::INST_START: {
            const int formation = info->tryInt("instChanges").value_or(-1);
            if (formation >= 0) {
                setFormation(formation);
                if (atHalfTime) {
                    returnPlayersToKickOffPositions(m->halfStart ? 0 : 1, m->teamInPlay, nullptr, false, false, false);
                    e = kHalfTimeStep;
                }
            }
            if (squad->hasPendingInstructions()) squad->doPendingInstructions(m->time + e);
            d = engineStates::INST_END;
            break;
        }

        case engineStates::INST_END:
            d = engineStates::TACTICS_END;
            e = kInstEnd;
            break;

        case engineStates::TACTICS_FAIL:
        case engineStates::TACTICS_END: {
            // Play resumes where it stopped, unless the other side has a change
            // of its own waiting.
            d = pre;
            nextInfo = preInfo;
            e = kHandOver;
            cSquad* theirs = otherTeam->squad;
            const TeamID doneTeam = info->getTeam("doneTeam");
            if (otherTeam->homeAway != doneTeam && theirs && theirs->hasPendingInstructions()) {
                cSquad::cPendingRes res = theirs->testPendingInstructions();
                // A change that takes off the player on the ball waits for a
                // later stop: the restart after it needs him.
                const TeamID side = otherTeam->homeAway;
                const bool holderOff = (m->teamInPlay == side && res.takesOff(m->playerOnBall)) ||
                                       (m->nextTeamInPlay == side && res.takesOff(m->nextPlayerOnBall));
                if (holderOff) {
                    // Kept for the next stop.
                } else if (res.success) {
                    std::vector<int> playersOff, playersOn, swapsOff, swapsOn;
                    if (res.subs) {
                        playersOff = (*res.subs)[0];
                        playersOn = (*res.subs)[1];
                    }
                    if (res.swaps) {
                        swapsOff = (*res.swaps)[0];
                        swapsOn = (*res.swaps)[1];
                    }
                    if (!playersOff.empty() || !playersOn.empty()) d = engineStates::SUB_START;
                    else if (!swapsOff.empty() || !swapsOn.empty()) d = engineStates::SWAP_START;
                    else if (res.instChanges < 0) d = engineStates::TACTICS_FAIL;
                    else d = engineStates::INST_START;
                    nextInfo = makeRef<cStateInfo>();
                    nextInfo->set("type", std::string("inst"));
                    nextInfo->setTeam("team", otherTeam->homeAway);
                    nextInfo->setTeam("doneTeam", doneTeam);
                    nextInfo->set("playersOff", toInts(playersOff));
                    nextInfo->set("playersOn", toInts(playersOn));
                    nextInfo->set("swapsOff", toInts(swapsOff));
                    nextInfo->set("swapsOn", toInts(swapsOn));
                    nextInfo->set("instChanges", static_cast<std::int32_t>(res.instChanges));
                    nextInfo->set("preInstEs", static_cast<std::int32_t>(pre));
                    if (const InfoValue* was = info->find("preInstEsi")) nextInfo->set("preInstEsi", *was);
                    nextInfo->set("lineUp", toInts(res.lineUp));
                } else if (theirs->isAI) {
                    theirs->clearPendingChanges();
                }
            }
            break;
        }

        default:
            throw std::logic_error("cTeam::processInstructions: state " + std::to_string(m->engineState) +
                                   " is no step of an instruction sequence");
    }

    // Everybody else waits where he is; at half time nobody is held.
    if (!atHalfTime) {
        for (const auto& [number, player] : players)
            if (player && holds(remembered, number)) player->runStandStill(kHold);
        for (const auto& [number, player] : otherTeam->players)
            if (player) player->runStandStill(kHold);
    }

    keepPossession(*m, d, nextInfo, e);
    m->hooks().OnSubstitutionCheck();
}

std::vector<v2d> cTeam::getSubOnPositions() {
    cMatch* m = match();
    const cStateInfo* info = m->engineStateInfo.get();
    const int pre = info ? info->tryInt("preInstEs").value_or(engineStates::PLAYER_IN_CONTROL)
                         : engineStates::PLAYER_IN_CONTROL;
    const Ref<cStateInfo> preInfo = dictionaryOf(info, "preInstEsi");

    // The shape for a ball at a pitch position.
    auto shapeFor = [&](v3d* pitchBall) {
        return formationToPos(v3d::pitchPos(goalDirection, pitchBall, true), m->teamInPlay, 0.0f);
    };
    auto ballOr = [&](const char* key) -> Ref<v3d> {
        if (preInfo)
            if (Ref<v3d> at = preInfo->tryV3d(key)) return at;
        return m->ball->getPosition(0.0f);
    };

    switch (pre) {
        case engineStates::KICK_OFF_PREPARE:
            return formationToOwnHalf(formationMetres);
        case engineStates::THROW_IN_PREPARE:
            return shapeFor(ballOr("pPos"));
        case engineStates::GOAL_KICK_PREPARE:
            return shapeFor(makeRef<v3d>(0.0f, 0.0f, 0.0f));
        case engineStates::CORNER_PREPARE: {
            const cTeam* inPlay = m->team(m->teamInPlay == TeamID::AWAY ? TeamID::AWAY : TeamID::HOME);
            const std::size_t attacked = inPlay->goalDirection > 0 ? 1 : 0;
            return shapeFor(soccerEngine->places->penaltySpot[attacked]);
        }
        case engineStates::FREE_KICK_PREPARE:
            return shapeFor(ballOr("foulPos"));
        default:
            return shapeFor(m->ball->getPosition(0.0f));
    }
}

void cTeam::halftimeInstructions(const cSquad::cPendingRes& pendingResult) {
    cMatch* m = match();
    if (!squad) throw std::logic_error("cTeam::halftimeInstructions: the side has no squad");
    std::vector<int> off, on;
    if (pendingResult.subs) {
        off = (*pendingResult.subs)[0];
        on = (*pendingResult.subs)[1];
    }
    for (int n : on) {
        cPlayer* in = playerCache.get(n);
        if (!in) throw std::out_of_range("cTeam::halftimeInstructions: no player " + std::to_string(n));
        in->initState();
    }
    squad->doPendingInstructions(m->time);
    if (!m->matchStats) throw std::logic_error("cTeam::halftimeInstructions: the match has no statistics");
    const std::size_t pairs = std::min(off.size(), on.size());
    for (std::size_t j = 0; j < pairs; ++j)
        m->matchStats->registerSub(homeAway, on[j], off[j], std::floor(m->clockTime));
}

}  // namespace ME
