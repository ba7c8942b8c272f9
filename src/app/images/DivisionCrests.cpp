/*
 * Draws numbered shield crests pixel by pixel. Make takes a body colour from the table, mixes the
 * rim and band from it, fills the shield row by row with halfWidth as its outline, and stamps the
 * division's number on top. Rows count from the top throughout, and one helper flips them for the
 * texture. Key and File only build names from the crest number and do not check its range.
 */
#include "app/images/DivisionCrests.h"

#include "app/assets/AddressableDataLoader.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

Color hex(std::uint32_t rgb) {
    return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, 1.0f};
}

// Channels kept on whole bytes, so that a written and read file is the same.
Color mix(const Color& a, const Color& b, float t) {
    // For example, channel 232 mixed 0.45 towards black gives 127.6, which is stored as 128/255.
    auto channel = [t](float x, float y) { return std::round((x + (y - x) * t) * 255.0f) / 255.0f; };
    return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), 1.0f};
}

// From the bottom division's slate up to the top division's gold.
constexpr std::array<std::uint32_t, DivisionCrests::Count> kBodies = {
    0x5D6D7E, 0xD6457A, 0x3E9B3E, 0x16A39A, 0x2E62C9, 0x8E44AD, 0xC0392B, 0xC77B30, 0xAEB8C4, 0xE8B923};

// Digits three cells wide and five high, rows from the top.
constexpr std::array<std::array<const char*, 5>, 10> kDigits = {{
    {"111", "101", "101", "101", "111"}, {"010", "110", "010", "010", "111"}, {"111", "001", "111", "100", "111"},
    {"111", "001", "111", "001", "111"}, {"101", "101", "111", "001", "001"}, {"111", "100", "111", "001", "111"},
    {"111", "100", "111", "101", "111"}, {"111", "001", "010", "010", "010"}, {"111", "101", "111", "101", "111"},
    {"111", "101", "111", "001", "111"},
}};

// Pixel measures of the shield: kTop is its first row and kBottom the row just past its last, so
// it covers rows 6 to 89.
constexpr int kTop = 6, kBottom = 90, kShoulder = 50, kHalf = 40, kRim = 6;

// Half the shield's width on a row counted from the top: straight sides
// down to the shoulder, then rounding to a point at the bottom.
float halfWidth(int rowFromTop) {
    if (rowFromTop < kTop || rowFromTop >= kBottom) return 0.0f;
    if (rowFromTop < kShoulder) return static_cast<float>(kHalf);
    // t runs from near 0 at the shoulder to near 1 at the point, and the root makes a quarter
    // ellipse: row 70 gives t = 0.5125 and a half width of about 34.3, row 89 about 6.3.
    const float t = (rowFromTop + 0.5f - kShoulder) / (kBottom - kShoulder);
    return kHalf * std::sqrt(std::max(0.0f, 1.0f - t * t));
}

}  // namespace

Color DivisionCrests::Body(int crest) {
    // Crests count from 1 and the table from 0; a number out of range gets a default Color.
    return crest >= 1 && crest <= Count ? hex(kBodies[static_cast<std::size_t>(crest - 1)]) : Color{};
}

std::string DivisionCrests::Key(int crest) {
    return GVX::AddressableDataLoader::AddressableDivisionPatternKey + std::to_string(crest) + "]";
}

std::string DivisionCrests::File(int crest) { return "DivisionSpriteSheet/div" + std::to_string(crest) + ".png"; }

render::TexturePtr DivisionCrests::Make(int crest) {
    if (crest < 1 || crest > Count) return nullptr;
    const Color body = Body(crest);
    const Color rim = mix(body, {0, 0, 0, 1}, 0.45f), band = mix(body, {1, 1, 1, 1}, 0.45f);
    // Weighted brightness picks the ink: the gold body comes to about 0.71 and gets dark digits,
    // the red 0xC0392B stays below 0.6 and gets white ones.
    const float light = 0.299f * body.r + 0.587f * body.g + 0.114f * body.b;
    const Color ink = light > 0.6f ? hex(0x1B2233) : hex(0xFFFFFF);
    auto t = std::make_shared<render::Texture>(Size, Size);
    t->Fill({0, 0, 0, 0});
    // Row 0 from the top lands on y = Size - 1.
    auto put = [&](int x, int rowFromTop, const Color& c) { t->SetPixel(x, Size - 1 - rowFromTop, c); };
    for (int row = 0; row < Size; ++row) {
        const float outer = halfWidth(row);
        // Zero in the shield's first and last six rows makes them rim across their whole width.
        const float inner = row >= kTop + kRim && row < kBottom - kRim ? halfWidth(row) - kRim : 0.0f;
        for (int x = 0; x < Size; ++x) {
            // Measured from the pixel's centre, so columns x and Size - 1 - x get the same
            // distance and the shield is symmetric.
            const float dx = std::fabs(x + 0.5f - Size / 2.0f);
            if (dx >= outer) continue;
            if (dx >= inner) put(x, row, rim);
            else put(x, row, row < kTop + kRim + 14 ? band : body);
        }
    }
    // The division's number, in cells of five pixels, under the band.
    const std::string number = std::to_string(DivisionNumber(crest));
    constexpr int cell = 5, gap = 5, glyph = 3 * cell;
    // One digit is 15 pixels wide, two are 15 + 5 + 15 = 35.
    const int width = static_cast<int>(number.size()) * glyph + (static_cast<int>(number.size()) - 1) * gap;
    const int left = (Size - width) / 2, top = 38;
    for (std::size_t i = 0; i < number.size(); ++i) {
        // Only the characters 0 to 9 index the table, so DivisionNumber must not give a negative
        // number.
        const auto& rows = kDigits[static_cast<std::size_t>(number[i] - '0')];
        const int x0 = left + static_cast<int>(i) * (glyph + gap);
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 3; ++c)
                if (rows[static_cast<std::size_t>(r)][c] == '1')
                    for (int y = 0; y < cell; ++y)
                        for (int x = 0; x < cell; ++x) put(x0 + c * cell + x, top + r * cell + y, ink);
    }
    t->Apply();
    return t;
}
