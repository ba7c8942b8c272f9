// The order in which a state builds both sides' open-play shapes, and the
// keeper's formation place. The order fixes the order of the random draws.
#include "me/team/cFormation.h"

#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/pitch/cBall.h"
#include "me/player/cPlayer.h"
#include "me/setup/cMatchSetup.h"
#include "me/team/ShapeMath.h"
#include "me/team/cTeam.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace ME {

// A running maximum: MakeFormationRun raises it through std::max, so matches played on the same
// thread share one value.
thread_local float cFormation::formationRunMaxTimeTaken = 0.0f;

// Throws before touching either side when an argument is null. The match is taken from the
// attackers alone.
void cFormation::CalculateFormations(cTeam* attackers, cTeam* defenders, v3d* ballPos) {
    if (!attackers || !defenders || !ballPos)
        throw std::invalid_argument("cFormation::CalculateFormations: needs both sides and a ball position");
    cMatch* m = attackers->match();

    // The attackers' lines follow the ball further forward of the two.
    const float dir = static_cast<float>(attackers->goalDirection);
    Ref<v3d> live = m->ball->getPosition(0.0f);
    // Multiplying by dir makes "further forward" hold for both directions: with dir -1, a ballPos
    // at x -10 beats a live ball at x -5, since 10 >= 5. A tie keeps ballPos.
    Ref<v3d> attackersBall = ballPos->vx * dir >= live->vx * dir ? Ref<v3d>(ballPos) : live;

    defenders->CreateQuickTeamPos();
    attackers->CreateQuickTeamPos();
    // While a plan is happening the attackers keep their offset seeds; the defenders' are updated
    // at every call.
    if (m->NoPlanHappening()) attackers->UpdateOffsetSeeds();
    defenders->UpdateOffsetSeeds();
    attackers->PopulateMissingFormationStateData();
    defenders->PopulateMissingFormationStateData();
    attackers->AttackingBackline(attackersBall, false);
    defenders->DefendingFrontline(ballPos);
    defenders->DefendingBackline(ballPos, false);
    attackers->AttackingFrontline(attackersBall);
    attackers->AttackingWidth(attackersBall);
    defenders->DefendingWidth(ballPos);
    defenders->BuildDefaultFormation(true, ballPos, TeamID::UNDEFINED);
    attackers->BuildDefaultFormation(false, attackersBall, TeamID::UNDEFINED);
    attackers->CalculateTargettedPassReceiver();
    attackers->CalculateStartingOffsideLine();
    defenders->CreateFormationZoneShapes(false);
    attackers->CreateFormationZoneShapes(true);
    defenders->UpdateFormationOffset(ballPos, false);
    attackers->UpdateFormationOffset(attackersBall, true);
}

Ref<v3d> cFormation::KeeperPlacement(cPlayer* player, v3d* ballPos, bool modernKeeper, v3d* standingAt) {
    if (!player || !player->soccerEngine || !player->soccerEngine->matchSetup)
        throw std::logic_error("cFormation::KeeperPlacement: the keeper belongs to no engine root with a set-up");
    const cMatchSetup::cDimensions& dims = player->soccerEngine->matchSetup->dimensions;
    // Distance from his own goal line, which lies at x = -52 in his side's frame.
    const float X = ballPos->vx + 52.0f;
    const float absY = std::fabs(ballPos->vy);
    const float w = dims.goal->vy;
    Ref<v3d> place = makeRef<v3d>();
    if (X < 25.0f && absY < 20.0f) {
        const float post = w / 2.0f + 0.5f;
        // The weighted angle passes once the ball is more than about 65 degrees off the line
        // straight out of goal (0.96 / 0.85 = 1.13 rad).
        if (std::atan2(absY, X) * 0.85f > 0.9599311f && post < absY && absY < dims.penaltyarea.y / 2.0f) {
            // Wide of the posts: on the line from the goal's centre to the ball,
            // just outside the near post.
            place->vy = post * shape::signOf(ballPos->vy);
            // The condition post < absY keeps the divisor above zero and him nearer the goal line
            // than the ball: with post 4, X 5 and absY 15 he stands 5 * 4 / 15 = 1.33 m out.
            place->vx = X * post / absY - 52.0f;
        } else {
            // On an arc 6 m out from a point behind the goal line.
            Ref<v3d> toBall = makeRef<v3d>(X + 4.0f, ballPos->vy, 0.0f);
            v3d::normScale(toBall, 6.0f, false);
            // A ball straight in front gives 6 - 54 = -48, so he stands 4 m off his line.
            place->vx = toBall->vx - 54.0f;
            place->vy = toBall->vy;
        }
        player->formationPosChanged = true;
        const int goalDirection = player->team ? player->team->goalDirection : 1;
        // standingAt is in the pitch frame, unlike ballPos, so the goal is turned by the side's
        // direction: with -1 it lies at x = 52.
        Ref<v3d> ownGoal = makeRef<v3d>(-52.0f * static_cast<float>(goalDirection), 0.0f, 0.0f);
        // MakeFormationRun tests this only for non-zero, and only without a formation action; the
        // 5 is not the speed he runs at. A target 15 m away or nearer gives 3 m/s, one at 40 m
        // gives 5.5.
        if (standingAt && v3d::dist(standingAt, ownGoal) < 7.0f) player->formationRunSpeed = 5.0f;
    } else {
        // Scales the pitch's 104 m down to the penalty area's depth, so a ball on the halfway line
        // (X = 52) asks for half that depth before the cap.
        float x = X / 104.0f * dims.penaltyarea.x;
        x = modernKeeper ? std::min(x * 1.05f, dims.penaltyspot + 5.0f) : std::min(x, dims.penaltyspot);
        place->vx = x - 52.0f;
        // The pitch's 78 m width shrinks to the goal's: a ball on the touchline at y = 39 puts him
        // level with a post, at w / 2.
        place->vy = ballPos->vy / 78.0f * w;
        player->formationPosChanged = true;
    }
    return place;
}

void cFormation::CalculateKeeperFormationPosition(cPlayer* player, v3d* ballPos) {
    Ref<v3d> place =
        KeeperPlacement(player, ballPos, player->currentTacticalRole == MatchdayTacticsData::PlayerRoles::MODERN_KEEPER,
                        player->startPosition);
    if (!player->formationPosition) player->formationPosition = makeRef<v3d>();
    v3d::set(player->formationPosition, place->vx, place->vy, 0.0f);
}

// The player passed in only leads to the side and the match; the cross marks whoever holds team
// position 4.
void cFormation::DrawDebugFormationPoint(cPlayer* player, const DebugLineRecorder::Colour& colour) {
    if (!player || !player->team || !player->match) return;
    cTeam* team = player->team;
    if (player->match->teamInPlay != team->homeAway) return;
    cPlayer* marked = team->teamPos.get(4);
    if (!marked || !marked->formationPosition) return;
    // A small cross of the marker's size (0.2 by 0.2 m) around the point.
    const float x = marked->formationPosition->vx;
    const float y = marked->formationPosition->vy;
    const float t = player->match->time;
    DebugLineRecorder::current().add({x - 0.1f, y, x + 0.1f, y, colour, t, 5.0f});
    DebugLineRecorder::current().add({x, y - 0.1f, x, y + 0.1f, colour, t, 5.0f});
}

}  // namespace ME
