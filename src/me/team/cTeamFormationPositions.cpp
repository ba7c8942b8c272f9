// Formation places on the pitch and the dead-ball way of reaching them: the
// formation turned into this side's frame, the quick array of the players on
// the pitch, and the move of every player to his place in the shape
// compressed around a stopped or restarting ball. Targets are worked out in
// this side's frame (it attacks +x and defends the goal at x = -52) and run
// to in the pitch frame.
#include "me/team/cTeam.h"

#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/geometry/cGameutil.h"
#include "me/geometry/cNewRun.h"
#include "me/geometry/cRand.h"
#include "me/player/cPlayer.h"
#include "me/setup/cMatchSetup.h"
#include "me/team/ShapeMath.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace ME {

using shape::clampf;
using shape::signOf;
using TacticalPos = MatchdayTacticsData::TacticalPos;
using PlayerRoles = MatchdayTacticsData::PlayerRoles;

namespace {

bool holds(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

// ---- the formation in this side's frame --------------------------------------------------

std::vector<v2d> cTeam::formationFlip(const std::vector<v2d>& formation_) const {
    if (goalDirection >= 0) return formation_;
    std::vector<v2d> flipped;
    flipped.reserve(formation_.size());
    for (const v2d& place : formation_) flipped.emplace_back(-place.x, -place.y);
    return flipped;
}

Ref<v3d> cTeam::getFormationPos(int teamPosition, const std::vector<v2d>& formation_) const {
    if (teamPosition < 0 || static_cast<std::size_t>(teamPosition) >= formation_.size())
        throw std::out_of_range("cTeam::getFormationPos: no formation place " + std::to_string(teamPosition));
    const v2d& place = formation_[static_cast<std::size_t>(teamPosition)];
    Ref<v3d> pos = makeRef<v3d>(place.x, place.y, 0.0f);
    if (goalDirection < 0) return flipCoords(pos, true);
    return pos;
}

void cTeam::CreateQuickTeamPos() {
    int n = 0;
    for (const auto& [position, player] : teamPos) {
        if (n >= static_cast<int>(quickTeamPos.size())) break;
        quickTeamPos[static_cast<std::size_t>(n)] = player;
        if (player) player->quickTeamPos = n;
        ++n;
    }
    for (std::size_t i = static_cast<std::size_t>(n); i < quickTeamPos.size(); ++i) quickTeamPos[i] = nullptr;
    quickTeamLength = static_cast<int>(teamPos.size());
    teamSetupChanged = false;
}

// ---- dead balls and stoppages ----------------------------------------------------------------

std::vector<v2d> cTeam::formationToPos(v3d* ballPos, TeamID teamInPlay, float biasMod) {
    if (teamInPlay == TeamID::UNDEFINED) teamInPlay = match()->teamInPlay;
    const std::array<float, 5> edges = getFormationEdges(ballPos, teamInPlay, biasMod);
    return formationCompress(formationMetres, edges[0], edges[1], edges[2], edges[3], false, teamInPlay, edges[4]);
}

bool cTeam::IsBallOnThisPlayersSide(const v2d& formationPos, v3d* ballPos) const {
    const float dir = static_cast<float>(goalDirection);
    if (formationPos.y * dir < 0.0f) return ballPos->vy * dir < 0.0f;
    return ballPos->vy * dir > 0.0f;
}

float cTeam::formationToBallPos(v3d* ballLocation, TeamID teamInPlay, cFormationOptions* options) {
    cMatch* m = match();
    cFormationOptions fresh;
    const cFormationOptions& opts = options ? *options : fresh;
    cTeam* opponents = otherTeam;
    if (!opponents) throw std::logic_error("cTeam::formationToBallPos: the side has no opponents");
    cRand& rand = *soccerEngine->rand;
    const float dir = static_cast<float>(goalDirection);

    // A ball that went back from deep in this half is treated as still there.
    Ref<v3d> b = v3d::flattenZ(ballLocation, true);
    if (teamInPlay == homeAway && m->nextTeamInPlay == homeAway && m->prevBallPos) {
        const float p = m->prevBallPos->vx;
        if (ballLocation->vx * dir < p * dir && p * dir < -15.0f) b->vx = p;
    }

    Ref<v3d> B = v3d::pitchPos(goalDirection, b, true);
    Ref<v3d> pushPos;
    if (m->teamInPlay == TeamID::HOME || m->teamInPlay == TeamID::AWAY) {
        // Where the man on the ball will be a second from now.
        if (cPlayer* onBall = m->team(m->teamInPlay)->players.get(m->playerOnBall))
            pushPos = v3d::add(B, v3d::pitchPos(goalDirection, onBall->getVelocity(0.0f), true), true);
    }

    float line;
    if (opts.destOffside) {
        Ref<v3d> mirrored = makeRef<v3d>(-B->vx, -B->vy, B->vz);
        line = opponents->findDestOffsideLine(opponents->formationToPos(mirrored, teamInPlay, 0.0f), mirrored);
    } else {
        line = opponents->findOffsideLine(0.0f, 0.0f);
    }
    lastOffsideLine = line - 4.0f;

    const std::vector<v2d> shape = formationToPos(B, teamInPlay, opts.biasMod);
    const TeamID inPlaySide = teamInPlay == TeamID::UNDEFINED ? m->teamInPlay : teamInPlay;

    float result = 0.1f;
    float f = 0.1f;
    for (const auto& [position, player] : teamPos) {
        if (!player) continue;
        player->formationPosChanged = false;
        player->formationRunSpeed = opts.speed;
        if (holds(opts.playersToIgnore, position)) continue;
        if (position < 1 || static_cast<std::size_t>(position) > shape.size()) continue;

        Ref<v3d> teamFrame =
            GetBallFormationPosition(player, B, shape[static_cast<std::size_t>(position - 1)], opts, pushPos);
        if (!teamFrame) continue;
        Ref<v3d> T = v3d::pitchPos(goalDirection, teamFrame, true);
        player->lastFormationFromBallPos = v3d::clone(T);

        if (player->overrideFormations || (player->moved && !player->isIndependent(0.0f)) ||
            player->getIndyType(0.0f) == indyTypes::OCCUPIED) {
            player->makingIndependentRun = true;
            player->formationPosChanged = true;
            continue;
        }

        player->formationPosChanged = true;
        float s;
        if (player->formationRunSpeed != 0.0f) {
            const float d = v3d::dist(player->getPosition(0.0f), T);
            s = clampf((d - 15.0f) / 50.0f * 5.0f + 3.0f, 3.0f, 8.0f);
        } else {
            s = player->maxSpeed(true);
            Ref<v3d> gap = v3d::sub(b, T, true);
            gap->vx *= 0.5f;
            const float D = v3d::length(gap);
            // Far from the ball there is no hurry.
            if (D > 25.0f) s = std::max(2.0f, s + (s - 2.0f) * (D - 25.0f) / -15.0f);
        }

        // A player on an action of his own (a slide, a fall) goes on with it:
        // his run of this state stays in use, so the state's end keeps it, and
        // only the others' runs are synchronised here and stretched below.
        const bool independent = player->isIndependent(0.0f);
        if (!independent) player->syncToState();

        if (opts.pause) {
            player->newRun->runToStandstill(9.0f);
            const float wait = rand.minMax(*opts.pause);
            player->standStill(wait);
            player->moveTo(T, 9.0f);
        } else {
            if (player->team && player->team->homeAway == inPlaySide) {
                f = 0.0f;
            } else {
                // He reacts before he turns for his place.
                Ref<v3d> reacted = player->getPosition(player->GetReactionTime());
                f = player->moveTo(reacted, s);
            }
            f += player->moveToX(T, 0.0f, s);
            player->standStill(0.1f);
        }

        if (!independent && opts.maxTime > f && opts.maxTime > 0.0f && f > 0.0f &&
            player->getRunStateInterval() > 0.0001f) {
            player->syncToState();
            player->moveToTime(T, opts.maxTime);
            // A run in a time arrives still moving, and a run goes on at its
            // last velocity past its end: he stands at his place, as the
            // unstretched run leaves him, until the state sends him on.
            player->standStill(0.1f);
        }

        player->runFromFormation = true;
        player->makingIndependentRun = false;
        result = std::max(result, f);
    }

    offsideTrapLine = -52.0f;
    return result;
}

Ref<v3d> cTeam::GetBallFormationPosition(cPlayer* player, v3d* ballPos, const v2d& formationPos,
                                         const cFormationOptions& options, v3d* pushPos) {
    cMatch* m = match();
    isInPossession = m->teamInPlay == homeAway;
    const int position = player->teamPos;
    if (position < 1 || position > 11) return nullptr;

    Ref<v3d> T;
    if (position == 1) {
        // The keeper's dead-ball place follows the same rules as in open play,
        // tested on where he stands now.
        T = cFormation::KeeperPlacement(player, ballPos, player->GetPlayerRole(false) == PlayerRoles::MODERN_KEEPER,
                                        player->getPosition(0.0f));
    } else {
        T = makeRef<v3d>(formationPos.x, formationPos.y, 0.0f);
        const TacticalPos pos = player->currentTacticalPos;

        // Full-backs and wide midfielders push on with the ball on a flank.
        if (std::fabs(ballPos->vy) > 10.0f && (pos == TacticalPos::DLR || pos == TacticalPos::MLR)) {
            const bool side = IsBallOnThisPlayersSide(formationPos, ballPos);
            if (isInPossession) T->vx += side ? 30.0f : 15.0f;
            else if (side) T->vx -= 10.0f;
        }
        if ((pos == TacticalPos::DM || pos == TacticalPos::DMLR) && isInPossession) T->vx += 10.0f;

        switch (player->currentTacticalRole) {
            case PlayerRoles::DEEP_LYING_PLAYMAKER:
            case PlayerRoles::DEEP_LYING_FORWARD:
                T->vx -= 5.0f;
                break;
            case PlayerRoles::BOX_TO_BOX:
                T->vx += isInPossession ? 10.0f : -10.0f;
                break;
            case PlayerRoles::WIDE_MID:
                T->vy += signOf(T->vy) * 5.0f;
                break;
            case PlayerRoles::SUPPORT_STRIKER:
            case PlayerRoles::FINISHER:
                T->vx += 5.0f;
                break;
            case PlayerRoles::WIDE_FORWARD:
                T->vy += signOf(T->vy) * 7.0f;
                break;
            default:
                break;
        }

        if (options.jiggleDist == 0.0f || v3d::dist(ballPos, T) < options.jiggleDist) {
            cRand& rand = *soccerEngine->rand;
            const float jx = rand.minMax(-1.25f, 1.25f);
            T->vx += jx;
            const float jy = rand.minMax(-1.25f, 1.25f);
            T->vy += jy;
        }

        if (options.freeKick) {
            // Drawn towards the point in front of the attacked box, most at 25 m from it.
            Ref<v3d> V = makeRef<v3d>(T->vx - 42.0f, T->vy, 0.0f);
            const float k = (v3d::length(V) - 25.0f) / 35.0f;
            v3d::normScale(V, -4.0f * std::exp(-k * k), false);
            T->vx += V->vx;
            T->vy += V->vy;
        } else {
            if (ballPos->vx < 0.0f) T->vy *= (T->vx + 57.0f) / 52.0f;
            Ref<v3d> V = v3d::sub(T, ballPos, true);
            const float d = v3d::length(V);
            const float c = cGameutil::scoreFromArray(d, pullDist);
            v3d::setLengthXY(V, d * ((c - 1.0f) * options.pullScale + 1.0f), false);
            T->vx = ballPos->vx + V->vx;
            T->vy = ballPos->vy + V->vy;
        }

        T->vx = std::max(T->vx, offsideTrapLine);
        if (pushPos && isInPossession && pos != TacticalPos::DC && pos != TacticalPos::DLR && !options.throwin) {
            // Out of the way of where the man on the ball will be a second from now.
            Ref<v3d> P = v3d::sub(T, pushPos, true);
            P->vz = 0.0f;
            const float p2 = v3d::lengthSquared(P);
            v3d::normalize(P, false);
            const float push = 25.0f * std::exp(-p2 / 32.0f);
            T->vx += P->vx * push;
            T->vy += P->vy * push;
        }
        player->formationPosChanged = true;
    }

    T->vx = std::max(-52.0f, std::min(T->vx, lastOffsideLine));
    T->vy = clampf(T->vy, -37.0f, 37.0f);
    T->vz = 0.0f;
    return T;
}

float cTeam::standstill(const std::vector<int>* playersToIgnore, float randDist) {
    float longest = 0.1f;
    for (const auto& [position, player] : teamPos) {
        if (!player) continue;
        if (playersToIgnore && holds(*playersToIgnore, player->playerNum)) continue;
        if (player->moved) continue;
        Ref<v3d> v = player->getVelocity(0.0f);
        const float speed = v3d::length(v);
        Ref<v3d> stop = player->getPosition(0.0f);
        if (speed > 0.0f) {
            const float along = speed * speed / 6.0f + randDist;
            stop->vx += v->vx / speed * along;
            stop->vy += v->vy / speed * along;
            stop->vz += v->vz / speed * along;
        }
        cMatch::clampToPitch(stop, -2.0f);
        const float t = player->move(stop, 1, 0.0f, 0.0f, 0.0f, 1.0f);
        player->runFromFormation = true;
        longest = std::max(longest, t);
    }
    return longest;
}

float cTeam::moveToFormation(const std::vector<v2d>& formation_) {
    const std::vector<v2d> places = formationFlip(formation_);
    float longest = 0.0f;
    for (const auto& [position, player] : teamPos) {
        if (!player || position < 1 || static_cast<std::size_t>(position) > places.size()) continue;
        const v2d& place = places[static_cast<std::size_t>(position - 1)];
        Ref<v3d> target = makeRef<v3d>(place.x, place.y, 0.0f);
        const float speed = cNewRun::jogRange();
        longest = std::max(longest, player->move(target, 1, speed, 0.0f, 0.0f, 1.0f));
    }
    return longest;
}

}  // namespace ME
