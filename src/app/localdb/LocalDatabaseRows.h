#pragma once
// The rows of the local player database: a saved account ("Accounts") and a
// static player record ("PlayerDataSQL"). Each row lists its columns once,
// in table order, in a static template `Columns(self, visitor)`, which the
// table definition, the statements and the row reader all follow.
#include "app/players/PlayerData.h"

#include <cstdint>
#include <string>

// A saved copy of the account. The database assigns the ID on insert.
struct Account {
    std::int32_t ID = 0;
    std::string GVXAccount;  // the account as JSON
};

// The columns of a static player record, with the league's country as
// LeagueCountry. The attributes are their JSON text; an empty text stands
// for none.
template <class LeagueCountry>
struct PlayerDataColumns {
    std::int32_t PlayerID = 0;
    std::int32_t PlayerDataID = 0;
    std::int32_t CountryDataID = 0;
    std::int32_t Position = 0;
    std::int32_t Rating = 0;
    std::string Forename;
    std::string Surname;
    std::int32_t Foot = 0;
    std::int32_t Height = 0;
    std::int32_t Weight = 0;
    std::int32_t HairColour = 0;
    std::int32_t HairStyle = 0;
    std::int32_t SkinColour = 0;
    std::int32_t FacialHair = 0;
    std::int32_t CardType = 0;
    std::int32_t Value = 0;
    std::int64_t DOB = 0;
    std::string PhotoFileName;
    std::int32_t ClubID = 0;
    std::int32_t LeagueID = 0;
    std::int32_t ClubDataID = 0;
    std::int32_t LeagueDataID = 0;
    LeagueCountry LeagueCountryID{};
    std::string PlayerAttributes;

    template <class Self, class V>
    static void Columns(Self& s, V& v) {
        v("PlayerID", s.PlayerID);
        v("PlayerDataID", s.PlayerDataID);
        v("CountryDataID", s.CountryDataID);
        v("Position", s.Position);
        v("Rating", s.Rating);
        v("Forename", s.Forename);
        v("Surname", s.Surname);
        v("Foot", s.Foot);
        v("Height", s.Height);
        v("Weight", s.Weight);
        v("HairColour", s.HairColour);
        v("HairStyle", s.HairStyle);
        v("SkinColour", s.SkinColour);
        v("FacialHair", s.FacialHair);
        v("CardType", s.CardType);
        v("Value", s.Value);
        v("DOB", s.DOB);
        v("PhotoFileName", s.PhotoFileName);
        v("ClubID", s.ClubID);
        v("LeagueID", s.LeagueID);
        v("ClubDataID", s.ClubDataID);
        v("LeagueDataID", s.LeagueDataID);
        v("LeagueCountryID", s.LeagueCountryID);
        v("PlayerAttributes", s.PlayerAttributes);
    }
};

// A row of the player table, keyed by PlayerID.
struct PlayerDataSQL : PlayerDataColumns<std::string> {
    // Every column from the record's member of the same name.
    static PlayerDataSQL FromRecord(const GVX::PlayerData& record);
    // The record with the columns' values; the attributes read from their
    // JSON text (GVX::Json::FormatError when it does not read).
    GVX::PlayerData ToRecord() const;
};

namespace GVX {

// The same columns with the league's country as a number; bound to no
// table.
struct PlayerDataSQL : PlayerDataColumns<std::int32_t> {};

}  // namespace GVX
