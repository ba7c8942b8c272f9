#pragma once
// The project's own stadium content for a match scene that brings none:
// the scene object "PitchExtras" the 3D stadium looks for (the stadium
// generator with its crowd and the eight piece slots, the pitch floor with
// the grass, the sun's holder "SunRotationCorrector/Sun") and, on the
// stadium's content shelf, the piece models it generates from and the
// seats' material, the town around the stadium ("StadiumTownBackground"
// with its five parts) and the dugouts ("Benches" with "HomeDugout" and
// "AwayDugout", each with its three sizes, the smallest shown). The pieces are made from
// the figure art of this project: each stand is the stepped stand of its
// side under its roof, with its crowd of coloured blocks (moved by its
// side's action, `BuiltInCrowdMotion`), at every level (the art has one
// size of stand); the corners are empty pieces. The slots stand at the
// scene's origin, since the pieces are built where they stand.
class GameObject;

namespace BuiltInStadium {

// Makes "PitchExtras" (the caller destroys it when its scene goes) and
// puts the pieces and the seats' material on the shelf where it has none
// of those names.
GameObject* Create();

}  // namespace BuiltInStadium
