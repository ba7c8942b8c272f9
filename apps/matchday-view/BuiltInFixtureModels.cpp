/*
 * Gives the built-in fixture's teams their kits and its players a look, derived from the fixture
 * record alone. DressBuiltInFixture registers two kits in the static data, points the current
 * fixture's teams at them and installs a callback that builds player records on demand. RecordOf
 * depends on nothing but the player passed in, so the match models and the cut-scenes' static
 * records get the same look for the same player.
 */
#include "BuiltInFixtureModels.h"

#include "app/data/StaticData.h"
#include "match/day/MatchdayContext.h"
#include "match/day/MatchdayFixtureRecord.h"
#include "match/day/MatchdayTeam.h"
#include "match/models/MatchPlayerModels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace matchview {

namespace {

using Type = ME::MatchModelBuilder::PitchPlayerType;

// Position bits of the records: the keeper's, and a midfielder's for the rest.
constexpr int KEEPER_POSITION = 1;
constexpr int OUTFIELD_POSITION = 1 << 6;

void addKit(int id, const std::string& shirt, const std::string& shorts) {
    // An id that is already registered keeps its kit and the colours passed here are ignored, so a
    // repeated call adds no second entry.
    if (GVX::StaticData::GetCosmeticKitDataByID(id)) return;
    GVX::CosmeticKitData kit;
    kit.ImageReference = id;
    kit.Name = "Built-in fixture kit";
    kit.Available = true;
    kit.MetaData.style = "noStripes";
    kit.MetaData.shirtColour = shirt;
    kit.MetaData.shortsColour = shorts;
    kit.MetaData.socksColour = shirt;
    GVX::StaticData::MetaDataCosmeticKitData.push_back(std::move(kit));
}

}  // namespace

// The record must have its fixtureInfo and both sides set, as they are dereferenced unchecked.
void DressBuiltInFixture(MatchPlayerModels& models, const ME::SeFixtureInfo& record) {
    const auto& home = *record.fixtureInfo->home;
    const auto& away = *record.fixtureInfo->away;
    // Only an exact match of the colour strings counts as a clash, and only the away side changes:
    // red against red puts the visitors in colourAway.
    const bool clash = away.colour == home.colour;
    addKit(HOME_KIT_ID, home.colour, home.numberColour);
    addKit(AWAY_KIT_ID, clash ? away.colourAway : away.colour, clash ? away.numberColourAway : away.numberColour);
    if (ME::MatchdayFixtureRecord* fixture = ME::MatchdayContext::instance().Fixture()) {
        if (fixture->homeTeam) fixture->homeTeam->kit.SetKitID(HOME_KIT_ID);
        if (fixture->awayTeam) fixture->awayTeam->kit.SetKitID(AWAY_KIT_ID);
    }
    // Captures nothing, so it stays valid after the record is gone.
    models.recordOf = [](const ME::SeFixtureInfo::SePlayerInfo& player, ME::TeamID,
                         Type) -> std::optional<GVX::PlayerData> { return RecordOf(player); };
    // The cut-scenes dress their people from the static records.
    for (const auto* side : {&home, &away})
        for (const auto& player : side->players)
            if (player && !GVX::StaticData::PlayerDataDict.contains(player->id))
                GVX::StaticData::PlayerDataDict[player->id] = RecordOf(*player);
}

GVX::PlayerData RecordOf(const ME::SeFixtureInfo::SePlayerInfo& player) {
    GVX::PlayerData data;
    data.PlayerID = player.id;
    data.Forename = player.foreName;
    data.Surname = player.surName;
    // Rounded, not cut, so 1.83 gives 183 even if the float product falls just below it.
    data.Height = static_cast<std::int32_t>(std::lround(player.height * 100.0f));
    // A look of his own, fixed by his name (the built-in fixture's players
    // share one id): hair, its colour, a beard, skin.
    constexpr std::array<std::int32_t, 10> HAIR = {1, 7, 2, 3, 8, 6, 10, 11, 12, 5};
    constexpr std::array<std::int32_t, 7> BEARD = {1, 3, 1, 5, 1, 6, 2};
    // The 32-bit FNV-1a hash; its multiplication is meant to wrap. The cast to unsigned char makes
    // letters beyond ASCII hash alike whether char is signed or not.
    std::uint32_t hash = 2166136261u;
    for (const char c : player.foreName + " " + player.surName)
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    // Leaves at most 24 bits, so id * 7 below cannot overflow. An id of 100 picks HAIR[0] = 1,
    // hair colour 1 + 33 % 8 = 2, BEARD[50 % 7] = 3 and skin 1 + 140 % 6 = 3.
    const std::size_t id = hash >> 8;
    data.HairStyle = HAIR[id % HAIR.size()];
    data.HairColour = static_cast<std::int32_t>(1 + (id / 3) % 8);
    data.FacialHair = BEARD[(id / 2) % BEARD.size()];
    data.SkinColour = static_cast<std::int32_t>(1 + (id * 7 / 5) % 6);
    // The record's keeper (its position code 1) has the keeper's bit.
    data.Position = player.pos == 1 || (player.preferredPosition & 1) != 0 ? KEEPER_POSITION : OUTFIELD_POSITION;
    return data;
}

}  // namespace matchview
