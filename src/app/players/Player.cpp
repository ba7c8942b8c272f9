/*
 * Builds an owned card from a static record, finds that record again by player ID, and maps the
 * card type to a wildcard type. The card copies only the IDs and the type, so every other detail
 * depends on the store still holding the record.
 */
#include "app/players/Player.h"

#include "app/data/StaticData.h"

#include <stdexcept>

namespace GVX {

Player::Player(const GVX::PlayerData& record)
    : PlayerID(record.PlayerID),
      PlayerDataID(record.PlayerDataID),
      CardType(static_cast<CardConstants::PlayerCardType>(record.CardType)) {}

GVX::PlayerData& Player::PlayerData() const {
    auto it = StaticData::PlayerDataDict.find(PlayerID);
    if (it == StaticData::PlayerDataDict.end())
        throw std::out_of_range("Player.PlayerData() - Player ID " + std::to_string(PlayerID) + ", Player Data ID " +
                                std::to_string(PlayerDataID) + " not found in StaticData.PlayerDataDict.");
    // Although the method is const, this refers to the shared record itself: a write through it
    // shows on every card with the same player ID.
    return it->second;
}

CardConstants::WildcardType Player::GetWildCardType() const {
    using CT = CardConstants::PlayerCardType;
    using WT = CardConstants::WildcardType;
    switch (CardType) {
        case CT::Green: return WT::Green;
        case CT::Blue: return WT::Blue;
        case CT::Purple: return WT::Purple;
        case CT::Gold: return WT::Gold;
        case CT::CaptainCard: return WT::Silver;
        case CT::SeasonPass: return WT::Gold;
        // Catches Silver itself and any number without a case, which the casts from stored
        // integers can produce.
        default: return WT::Silver;
    }
}

}  // namespace GVX
