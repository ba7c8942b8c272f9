#pragma once
// Draws a mesh with its materials at the renderer's place: the pitch, the
// goal frames, the stands, the ball and meshes built at run time.
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"

namespace render {

class MeshRenderer : public Renderer {
public:
    MeshRenderer() : Renderer(Kind::Mesh) {}

    MeshPtr mesh;

    Bounds worldBounds() const override { return mesh ? TransformBounds(mesh->bounds(), localToWorld) : Bounds{}; }
};

}  // namespace render
