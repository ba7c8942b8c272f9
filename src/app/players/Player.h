#pragma once
// The owned player card: the card's identity and the user's match
// statistics, as the user-data document stores it. Everything that
// describes the footballer is in the static record with the same player ID
// (PlayerData).
#include "app/players/PlayerData.h"
#include "app/records/CardConstants.h"
#include "app/records/TrainingDrill.h"

#include <cstdint>
#include <optional>

namespace GVX {

class Player {
public:
    std::int32_t PlayerID = -1;
    std::int32_t PlayerDataID = 0;
    CardConstants::PlayerCardType CardType = CardConstants::PlayerCardType::Silver;
    std::int32_t GamesPlayed = 0;
    std::int32_t GoalsScored = 0;
    std::int32_t CleanSheets = 0;
    std::int32_t Assists = 0;
    std::int32_t ManOfTheMatch = 0;
    float LastMatchRating = 0.0f;
    std::optional<GVX::TrainingDrill> TrainingDrill;

    Player() = default;
    // The card of a static record: its IDs and card type, no statistics.
    explicit Player(const GVX::PlayerData& record);

    // The static record with this player ID in the static data store;
    // std::out_of_range naming both IDs when the store does not hold it.
    GVX::PlayerData& PlayerData() const;
    std::int32_t GetLevelRating() const { return PlayerData().Rating; }
    bool IsFromCountry(std::int32_t countryID) const { return PlayerData().CountryDataID == countryID; }
    CardConstants::WildcardType GetWildCardType() const;
    bool IsTrainingApplied() const { return TrainingDrill && TrainingDrill->Duration > 0; }

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("PlayerID", s.PlayerID);
        v("PlayerDataID", s.PlayerDataID);
        v("CardType", s.CardType);
        v("GamesPlayed", s.GamesPlayed);
        v("GoalsScored", s.GoalsScored);
        v("CleanSheets", s.CleanSheets);
        v("Assists", s.Assists);
        v("ManOfTheMatch", s.ManOfTheMatch);
        v("LastMatchRating", s.LastMatchRating);
        v("TrainingDrill", s.TrainingDrill);
    }

    // Match-connection form: presence flag, then the members in order, the
    // drill as a nested record with its own presence flag.
    template <class Writer>
    static void write(Writer& w, const Player* player);
    // False (nothing more read) for a record written as absent.
    template <class Reader>
    static bool read(Reader& r, Player& player);
};

template <class Writer>
void Player::write(Writer& w, const Player* p) {
    w.writeBool(p != nullptr);
    if (!p) return;
    w.writeInt(p->PlayerID);
    w.writeInt(p->PlayerDataID);
    w.writeInt(static_cast<std::int32_t>(p->CardType));
    w.writeInt(p->GamesPlayed);
    w.writeInt(p->GoalsScored);
    w.writeInt(p->CleanSheets);
    w.writeInt(p->Assists);
    w.writeInt(p->ManOfTheMatch);
    w.writeFloat(p->LastMatchRating);
    w.writeBool(p->TrainingDrill.has_value());
    if (p->TrainingDrill) p->TrainingDrill->write(w);
}

template <class Reader>
bool Player::read(Reader& r, Player& p) {
    if (!r.readBool()) return false;
    p.PlayerID = r.readInt();
    p.PlayerDataID = r.readInt();
    p.CardType = static_cast<CardConstants::PlayerCardType>(r.readInt());
    p.GamesPlayed = r.readInt();
    p.GoalsScored = r.readInt();
    p.CleanSheets = r.readInt();
    p.Assists = r.readInt();
    p.ManOfTheMatch = r.readInt();
    p.LastMatchRating = r.readFloat();
    p.TrainingDrill.reset();
    if (r.readBool()) p.TrainingDrill.emplace().read(r);
    return true;
}

}  // namespace GVX
