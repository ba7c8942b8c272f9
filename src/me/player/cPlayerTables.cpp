/*
 * Sets the starting values of a player's run offsets, score curves and scratch vectors. The
 * constructor builds its vectors through two small helpers that allocate anew on each call, so no
 * two fields and no two players start out sharing one. Clear() later puts the formation job back
 * to none and leaves the tables alone.
 */
#include "me/player/cPlayerTables.h"

#include <initializer_list>

namespace ME {

namespace {

Ref<v3d> zero() { return makeRef<v3d>(); }

// Keeps the order of the pairs and puts each point at height 0. Every entry is its own allocation.
std::vector<Ref<v3d>> offsets(std::initializer_list<std::pair<float, float>> xy) {
    std::vector<Ref<v3d>> out;
    out.reserve(xy.size());
    for (const auto& p : xy) out.push_back(makeRef<v3d>(p.first, p.second, 0.0f));
    return out;
}

}  // namespace

// runDestination still holds the last job's point afterwards, so IsSet() is what tells whether a
// job stands.
void cPlayerTables::FormationOffsetData::Clear() {
    formationAction = formationActions::NONE;
    formationActionTargetPlayer = nullptr;
    markingDistanceScore = 0.0f;
    markingPriority = MatchdayTacticsData::PosPriority::NONE;
    markingOptions.clear();
    secondaryMarker = false;
}

// Curves must hold an even count of numbers: one left out would shift every later (x, score) pair.
// passDistShort, for example, lists -1 at x 0, 0 at 4, 1 from 6 to 8, 0.7 at 12 and 0 from 30 on.
// The order of roulTypes matters too, because getTackleType pairs its entries with weights by
// index. Ref fields not named here, such as passPos and lookTargetVector, start empty.
cPlayerTables::cPlayerTables()
    : peelRunOffsets(offsets({{0, 0}, {-1, 5}, {3, 4}, {2, 6}, {2, 8}, {1.5f, 10}})),
      forwardRunOffsets(offsets({{0, 0}, {7, 2.5f}, {9, 1}, {10, 3}, {12, 2}, {12, 4}})),
      overlappingRunOffsets(offsets({{0, 0}, {-2, 3}, {0, 3}, {2, 3}})),
      midfieldForwardRunOffsets(offsets({{6, 0}, {4, 6}, {4, -6}, {8, 4}, {8, -4}})),
      midfieldBackwardRunOffsets(offsets({{-5, 0}, {-3, 3}, {-3, -3}, {-6, 4}, {-6, -4}})),
      boxRunBallRelativePosition(zero()),
      formationPosition(zero()),
      formationPitchPos(zero()),
      formationPos(zero()),
      formationPosBaseShape(zero()),
      zoneRunPos(zero()),
      lastFormationFromBallPos(zero()),
      threatRelativePos(zero()),
      genPos(zero()),
      genVel(zero()),
      dribbleOpponentDist{0, 5, 18, 5, 27, 15, 100, 15},
      passDistShort{0, -1, 4, 0, 6, 1, 8, 1, 12, 0.7f, 20, 0.2f, 30, 0, 100, 0},
      passDistShortFinalThird{0, -1, 4, 0, 5, 1, 6, 1, 10, 0.5f, 16, 0, 100, 0},
      passDistMixed{0, -1, 4, 0, 6, 0.2f, 8, 0.7f, 10, 1, 15, 1, 20, 0.6f, 40, 0, 100, 0},
      passDistMixedFinalThird{0, -1, 4, 0, 7, 1, 15, 1, 30, 0, 100, 0},
      passDistDirect{0, -1, 4, 0, 15, 1, 40, 1, 100, 0},
      passDistDirectFinalThird{0, -1, 4, 0, 10, 1, 30, 1, 60, 0},
      passSideBothFlanks{0, 1, 0.25f, 0.5f, 0.35f, 0, 0.65f, 0, 0.75f, 0.5f, 1, 1, 100, 1},
      passSideMiddle{0, 0, 0.25f, 0, 0.35f, 1, 0.65f, 1, 0.75f, 0, 1, 0, 100, 0},
      passSideRightFlank{0, 0, 0.6f, 0, 0.7f, 1, 1, 1, 100, 1},
      passSideLeftFlank{0, 1, 0.3f, 1, 0.4f, 0, 1, 0, 100, 0},
      upfieldShort{0, 2, 0.25f, 1, 1, 1},
      downfieldShort{0, -2, 0.35f, 0, 0.8f, 0, 1, -1},
      upfieldMixed{0, 2, 0.25f, 1, 1, 1},
      downfieldMixed{0, -2, 0.35f, 0, 0.8f, 0, 1, -1},
      backpassDist{0, -1, 3, 0, 5, 1, 10, 1, 25, 0.5f, 40, 0},
      backpassDistFinalThird{0, -1, 3, 0, 5, 1, 8, 1, 15, 0.5f, 25, 0},
      backpassSpace{0, 0, 3, 0.3f, 10, 1},
      backpassDanger{0, 0, 5.5f, 0.2f, 16.5f, 0.75f, 21.5f, 1},
      shotScoreBooster{0, 4, 5, 3, 12, 2.5f, 18, 1, 30, 1},
      roulTypes{tackleTypes::CHOP, tackleTypes::SLIDE, tackleTypes::CUT_OFF, tackleTypes::BARGE},
      ballInteractionAnimation(makeRef<cPlayerAnimation>(PlayerAnimation::SHOOT, 0.0f)),
      controlShotTypes{cSoccerEngine::shotTypes::KICK, cSoccerEngine::shotTypes::PLACED,
                       cSoccerEngine::shotTypes::DRIVE, cSoccerEngine::shotTypes::CHIP},
      firstTimeShotTypes{cSoccerEngine::shotTypes::VOLLEY, cSoccerEngine::shotTypes::FLYING_VOLLEY,
                         cSoccerEngine::shotTypes::OVERHEAD_KICK, cSoccerEngine::shotTypes::HEADER,
                         cSoccerEngine::shotTypes::DIVING_HEADER},
      debugDivePos(zero()),
      targetRotv3d(zero()),
      lookTargetPos(zero()),
      savePos(zero()),
      currentPitchPos(zero()),
      currentPitchVel(zero()),
      actionPitchPos(zero()),
      prevActionPitchPos(zero()),
      lookAtTarget(zero()),
      postCollisionPosThisFrame(zero()) {
    // The array starts with empty references, so each slot is given a vector of its own;
    // supportPitchPositions is left empty.
    for (auto& d : dribbleDirections) d = zero();
}

}  // namespace ME
