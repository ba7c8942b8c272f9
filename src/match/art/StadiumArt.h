#pragma once
// The stadium's parts beyond the stepped stands of the placeholder art:
// each stand's roof (a flat metal roof over the steps on columns at the
// back, with a fascia along its front edge and the back wall closing the
// stand below it) and the town around the stadium, blocks of buildings of
// fixed, made-up heights and colours (a generator of its own with a fixed
// seed) behind the east, south and west stands and the corners between
// them, which the stadium shows or hides by its size; and the two dugouts
// on the south touchline.
#include "match/art/PitchArt.h"

namespace art {

render::MeshPtr StandRoofMesh(StandSide side);

// The five parts of the town, each behind the stand or corner of its name.
enum class TownPart { East, SouthEast, South, SouthWest, West };
render::MeshPtr TownBackdropMesh(TownPart part);

// A dugout by the halfway line (`home` the one at the west of it), of one
// of three sizes (0 a bench for a small ground, 1 a longer one, 2 a sunken
// box): its seats and back, and, apart, its cover.
render::MeshPtr DugoutMesh(bool home, int variant);
render::MeshPtr DugoutCoverMesh(bool home, int variant);
// Where a dugout's front middle stands (scene metres).
Vector3 DugoutPlace(bool home);

// The roof's colour, for those who look for it.
constexpr Color ROOF_COLOUR{0.82f, 0.84f, 0.88f, 1.0f};
// The roof's height over the ground, in metres.
constexpr float ROOF_HEIGHT = 10.4f;

}  // namespace art
