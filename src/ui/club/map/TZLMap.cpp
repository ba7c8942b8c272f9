/*
 * Builds the club map from coloured boxes and runs its camera, lighting, cars and labels. Awake
 * builds the boxes, then InitialiseMap places the camera, starts the traffic, colours the stands,
 * picks day or night and installs the two functions through which the shell and the club screens
 * move the camera. A camera move only records its start, end and length; Update carries it out
 * frame by frame and then runs the arrival action. currentViewed names the destination as soon as
 * a flight starts, so code that needs the camera at rest also asks Flying().
 */
#include "ui/club/map/TZLMap.h"

#include "app/account/GVXAccount.h"
#include "platform/Time.h"
#include "platform/math/ColorConversions.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "ui/club/map/SceneParts.h"
#include "ui/club/screens/ClubScreenHooks.h"
#include "ui/club/screens/ScreenParts.h"
#include "ui/shell/ShellServices.h"
#include "ui/shell/UIController.h"
#include "ui/widgets/WidgetBuilder.h"

#include <algorithm>
#include <chrono>
#include <ctime>

namespace GVX {

namespace {

using render::Mesh;
using render::MeshPtr;

// An axis-aligned box standing on y = base (its centre x, z, its size).
MeshPtr box(float cx, float cz, float w, float h, float d, float base = 0) {
    // The ground, for example, has centre (0, 20), size 520 by 440, height 0.1 and base -0.1: it
    // spans x -260 to 260 and z -200 to 240, with its top at y = 0, where the other boxes stand by
    // default.
    return SceneParts::Box({cx - w / 2, base, cz - d / 2}, {cx + w / 2, base + h, cz + d / 2});
}

// A string that does not parse comes out magenta, which stands out on the map.
Color hex(const char* h) { return ColorConversions::ParseHex(h).value_or(Color{1, 0, 1, 1}); }

int deviceHour() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_hour;
}

// The roads: a ring round the grounds and a cross through them, with the
// five road ends at the map's edges.
std::vector<Waypoint> roads() {
    // The numbers in braces are indexes into this same list, so inserting or reordering a point
    // means renumbering the links. Each link is entered at both of its ends.
    std::vector<Waypoint> w = {
        {{-150, 0.2f, -120}, {1}, true},   {{-150, 0.2f, 0}, {0, 2, 6}, false}, {{-150, 0.2f, 130}, {1, 3}, false},
        {{0, 0.2f, 130}, {2, 4, 7}, false}, {{150, 0.2f, 130}, {3, 5}, false},  {{150, 0.2f, 0}, {4, 6, 8}, false},
        {{0, 0.2f, 0}, {1, 5, 3, 9}, false}, {{0, 0.2f, 190}, {3}, true},       {{210, 0.2f, 0}, {5}, true},
        {{0, 0.2f, -150}, {6, 10}, false},  {{-200, 0.2f, -150}, {9}, true},    {{150, 0.2f, -150}, {9}, true},
    };
    // Completes the link between points 9 and 11, whose other half is in the list; point 9 then
    // leads to 6, 10 and 11.
    w[9].connectedWaypoints.push_back(11);
    return w;
}

}  // namespace

render::MeshRenderer* TZLMap::add(const MeshPtr& mesh, const Color& colour, bool lit) {
    return SceneParts::AddColoured(scene, parts, mesh, colour, lit);
}

void TZLMap::buildScene() {
    // Ground, roads and paths.
    add(box(0, 20, 520, 0.1f, 440, -0.1f), hex("#4E7A3A"));
    for (const Waypoint& a : roads())
        for (int b : a.connectedWaypoints) {
            const Vector3 p = a.position, q = roads()[static_cast<std::size_t>(b)].position;
            // The 10 added is the road's width and also carries it 5 past each end, which fills
            // the crossings. From (-150, -120) to (-150, 0) the box is 10 by 130 and spans z -125
            // to 5. This needs links that run along x or z; a diagonal one would become a broad
            // rectangle.
            const float w = std::fabs(q.x - p.x) + 10, d = std::fabs(q.z - p.z) + 10;
            add(box((p.x + q.x) / 2, (p.z + q.z) / 2, w, 0.15f, d), hex("#3B3F45"));
        }
    // The stadium: pitch, four stands in the club's colour, roofs, floodlights.
    add(box(0, 60, 70, 0.2f, 100), hex("#2F8F3A"));
    add(box(0, 60, 4, 0.25f, 100), hex("#E8F0E8"));
    // The colour is a first value that SetClubColour replaces, so the renderer is kept. The bowl
    // below is 1 taller and 24 smaller both ways, which leaves a rim of stands 12 wide on each
    // side.
    stands = add(box(0, 60, 100, 14, 130), hex("#C0392B"));
    add(box(0, 60, 76, 15, 106), hex("#2F8F3A"));  // the bowl inside the stands
    for (float x : {-52.0f, 52.0f})
        for (float z : {-2.0f, 122.0f}) {
            add(box(x, z, 2, 30, 2), hex("#9AA1A8"));
            // The base of 30 sets the lamp on top of its mast of height 30. Lamps are kept in a
            // list because ToggleMapLighting shows them by night only.
            floodlights.push_back(add(box(x, z, 7, 3, 7, 30), hex("#FFF6C8"), false));
        }
    // Training ground: two small pitches and the building.
    add(box(-95, -40, 50, 0.2f, 70), hex("#3FA34D"));
    add(box(-95, 40, 36, 12, 26), hex("#8E9AA6"));
    // A roof's base equals the height of the building under it, here 12, and it is 2 wider and
    // deeper, so it overhangs by 1 on each side.
    add(box(-95, 40, 38, 2, 28, 12), hex("#C0392B"));
    // Tactics building, player exchange, clans building.
    add(box(75, -40, 34, 26, 28), hex("#5D6D7E"));
    add(box(75, -40, 36, 2, 30, 26), hex("#C0392B"));
    add(box(100, 70, 30, 18, 30), hex("#A9744F"));
    add(box(100, 70, 32, 2, 32, 18), hex("#E8B923"));
    add(box(-70, 100, 28, 20, 24), hex("#7D3C98"));
    add(box(-70, 100, 30, 2, 26, 20), hex("#D0D4D9"));
    // Trees in rows along the grounds' edges.
    for (int i = 0; i < 14; ++i) {
        // Runs from -220 to 222 in steps of 34. The far row is shifted by 17, half a step.
        const float x = -220 + static_cast<float>(i) * 34;
        add(box(x, -190, 8, 14, 8), hex("#2E5E2A"));
        add(box(x + 17, 200, 8, 12, 8), hex("#2E5E2A"));
    }
    // Five cars.
    for (int i = 0; i < MapTraffic::Cars; ++i) {
        static const char* paints[] = {"#E74C3C", "#F1C40F", "#ECF0F1", "#3498DB", "#1ABC9C"};
        // paints has five entries, so a larger MapTraffic::Cars needs more of them. The cars are
        // built round the origin, 7 long on the z axis, so that placeCars can turn them about
        // their own centre and move them.
        cars.push_back(add(box(0, 0, 4, 2, 7), hex(paints[i])));
    }
}

void TZLMap::Awake() {
    Instance = this;
    MapCamera.fieldOfView = 45;
    MapCamera.nearClipPlane = 1;
    MapCamera.farClipPlane = 2000;
    scene.Add(&MapCamera);
    sun.rotation = Quaternion::LookRotation({0.4f, -1.0f, 0.6f});
    sun.color = {1.0f, 0.96f, 0.88f, 1};
    moon.rotation = Quaternion::LookRotation({-0.3f, -1.0f, 0.4f});
    moon.color = {0.45f, 0.55f, 0.85f, 1};
    moon.intensity = 0.35f;
    scene.Add(&sun);
    scene.Add(&moon);
    // Has to come before InitialiseMap, which colours the stands, places the cars and switches the
    // floodlights made here.
    buildScene();
    InitialiseMap();
}

void TZLMap::OnDestroy() {
    // A map that is no longer the current instance leaves the backdrop and the installed functions
    // alone, as they may belong to its successor.
    if (Instance.get() != this) return;
    Instance = nullptr;
    if (UIController* ui = UIController::Instance.get())
        if (ui->BackgroundCanvas) ScreenParts::SetActive(ui->BackgroundCanvas.get(), "Backdrop", true);
    if (labels) Object::Destroy(labels.get());
    // Without the map the way home is what it was before.
    ShellServices::PanToMapOverview = previousPan_;
    ClubScreenHooks::Current().moveCameraToArea = nullptr;
}

void TZLMap::InitialiseMap() {
    currentViewed = FacilityArea::Overview;
    // GetViewPosition uses the area's number as the index, so the order has to follow
    // FacilityArea. Each entry is the camera's position and the point it looks at, and the two
    // must differ to give a direction.
    FacilityVectors = {{{{0, 300, -170}, {0, 0, 40}},        // overview
                        {{-95, 60, -110}, {-95, 0, 0}},      // training
                        {{0, 80, -40}, {0, 0, 60}},          // stadium
                        {{-70, 45, 40}, {-70, 0, 100}},      // clans
                        {{75, 40, -100}, {75, 10, -40}},     // tactics
                        {{100, 40, 10}, {100, 8, 70}}}};     // exchange
    const ViewPoint& overview = FacilityVectors[0];
    // Sets the camera directly, without a flight. On a new map both flight times are 0, so
    // Flying() is false and the labels can show at once.
    MapCamera.position = overview.position;
    MapCamera.rotation = overview.rotation();
    TrafficController = std::make_unique<MapTraffic>(roads());
    TrafficController->SpawnVehicles();
    placeCars();
    // The club stores its colour without the leading #, so it is added for the parser; an
    // unreadable value falls back to a red.
    SetClubColour(ColorConversions::ParseHex("#" + ScreenParts::Account().Club().PrimaryColour)
                      .value_or(Color{0.75f, 0.22f, 0.17f, 1}));
    // Comes after the traffic controller is created, so that the cars' lights are set too.
    SetLightingSettings();
    // The map stands where the shell's plain backdrop would, its labels
    // over it.
    if (UIController* ui = UIController::Instance.get())
        if (ui->BackgroundCanvas) {
            ScreenParts::SetActive(ui->BackgroundCanvas.get(), "Backdrop", false);
            // Built once, so a repeated call does not add a second set of labels.
            if (!labels) {
                labels = widgets::MakeRect(ui->BackgroundCanvas->transform(), "MapLabels", widgets::Place::Fill());
                const std::pair<FacilityArea, Vector3> areas[] = {
                    {FacilityArea::Training, {-95, 14, 40}}, {FacilityArea::Stadium, {0, 14, -2}},
                    {FacilityArea::Clans, {-165, 10, 40}},   {FacilityArea::Tactics, {75, 30, -40}},
                    {FacilityArea::Exchange, {150, 20, 60}}};
                for (const auto& [area, at] : areas)
                    mapAreas.emplace_back(MapArea::Build(labels->transform(), area, at, this));
            }
        }
    Handle<TZLMap> self(this);
    // A repeated call keeps the action saved earlier instead of replacing it with the map's own,
    // so OnDestroy can put the earlier one back.
    if (!previousPan_) previousPan_ = ShellServices::PanToMapOverview;
    // The function is stored outside the map and may outlive it, so it holds a handle and tests it
    // instead of capturing this.
    ShellServices::PanToMapOverview = [self] {
        if (self) self->PanToMapOverview();
    };
    ClubScreenHooks::Current().moveCameraToArea = [self](int area) {
        if (self) self->MoveCameraToFacilityArea(static_cast<FacilityArea>(area));
    };
}

void TZLMap::SetClubColour(const Color& colour) {
    if (stands) stands->material()->SetColor("_Color", colour);
}

// Besides looking up the view point it makes the area the current one. Numbers outside 0 to 5 are
// clamped: -1 gives the overview and 9 gives area 5.
const TZLMap::ViewPoint& TZLMap::GetViewPosition(FacilityArea area) {
    const auto i = static_cast<std::size_t>(std::clamp(static_cast<int>(area), 0, 5));
    currentViewed = static_cast<FacilityArea>(i);
    return FacilityVectors[i];
}

void TZLMap::SetLightingSettings() {
    const int h = LocalHour ? LocalHour() : deviceHour();
    // Sunrise is included and sunset is not: with 6 and 15, hours 6 and 14 are day, 5 and 15 are
    // night.
    isDayTime = SunriseTime <= h && h < SunsetTime;
    ToggleMapLighting();
}

void TZLMap::ToggleMapLighting() {
    sun.enabled = isDayTime;
    moon.enabled = !isDayTime;
    scene.ambientLight = isDayTime ? Color{0.55f, 0.55f, 0.58f, 1} : Color{0.12f, 0.13f, 0.2f, 1};
    MapCamera.backgroundColor = isDayTime ? Color{0.53f, 0.76f, 0.92f, 1} : Color{0.03f, 0.04f, 0.1f, 1};
    for (render::MeshRenderer* lamp : floodlights) lamp->enabled = !isDayTime;
    if (TrafficController) TrafficController->ToggleCarLights(isDayTime);
}

// Starts from wherever the camera is, so a call during a flight diverts it without a jump. The
// earlier flight's arrival action is replaced and does not run.
void TZLMap::MoveCameraToFacilityArea(FacilityArea area, float seconds, std::function<void()> arrived) {
    const ViewPoint& to = GetViewPosition(area);
    fromPos_ = MapCamera.position;
    fromRot_ = MapCamera.rotation;
    toPos_ = to.position;
    toRot_ = to.rotation();
    flightTime_ = 0;
    // The small minimum keeps Update from dividing by zero and lets a move of 0 seconds still pass
    // through Update, so its arrival action runs.
    flightLength_ = std::max(seconds, 0.0001f);
    arrived_ = std::move(arrived);
}

void TZLMap::PanToMapOverview() {
    // Has to run before the move below, which sets currentViewed to the overview and so loses the
    // area being left.
    for (const auto& label : mapAreas)
        if (label && label->area == currentViewed) label->EnableLabel();
    UIController* ui = UIController::Instance.get();
    if (ui) ui->MainScreenEnabled(false);
    MoveCameraToFacilityArea(FacilityArea::Overview, 1, [] {
        if (UIController* shell = UIController::Instance.get()) {
            shell->ChangeScreen(UIConstants::Screen::Landing, true);
            shell->MainScreenEnabled(true);
        }
    });
}

void TZLMap::placeCars() {
    if (!TrafficController) return;
    for (std::size_t i = 0; i < cars.size() && i < TrafficController->activeCars.size(); ++i) {
        const MapTraffic::Car& car = TrafficController->activeCars[i];
        // A zero heading gives no direction to look along, so such a car faces along +z.
        const Vector3 dir = car.heading.sqrMagnitude() > 0 ? car.heading : Vector3{0, 0, 1};
        cars[i]->localToWorld = render::Matrix4x4::TRS(car.position, Quaternion::LookRotation(dir), {1, 1, 1});
    }
}

void TZLMap::Update() {
    const float dt = Time::deltaTime();
    if (flightTime_ < flightLength_) {
        flightTime_ = std::min(flightTime_ + dt, flightLength_);
        const float t = flightTime_ / flightLength_;
        // Smoothstep: the camera starts and stops gently. At t = 0.25 it has covered 0.0625 x 2.5
        // = 0.156 of the way, at t = 0.5 exactly half.
        const float eased = t * t * (3 - 2 * t);
        MapCamera.position = fromPos_ + (toPos_ - fromPos_) * eased;
        MapCamera.rotation = Quaternion::Slerp(fromRot_, toRot_, eased);
        if (flightTime_ >= flightLength_ && arrived_) {
            // The action is moved out and the member cleared before the call, because it may start
            // another flight that stores its own action in arrived_.
            auto done = std::move(arrived_);
            arrived_ = nullptr;
            done();
        }
    }
    if (TrafficController) TrafficController->Update(dt);
    placeCars();
    if (labels) {
        // Both tests are needed: on the way back currentViewed is already the overview while the
        // camera is still moving.
        const bool show = currentViewed == FacilityArea::Overview && !Flying();
        if (labels->activeSelf() != show) labels->SetActive(show);
        if (show)
            for (const auto& label : mapAreas)
                if (label) label->Follow();
    }
}

}  // namespace GVX
