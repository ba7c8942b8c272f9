#pragma once
// The squads the runner's sides play. The engine's built-in test fixture
// gives every player the same default record, so the first in team order,
// the keeper, wins every "best at set pieces" choice and runs the length of
// the pitch to take his side's corners. The runner plays its sides as
// managers would pick them: each squad member has skills that fit his place
// in the line-up (a keeper who keeps goal, defenders who defend, a
// midfielder who takes the corners and free kicks, a forward the penalties).
// The squads are fixed: the same for every seed, made here and nowhere else.
// The skills are those the engine's players are to have (0 to 1), given
// on the fixture's scale of 0 to 20 from which the engine skews them; the
// skills change, and both keepers of each side carry the goalkeeper's
// position code (the built-in away keeper has none, so no change of that
// side's line-up would pass); names, the other position codes and the rest
// stay the built-in records'.
#include "me/setup/SeFixtureInfo.h"

namespace matchrun {

// Where a squad number plays in the runner's squads (the line-up numbers
// 1-11 fill the four-four-two from the keeper forward; 12-18 are the bench).
enum class SquadRole { Keeper, Defender, Midfielder, Forward };
SquadRole squadRole(int number);

// The built-in fixture with the runner's squads in place of its default
// player records; names, kits and everything else stay the fixture's.
ME::SeFixtureInfo runnerFixture();

}  // namespace matchrun
