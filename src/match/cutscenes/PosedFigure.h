#pragma once
// A dressed player model seen outside a match: its body posed on the figure
// clips' bones and its drawn meshes handed to a render scene. The menu
// cut-scenes and the onboarding's model scene show the match's own models
// this way, each in a picture of its own.
#include "match/art/FigureClips.h"

#include <vector>

namespace render {
class RenderScene;
class Renderer;
}  // namespace render
class SkinnedMesh;

namespace GVX {

// Turns the bones of each body mesh of the standard skeleton to `pose`; with
// `placeHips` the hips stand at their bind place moved by the pose's offset.
void PoseFigureBodies(const std::vector<SkinnedMesh*>& meshes, const art::FigurePose& pose, bool placeHips);

// Adds each enabled mesh that has vertices to `scene` (its bones brought up
// to date) and to `shown`, so that the caller can take them out again.
void ShowFigureMeshes(const std::vector<SkinnedMesh*>& meshes, render::RenderScene& scene,
                      std::vector<render::Renderer*>& shown);

}  // namespace GVX
