/*
 * Derives display names, a level limit, attribute lists and a trained copy from a static player
 * record. The duplicate check depends on the record dictionary and the pack names on the parsed
 * data pack, so each must be loaded before the call that uses it. The attribute getters return
 * copies of this record's values as they stand; for trained values, call them on the result of
 * WithTrainingApplied.
 */
#include "app/players/PlayerData.h"

#include "app/account/GVXMetaData.h"
#include "app/players/Player.h"

#include "app/data/StaticData.h"
#include "platform/Debug.h"

#include <stdexcept>

namespace GVX {

std::string PlayerData::ShortName() const {
    if (Forename.empty()) return Surname;
    // The whole first character: its UTF-8 lead byte and the continuation
    // bytes after it ("Émile" gives "É").
    std::size_t end = 1;
    while (end < Forename.size() && (static_cast<unsigned char>(Forename[end]) & 0xC0) == 0x80) ++end;
    // É is the two bytes C3 89 in UTF-8, so end is 2 here; cutting after one byte would leave
    // invalid text.
    return Forename.substr(0, end) + ". " + Surname;
}

std::string PlayerData::GetSurname(bool checkDuplicate) const {
    // A default-built Player card carries exactly this pair. A default-built PlayerData has player
    // ID 0 instead, so it passes this test and shows as "0" through the next one.
    if (PlayerID == -1 && PlayerDataID == 0) return "Broken Player";
    if (Surname.empty()) return std::to_string(PlayerID);
    if (!checkDuplicate) return Surname;
    // Passing false ends the recursion, as the inner call then does no search of its own. The
    // record skips itself by player ID, and each checked call may walk the whole dictionary. Two
    // players who share surname and initial still get the same text.
    for (const auto& [id, other] : StaticData::PlayerDataDict)
        if (other.PlayerID != PlayerID && other.GetSurname(false) == Surname) return ShortName();
    return Surname;
}

std::int32_t PlayerData::GetMaxLevel() const {
    const auto& criteria = GVXMetaData::PlayerData.CardTypeCriteria;
    const auto it = criteria.find(CardType);
    if (it == criteria.end())
        throw std::out_of_range("PlayerData.GetMaxLevel() - no card-type criteria for card type " +
                                std::to_string(CardType));
    return it->second.MaxLevel;
}

void PlayerData::SetDataPackData() {
    // The first entry with the ID wins.
    for (const DataPackClasses::Playerdata& entry : StaticData::ParsedPlayerData) {
        if (entry.PlayerDataID != PlayerDataID) continue;
        // Values are copied even when empty, so an empty name in the pack replaces a filled one
        // and IsMissingDataPackData then gives true. PhotoFileNameAction is left alone.
        PhotoFileName = entry.PhotoFilename;
        Forename = entry.Forename;
        Surname = entry.Surname;
        return;
    }
    Debug::LogError("PlayerData.SetDataPackData() - no data pack entry for Player Data ID " +
                    std::to_string(PlayerDataID) + " of Player ID " + std::to_string(PlayerID));
}

void PlayerData::ApplyTrainingDrill(const TrainingDrill& drill) {
    // Leadership, LongPassing and LongThrows are not in the list below and keep their values. With
    // a boost of 2, a Finishing of 10 becomes 12 and a Pace of 10 becomes 14. The results are not
    // clamped.
    const float boost = static_cast<float>(drill.Boost);
    // Inside the class the member PlayerAttributes hides the type of that name, so the type needs
    // its qualifier.
    GVX::PlayerAttributes& a = PlayerAttributes;
    // Pace and Strength belong to two trained groups and gain twice.
    for (float* value : {&a.Creativity, &a.Movement, &a.Finishing, &a.Longshots, &a.Crossing, &a.Volleying,
                         &a.Pace, &a.Passing, &a.Marking, &a.Tackling, &a.Positioning, &a.Strength,
                         &a.Concentration, &a.Determination, &a.Composure, &a.Flair, &a.Dribbling, &a.Control,
                         &a.Corners, &a.Freekicks, &a.Penalties, &a.Pace, &a.Strength, &a.AerialAbility,
                         &a.Aggression, &a.WorkRate, &a.Stamina, &a.GkCommandOfArea, &a.GkDistribution,
                         &a.GkHandling, &a.GkOneOnOnes, &a.GkShotStopping, &a.GkPositioning,
                         &a.GkSavingPenalities})
        *value += boost;
}

PlayerData PlayerData::WithTrainingApplied(const Player* lineupEntry) const {
    PlayerData trained = *this;
    // IsTrainingApplied is true only when a drill is present and its Duration is above 0, so the
    // optional is never dereferenced while empty.
    if (lineupEntry && lineupEntry->IsTrainingApplied()) trained.ApplyTrainingDrill(*lineupEntry->TrainingDrill);
    return trained;
}

std::vector<float> PlayerData::GetAttributeGroup(GroupedAttributes group) const {
    switch (group) {
        case GroupedAttributes::Attk: return GetAttackingAttributes();
        case GroupedAttributes::Def: return GetDefensiveAttributes();
        case GroupedAttributes::Tech: return GetTechnicalAttributes();
        case GroupedAttributes::Phys: return GetPhysicalAttributes();
        case GroupedAttributes::GK: return GetGoalKeepingAttributes();
        case GroupedAttributes::Mental: return GetMentalAttributes();
        case GroupedAttributes::LongTech: return GetLongTechAttributes();
        // Default and any number without a case end here, so a list comes back for every input.
        // Lengths run from 5 for Phys and Mental to 15 for LongTech, so callers must go by the
        // size of the result.
        default: return GetDefaultAttributes();
    }
}

std::vector<float> PlayerData::GetAttackingAttributes() const {
    const auto& a = PlayerAttributes;
    // A value's place in the list is its only label, here and in the getters below, so reordering
    // changes what a caller reads at an index.
    return {a.Creativity, a.Movement, a.Finishing, a.Longshots, a.Crossing, a.Volleying, a.Pace, a.Passing};
}
std::vector<float> PlayerData::GetDefensiveAttributes() const {
    const auto& a = PlayerAttributes;
    return {a.Marking, a.Tackling, a.Positioning, a.Strength, a.Concentration, a.Determination};
}
std::vector<float> PlayerData::GetTechnicalAttributes() const {
    const auto& a = PlayerAttributes;
    return {a.Composure, a.Flair, a.Dribbling, a.Control, a.Corners, a.Freekicks, a.Penalties};
}
std::vector<float> PlayerData::GetPhysicalAttributes() const {
    const auto& a = PlayerAttributes;
    return {a.Pace, a.Strength, a.AerialAbility, a.WorkRate, a.Stamina};
}
std::vector<float> PlayerData::GetGoalKeepingAttributes() const {
    const auto& a = PlayerAttributes;
    return {a.GkCommandOfArea, a.GkDistribution, a.GkHandling, a.GkOneOnOnes,
            a.GkShotStopping,  a.GkPositioning,  a.GkSavingPenalities};
}
std::vector<float> PlayerData::GetMentalAttributes() const {
    const auto& a = PlayerAttributes;
    // Groups overlap: Composure and Flair are also in the technical list, and Concentration is
    // also in the defensive one.
    return {a.Aggression, a.Composure, a.Concentration, a.Flair, a.Leadership};
}
std::vector<float> PlayerData::GetLongTechAttributes() const {
    const auto& a = PlayerAttributes;
    return {a.Marking,   a.Tackling, a.Positioning, a.Movement,  a.Finishing, a.Dribbling, a.Longshots, a.Crossing,
            a.Control,   a.LongPassing, a.Passing,  a.Penalties, a.Freekicks, a.Corners,   a.Creativity};
}
std::vector<float> PlayerData::GetDefaultAttributes() const {
    const auto& a = PlayerAttributes;
    return {a.Tackling, a.LongPassing, a.Passing, a.Dribbling, a.Strength, a.Pace};
}

std::array<float, 6> PlayerData::GetPlayerCardAttributes() const {
    const auto& a = PlayerAttributes;
    // Differs from the default group in having Finishing instead of LongPassing, and in its order,
    // so the two are not interchangeable by index.
    return {a.Tackling, a.Passing, a.Strength, a.Finishing, a.Pace, a.Dribbling};
}

}  // namespace GVX
