/*
 * Creates stadium records, completes their stands and derives seats and upgrade costs from them. A
 * new record has no seats counted: AddDefaultStadiumPieces fills in the stands, and
 * SetStadiumCapacity then sums them, so it has to run after the pieces or the level change.
 */
#include "ui/club/map/StadiumRecord.h"

#include "app/account/GVXAccount.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace GVX {

ClubStadium NewClubStadium() {
    ClubStadium stadium;
    stadium.Name = "Home Ground";
    stadium.Level = 1;
    // Together with the target level of -1 this marks that no upgrade is running; the facilities
    // screen tests for a build time below 1.
    stadium.BuildTime = -1;
    stadium.UpgradeTargetLevel = -1;
    stadium.Colour = "000000";
    stadium.Pitch = static_cast<std::int32_t>(FacilitiesData::PitchStyle::Square);
    stadium.Capacity = 0;
    return stadium;
}

ClubStadium NewClubStadium(std::string name, std::string colour, std::int32_t capacity, FacilitiesData::PitchStyle pitch) {
    ClubStadium stadium = NewClubStadium();
    stadium.Name = std::move(name);
    stadium.Colour = std::move(colour);
    stadium.Capacity = capacity;
    stadium.Pitch = static_cast<std::int32_t>(pitch);
    return stadium;
}

namespace {

FacilitiesData::StadiumPartID partOfPosition(std::int32_t position) {
    switch (static_cast<StadiumPosition>(position)) {
        case StadiumPosition::North:
        case StadiumPosition::South: return FacilitiesData::StadiumPartID::Pitch;
        case StadiumPosition::East:
        case StadiumPosition::West: return FacilitiesData::StadiumPartID::Goal;
        // Positions that are not one of the four sides, unknown numbers included, count as
        // corners.
        default: return FacilitiesData::StadiumPartID::Corner;
    }
}

}  // namespace

StadiumPiece NewStadiumPiece(std::int32_t position) {
    StadiumPiece piece;
    piece.PieceLocation = position;
    piece.Part = static_cast<std::int32_t>(partOfPosition(position));
    return piece;
}

FacilitiesData::StadiumPartID PartOf(const StadiumPiece& piece) {
    if (piece.Part.is_number_integer()) {
        // The stored part is used only if it is an integer from 0 to 2; otherwise the position
        // decides, so a record without a usable part still gets seats.
        const auto part = piece.Part.get<std::int32_t>();
        if (part >= 0 && part <= 2) return static_cast<FacilitiesData::StadiumPartID>(part);
    }
    return partOfPosition(piece.PieceLocation);
}

std::int32_t PieceLevel(const GVXAccount& account) { return account.FacilityLevel(); }

void SetStadiumCapacity(ClubStadium& stadium, const FacilitiesData& tables) {
    std::int32_t seats = 0;
    // Every stand counts at the stadium's level. At level 8, two Pitch, two Goal and four Corner
    // stands give 64000 + 32000 + 32000 = 128000, the maximum. A level outside 0 to 8 throws
    // before Capacity is changed.
    for (const StadiumPiece& piece : stadium.StadiumPieces) seats += tables.GetStandCapacity(PartOf(piece), stadium.Level);
    stadium.Capacity = seats;
}

void AddDefaultStadiumPieces(ClubStadium& stadium) {
    for (std::int32_t position = 0; position < 8; ++position) {
        // Existing pieces stay untouched, so a second call adds nothing.
        const bool present = std::any_of(stadium.StadiumPieces.begin(), stadium.StadiumPieces.end(),
                                         [&](const StadiumPiece& p) { return p.PieceLocation == position; });
        if (!present) stadium.StadiumPieces.push_back(NewStadiumPiece(position));
    }
}

double GetStartStadiumCost(const ClubStadium& stadium, GVXController::PurchaseTypeGVX purchaseType,
                           std::int32_t targetLevel) {
    using PT = GVXController::PurchaseTypeGVX;
    static const double stepCredits[9] = {0, 0, 25, 50, 100, 300, 600, 1200, 2400};
    // Refused purchase types throw before any sum, even when there is no step to pay for.
    switch (purchaseType) {
        case PT::premiumCurrency:
        case PT::FreeCurrency: break;
        case PT::EntirelyFree:
        case PT::RealCurrency: throw std::invalid_argument("Dissallowed purchase type for Start Stadium Upgrade");
        default: throw std::invalid_argument("Purchase type not found Start Stadium Upgrade");
    }
    double cost = 0;
    // Sums each step above the current level; a target at or below it costs 0. From level 3 to 5,
    // premium currency pays 100 + 300 = 400 and free currency 1500² + 2000² = 6250000. The start
    // costs in FacilityPrices.h play no part here.
    for (std::int32_t level = stadium.Level + 1; level <= targetLevel; ++level) {
        if (purchaseType == PT::premiumCurrency) {
            if (level < 1 || level > 8) throw std::out_of_range("no step cost for stadium level " + std::to_string(level));
            cost += stepCredits[level];
        } else {
            cost += std::pow((level - 1) * 500.0, 2.0);
        }
    }
    return cost;
}

}  // namespace GVX
