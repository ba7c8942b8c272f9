#pragma once
// The club stadium record's own rules over the account's stadium
// (GVX_Facility): the stand part of each compass position, the pieces'
// construction state and level, the capacity summed from the stand tables,
// the default pieces and the record-side start-cost rule; and the app
// events the stadium screen, the facilities screen and the upgrade dialogs
// exchange.
#include "app/core/GVXController.h"
#include "app/events/EventBase.h"
#include "app/records/ClubStadium.h"
#include "ui/club/map/FacilitiesData.h"

#include <cstdint>
#include <string>

namespace GVX {

class GVXAccount;

enum class StadiumPosition : std::int32_t {
    North = 0, North_East = 1, East = 2, South_East = 3, South = 4, South_West = 5, West = 6, North_West = 7,
};

// A fresh record: level 1, no upgrade running (build time and target -1),
// colour "000000", a square pitch, no pieces.
ClubStadium NewClubStadium();
ClubStadium NewClubStadium(std::string name, std::string colour, std::int32_t capacity, FacilitiesData::PitchStyle pitch);

// A piece for the position, its part set by the position (north and south
// the side stands, east and west the ends, the rest corners; a value outside
// 0 to 7 a corner).
StadiumPiece NewStadiumPiece(std::int32_t position);
FacilitiesData::StadiumPartID PartOf(const StadiumPiece& piece);
inline bool UnderConstruction(const StadiumPiece& piece) { return piece.BuildTime > 0; }
// Every piece stands at the account's facility level.
std::int32_t PieceLevel(const GVXAccount& account);

// The sum of the stand capacities of the pieces at the stadium's level.
void SetStadiumCapacity(ClubStadium& stadium, const FacilitiesData& tables);
// Adds a piece for each position the record lacks, in position order.
void AddDefaultStadiumPieces(ClubStadium& stadium);
// The record's own cost rule from its level to the target: in credits the
// sum of the step costs, in cash the sum of ((L - 1) x 500)^2; 0 for a target
// at or below the level. Other purchase types are refused
// (std::invalid_argument).
double GetStartStadiumCost(const ClubStadium& stadium, GVXController::PurchaseTypeGVX purchaseType,
                           std::int32_t targetLevel);

class UpdateStadiumData : public EventBase {};
class InitStadiumUpgradeTimer : public EventBase {};
class RevertStadiumData : public EventBase {};
class SetStadiumColourID : public EventBase {
public:
    std::int32_t ColourID = 0;
    explicit SetStadiumColourID(std::int32_t colourID) : ColourID(colourID) {}
};
class StadiumUIToggled : public EventBase {
public:
    bool UIToggled = false;
    explicit StadiumUIToggled(bool toggled) : UIToggled(toggled) {}
};
class OnPostStadiumSave : public EventBase {};
class ReturnToOverviewCoroutine : public EventBase {};
class EnableStadiumScreenUI : public EventBase {};
class DisableStadiumScreenUI : public EventBase {};
class PostStadiumUpgradeStart : public EventBase {};
class PostStadiumUpgradeComplete : public EventBase {
public:
    std::int32_t PrevStadiumLevel = 0, UpgradeStadiumLevel = 0, StadiumColourID = 0;
    bool PlayAnimation = false;
    PostStadiumUpgradeComplete(std::int32_t prev, std::int32_t upgrade, std::int32_t colour, bool play)
        : PrevStadiumLevel(prev), UpgradeStadiumLevel(upgrade), StadiumColourID(colour), PlayAnimation(play) {}
};
class PostStadiumUpgradeAnimation : public EventBase {
public:
    std::int32_t PreviousStadiumLevel = 0;
    explicit PostStadiumUpgradeAnimation(std::int32_t previous) : PreviousStadiumLevel(previous) {}
};

}  // namespace GVX
