#pragma once
// The developers' points on the pitch: a marker (a dot or a cross, opaque
// or see-through) at a pitch point in its colour, and the set that shows
// where the goals' landmarks lie. A marker is a copy of the scene's point
// template ("PitchPoint", "PitchPoint_X", "PitchPointTransparent",
// "PitchPointTransparent_X") when the installation has it, else a plain
// object of that name; each keeps its own colour.
#include "me/setup/MatchDebugSettings.h"
#include "platform/scene/Handle.h"

#include <array>
#include <string>
#include <vector>

class GameObject;

namespace ME {

class cPlaces;

class MatchDebugPoints {
public:
    struct Marker {
        GameObject* object = nullptr;
        std::string resource;
        std::array<float, 4> colour{};  // RGBA
    };

    MatchDebugPoints();
    ~MatchDebugPoints();
    MatchDebugPoints(const MatchDebugPoints&) = delete;
    MatchDebugPoints& operator=(const MatchDebugPoints&) = delete;

    // A see-through marker has an alpha of 0.3.
    GameObject* DrawDebugPoint(const MatchDebugSettings::pitchDebugPoint& point, bool transparent);
    // Both goals' front and back posts (on the ground and at the bar's
    // height), the touchline corners, the centre, two corners of a penalty
    // area and a grid in the air over the halfway line (x -10..10, up to 5 m).
    void DrawGoalDebugPoints(const cPlaces& places);

    const std::vector<Marker>& markers() const { return markers_; }

private:
    Handle<GameObject> root_;
    std::vector<Marker> markers_;
};

}  // namespace ME
