#pragma once
// The default part trees of the three card sizes, built in code with every
// child path their components look for: the frame on the card object, the
// photo box, the rating badge, name, position, flag, the first-eleven and
// drill markers and, on the large sizes, the two attribute columns. A
// screen places one under a parent and fills it through the card's
// initialisation; layout data may describe other trees with the same paths.
#include "app/records/CardConstants.h"

class GameObject;
class Transform;

namespace GVX {

class PlayerCardView;

// A new card of the size (Large, LargeElite or Small) under the parent,
// named "PlayerCard"; its card component is returned. Other sizes are not
// this family's and give none.
PlayerCardView* BuildPlayerCard(CardConstants::CardSize size, Transform* parent);

}  // namespace GVX
