/*
 * Draws each sheet as a grid of coloured plates from one table of names and plate counts. Names,
 * Plates and Make all read that table, so a new sheet needs only a new row there.
 */
#include "app/images/PlaceholderSheets.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The plates of each sheet: the sprite numbers its keys cover.
const std::vector<std::pair<std::string, int>>& sheets() {
    static const std::vector<std::pair<std::string, int>> all = {
        {"NameplateSpriteSheet", 41},       {"LargePlayerCardSpriteSheet", 7}, {"SmallPlayerCardSpriteSheet", 7},
        {"KitSpriteSheet1", 24},           {"KitSpriteSheet2", 24},           {"KitSpriteSheet3", 12},
        {"BadgeSpriteSheet1", 36},         {"BadgeSpriteSheet2", 25}};
    return all;
}

// A full, bright colour at the hue (0 ... 1).
Color hue(float h) {
    // Each channel is a clamped ramp around the wheel, then scaled to 0.2 to 0.9: hue 0 gives red
    // (0.9, 0.2, 0.2) and hue 1/3 gives green.
    const float r = std::clamp(std::fabs(h * 6 - 3) - 1, 0.0f, 1.0f);
    const float g = std::clamp(2 - std::fabs(h * 6 - 2), 0.0f, 1.0f);
    const float b = std::clamp(2 - std::fabs(h * 6 - 4), 0.0f, 1.0f);
    return {0.2f + 0.7f * r, 0.2f + 0.7f * g, 0.2f + 0.7f * b, 1};
}

}  // namespace

std::vector<std::string> PlaceholderSheets::Names() {
    std::vector<std::string> names;
    for (const auto& [name, plates] : sheets()) names.push_back(name);
    return names;
}

int PlaceholderSheets::Plates(const std::string& name) {
    for (const auto& [sheet, plates] : sheets())
        if (sheet == name) return plates;
    return 0;
}

render::TexturePtr PlaceholderSheets::Make(const std::string& name) {
    const int plates = Plates(name);
    if (plates == 0) return nullptr;
    // Rounds up so that a part-filled last row still fits: 41 plates need (41 + 7) / 8 = 6 rows, a
    // picture of 128 by 96 pixels.
    const int rows = (plates + Columns - 1) / Columns;
    auto t = std::make_shared<render::Texture>(Columns * Cell, rows * Cell);
    t->Fill({0, 0, 0, 0});
    for (int i = 0; i < plates; ++i) {
        // Dividing by the plate count keeps the hue below 1, where the wheel would return to the
        // first plate's red.
        const Color c = hue(static_cast<float>(i) / static_cast<float>(plates));
        // Rows from the top of the picture; a clear pixel between plates.
        const int x0 = (i % Columns) * Cell, y0 = (rows - 1 - i / Columns) * Cell;
        for (int y = 1; y < Cell - 1; ++y)
            for (int x = 1; x < Cell - 1; ++x) t->SetPixel(x0 + x, y0 + y, c);
    }
    return t;
}
