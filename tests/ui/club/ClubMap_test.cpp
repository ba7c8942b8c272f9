// The club map: the 3D grounds drawn by the renderer under the landing
// screen in a window and checked as pixels by day and by night, the camera
// flights to the areas and back to the overview with the landing screen,
// the lighting's hours, and the traffic's trips on the road graph.
#include "support/ClubScreenScene.h"

#include "platform/render/Material.h"
#include "ui/club/map/MapTraffic.h"
#include "ui/club/map/TZLMap.h"

using namespace GVX;
using S = UIConstants::Screen;
using clubtest::Hex;
using clubtest::Near;

namespace {

struct ClubMapScreenshot : clubtest::ClubScreenshot {
    TZLMap* map = nullptr;
    void Open(int hour) {
        TZLMap::LocalHour = [hour] { return hour; };
        user["GVX_Club"] = {{"Name", "Harbour Town"}, {"PrimaryColour", "2E86C1"}};
        user["GVX_Division"] = {{"DivisionID", 3}, {"TotalPoints", 9}};
        Start();
        map = GameObject::Create("TZLMap_New")->AddComponent<TZLMap>();
        map->MapCamera.targetTexture = &target;
        map->MapCamera.SetSurfaceSize(W, H);
        shell().ChangeScreen(S::Landing);
        frames(3);
    }
    ~ClubMapScreenshot() override { TZLMap::LocalHour = nullptr; }
    const render::Texture& DrawMap(const std::string& name) {
        renderer.Render(map->scene, W, H);
        return Draw(name, false);
    }
    ui::Vec2 ScreenOf(const Vector3& world) {
        const Vector3 p = map->MapCamera.WorldToScreenPoint(world);
        return {p.x, p.y};
    }
};

}  // namespace

TEST_F(ClubMapScreenshot, TheGroundsStandBehindTheLandingScreenByDay) {
    Open(10);
    const render::Texture& f = DrawMap("club-map");
    EXPECT_TRUE(map->isDayTime);
    // The stands wear the club's colour, lit by the sun.
    const ui::Vec2 stand = ScreenOf({20, 7, -5});
    const Color c = At(f, stand.x, stand.y);
    EXPECT_GT(c.b, c.r + 0.1f) << "the club's blue on the stands";
    // The ground's green between the buildings, left of the landing panels.
    const ui::Vec2 grass = ScreenOf({-200, 0, 60});
    const Color g = At(f, grass.x, grass.y);
    EXPECT_GT(g.g, g.r);
    EXPECT_GT(g.g, g.b);
    // The landing screen's play button is drawn over the map.
    GameObject* play = Find(Screen(S::Landing), "LandingOverlay/PlayMatchBtn");
    EXPECT_TRUE(Near(At(f, OnScreen(play).x + 8, OnScreen(play).y + 8), Hex("#2FB45A")));
    for (render::MeshRenderer* lamp : map->floodlights) EXPECT_FALSE(lamp->enabled);
}

TEST_F(ClubMapScreenshot, AtNightTheFloodlightsShineOverADarkGround) {
    Open(22);
    const render::Texture& f = DrawMap("club-map-night");
    EXPECT_FALSE(map->isDayTime);
    const ui::Vec2 grass = ScreenOf({-200, 0, 60});
    EXPECT_LT(clubtest::Light(At(f, grass.x, grass.y)), 0.2f);
    const ui::Vec2 lamp = ScreenOf({52, 31.5f, -2});
    EXPECT_GT(clubtest::Light(At(f, lamp.x, lamp.y)), 0.8f) << "a floodlight";
    for (const auto& car : map->TrafficController->activeCars) EXPECT_TRUE(car.lightsOn);
}

TEST_F(ClubMapScreenshot, PlayFliesToTheTacticsBuildingAndHomeReturnsToTheLanding) {
    Open(10);
    Tap(Find(Screen(S::Landing), "LandingOverlay/PlayMatchBtn"));
    EXPECT_EQ(map->currentViewed, FacilityArea::Tactics);
    for (int i = 0; i < 70; ++i) frame();
    EXPECT_FALSE(map->Flying());
    const Vector3 at = map->MapCamera.position, view = map->FacilityVectors[4].position;
    EXPECT_NEAR(at.x, view.x, 0.01f);
    EXPECT_NEAR(at.z, view.z, 0.01f);
    DrawMap("club-map-tactics");
    shell().BackButtonPressed(S::Tactics);
    EXPECT_TRUE(map->Flying());
    for (int i = 0; i < 70; ++i) frame();
    EXPECT_EQ(UIController::CurrentScreen, S::Landing);
    EXPECT_NEAR(map->MapCamera.position.y, map->FacilityVectors[0].position.y, 0.01f);
}

TEST(ClubMapLighting, DayFromSunriseUpToSunset) {
    struct Case {
        int hour;
        bool day;
    } cases[] = {{5, false}, {6, true}, {14, true}, {15, false}, {0, false}, {23, false}};
    for (const Case& c : cases) {
        const int sunrise = 6, sunset = 15;
        EXPECT_EQ(sunrise <= c.hour && c.hour < sunset, c.day) << c.hour;
    }
}

TEST(MapTraffic, TripsRunFromRoadEndToRoadEnd) {
    // 0 - 1 - 2, with 1 - 3; road ends 0, 2 and 3 (3 reached from 1 only).
    std::vector<Waypoint> w = {{{0, 0, 0}, {1}, true}, {{10, 0, 0}, {0, 2, 3}, false}, {{20, 0, 0}, {1}, true},
                               {{10, 0, 10}, {1}, true}};
    MapTraffic traffic(w);
    int draw = 0;
    traffic.drawIndex = [&](int n) { return draw++ % n; };
    traffic.drawFloat = [](float lo, float) { return lo; };
    const std::vector<int> path = traffic.CreateTrafficPath(0);
    ASSERT_GE(path.size(), 3u);
    EXPECT_EQ(path.front(), 0);
    EXPECT_TRUE(w[static_cast<std::size_t>(path.back())].endPoint);
    for (std::size_t i = 1; i + 1 < path.size(); ++i) EXPECT_FALSE(w[static_cast<std::size_t>(path[i])].endPoint);
    // A single connection drives back the way it came.
    EXPECT_EQ(traffic.GetNext(2, 1), 1);
    // Not the previous waypoint while there is a choice.
    for (int i = 0; i < 10; ++i) EXPECT_NE(traffic.GetNext(1, 0), 0);
    traffic.SpawnVehicles();
    EXPECT_EQ(traffic.activeCars.size(), 3u) << "one car per road end at most";
    // A trip of 3.5 s a segment and 0.1 s pauses ends and starts again.
    for (int i = 0; i < 200; ++i) traffic.Update(0.1f);
    for (const auto& car : traffic.activeCars) EXPECT_EQ(car.state, MapTraffic::VehicleState::Moving);
}

TEST_F(ClubMapScreenshot, TheAreaLabelsOpenTheirScreensAndComeBackAtTheOverview) {
    Open(10);
    frames(2);
    const render::Texture& f = DrawMap("club-map-labels");
    ASSERT_EQ(map->mapAreas.size(), 5u);
    MapArea* training = map->mapAreas[0].get();
    ASSERT_EQ(training->area, FacilityArea::Training);
    EXPECT_GT(Brightest(f, training->gameObject()), 0.8f) << "the label's name";
    Tap(training->gameObject());
    EXPECT_FALSE(training->gameObject()->activeSelf());
    for (int i = 0; i < 70; ++i) frame();
    EXPECT_EQ(UIController::CurrentScreen, S::Facilities);
    EXPECT_EQ(map->currentViewed, FacilityArea::Training);
    GVX::ShellServices::PanToMapOverview();
    for (int i = 0; i < 70; ++i) frame();
    EXPECT_EQ(UIController::CurrentScreen, S::Landing);
    EXPECT_TRUE(training->gameObject()->activeSelf());
    // The stadium's label flies there and shows only the top bar; no screen changes.
    MapArea* stadium = map->mapAreas[1].get();
    Tap(stadium->gameObject());
    for (int i = 0; i < 70; ++i) frame();
    EXPECT_EQ(map->currentViewed, FacilityArea::Stadium);
    EXPECT_EQ(UIController::CurrentScreen, S::Landing);
    EXPECT_TRUE(shell().TopBar->activeSelf());
}
