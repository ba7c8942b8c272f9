/*
 * Maps each cosmetic kind to its name, its list of owned ids and its field on the club record.
 * `Owned` reads the shared account, while `Chosen` and `Choose` work only on the club they are
 * handed. A new kind needs a case in each switch, or it falls through to the number, the empty
 * list, zero or no change.
 */
#include "economy/cosmetics/CosmeticKinds.h"

#include "app/core/GVXController.h"

namespace GVX::CosmeticKinds {

std::string Name(Kind kind) {
    switch (kind) {
        case Kind::Kit: return "Kit";
        case Kind::Badge: return "Badge";
        case Kind::Nameplate: return "Nameplate";
        case Kind::Stadium_Seat: return "Stadium_Seat";
        case Kind::Stadium_CornerFlag: return "Stadium_CornerFlag";
        case Kind::Stadium_PitchStyle: return "Stadium_PitchStyle";
        case Kind::Stadium_PitchLine: return "Stadium_PitchLine";
        case Kind::Stadium_NetColour: return "Stadium_NetColour";
        case Kind::Compressed_Badge: return "Compressed_Badge";
    }
    // A value outside the enum is written as its number.
    return std::to_string(static_cast<std::int32_t>(kind));
}

std::vector<std::int32_t> Owned(Kind kind) {
    const GVXAccount& account = GVXController::GVXaccount;
    switch (kind) {
        case Kind::Kit: return account.Cosmetics_Kits();
        // Both badge kinds share one owned list, so owning a badge covers its small form too.
        case Kind::Badge:
        case Kind::Compressed_Badge: return account.Cosmetics_Badges();
        case Kind::Nameplate: return account.Cosmetics_Banners();
        case Kind::Stadium_Seat: return account.Cosmetics_Stadium_Seats();
        case Kind::Stadium_CornerFlag: return account.Cosmetics_Stadium_CornerFlags();
        case Kind::Stadium_PitchStyle: return account.Cosmetics_Stadium_Pitch();
        case Kind::Stadium_PitchLine:
        case Kind::Stadium_NetColour: return {1, 2, 3, 4, 5, 6, 7, 8, 9};
    }
    // An unknown kind owns nothing.
    return {};
}

std::int32_t Chosen(const Club& club, Kind kind) {
    switch (kind) {
        // Only the home kit's id stands for the chosen kit.
        case Kind::Kit: return club.Kit.HomeID;
        case Kind::Badge: return club.BadgeID;
        case Kind::Nameplate: return club.BannerID;
        case Kind::Stadium_Seat: return club.SeatsCosmeticID;
        case Kind::Stadium_CornerFlag: return club.CornerFlagCosmeticID;
        case Kind::Stadium_PitchStyle: return club.PitchCosmeticID;
        case Kind::Stadium_PitchLine: return club.PitchLinesCosmeticID;
        case Kind::Stadium_NetColour: return club.NetCosmeticID;
        // The small badge has no field of its own on the club, so zero is returned; the chosen
        // badge is read with `Kind::Badge`.
        case Kind::Compressed_Badge: return 0;
    }
    return 0;
}

// The id is not checked against `Owned`; that is left to the caller. Only the given record
// changes, so an edited copy leaves the account alone until it is stored there.
void Choose(Club& club, Kind kind, std::int32_t id) {
    switch (kind) {
        case Kind::Kit: club.Kit.UpdateKit(id); break;
        case Kind::Badge: club.BadgeID = id; break;
        case Kind::Nameplate: club.BannerID = id; break;
        case Kind::Stadium_Seat: club.SeatsCosmeticID = id; break;
        case Kind::Stadium_CornerFlag: club.CornerFlagCosmeticID = id; break;
        case Kind::Stadium_PitchStyle: club.PitchCosmeticID = id; break;
        case Kind::Stadium_PitchLine: club.PitchLinesCosmeticID = id; break;
        case Kind::Stadium_NetColour: club.NetCosmeticID = id; break;
        // Has no field to set, so the club stays as it is.
        case Kind::Compressed_Badge: break;
    }
}

}  // namespace GVX::CosmeticKinds
