#pragma once
// A label over one area of the club map: the area's name on a button that
// stands where the area shows on screen while the map is at its overview.
// A tap flies the camera to the area and then opens the area's screen (the
// stadium shows only the top bar over the map).
#include "platform/Vector3.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"
#include "ui/club/map/FacilityArea.h"

namespace GVX {

class TZLMap;

class MapArea : public Component {
public:
    FacilityArea area = FacilityArea::None;
    Vector3 anchor;  // the world point the label stands over
    Handle<TZLMap> map;

    // A label for the area under the parent (a canvas over the map).
    static MapArea* Build(Transform* parent, FacilityArea area, const Vector3& anchor, TZLMap* map);
    void MoveToMapArea();
    void EnableLabel() { gameObject()->SetActive(true); }
    // Puts the label over its anchor as the map camera sees it.
    void Follow();
};

}  // namespace GVX
