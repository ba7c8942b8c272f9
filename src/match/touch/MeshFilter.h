#pragma once
// The mesh an object of the match scene shows: the swipe zone's and the
// dribble area's generated meshes are set here for the renderer to draw.
#include "platform/render/Mesh.h"
#include "platform/scene/Component.h"

#include <memory>

class MeshFilter : public Component {
public:
    std::shared_ptr<render::Mesh> mesh;
};
