// The project's own stadium content: the generator finds its scene objects
// under "PitchExtras", generates a stand with seats and crowd for each of
// the four stand positions and an empty piece for each corner, and tints
// the seats in the home colour; the pitch floor takes its pattern.
#include "match/stadium/BuiltInStadium.h"
#include "match/stadium/StadiumGenerator.h"
#include "match/stadium/StadiumPiece.h"
#include "match/stadium/StadiumPieceModel.h"
#include "match/stadium/StadiumRenderer.h"
#include "match/stadium/StadiumResources.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "support/StadiumShelf.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

struct BuiltInStadiumShelf : testsupport::StadiumShelf {};

TEST_F(BuiltInStadiumShelf, FourStandsWithHomeSeatsAndFourEmptyCorners) {
    GameObject* extras = BuiltInStadium::Create();
    ASSERT_EQ(GameObject::Find("PitchExtras"), extras);
    ASSERT_NE(GameObject::Find("PitchExtras/SunRotationCorrector/Sun"), nullptr);
    auto* generator = extras->GetComponentInChildren<StadiumGenerator>();
    ASSERT_NE(generator, nullptr);
    std::vector<StadiumPiece> pieces;
    for (int p = 0; p < 8; ++p) pieces.emplace_back(static_cast<StadiumPos>(p), 0);
    const Color home{0.9f, 0.1f, 0.1f, 1};
    log.lines.clear();
    generator->GenerateStadium(pieces, 1, home, {1, 1, 1, 1}, {0, 0, 1, 1}, {1, 1, 0, 1}, true, true);
    EXPECT_FALSE(log.mentions("piece model")) << "every piece has its model";
    // The grass cut, the crowd's sheet, mask and material are the project's own.
    EXPECT_FALSE(log.mentions("stands in")) << "no texture or material is missing";
    ASSERT_EQ(generator->pieceObjects.size(), 8u);
    int stands = 0, empty = 0;
    for (std::size_t i = 0; i < 8; ++i) {
        GameObject* piece = generator->pieceObjects[i];
        ASSERT_NE(piece, nullptr) << i;
        const StadiumPieceModel* model = piece->GetComponent<StadiumPieceModel>();
        ASSERT_NE(model, nullptr) << i;
        if (i % 2 == 1) {
            EXPECT_TRUE(model->isEmpty) << "corner " << i;
            ++empty;
            continue;
        }
        ASSERT_FALSE(model->isEmpty) << "stand " << i;
        ASSERT_TRUE(model->seats && model->seats->renderer);
        EXPECT_EQ(model->seats->sharedMaterial()->GetColor("_Color"), StadiumGenerator::SeatColour(home, {1, 1, 1, 1}));
        // The crowd's blocks stand on the steps as a renderer of their own.
        int renderers = 0;
        for (const StadiumRenderer* r : piece->GetComponentsInChildren<StadiumRenderer>())
            renderers += r->renderer != nullptr;
        EXPECT_EQ(renderers, 2) << i;
        ++stands;
    }
    EXPECT_EQ(stands, 4);
    EXPECT_EQ(empty, 4);
    // The pitch floor carries the grass with its pattern.
    const auto* floor = GameObject::Find("PitchExtras/PitchFloor")->GetComponent<StadiumRenderer>();
    ASSERT_TRUE(floor && floor->renderer);
    const render::TexturePtr cut = floor->sharedMaterial()->GetTexture("_PatternTex");
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->name, "Patterns/GrassAlpha1");
    // Stripes along the pitch: a light band, then a clear one.
    EXPECT_GT(cut->GetPixel(0, 0).a, 0.2f);
    EXPECT_EQ(cut->GetPixel(0, cut->height() / 8).a, 0.0f);
    EXPECT_EQ(cut->GetPixel(cut->width() / 8, 0).a, cut->GetPixel(0, 0).a);
}

// Each of the crowd's four action columns holds figures whose shirts, and
// only they, are white in the mask; the raised arms are the cheering column's alone.
TEST_F(BuiltInStadiumShelf, TheCrowdSheetHasAFigureForEachActionAndItsMaskTheShirts) {
    BuiltInStadium::Create();
    log.lines.clear();
    const render::TexturePtr sheet = StadiumResources::LoadTexture("Vexo21Crowd/CrowdTex");
    const render::TexturePtr mask = StadiumResources::LoadTexture("Vexo21Crowd/CrowdMask");
    EXPECT_TRUE(log.lines.empty());
    ASSERT_EQ(sheet->width(), mask->width());
    const int column = sheet->width() / 4;
    std::vector<int> tops;
    for (int c = 0; c < 4; ++c) {
        int top = -1, shirts = 0, armsWide = 0;
        for (int y = 0; y < sheet->height(); ++y)
            for (int x = c * column; x < (c + 1) * column; ++x) {
                const bool drawn = sheet->GetPixel(x, y).a > 0.5f;
                const bool shirt = mask->GetPixel(x, y).a > 0.5f;
                if (shirt) {
                    EXPECT_TRUE(drawn) << x << "," << y;
                    ++shirts;
                }
                if (drawn) top = std::max(top, y);
                if (shirt && std::abs(x % 16 - 8) == 5) ++armsWide;
            }
        EXPECT_GT(shirts, 0) << c;
        EXPECT_EQ(armsWide > 0, c == 3) << c;
        tops.push_back(top);
    }
    // Slumped below sitting below standing.
    EXPECT_LT(tops[0], tops[1]);
    EXPECT_LT(tops[1], tops[2]);
    EXPECT_TRUE(StadiumResources::LoadMaterial("ParticleCrowd")->GetTexture("_MainTex") == sheet);
}

}  // namespace
