// The stadium generator: the piece model of each position and level (the
// north "T" form, corners of level 1), the shared seat colour, pieces being
// built, the crowd's caps and sides, the supports between neighbours, the
// grass pattern, the camera stand in the quick result mode, the backdrop,
// the benches, a second generation, the intersection fixer, and the
// stadium of a played match built through the 3D stadium.
#include "match/day/MatchdayColours.h"
#include "match/scene/MatchSceneController.h"
#include "match/stadium/MatchLighting.h"
#include "match/stadium/Stadium3DScene.h"
#include "match/stadium/StadiumIntersectionFixer.h"
#include "support/ControllerScene.h"
#include "support/StadiumPieces.h"
#include "support/StadiumShelf.h"

#include <gtest/gtest.h>

#include <set>

using testsupport::ControllerScene;
using testsupport::StadiumPieces;
using testsupport::StadiumShelf;
using P = StadiumPos;

namespace {

struct Generator : testsupport::StadiumShelf {
    StadiumPieces stadium;
};

// Which left-support variants show.
std::vector<int> shownVariants(const StadiumPieceModel& m) {
    std::vector<int> shown;
    for (int k = 0; k < m.leftSupportParent->transform()->childCount(); ++k)
        if (m.leftSupportParent->transform()->GetChild(k)->gameObject()->activeSelf()) shown.push_back(k);
    return shown;
}

}  // namespace

TEST(StadiumPiece, APositionMakesACornerOrAStandWithItsName) {
    const std::vector<std::string> names{"North", "North East", "East", "South East",
                                         "South", "South West", "West", "North West"};
    for (int p = 0; p < 8; ++p) {
        const StadiumPiece piece(static_cast<P>(p), 3);
        EXPECT_EQ(piece.isCorner, p % 2 == 1);
        EXPECT_TRUE(piece.leftCap && piece.rightCap);
        EXPECT_EQ(piece.GetStandName(), names[static_cast<std::size_t>(p)]);
    }
    EXPECT_EQ(StadiumPiece(static_cast<P>(8), 0).GetStandName(), "UNKNOWN");
}

// The north stand alone takes the "T" form from level 2 on, and its object
// is named after the plain stand; a corner of level 1 is drawn at level 1
// and holds level 0 afterwards.
TEST_F(Generator, EachPieceTakesTheModelOfItsPositionAndLevel) {
    std::vector<StadiumPiece> pieces = StadiumPieces::AllAt(2);
    pieces[1].pieceLevel = 1;
    pieces[6].pieceLevel = 1;
    pieces[0].pieceLevel = 1;
    stadium.generate(pieces);
    EXPECT_EQ(stadium.made, (std::vector<std::string>{
                                "StadiumPieces/StandLevel1", "StadiumPieces/CornerLevel1", "StadiumPieces/StandLevel2",
                                "StadiumPieces/CornerLevel2", "StadiumPieces/StandLevel2", "StadiumPieces/CornerLevel2",
                                "StadiumPieces/StandLevel1", "StadiumPieces/CornerLevel2"}));
    EXPECT_EQ(stadium.generator->currentPieces[1].pieceLevel, 0);
    EXPECT_EQ(stadium.generator->currentPieces[6].pieceLevel, 1);
    EXPECT_TRUE(log.mentions("About to draw stadium - StadiumPieces/CornerLevel1"));
    // Each piece sits in the slot of its position.
    for (int p = 0; p < 8; ++p)
        EXPECT_EQ(stadium.generator->pieceObjects[static_cast<std::size_t>(p)]->transform()->parent(),
                  stadium.generator->transform()->GetChild(p));

    stadium.made.clear();
    pieces = StadiumPieces::AllAt(2);
    stadium.generate(pieces);
    EXPECT_EQ(stadium.made.front(), "StadiumPieces/StandLevel2T");
    EXPECT_EQ(stadium.generator->pieceObjects[0]->name, "StandLevel2(Clone)");
    EXPECT_EQ(stadium.made[4], "StadiumPieces/StandLevel2");
}

TEST_F(Generator, TheSeatsShareOneMaterialInTheHomeColourLightenedWhenDark) {
    struct Case {
        Color home1, home2, seats;
    };
    for (const Case c : {Case{{1, 1, 1, 1}, {0.8f, 0.1f, 0.1f, 1}, {0.8f, 0.1f, 0.1f, 1}},
                         Case{{0, 0, 0.8f, 1}, {1, 1, 1, 1}, {0.25f, 0.25f, 1.0f, 1}},
                         Case{{0.5f, 0.5f, 0.5f, 0.5f}, {1, 1, 1, 1}, {0.5f, 0.5f, 0.5f, 0.5f}}})
        EXPECT_EQ(StadiumGenerator::SeatColour(c.home1, c.home2), c.seats);
    auto seat = std::make_shared<render::Material>("Seat");
    StadiumResources::AddMaterial("StadiumSeat", seat);
    stadium.generate(StadiumPieces::AllAt(3), 1, true, {0, 0, 0.8f, 1});
    const render::MaterialPtr shared = StadiumGenerator::seatsMaterial;
    ASSERT_NE(shared, seat);
    EXPECT_EQ(shared->shader(), "Seat");
    EXPECT_EQ(shared->color(), (Color{0.25f, 0.25f, 1.0f, 1}));
    for (int p = 0; p < 8; ++p) EXPECT_EQ(stadium.model(p)->seats->sharedMaterial(), shared);
    EXPECT_FALSE(seat->HasProperty("_Color"));
}

// The crowd is capped at floor(density × the mesh's vertices); the east
// stand holds the away supporters; both sides' colours are set. A piece
// under construction shows its construction and no seats, roof or crowd; a
// piece without roof hides its roof.
TEST_F(Generator, CrowdCapsSidesAndPiecesBeingBuilt) {
    stadium.crowd->SetCrowdCapacity(10000, 5000);
    std::vector<StadiumPiece> pieces = StadiumPieces::AllAt(3);
    pieces[4].underConstruction = true;
    pieces[6].roofType = 0;
    stadium.generate(pieces);
    for (int p = 0; p < 8; ++p) {
        SCOPED_TRACE(p);
        const StadiumPieceModel& m = *stadium.model(p);
        for (const auto& r : m.crowd) EXPECT_EQ(r.particles->maxParticles, 50);
        if (p == 4) continue;
        for (const auto& r : m.crowd)
            EXPECT_EQ(r.material, p == 2 ? stadium.crowd->awayCrowd : stadium.crowd->homeCrowd);
        EXPECT_TRUE(m.seats->gameObject()->activeSelf());
        EXPECT_EQ(m.roof->gameObject()->activeSelf(), p != 6);
        EXPECT_FALSE(m.construction->activeSelf());
    }
    const StadiumPieceModel& built = *stadium.model(4);
    EXPECT_TRUE(built.construction->activeSelf());
    EXPECT_FALSE(built.seats->gameObject()->activeSelf());
    EXPECT_FALSE(built.roof->gameObject()->activeSelf());
    for (const auto& r : built.crowd) EXPECT_FALSE(r.object->activeSelf());
    EXPECT_FALSE(built.stewards->activeSelf());
    EXPECT_EQ(stadium.crowd->homeCrowd->GetColor("TeamColour"), (Color{0.8f, 0.1f, 0.1f, 1}));
    EXPECT_EQ(stadium.crowd->awayCrowd->GetColor("TeamColour2"), (Color{1, 1, 0, 1}));
}

// Left supports: the variant for the neighbour's level (level - 1 from 3
// on, else 1). Right supports: shown by a low neighbour on their side,
// never hidden.
TEST_F(Generator, SupportsFollowTheNeighboursLevels) {
    struct Case {
        int level;
        int variant;
    };
    for (const Case c : {Case{5, 4}, Case{8, 7}, Case{3, 2}, Case{2, 1}, Case{1, 1}, Case{0, 1}}) {
        SCOPED_TRACE(c.level);
        std::vector<StadiumPiece> pieces = StadiumPieces::AllAt(c.level);
        stadium.generate(pieces);
        for (int p = 0; p < 8; ++p) {
            // A corner of level 1 counts as 0; both give variant 1.
            EXPECT_EQ(shownVariants(*stadium.model(p)), std::vector<int>{c.variant}) << p;
        }
    }
    struct Right {
        int piece, neighbour, neighbourLevel;
        bool shown;
    };
    for (const Right r : {Right{1, 0, 1, true}, Right{1, 0, 3, false}, Right{2, 1, 2, true}, Right{3, 2, 1, true},
                          Right{3, 2, 2, false}, Right{5, 4, 2, true}, Right{7, 6, 1, true}, Right{0, 7, 2, true},
                          Right{0, 7, 3, false}, Right{6, 1, 2, true}, Right{4, 5, 2, true}}) {
        SCOPED_TRACE(std::to_string(r.piece) + " " + std::to_string(r.neighbour) + " " +
                     std::to_string(r.neighbourLevel));
        std::vector<StadiumPiece> pieces = StadiumPieces::AllAt(5);
        pieces[static_cast<std::size_t>(r.neighbour)].pieceLevel = r.neighbourLevel;
        stadium.generate(pieces);
        EXPECT_EQ(stadium.model(r.piece)->rightSupport->activeSelf(), r.shown);
    }
}

TEST_F(Generator, ThePitchTakesACopyOfItsMaterialWithOneOfThreePatterns) {
    std::set<std::string> patterns;
    for (int i = 0; i < 60; ++i) {
        stadium.generate(StadiumPieces::AllAt(1), -1);
        const auto& materials = stadium.floor->renderer->sharedMaterials();
        ASSERT_EQ(materials.size(), 2u);
        EXPECT_EQ(materials[1], stadium.lines);
        EXPECT_NE(materials[0], stadium.grass);
        patterns.insert(materials[0]->GetTexture("_PatternTex")->name);
    }
    EXPECT_EQ(patterns, (std::set<std::string>{"Patterns/GrassAlpha0", "Patterns/GrassAlpha1", "Patterns/GrassAlpha2"}));
    for (int i = 0; i < 5; ++i) {
        stadium.generate(StadiumPieces::AllAt(1), 1);
        EXPECT_EQ(stadium.floor->renderer->sharedMaterial()->GetTexture("_PatternTex")->name, "Patterns/GrassAlpha1");
    }
    EXPECT_FALSE(stadium.grass->HasProperty("_PatternTex"));
}

TEST_F(Generator, ASecondGenerationIsIgnoredUnlessForcedAndThenReplacesThePieces) {
    stadium.generate(StadiumPieces::AllAt(2));
    const std::vector<GameObject*> first = stadium.generator->pieceObjects;
    stadium.generate(StadiumPieces::AllAt(6), 1, false);
    EXPECT_EQ(stadium.generator->pieceObjects, first);
    EXPECT_EQ(stadium.generator->currentPieces[2].pieceLevel, 2);
    EXPECT_EQ(stadium.made.size(), 8u);
    stadium.generate(StadiumPieces::AllAt(6), 1, true);
    frame();
    EXPECT_EQ(stadium.made.size(), 16u);
    EXPECT_EQ(stadium.generator->currentPieces[2].pieceLevel, 6);
    for (int p = 0; p < 8; ++p) EXPECT_EQ(stadium.generator->transform()->GetChild(p)->childCount(), 1);
}

// Only in the quick result mode, and whichever the flag: the first piece's
// crowd and stewards go to layer 0.
TEST_F(Generator, TheCameraStandMovesOnlyInTheQuickResultMode) {
    auto* controller = GameObject::Create("MatchController")->AddComponent<ME::MatchSceneController>();
    stadium.generate(StadiumPieces::AllAt(2));
    stadium.generator->ShowCameraStandRoof(true);
    EXPECT_EQ(stadium.model(0)->stewards->layer, 9);
    controller->SetHighlightMode(ME::MatchSceneController::HIGHLIGHT_NONE);
    stadium.generator->ShowCameraStandRoof(false);
    for (const auto& r : stadium.model(0)->crowd) EXPECT_EQ(r.object->layer, 0);
    EXPECT_EQ(stadium.model(0)->stewards->layer, 0);
    EXPECT_EQ(stadium.model(1)->stewards->layer, 9);
}

TEST_F(Generator, TheBackdropShowsBehindLowStandsAndTheBenchesFollowTheLevel) {
    std::vector<StadiumPiece> pieces = StadiumPieces::AllAt(2);
    pieces[4].pieceLevel = 3;
    stadium.generate(pieces);
    stadium.generator->CreateBackdrop();
    Transform* town = stadium.extras->transform()->Find("StadiumTownBackground");
    EXPECT_TRUE(town->Find("BackgroundE")->gameObject()->activeSelf());
    EXPECT_FALSE(town->Find("BackgroundS")->gameObject()->activeSelf());

    struct Case {
        int level, variant;
    };
    for (const Case c : {Case{0, 0}, Case{2, 0}, Case{3, 1}, Case{6, 1}, Case{7, 2}, Case{8, 2}, Case{9, 1}, Case{-1, 1}})
        EXPECT_EQ(StadiumGenerator::BenchVariant(c.level), c.variant) << c.level;
    const Color seat{0.2f, 0.4f, 0.6f, 1};
    stadium.generator->SetSubBenchAppearance(seat, 7, true);
    Transform* home = stadium.extras->transform()->Find("Benches/HomeDugout");
    Transform* away = stadium.extras->transform()->Find("Benches/AwayDugout");
    const render::MaterialPtr dugout = stadium.generator->dugoutMaterial;
    ASSERT_TRUE(dugout);
    EXPECT_EQ(dugout->GetColor("Color_FD4BD081"), seat);
    for (Transform* side : {home, away}) {
        EXPECT_FALSE(side->GetChild(0)->gameObject()->activeSelf());
        EXPECT_FALSE(side->GetChild(1)->gameObject()->activeSelf());
        EXPECT_TRUE(side->GetChild(2)->gameObject()->activeSelf());
        EXPECT_EQ(side->GetChild(2)->gameObject()->GetComponent<StadiumRenderer>()->sharedMaterial(), dugout);
        EXPECT_NE(side->Find("Bench2/Cover")->gameObject()->GetComponent<StadiumRenderer>()->sharedMaterial(), dugout);
    }
    // Variant 0 (the first piece's level 2): only the cover is dressed.
    stadium.generator->SetSubBenchAppearance(seat, false);
    EXPECT_TRUE(home->GetChild(0)->gameObject()->activeSelf());
    EXPECT_FALSE(home->GetChild(2)->gameObject()->activeSelf());
    EXPECT_NE(home->GetChild(0)->gameObject()->GetComponent<StadiumRenderer>()->sharedMaterial(), dugout);
    EXPECT_EQ(home->Find("Bench0/Cover")->gameObject()->GetComponent<StadiumRenderer>()->sharedMaterial(), dugout);
}

// Every fixer hears every camera position: an object whose mesh holds the
// camera is not drawn but keeps its shadow; a fixer that is gone hears nothing.
TEST_F(StadiumShelf, TheIntersectionFixerHidesWhatTheCameraIsInside) {
    auto box = std::make_shared<render::Mesh>();
    box->SetVertices({{-1, -1, -1}, {1, 1, 1}});
    auto makeObject = [&](const char* name, float x) {
        GameObject* o = GameObject::Create(name);
        auto* r = StadiumPieces::withRenderer(o);
        auto mesh = std::static_pointer_cast<render::MeshRenderer>(r->renderer);
        mesh->mesh = box;
        mesh->localToWorld = render::Matrix4x4::Translate({x, 0, 0});
        return r;
    };
    StadiumRenderer* near = makeObject("Near", 0);
    StadiumRenderer* far = makeObject("Far", 10);
    GameObject* holder = GameObject::Create("Fixer");
    holder->SetActive(false);
    auto* fixer = holder->AddComponent<StadiumIntersectionFixer>();
    fixer->toCheck = {near->gameObject(), far->gameObject()};
    holder->SetActive(true);
    StadiumIntersectionFixer::CheckForIntersection({0.5f, 0, 0});
    EXPECT_FALSE(near->renderer->enabled);
    EXPECT_TRUE(near->shadowsOnly);
    EXPECT_TRUE(far->renderer->enabled);
    StadiumIntersectionFixer::CheckForIntersection({10, 0, 0.5f});
    EXPECT_TRUE(near->renderer->enabled);
    EXPECT_FALSE(near->shadowsOnly);
    EXPECT_FALSE(far->renderer->enabled);
    Object::Destroy(holder);
    frame();
    StadiumIntersectionFixer::CheckForIntersection({0, 0, 0});
    EXPECT_FALSE(far->renderer->enabled);
    EXPECT_TRUE(near->renderer->enabled);
}

// A played match builds the home stadium's eight pieces through the 3D
// stadium, in both sides' home-kit colours, then renders the reflections.
TEST_F(ControllerScene, TheInstalledStadiumIsBuiltAtTheStartOfAMatch) {
    StadiumResources::Clear();
    StadiumPieces pieces;
    auto* lighting = GameObject::Create("Lighting")->AddComponent<MatchLighting>();
    frame();
    ASSERT_EQ(MatchLighting::instance, lighting);
    auto scene = std::make_shared<Stadium3DScene>();
    startMatch(7, 3, 1);
    controller->stadium = scene;
    controller->StartSeController();
    EXPECT_TRUE(controller->StadiumController());
    EXPECT_EQ(scene->generator(), pieces.generator);
    EXPECT_TRUE(pieces.generator->generated);
    EXPECT_EQ(pieces.made.size(), 8u);
    EXPECT_EQ(lighting->reflectionRenders(), 1);
    const ME::MatchdayTeam& home = *context.Fixture()->homeTeam;
    EXPECT_EQ(pieces.crowd->homeCrowd->GetColor("TeamColour"), ME::MatchdayColours::HexToColour(home.kit.HomeColour1));
    EXPECT_EQ(StadiumGenerator::seatsMaterial->color(),
              StadiumGenerator::SeatColour(ME::MatchdayColours::HexToColour(home.kit.HomeColour1),
                                           ME::MatchdayColours::HexToColour(home.kit.HomeColour2)));
    StadiumResources::Clear();
}
