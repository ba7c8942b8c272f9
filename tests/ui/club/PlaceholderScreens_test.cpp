// The placeholder screens: the five with a screen number are made from
// their layouts and drawn like any screen, the transfers and manager
// screens set their back behaviour on their first frame; the four without a
// number are component types of their own and do nothing.
#include "support/ClubScreenScene.h"

#include "platform/scene/ComponentTypes.h"
#include "ui/club/onboarding/PlaceholderScreens.h"

using namespace GVX;
using S = UIConstants::Screen;
using B = UIConstants::BackBtnType;

namespace {
struct PlaceholderScreenshot : clubtest::ClubScreenshot {
    void SetUp() override { Start(); }
};
}  // namespace

TEST_F(PlaceholderScreenshot, TheNumberedPlaceholdersOpenEmptyAndSetTheirBackBehaviour) {
    struct Case {
        S screen;
        const char* name;
        B back;              // after the first frame
        bool firstInGroup;
    } cases[] = {
        {S::Transfers, "TransfersScreen", B::ReturnLandingScreen, true},
        {S::Manager, "ManagerScreen", B::BackPreviousScreen, false},
        {S::ConfirmTactics, "ConfirmTacticsScreen", B::ReturnLandingScreen, false},
        {S::SelectStartingSquad, "SelectStartingSquadScreen", B::ReturnLandingScreen, false},
        {S::ScoutDiscovery, "ScoutDiscoveryScreen", B::ReturnLandingScreen, false},
    };
    for (const Case& c : cases) {
        shell().ChangeScreen(c.screen);
        frames(2);
        GameObject* go = Screen(c.screen);
        ASSERT_TRUE(go) << c.name;
        EXPECT_EQ(go->name, c.name);
        auto* screen = go->GetComponent<BaseScreenUI>();
        ASSERT_TRUE(screen) << c.name;
        EXPECT_EQ(screen->ScreenID, c.screen) << c.name;
        EXPECT_EQ(screen->BackBtnFunc, c.back) << c.name;
        EXPECT_EQ(screen->DefaultInScreenGroup, c.firstInGroup) << c.name;
        EXPECT_EQ(go->transform()->childCount(), 0) << c.name << " has no content of its own";
        const render::Texture& f = Draw(std::string("placeholder-") + c.name);
        EXPECT_TRUE(clubtest::Near(Centre(f, go), clubtest::Hex("#14261C"), 0.08f)) << c.name;
    }
}

TEST_F(PlaceholderScreenshot, TheUnnumberedPlaceholdersAreComponentsThatDoNothing) {
    for (const char* type : {"GVX.ViewOpponentsScreen", "GVX.MatchInfoScreen", "GVX.YouthCardsScreen", "GVX.YouthUpgradeScreen"}) {
        GameObject* go = GameObject::Create(type);
        Component* c = ComponentTypes::Add(*go, type, nlohmann::json::object());
        ASSERT_TRUE(c) << type;
        auto* screen = dynamic_cast<BaseScreenUI*>(c);
        ASSERT_TRUE(screen) << type;
        frames(1);
        EXPECT_EQ(screen->ScreenID, S::None) << type << " cannot be switched to";
        EXPECT_EQ(screen->BackBtnFunc, B::ReturnLandingScreen) << type;
        Object::Destroy(go);
    }
}
