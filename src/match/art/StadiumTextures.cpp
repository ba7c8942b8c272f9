#include "match/art/StadiumTextures.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace art {

namespace {

constexpr int PATTERN_SIZE = 64;
constexpr int SHEET_W = 128, SHEET_H = 32;
constexpr int COLUMN_W = SHEET_W / 4;

// Where a figure of the crowd's sheet stands in its column, and how its
// action shapes it: the head's and the shirt's tops (pixels from the
// bottom) and whether the arms are raised.
struct Pose {
    int shirtTop;
    int headTop;
    bool armsUp;
};

Pose poseOf(int column) {
    switch (column) {
        case 0: return {14, 18, false};  // slumped: low, the head down
        case 1: return {16, 21, false};  // sitting
        case 2: return {20, 25, false};  // standing
        default: return {20, 25, true};  // cheering: arms up
    }
}

// What of a figure a pixel is: 0 nothing, 1 skin, 2 shirt.
int figurePart(int x, int y) {
    const int column = std::clamp(x / COLUMN_W, 0, 3);
    const Pose pose = poseOf(column);
    // Two figures a column, each 16 pixels wide.
    const int local = x % 16;
    const int centre = 8;
    const int dx = std::abs(local - centre);
    if (y >= pose.shirtTop && y < pose.headTop && dx <= 2) return 1;                      // the head
    if (y >= 4 && y < pose.shirtTop && dx <= 4) return 2;                                 // the shirt
    if (pose.armsUp && y >= pose.shirtTop - 2 && y < pose.headTop + 3 && dx >= 4 && dx <= 5) return 2;  // raised arms
    return 0;
}

}  // namespace

render::TexturePtr GrassCutPattern(int index) {
    auto t = std::make_shared<render::Texture>(PATTERN_SIZE, PATTERN_SIZE);
    t->name = "Patterns/GrassAlpha" + std::to_string(index);
    t->wrap = render::Texture::Wrap::Repeat;
    const int band = PATTERN_SIZE / 8;
    for (int y = 0; y < PATTERN_SIZE; ++y)
        for (int x = 0; x < PATTERN_SIZE; ++x) {
            bool light = false;
            switch (((index % GRASS_CUT_PATTERNS) + GRASS_CUT_PATTERNS) % GRASS_CUT_PATTERNS) {
                case 0: light = (x / band) % 2 == 0; break;
                case 1: light = (y / band) % 2 == 0; break;
                default: light = ((x / band) + (y / band)) % 2 == 0; break;
            }
            t->SetPixel(x, y, {1, 1, 1, light ? 0.35f : 0.0f});
        }
    t->Apply();
    return t;
}

render::TexturePtr CrowdSheet() {
    auto t = std::make_shared<render::Texture>(SHEET_W, SHEET_H);
    t->name = "Vexo21Crowd/CrowdTex";
    for (int y = 0; y < SHEET_H; ++y)
        for (int x = 0; x < SHEET_W; ++x) {
            const int part = figurePart(x, y);
            // The skin a warm tone, the shirt white (the mask tints it).
            t->SetPixel(x, y, part == 1 ? Color{0.86f, 0.68f, 0.55f, 1} : part == 2 ? Color{1, 1, 1, 1} : Color{0, 0, 0, 0});
        }
    t->Apply();
    return t;
}

render::TexturePtr CrowdMask() {
    auto t = std::make_shared<render::Texture>(SHEET_W, SHEET_H);
    t->name = "Vexo21Crowd/CrowdMask";
    for (int y = 0; y < SHEET_H; ++y)
        for (int x = 0; x < SHEET_W; ++x)
            t->SetPixel(x, y, figurePart(x, y) == 2 ? Color{1, 1, 1, 1} : Color{0, 0, 0, 0});
    t->Apply();
    return t;
}

}  // namespace art
