#pragma once
// The fixed places of the pitch, named once per match by the engine root.
// Pairs are indexed by goal end: 0 is the -x end, 1 the +x end.
// GetClosestGoalLinePoint, which reads a player, is defined in
// player/cPlayerGeometry.cpp.
#include "me/geometry/Ref.h"
#include "me/geometry/meConst.h"
#include "me/geometry/v3d.h"

#include <array>
#include <vector>

namespace ME {

class cPlayer;

class cPlaces {
public:
    std::array<Ref<v3d>, 2> topCorner;     // on the -y touchline
    std::array<Ref<v3d>, 2> bottomCorner;  // on the +y touchline
    Ref<v3d> corner;
    std::array<Ref<v3d>, 2> goal;          // goal-line centres
    std::array<Ref<v3d>, 2> penaltySpot;
    std::array<Ref<v3d>, 2> penaltyTargetDefault;
    std::array<cRect, 2> penaltyArea;      // topLeft holds the smaller x and y
    std::array<cRect, 2> sixYardBox;
    std::array<Ref<v3d>, 2> frontPost;     // -y post
    std::array<Ref<v3d>, 2> backPost;      // +y post
    Ref<v3d> _tunnel;
    Ref<v3d> tunnelEnd;
    std::vector<Ref<v3d>> subEntrance;     // empty until the entrances are set up
    std::array<Ref<v3d>, 2> bench;
    std::array<Ref<v3d>, 2> frontPenaltyArea;
    std::array<Ref<v3d>, 2> backPenaltyArea;

    // Nothing is set; the engine root fills the fields.
    cPlaces() = default;

    // A fresh vector on every read, which the caller may change.
    Ref<v3d> tunnel() const;
    void tunnel(v3d* value);

    // A point on the goal line of end dirIndex for the player to guard: between
    // the posts when the player ends the state beyond the middle third,
    // otherwise across the penalty area's width. Stores a fresh zero vector as
    // the player's state end position when it is missing.
    Ref<v3d> GetClosestGoalLinePoint(int dirIndex, cPlayer* player) const;
};

}  // namespace ME
