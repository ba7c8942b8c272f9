/*
 * Moves cars along random trips through a waypoint graph. SpawnVehicles gives each car a path from
 * CreateTrafficPath, Update carries it from point to point and marks it Ended, and a periodic
 * check in Update sends it off again. All randomness goes through drawIndex and drawFloat, so
 * replacing those two before SpawnVehicles controls every trip.
 */
#include "ui/club/map/MapTraffic.h"

#include "platform/Random.h"

#include <algorithm>
#include <cmath>

namespace GVX {

MapTraffic::MapTraffic(std::vector<Waypoint> roads) : waypoints(std::move(roads)) {
    for (std::size_t k = 0; k < waypoints.size(); ++k) {
        // Connections refer to positions in this vector, so each index is written from the
        // position and any value passed in is replaced.
        waypoints[k].waypointIndex = static_cast<int>(k);
        if (waypoints[k].endPoint) startPoints.push_back(static_cast<int>(k));
    }
    drawIndex = [](int n) { return n > 0 ? Random::Range(0, n) : 0; };
    drawFloat = [](float lo, float hi) { return Random::Range(lo, hi); };
}

int MapTraffic::GetNext(int at, int previous) {
    const auto& next = waypoints[static_cast<std::size_t>(at)].connectedWaypoints;
    // A waypoint without connections returns itself, so callers always get a valid index.
    if (next.empty()) return at;
    int pick = next[static_cast<std::size_t>(drawIndex(static_cast<int>(next.size())))];
    // Draws again until the car does not turn back. A list of two or more must therefore name at
    // least two different waypoints, or the loop would not end.
    if (next.size() >= 2)
        while (pick == previous) pick = next[static_cast<std::size_t>(drawIndex(static_cast<int>(next.size())))];
    return pick;
}

std::vector<int> MapTraffic::CreateTrafficPath(int start) {
    std::vector<int> path{start};
    // The bound in the loop below grows with the graph: 10 waypoints allow 44 steps, so a path has
    // at most 45 points.
    int previous = start, current = start;
    // A road end is always reachable on the map's graph; the bound keeps a
    // faulty graph from hanging the menus.
    for (std::size_t steps = 0; steps < waypoints.size() * 4 + 4; ++steps) {
        const int next = GetNext(current, previous);
        path.push_back(next);
        previous = current;
        current = next;
        // Tested only after a step, since the start is itself a road end and would otherwise
        // finish the trip at once.
        if (waypoints[static_cast<std::size_t>(current)].endPoint) break;
    }
    return path;
}

void MapTraffic::startDriving(Car& car, std::vector<int> path) {
    car.pathToFollow = std::move(path);
    car.trafficRouteIndex = 0;
    car.counter = 0;
    car.pausing = false;
    car.duration = drawFloat(3.5f, 4.5f);
    // Puts the car straight at the first point, so the path must not be empty. The lights are left
    // as they were.
    car.position = waypoints[static_cast<std::size_t>(car.pathToFollow[0])].position;
    car.state = VehicleState::Moving;
}

void MapTraffic::SpawnVehicles() {
    std::vector<int> candidates = startPoints;
    activeCars.clear();
    for (int i = 0; i < Cars && !candidates.empty(); ++i) {
        const auto a = static_cast<std::size_t>(drawIndex(static_cast<int>(candidates.size())));
        Car car;
        startDriving(car, CreateTrafficPath(candidates[a]));
        activeCars.push_back(car);
        // Each road end is used once per spawn, so cars do not start on top of each other; with
        // three ends only three cars appear.
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(a));
    }
}

void MapTraffic::Update(float dt) {
    for (Car& car : activeCars) {
        if (car.state != VehicleState::Moving || car.pathToFollow.size() < 2) continue;
        const auto i = static_cast<std::size_t>(car.trafficRouteIndex);
        const Vector3 from = waypoints[static_cast<std::size_t>(car.pathToFollow[i])].position;
        const Vector3 to = waypoints[static_cast<std::size_t>(car.pathToFollow[i + 1])].position;
        if (!car.pausing) {
            car.counter += dt;
            // A frame may overshoot the segment: 4.1 s of a 4 s segment gives 1, so the car stops
            // on the waypoint and not beyond it.
            const float t = std::clamp(car.counter / car.duration, 0.0f, 1.0f);
            car.position = from + (to - from) * t;
            car.heading = to - from;
            if (car.counter >= car.duration) {
                car.pausing = true;
                car.pause = drawFloat(0.1f, 0.6f);
            }
            continue;
        }
        car.pause -= dt;
        if (car.pause > 0) continue;
        car.pausing = false;
        car.counter = 0;
        car.duration = drawFloat(3.5f, 4.5f);
        ++car.trafficRouteIndex;
        // A path of four points has segments 0 to 2; index 3 has no point after it, so the trip
        // ends, after the pause at the last point.
        if (static_cast<std::size_t>(car.trafficRouteIndex) + 1 >= car.pathToFollow.size())
            car.state = VehicleState::Ended;
    }
    checker_ += dt;
    if (checker_ >= 0.3f) {
        checker_ = 0;
        for (Car& car : activeCars)
            if (car.state == VehicleState::Ended && !startPoints.empty())
                startDriving(car, CreateTrafficPath(startPoints[static_cast<std::size_t>(
                                      drawIndex(static_cast<int>(startPoints.size())))]));
    }
}

void MapTraffic::ToggleCarLights(bool isDayTime) {
    // Reaches only the cars that exist now. SpawnVehicles creates cars with their lights off, so
    // call this after it.
    for (Car& car : activeCars) car.lightsOn = !isDayTime;
}

}  // namespace GVX
