#pragma once
// The parts of a render scene built in code from flat-coloured boxes (the
// club map, the pack opening's cut-scene): the box mesh between two corners,
// and a mesh added to the scene in one colour with a material of its own,
// lit or unlit, whose renderer the scene's owner keeps so that the parts go
// with it.
#include "platform/Color.h"
#include "platform/Vector3.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderScene.h"

#include <memory>
#include <vector>

namespace GVX::SceneParts {

// An axis-aligned box from the corner `min` to the corner `max`.
render::MeshPtr Box(Vector3 min, Vector3 max);

using Owned = std::vector<std::unique_ptr<render::MeshRenderer>>;

// Adds the mesh in the colour to the scene; `owner` keeps its renderer.
render::MeshRenderer* AddColoured(render::RenderScene& scene, Owned& owner, const render::MeshPtr& mesh,
                                  const Color& colour, bool lit = true);

}  // namespace GVX::SceneParts
