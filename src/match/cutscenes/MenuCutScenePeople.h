#pragma once
// The people of the menu cut-scenes (the division changes and the level-up)
// dressed at their asset's model roots with the builder the match's own
// cut-scenes use: each root gets the project's pitch player model, which
// the cut-scene figure builder dresses from a static player record in the
// user's club kit (side 0) with its badge. The line-up fills the division
// scenes' places in order; the level-up shows the one player. While the
// people stand, the builders take their parts from the project's own
// template loader unless the host set one; `Release` gives it back.
#include <vector>

class Transform;

namespace GVX {

class Player;

class MenuCutScenePeople {
public:
    // The material caches cleared, then place i shows the user's line-up
    // entry i (the home side's type of index i, shirt number i + 1); a
    // place past the line-up or of an empty entry stays as it is. The
    // number of people dressed.
    static int DressLineUp(const std::vector<Transform*>& roots);
    // The material caches cleared, then the root shows the owned player's
    // static record as an outfield player of side 0 with the shirt number
    // given; false (logged) without his record.
    static bool DressPlayer(Transform* root, const Player& player, int shirtNumber);
    // The template loader set for the people goes again.
    static void Release();
};

}  // namespace GVX
