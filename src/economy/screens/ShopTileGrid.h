#pragma once
// A shop tab's tiles: one tile for each product of a catalogue category (or
// of one product type), in the catalogue's order, with its name, its price
// in each currency it has (the sale price while the product is on sale), a
// sale ribbon while on sale and an owned mark once purchased. Built from
// code parts; the tiles are redrawn from the catalogue.
#include "economy/shop/Product.h"
#include "platform/Color.h"
#include "platform/scene/Component.h"

#include <vector>

class Transform;

namespace ui {
class Image;
class Text;
}  // namespace ui

namespace GVX {

class ShopTileGrid : public Component {
public:
    struct Tile {
        ui::Image* back = nullptr;
        ui::Text* name = nullptr;
        ui::Text* coins = nullptr;
        ui::Text* cash = nullptr;
        ui::Image* saleRibbon = nullptr;
        ui::Image* owned = nullptr;
    };

    static constexpr Color SaleRibbon{0.90f, 0.15f, 0.20f, 1};
    static constexpr Color OwnedMark{0.15f, 0.80f, 0.30f, 1};

    // A grid of `columns` x `rows` tiles in the rectangle (x, y, w, h).
    static ShopTileGrid* Build(Transform* parent, float x, float y, float w, float h, int columns, int rows);

    // Fills the tiles with the products; tiles beyond them are hidden.
    void Draw(const std::vector<Shop::Product>& products);

    std::vector<Tile> tiles;
};

}  // namespace GVX
