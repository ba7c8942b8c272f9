// The project's own stadium content: the generator finds its scene objects
// under "PitchExtras", generates a stand with seats and crowd for each of
// the four stand positions and an empty piece for each corner, and tints
// the seats in the home colour; the pitch floor takes its pattern.
#include "match/stadium/BuiltInStadium.h"
#include "match/stadium/StadiumGenerator.h"
#include "match/stadium/StadiumPiece.h"
#include "match/stadium/StadiumPieceModel.h"
#include "match/stadium/StadiumRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "support/StadiumShelf.h"

#include <gtest/gtest.h>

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
    EXPECT_TRUE(floor->sharedMaterial()->GetTexture("_PatternTex"));
}

}  // namespace
