/*
 * Draws shop products as a fixed grid of tiles. Build makes the tiles once, row by row, and keeps
 * their parts in `tiles`; Draw then fills them from a product list as often as needed, without
 * creating or destroying anything. The position in the list decides the tile.
 */
#include "economy/screens/ShopTileGrid.h"

#include "app/core/Translation.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/widgets/WidgetBuilder.h"

namespace GVX {
namespace {

using widgets::Place;

constexpr Color kTile{0.16f, 0.19f, 0.27f, 1};
constexpr Color kCoins{0.98f, 0.82f, 0.25f, 1};
constexpr Color kCash{0.45f, 0.90f, 0.50f, 1};

// x and y give the lower-left corner, which the row sums in Build rely on.
Place box(float x, float y, float w, float h) { return Place{{0, 0}, {0, 0}, {x, y}, {w, h}, {0, 0}}; }

std::string priceText(const Shop::Product& product, std::int32_t currency) {
    const auto* price = product.GetPriceByType(currency);
    // A missing price gives a blank caption, while a price of 0 gives "0". The number has no
    // separators: 1500 is shown as "1500".
    if (!price) return {};
    const std::int64_t cost = product.GetCostByType(currency);
    return std::to_string(cost);
}

}  // namespace

ShopTileGrid* ShopTileGrid::Build(Transform* parent, float x, float y, float w, float h, int columns, int rows) {
    auto* root = widgets::MakeRect(parent, "ShopTiles", box(x, y, w, h));
    auto* grid = root->AddComponent<ShopTileGrid>();
    // A 400 by 200 grid with 4 columns and 2 rows has cells of 100 by 100. The margin of 6 on each
    // side leaves tiles of 88 by 88, the first row at y 106 and the second at y 6.
    const float tileW = w / static_cast<float>(columns), tileH = h / static_cast<float>(rows);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            // Rows from the top (the canvas counts up from the bottom).
            auto* back = widgets::MakeImage(root->transform(), "Tile" + std::to_string(r * columns + c),
                                            box(c * tileW + 6, h - (r + 1) * tileH + 6, tileW - 12, tileH - 12), kTile);
            Tile tile;
            tile.back = back;
            tile.name = widgets::MakeText(back->transform(), "Name", Place::Row(0.72f, 0.95f, 6), "", 14, {1, 1, 1, 1},
                                          ui::TextAnchor::MiddleCenter, true);
            // The two price captions carry the same object names that the purchase confirmations
            // list for their buy buttons.
            tile.coins = widgets::MakeText(back->transform(), "x_Button_Coins", Place::Row(0.30f, 0.48f, 6), "", 14, kCoins);
            tile.cash = widgets::MakeText(back->transform(), "x_Button_Cash", Place::Row(0.08f, 0.26f, 6), "", 14, kCash);
            tile.saleRibbon = widgets::MakeImage(back->transform(), "Sale", Place::Row(0.52f, 0.66f), SaleRibbon);
            widgets::MakeText(tile.saleRibbon->transform(), "Text", Place::Fill(), Translation::GetText("gvx-sale"), 11, {1, 1, 1, 1});
            tile.owned = widgets::MakeImage(back->transform(), "Purchased", Place::At({0.9f, 0.9f}, {14, 14}), OwnedMark);
            // Pushed in row order, so index r * columns + c matches the tile's name and the
            // product's place in Draw.
            grid->tiles.push_back(tile);
        }
    return grid;
}

void ShopTileGrid::Draw(const std::vector<Shop::Product>& products) {
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        auto& tile = tiles[i];
        // With 6 tiles and 4 products, tiles 4 and 5 are hidden. Products beyond the last tile
        // aren't drawn.
        const bool shown = i < products.size();
        tile.back->gameObject()->SetActive(shown);
        if (!shown) continue;
        const auto& product = products[i];
        tile.name->text = product.Name;
        tile.coins->text = priceText(product, 0);
        tile.cash->text = priceText(product, 1);
        // Ribbon and mark are set both ways on each draw, so a tile reused for another product
        // doesn't keep the previous one's state.
        tile.saleRibbon->gameObject()->SetActive(product.OnSale);
        tile.owned->gameObject()->SetActive(product.Purchased);
    }
}

}  // namespace GVX
