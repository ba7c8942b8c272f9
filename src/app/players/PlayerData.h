#pragma once
// The static player record: everything that describes a footballer (names,
// position, rating, physique, club and league, the 35 attributes). The
// backend sends these with the replies that bring players; the static data
// store keeps them by player ID (StaticData::PlayerDataDict).
#include "app/players/PlayerAttributes.h"
#include "app/records/TrainingDrill.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace GVX {

class Player;

class PlayerData {
public:
    std::int32_t PlayerID = 0;
    std::int32_t PlayerDataID = 0;  // the footballer in the name data pack
    std::int32_t CountryDataID = 0;
    std::int32_t Position = 0;  // position bit mask; bit 0 is the goalkeeper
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
    std::string PhotoFileNameAction;
    std::int32_t ClubID = 0;
    std::int32_t LeagueID = 0;
    std::int32_t ClubDataID = 0;
    std::int32_t LeagueDataID = 0;
    std::string LeagueCountryID;
    GVX::PlayerAttributes PlayerAttributes;

    // The surname alone without a forename, else "F. Surname".
    std::string ShortName() const;
    // The surname for display; with checkDuplicate, the short name when
    // another record of the dictionary has the same surname.
    std::string GetSurname(bool checkDuplicate) const;
    bool PlayerIsGoalKeeper() const { return (Position & 1) != 0; }
    // The highest level of the card type in the server metadata's card-type
    // criteria; std::out_of_range when they lack the card type.
    std::int32_t GetMaxLevel() const;
    std::int32_t GetDefaultLevelRating() const { return Rating; }
    float ApplyValueModification() const { return 0.0f; }

    // Copies the photo and the names of the footballer from the name data
    // pack; logs an error and changes nothing when the pack lacks him.
    void SetDataPackData();
    bool IsMissingDataPackData() const { return PhotoFileName.empty() || Forename.empty() || Surname.empty(); }
    // Adds the drill's boost to the trained attributes, in place. Meant for
    // a copy: on the shared record of the static data store every match
    // would add the boost again.
    void ApplyTrainingDrill(const TrainingDrill& drill);
    // The record as a match plays it, the one a fixture is built from: a
    // copy with the running drill of the player's line-up entry added (no
    // entry, no drill or an ended drill adds nothing). This record stays as
    // it is.
    PlayerData WithTrainingApplied(const Player* lineupEntry) const;

    std::vector<float> GetAttributeGroup(GroupedAttributes group) const;
    std::vector<float> GetAttackingAttributes() const;
    std::vector<float> GetDefensiveAttributes() const;
    std::vector<float> GetTechnicalAttributes() const;
    std::vector<float> GetPhysicalAttributes() const;
    std::vector<float> GetGoalKeepingAttributes() const;
    std::vector<float> GetMentalAttributes() const;
    std::vector<float> GetLongTechAttributes() const;
    std::vector<float> GetDefaultAttributes() const;
    // The six on the card face: tackling, passing, strength, finishing,
    // pace, dribbling.
    std::array<float, 6> GetPlayerCardAttributes() const;
    std::array<float, 6> GetNextLevelPlayerCardAttributes() const { return GetPlayerCardAttributes(); }
    std::vector<float> GetNextLevelGoalKeepingAttributes() const { return GetGoalKeepingAttributes(); }

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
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
        v("PhotoFileNameAction", s.PhotoFileNameAction);
        v("ClubID", s.ClubID);
        v("LeagueID", s.LeagueID);
        v("ClubDataID", s.ClubDataID);
        v("LeagueDataID", s.LeagueDataID);
        v("LeagueCountryID", s.LeagueCountryID);
        v("PlayerAttributes", s.PlayerAttributes);
    }

    // Match-connection form: presence flag, then the members in order, the
    // attributes as a nested record (presence flag, 35 floats). The writer
    // and reader supply writeBool/Int/Long/Float/String and their reads.
    template <class Writer>
    static void write(Writer& w, const PlayerData* record);
    // False (nothing more read) for a record written as absent.
    template <class Reader>
    static bool read(Reader& r, PlayerData& record);
};

template <class Writer>
void PlayerData::write(Writer& w, const PlayerData* p) {
    w.writeBool(p != nullptr);
    if (!p) return;
    w.writeInt(p->PlayerID);
    w.writeInt(p->PlayerDataID);
    w.writeInt(p->CountryDataID);
    w.writeInt(p->Position);
    w.writeInt(p->Rating);
    w.writeString(p->Forename);
    w.writeString(p->Surname);
    w.writeInt(p->Foot);
    w.writeInt(p->Height);
    w.writeInt(p->Weight);
    w.writeInt(p->HairColour);
    w.writeInt(p->HairStyle);
    w.writeInt(p->SkinColour);
    w.writeInt(p->FacialHair);
    w.writeInt(p->CardType);
    w.writeInt(p->Value);
    w.writeLong(p->DOB);
    w.writeString(p->PhotoFileName);
    w.writeString(p->PhotoFileNameAction);
    w.writeInt(p->ClubID);
    w.writeInt(p->LeagueID);
    w.writeInt(p->ClubDataID);
    w.writeInt(p->LeagueDataID);
    w.writeString(p->LeagueCountryID);
    w.writeBool(true);
    p->PlayerAttributes.write(w);
}

template <class Reader>
bool PlayerData::read(Reader& r, PlayerData& p) {
    if (!r.readBool()) return false;
    p.PlayerID = r.readInt();
    p.PlayerDataID = r.readInt();
    p.CountryDataID = r.readInt();
    p.Position = r.readInt();
    p.Rating = r.readInt();
    p.Forename = r.readString();
    p.Surname = r.readString();
    p.Foot = r.readInt();
    p.Height = r.readInt();
    p.Weight = r.readInt();
    p.HairColour = r.readInt();
    p.HairStyle = r.readInt();
    p.SkinColour = r.readInt();
    p.FacialHair = r.readInt();
    p.CardType = r.readInt();
    p.Value = r.readInt();
    p.DOB = r.readLong();
    p.PhotoFileName = r.readString();
    p.PhotoFileNameAction = r.readString();
    p.ClubID = r.readInt();
    p.LeagueID = r.readInt();
    p.ClubDataID = r.readInt();
    p.LeagueDataID = r.readInt();
    p.LeagueCountryID = r.readString();
    // An attribute record written as absent leaves the new record's zeros.
    p.PlayerAttributes = {};
    if (r.readBool()) p.PlayerAttributes.read(r);
    return true;
}

}  // namespace GVX
