#pragma once
// The areas of the club map the camera flies between, and the screen each
// one opens on arrival.
#include "app/records/UIConstants.h"

#include <cstdint>

namespace GVX {

enum class FacilityArea : std::int32_t { Overview = 0, Training = 1, Stadium = 2, Clans = 3, Tactics = 4, Exchange = 5, None = 6 };

// Training: the facilities; tactics: the tactics screen; exchange: the
// exchange options; clans: the clan hub, or its creation without a clan;
// stadium and overview open none.
UIConstants::Screen ScreenByFacility(FacilityArea area, bool inClan);

}  // namespace GVX
