#pragma once
// Lights of the presentation model: directional lights (the sun and the
// floodlights' key light, shining along their rotation's forward) and the
// scene's ambient colour (in `RenderScene`). The forward renderer lights
// every lit material with the ambient colour plus each enabled directional
// light.
#include "platform/Color.h"
#include "platform/Quaternion.h"
#include "platform/Vector3.h"

namespace render {

struct Light {
    enum class Type { Directional };

    Type type = Type::Directional;
    Quaternion rotation;  // the light shines along rotation * +z
    Color color{1, 1, 1, 1};
    float intensity = 1.0f;
    bool enabled = true;
    // Bit i set: lights renderers on layer i.
    unsigned cullingMask = 0xFFFFFFFFu;

    Vector3 direction() const { return rotation * Vector3::forward(); }
};

}  // namespace render
