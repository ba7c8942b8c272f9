#pragma once
// Penalty-area sizes and boxes. The boxes live in a side's attacking frame:
// x' = x * goalDirection + 52 (0 on the own goal line), y' = y * goalDirection.
#include "me/geometry/Ref.h"
#include "me/geometry/v3d.h"

namespace ME {

class cPitch {
public:
    // An axis-aligned box by centre and half-size.
    struct Bounds {
        float centerX, centerY, centerZ;
        float extentX, extentY, extentZ;

        // The point of the box nearest p (p itself when inside), as a pooled vector.
        Ref<v3d> ClosestPoint(v3d* p) const;
    };

    static constexpr float PENALTY_AREA_LENGTH = 16.5f;
    static constexpr float PENALTY_AREA_WIDTH = 40.3f;
    static constexpr float PENALTY_AREA_HALF_WIDTH = 20.15f;
    static constexpr float SIX_YARD_BOX_LENGTH = 5.5f;
    static constexpr float SIX_YARD_BOX_WIDTH = 18.3f;
    static constexpr float SIX_YARD_BOX_HALF_WIDTH = 9.15f;

    static constexpr Bounds YOUR_PENALTY_AREA_BOUNDS{8.25f, 0.0f, 0.0f, 8.25f, 20.15f, 0.0f};
    static constexpr Bounds OPP_PENALTY_AREA_BOUNDS{95.75f, 0.0f, 0.0f, 8.25f, 20.15f, 0.0f};
    static constexpr Bounds PENALTY_AREA_RUN_BOUNDS{95.75f, 0.0f, 0.0f, 8.25f, 12.65f, 0.0f};
};

}  // namespace ME
