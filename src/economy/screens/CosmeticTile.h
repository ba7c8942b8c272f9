#pragma once
// A cosmetic product's tile as the club-items and the stadium-items tabs
// show it: its coins cost on the buy button, the purchased mark, and a buy
// button that opens the product's purchase confirmation with the tile's
// picture. Both tabs lay out their copies of a tile the same way too.
#include "economy/shop/Product.h"

class GameObject;

namespace GVX {

struct CosmeticTile {
    // Free products are not sold from the tile: their button stays disabled
    // and the tile gets no mark and no action (the club items' rule).
    bool freeNotSold = false;
    // The confirmation leaves the purchase to the shop tutorial.
    bool tutorialPurchase = false;

    // Draws the tile's cost, mark and buy button for the product.
    void Draw(GameObject* tile, const Shop::Product& product) const;

    // Places the k-th copy of the first tile beside it (or under it), `gap`
    // apart.
    static void PlaceCopy(GameObject* copy, const GameObject* first, int k, bool horizontal, float gap);
};

}  // namespace GVX
