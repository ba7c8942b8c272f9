#pragma once
// Keeps a player card whole inside its holder: the card keeps its own size
// and shape and is scaled to the largest that fits the holder's rectangle,
// centred in it, or in one cell of a grid laid over the holder (the paged
// lists, several cards to one holder). The dialogs put it on the cards the
// asset controller makes for them; it follows the holder when its
// rectangle changes.
#include "platform/scene/Component.h"
#include "platform/ui/Vec2.h"

class GameObject;

namespace GVX {

class CardInHolder : public Component {
public:
    // The cell (-1: the whole holder) of a grid of this many columns and
    // rows, counted left to right, then top to bottom.
    int cell = -1;
    int columns = 1;
    int rows = 1;

    // Fits the card into the whole holder.
    static CardInHolder* Fit(GameObject* card);
    // Fits the card into cell `index` of a columns x rows grid of its holder.
    static CardInHolder* FitInCell(GameObject* card, int index, int columns, int rows);

    // Places and scales the card for the holder's rectangle as it stands.
    void Apply();

protected:
    void LateUpdate() override { Apply(); }

private:
    ui::Vec2 cardSize_{};  // the card's own size, read once
};

}  // namespace GVX
