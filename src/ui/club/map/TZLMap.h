#pragma once
// The 3D map of the club's grounds behind every club menu, made of this
// project's own procedural art: the ground with its roads, the stadium in
// the club's colour with its floodlights, the training ground, the tactics
// building, the player exchange and the clans building, trees, and five
// cars on the roads. It holds the view point of each facility area and
// flies the camera between them; the return to the overview brings the
// landing screen to the front. Day or night lighting is chosen once, from
// the device's local hour.
//
// The map draws through its own render scene (`scene`), which the program
// renders before the menus each frame.
#include "platform/Quaternion.h"
#include "platform/Vector3.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderScene.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"
#include "ui/club/map/FacilityArea.h"
#include "ui/club/map/MapArea.h"
#include "ui/club/map/MapTraffic.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace GVX {

class MapArea;

class TZLMap : public Component {
public:
    struct ViewPoint {
        Vector3 position;
        Vector3 lookAt;
        Quaternion rotation() const { return Quaternion::LookRotation(lookAt - position); }
    };

    static inline Handle<TZLMap> Instance;
    render::RenderScene scene;
    render::Camera MapCamera;
    render::Light sun, moon;
    std::array<ViewPoint, 6> FacilityVectors{};
    FacilityArea currentViewed = FacilityArea::Overview;
    int SunriseTime = 6, SunsetTime = 15;
    bool isDayTime = false;
    std::unique_ptr<MapTraffic> TrafficController;
    // The local hour the lighting is chosen from (the device's clock).
    static inline std::function<int()> LocalHour;

    void InitialiseMap();
    const ViewPoint& GetViewPosition(FacilityArea area);
    void SetLightingSettings();
    void ToggleMapLighting();
    // Flies the camera to the area's view point; the action runs on arrival.
    void MoveCameraToFacilityArea(FacilityArea area, float seconds = 1, std::function<void()> arrived = nullptr);
    // Returns to the overview, then brings the landing screen to the front.
    void PanToMapOverview();
    // The club's colour on the stadium's stands.
    void SetClubColour(const Color& colour);
    bool Flying() const { return flightTime_ < flightLength_; }
    // Renderers by part, for the tests and the lighting.
    std::vector<std::unique_ptr<render::MeshRenderer>> parts;
    render::MeshRenderer* stands = nullptr;
    std::vector<render::MeshRenderer*> floodlights, cars;
    // The area labels (training, stadium, clans, tactics, exchange), shown
    // while the camera rests at the overview.
    std::vector<Handle<MapArea>> mapAreas;
    Handle<GameObject> labels;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    render::MeshRenderer* add(const render::MeshPtr& mesh, const Color& colour, bool lit = true);
    void buildScene();
    void placeCars();
    Vector3 fromPos_, toPos_;
    Quaternion fromRot_, toRot_;
    float flightTime_ = 0, flightLength_ = 0;
    std::function<void()> arrived_;
    std::function<void()> previousPan_;
};

}  // namespace GVX
