#pragma once
// The placeholder pitch, goals and stadium, built to the engine's pitch:
// 104 m by 78 m between the lines, the penalty and goal areas, spots,
// centre circle and corner arcs of the match set-up's dimensions, goal
// frames 7.32 m by 2.44 m and 2 m deep with nets, the surround out to the
// boards and stepped stands beyond them. Scene space: pitch x is scene x,
// pitch height is scene y (up), pitch y is scene -z.
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace art {

// Pitch metres (x along, y across, z up) to scene metres.
Vector3 PitchToScene(float x, float y, float z = 0.0f);

// The grass: mown stripes across the pitch and the surround, vertex-coloured.
render::MeshPtr GrassMesh();
// The white lines, a hair above the grass.
render::MeshPtr MarkingsMesh();
// Both goal frames (posts and crossbars, white) and, as a second mesh, both nets.
render::MeshPtr GoalFramesMesh();
render::MeshPtr GoalNetsMesh();
// The stands on all four sides, with a crowd of coloured blocks on their
// steps (placed by a generator of their own with a fixed seed).
render::MeshPtr StandsMesh();
// One side of those stands, for a stadium built from pieces: its steps
// (concrete, vertex-coloured, to be tinted by the seats' material) and,
// apart, the crowd's blocks on them. North is the pitch's +y touchline,
// east its +x goal line.
enum class StandSide { North, East, South, West };
render::MeshPtr StandStepsMesh(StandSide side);
// Where a side's stand stands: its front edge on the ground from `a` to `c`
// (scene metres), its steps rising away from the pitch along `out`.
struct StandFrame {
    Vector3 a, c, out;
};
StandFrame StandFrameOf(StandSide side);
constexpr int STAND_STEPS = 10;
constexpr float STAND_STEP_DEPTH = 1.2f, STAND_STEP_HEIGHT = 0.6f;
render::MeshPtr StandCrowdMesh(StandSide side);
// The ball: a low-poly sphere of the ball's radius (0.11 m) at the origin.
render::MeshPtr BallMesh();

// The colour of the grass stripes, light and dark.
constexpr Color GRASS_LIGHT{0.30f, 0.62f, 0.25f, 1.0f};
constexpr Color GRASS_DARK{0.26f, 0.55f, 0.22f, 1.0f};

}  // namespace art
