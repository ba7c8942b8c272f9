#pragma once
// The default part trees of the three card sizes, built in code with every
// child path their components look for: the frame on the card object, the
// photo box, the rating badge, name, position, flag, the first-eleven and
// drill markers and, on the large sizes, the two attribute columns. A
// screen places one under a parent and fills it through the card's
// initialisation; layout data may describe other trees with the same paths.
// The same trees are the asset controller's card templates, so a card the
// controller makes for a dialog is the card the screens build.
#include "app/records/CardConstants.h"

class GameObject;
class Transform;

namespace GVX {

class PlayerCardView;

// A new card of the size (Large, LargeElite or Small) under the parent,
// named "PlayerCard"; its card component is returned. Other sizes are not
// this family's and give none.
PlayerCardView* BuildPlayerCard(CardConstants::CardSize size, Transform* parent);

// The same card as a template root (outside every scene), for copying; null
// for sizes outside this family.
GameObject* BuildPlayerCardTemplate(CardConstants::CardSize size);

// Gives the asset controller the makers of the templates "LargePlayerCard",
// "LargeElitePlayerCard" and "SmallPlayerCard" (BuildPlayerCardTemplate).
// Installing again changes nothing.
void InstallPlayerCardTemplates();

}  // namespace GVX
