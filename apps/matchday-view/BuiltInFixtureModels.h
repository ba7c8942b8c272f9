#pragma once
// What the models of the window's built-in fixture are dressed from. Its
// players have no static records and its kit ids no kit cosmetics (the game
// has both from its data and the backend's metadata), so the window gives
// them: each player a record of his own from the engine record (names,
// height, the keeper's position bit for the record's keeper, the plain
// appearance), and each side a kit cosmetic in the colours its engine
// record names, plain shirts, the away side in its second colours when its
// first ones are the home side's, as the fixture's kit colours have it. The
// match-day teams' kit ids are pointed at those cosmetics. The records
// are also the static player records of the cut-scenes' people.
#include "app/players/PlayerData.h"
#include "me/setup/SeFixtureInfo.h"

class MatchPlayerModels;

namespace matchview {

// Before the match starts: the models' records, the two kit cosmetics
// (added once) and the match-day teams' kit ids.
void DressBuiltInFixture(MatchPlayerModels& models, const ME::SeFixtureInfo& record);
// A player's record, with a look of his own fixed by his name.
GVX::PlayerData RecordOf(const ME::SeFixtureInfo::SePlayerInfo& player);

// The kit cosmetics' ids the window uses for the two sides.
inline constexpr int HOME_KIT_ID = 900001;
inline constexpr int AWAY_KIT_ID = 900002;

}  // namespace matchview
