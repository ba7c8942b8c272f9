/*
 * Converts between the app's player record and its flat database row. Both directions share one
 * member-by-member copy; the attributes, an object on one side and JSON text on the other, are
 * handled apart.
 */
#include "app/localdb/LocalDatabaseRows.h"

#include "app/json/JsonFields.h"

#include <nlohmann/json.hpp>

namespace {

// Copies the members named alike, one way or the other.
template <class From, class To>
void copyShared(const From& from, To& to) {
    // A new column needs a line here as well as in Columns, or it is stored and read back with its
    // default. PlayerAttributes is left out because its type differs between the two sides.
    to.PlayerID = from.PlayerID;
    to.PlayerDataID = from.PlayerDataID;
    to.CountryDataID = from.CountryDataID;
    to.Position = from.Position;
    to.Rating = from.Rating;
    to.Forename = from.Forename;
    to.Surname = from.Surname;
    to.Foot = from.Foot;
    to.Height = from.Height;
    to.Weight = from.Weight;
    to.HairColour = from.HairColour;
    to.HairStyle = from.HairStyle;
    to.SkinColour = from.SkinColour;
    to.FacialHair = from.FacialHair;
    to.CardType = from.CardType;
    to.Value = from.Value;
    to.DOB = from.DOB;
    to.PhotoFileName = from.PhotoFileName;
    to.ClubID = from.ClubID;
    to.LeagueID = from.LeagueID;
    to.ClubDataID = from.ClubDataID;
    to.LeagueDataID = from.LeagueDataID;
    to.LeagueCountryID = from.LeagueCountryID;
}

}  // namespace

PlayerDataSQL PlayerDataSQL::FromRecord(const GVX::PlayerData& record) {
    PlayerDataSQL row;
    copyShared(record, row);
    row.PlayerAttributes = GVX::Json::Write(record.PlayerAttributes).dump();
    return row;
}

GVX::PlayerData PlayerDataSQL::ToRecord() const {
    GVX::PlayerData record;
    copyShared(*this, record);
    // Empty text is not valid JSON, so it is skipped and the attributes keep their defaults.
    if (!PlayerAttributes.empty()) {
        // With exceptions switched off, bad text gives a discarded value, which lets the error
        // name the player.
        const nlohmann::json attributes = nlohmann::json::parse(PlayerAttributes, nullptr, false);
        if (attributes.is_discarded())
            throw GVX::Json::FormatError("PlayerAttributes", "the attributes of player " + std::to_string(PlayerID) +
                                                                 " are not JSON");
        GVX::Json::Read(attributes, record.PlayerAttributes);
    }
    return record;
}
