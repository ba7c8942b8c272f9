#pragma once
// A small formation pitch of the pre-match screen: eleven player markers
// under its child "Formation" (marker i is line-up slot i, an image with a
// child "Text"), which fly over half a second to the marks of a formation
// (column 0 the right touchline, row 0 the goalkeeper's line at the bottom).
#include "platform/Color.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Vec2.h"

#include <string>
#include <vector>

namespace GVX {

class FormationPitch : public Component {
public:
    static constexpr float FlightSeconds = 0.5f;
    struct Marker {
        std::string name;
        Color colour;
    };

    int formationID = 0;
    float elapsed = FlightSeconds;

    // Names and colours the eleven markers and starts their flight.
    void Show(int formation, const std::vector<Marker>& markers);
    GameObject* MarkerAt(int slot) const;
    // Where a slot's mark is, in the pitch's units from its lower-left corner.
    ui::Vec2 MarkOf(int slot) const;

protected:
    void Update() override;

private:
    void ensureMarkers();
};

}  // namespace GVX
