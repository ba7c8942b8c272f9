// The stadium build model: end caps beside built neighbours, the roof
// rule, the capacity lookups of the empty tables, slot names, the upgrade
// bounds of a picked stand or corner, and the viewer's picker.
#include "match/stadium/Stadium.h"
#include "match/stadium/StadiumBuilderModel.h"
#include "match/stadium/StadiumStaticData.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "support/StadiumShelf.h"

#include <gtest/gtest.h>

#include <stdexcept>

using testsupport::StadiumShelf;
using P = StadiumPos;

namespace {

// Builds the eight pieces in position order, so a piece's index is also its position. Even
// positions are stands and odd ones corners: stadiumAt(3, 0) gives stands of level 3 at 0, 2, 4
// and 6 and corners of level 0 at 1, 3, 5 and 7. The tests rely on this when they change a piece
// by index.
std::vector<StadiumPiece> stadiumAt(int standLevel, int cornerLevel) {
    std::vector<StadiumPiece> pieces;
    for (int p = 0; p < 8; ++p) pieces.emplace_back(static_cast<P>(p), p % 2 ? cornerLevel : standLevel);
    return pieces;
}

// The stadium is static and outlives the fixture, so it is emptied after each test; otherwise the
// pieces set by one test would still be there for the next.
struct BuildModel : StadiumShelf {
    ~BuildModel() override { Stadium::yourStadium.clear(); }
};

}  // namespace

// A stand loses the cap beside a built neighbour (level above 0, not being
// built); the last piece comes before the first; corners keep their caps.
TEST(Stadium, StandsLoseTheirCapsBesideBuiltNeighbours) {
    std::vector<StadiumPiece> pieces = stadiumAt(3, 0);
    pieces[1].pieceLevel = 1;  // north east
    pieces[7].pieceLevel = 1;  // north west
    pieces[7].underConstruction = true;
    pieces[3].pieceLevel = 1;  // south east
    // North (0) has 7 on its left, across the end of the list, and 1 on its right: 7 is being
    // built, so the left cap stays, while 1 is built and takes the right one. East (2) lies
    // between the built 1 and 3 and loses both. South (4) loses only the left to 3, as 5 is at
    // level 0.
    const std::vector<StadiumPiece> capped = Stadium::CalculateEndCaps(pieces);
    EXPECT_TRUE(capped[0].leftCap);
    EXPECT_FALSE(capped[0].rightCap);
    EXPECT_FALSE(capped[2].leftCap);
    EXPECT_FALSE(capped[2].rightCap);
    EXPECT_FALSE(capped[4].leftCap);
    EXPECT_TRUE(capped[4].rightCap);
    EXPECT_TRUE(capped[6].leftCap && capped[6].rightCap);
    for (int p : {1, 3, 5, 7}) EXPECT_TRUE(capped[static_cast<std::size_t>(p)].leftCap && capped[static_cast<std::size_t>(p)].rightCap);
    // A list that is no stadium is given back unchanged.
    std::vector<StadiumPiece> three(3, StadiumPiece(P::NORTH, 2));
    // The second piece has level 2 and would cost the first its right cap if a list of three were
    // worked on.
    EXPECT_TRUE(Stadium::CalculateEndCaps(three)[0].rightCap);
    EXPECT_EQ(Stadium::SetupStadium(5, true).size(), 8u);
}

TEST(Stadium, TheStadiumHasARoofWhenTwoStandsHaveOne) {
    std::vector<StadiumPiece> pieces = stadiumAt(3, 1);
    EXPECT_FALSE(Stadium::ShouldPieceHaveRoof(pieces));
    pieces[0].roofType = 1;
    pieces[1].roofType = 1;
    // Three pieces now have a roof, but 1 and 3 are corners and do not count, which leaves north
    // as the single roofed stand.
    pieces[3].roofType = 1;
    EXPECT_FALSE(Stadium::ShouldPieceHaveRoof(pieces));
    // West is the second roofed stand.
    pieces[6].roofType = 1;
    EXPECT_TRUE(Stadium::ShouldPieceHaveRoof(pieces));
}

TEST(StadiumStaticData, CapacitiesAreLookedUpByKindOfPieceAndTheEmptyTablesFail) {
    // Clearing the flag makes the lookup load the tables again, whatever ran before. The flag is
    // set even though the lookup then throws, and the list stays empty.
    StadiumStaticData::isLoaded = false;
    EXPECT_THROW(StadiumStaticData::GetStadiumPieceCapacity(3, 0), std::out_of_range);
    EXPECT_TRUE(StadiumStaticData::isLoaded);
    EXPECT_TRUE(StadiumStaticData::StadiumPieceCapacitiesList.empty());
    StadiumPieceCapacitiesRec rec;
    // After the level come the capacities of a corner, of an east or west stand and of a north or
    // south stand: positions 0 and 4 read 300, 2 and 6 read 200, and corner 5 reads 100.
    rec.Add(3, 100, 200, 300);
    StadiumStaticData::StadiumPieceCapacitiesList[3] = StadiumCapacities(rec);
    EXPECT_EQ(StadiumStaticData::GetStadiumPieceCapacity(3, 0), 300);
    EXPECT_EQ(StadiumStaticData::GetStadiumPieceCapacity(3, 4), 300);
    EXPECT_EQ(StadiumStaticData::GetStadiumPieceCapacity(3, 2), 200);
    EXPECT_EQ(StadiumStaticData::GetStadiumPieceCapacity(3, 6), 200);
    EXPECT_EQ(StadiumStaticData::GetStadiumPieceCapacity(3, 5), 100);
    // The list is static, so the entry added by hand must not stay behind for other tests.
    StadiumStaticData::StadiumPieceCapacitiesList.clear();
    StadiumBuildTimesRec days;
    days.Add(4, 1, 2, 3);
    EXPECT_EQ(days.level, 4);
    EXPECT_EQ(StadiumBuildTimes(days).standDays, 3);
}

TEST(StadiumBuilderModel, SlotNamesAndPositions) {
    const std::vector<std::string> names{"StandN", "CornerNE", "StandE", "CornerSE", "StandS", "CornerSW", "StandW", "CornerNW"};
    for (int p = 0; p < 8; ++p) {
        EXPECT_EQ(StadiumBuilderModel::GetPieceIDFromName(names[static_cast<std::size_t>(p)]), p);
        EXPECT_EQ(StadiumBuilderModel::GetPieceIDFromName(p), names[static_cast<std::size_t>(p)]);
    }
    // An unknown name gives 0, the same answer as "StandN", so a result of 0 does not prove that
    // the name was valid.
    EXPECT_EQ(StadiumBuilderModel::GetPieceIDFromName("Roof"), 0);
    EXPECT_EQ(StadiumBuilderModel::GetPieceIDFromName(9), "StandN");
    EXPECT_EQ(StadiumBuilderModel::GetPieceIDFromName(-1), "StandN");
}

// A corner at level 0 between stands of 5 and 3 takes level 3 and may go
// to 3 at most; a stand goes one level up, to 8 at most.
TEST_F(BuildModel, TheUpgradeOfAPieceIsBoundedByItsStands) {
    Stadium::yourStadium = stadiumAt(5, 0);
    Stadium::yourStadium[4].pieceLevel = 3;
    // Corner 3 touches east (5) and south (3), and the lower counts. Corner 7 touches west and,
    // across the end of the list, north, both at 5.
    EXPECT_EQ(StadiumBuilderModel::GetLowestAdjacentStandLevel(3), 3);
    EXPECT_EQ(StadiumBuilderModel::GetLowestAdjacentStandLevel(7), 5);
    // A stand gives a negative number that varies with its position, so a caller should test for
    // below 0 and not for -1 alone.
    EXPECT_EQ(StadiumBuilderModel::GetLowestAdjacentStandLevel(0), -1);
    EXPECT_EQ(StadiumBuilderModel::GetLowestAdjacentStandLevel(4), -2);

    auto* viewer = GameObject::Create("Viewer")->AddComponent<StadiumBuilderModel>();
    StadiumPiece corner(P::SOUTH_EAST, 0);
    // The piece is taken by reference and its level is raised in the caller's own object, here
    // from 0 to 3. The bounds come from the stands in yourStadium, which must be filled first.
    viewer->ShowStadiumPartPickerModal(corner);
    EXPECT_TRUE(viewer->selectionIsCorner);
    EXPECT_EQ(corner.pieceLevel, 3);
    EXPECT_EQ(viewer->MIN_UPGRADE_LEVEL, 3);
    EXPECT_EQ(viewer->MAX_UPGRADE_LEVEL, 3);
    EXPECT_EQ(viewer->selectedPieceLoc, P::SOUTH_EAST);
    EXPECT_TRUE(viewer->pickerModalOpen);
    // The lower bound is the level of the piece handed in, not that of the west stand in
    // yourStadium, which is 5. Using the same viewer also shows that each pick replaces the
    // corner's selection and bounds.
    for (const auto& [level, most] : {std::pair{8, 8}, std::pair{7, 8}, std::pair{2, 3}}) {
        StadiumPiece stand(P::WEST, level);
        viewer->ShowStadiumPartPickerModal(stand);
        EXPECT_FALSE(viewer->selectionIsCorner);
        EXPECT_EQ(viewer->MIN_UPGRADE_LEVEL, level);
        EXPECT_EQ(viewer->MAX_UPGRADE_LEVEL, most);
    }
    viewer->RequestStadiumRedraw();
    EXPECT_TRUE(viewer->redrawStadium);
}

// The viewer's start: the picker beside it, whose close button closes it
// and whose build button does nothing; the picker starts hidden.
TEST_F(BuildModel, TheViewerFindsItsPickerAndStartsWithItHidden) {
    GameObject* root = GameObject::Create("StadiumScreen");
    // The picker is found through the hierarchy, so these object names and their nesting matter:
    // the modal is a sibling of the viewer under one root.
    GameObject* modal = GameObject::Create("UpgradeModal", root->transform());
    GameObject* top = GameObject::Create("TopPanel", modal->transform());
    auto* close = GameObject::Create("CloseBtn", top->transform())->AddComponent<ui::Button>();
    GameObject* bottom = GameObject::Create("BottomPanel", modal->transform());
    auto* build = GameObject::Create("BuildButton", bottom->transform())->AddComponent<ui::Button>();
    int oldListener = 0;
    // Added before the viewer starts, this listener shows that the start drops what the build
    // button already held: the count is still 0 after the click below.
    build->onClick.AddListener([&] { ++oldListener; });
    GameObject* pitch = GameObject::CreateTemplate("Pitch");
    auto* viewer = GameObject::Create("Viewer", root->transform())->AddComponent<StadiumBuilderModel>();
    // The prefab has to be in place before the first frame, during which the viewer finds and
    // hides the picker and gets its stadium model as a child.
    viewer->pitchModelPrefab = pitch;
    frame();
    EXPECT_EQ(viewer->pickerModal, modal);
    EXPECT_FALSE(modal->activeSelf());
    ASSERT_NE(viewer->currentStadiumModel, nullptr);
    EXPECT_EQ(viewer->currentStadiumModel->transform()->parent(), viewer->transform());
    StadiumPiece stand(P::NORTH, 2);
    viewer->ShowStadiumPartPickerModal(stand);
    EXPECT_TRUE(modal->activeSelf());
    build->onClick.Invoke();
    EXPECT_EQ(oldListener, 0);
    // Closing must reset both the flag and the modal object, since the two are kept separately.
    close->onClick.Invoke();
    EXPECT_FALSE(viewer->pickerModalOpen);
    EXPECT_FALSE(modal->activeSelf());
    GameObject::DestroyTemplate(pitch);
}
