#pragma once
// The cars on the club map's roads: a graph of waypoints, five cars that
// each drive a trip from one road end to another (a segment of 3.5 to 4.5 s
// and a pause of 0.1 to 0.6 s at every waypoint), and a new trip from a
// random road end once a car has arrived. Decoration only; the draws come
// from the platform's unseeded generator, never the match engine's.
#include "platform/Vector3.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace GVX {

struct Waypoint {
    Vector3 position;
    std::vector<int> connectedWaypoints;
    bool endPoint = false;
    int waypointIndex = 0;
};

class MapTraffic {
public:
    enum class VehicleState : std::int32_t { Moving = 0, Stopping = 1, Ended = 2 };
    static constexpr int Cars = 5;

    struct Car {
        VehicleState state = VehicleState::Ended;
        std::vector<int> pathToFollow;
        int trafficRouteIndex = 0;
        float counter = 0, duration = 4, pause = 0;
        bool pausing = false;
        Vector3 position;
        Vector3 heading{0, 0, 1};
        bool lightsOn = false;
    };

    std::vector<Waypoint> waypoints;
    std::vector<int> startPoints;
    std::vector<Car> activeCars;
    // Draws: integers uniform in [0, n), floats uniform in [min, max]; the
    // platform's generator unless a test puts its own.
    std::function<int(int n)> drawIndex;
    std::function<float(float min, float max)> drawFloat;

    explicit MapTraffic(std::vector<Waypoint> roads);
    void SpawnVehicles();
    // A trip from the start to the first road end after it.
    std::vector<int> CreateTrafficPath(int start);
    // A connected waypoint, not the previous one when there is a choice.
    int GetNext(int at, int previous);
    // One frame of driving; cars that arrived start again every 0.3 s.
    void Update(float dt);
    void ToggleCarLights(bool isDayTime);

private:
    void startDriving(Car& car, std::vector<int> path);
    float checker_ = 0;
};

}  // namespace GVX
