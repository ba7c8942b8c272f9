#include "match/art/PitchArt.h"

#include "match/art/MeshBuilder.h"
#include "me/flow/cSoccerEngine.h"
#include "me/geometry/cPitch.h"
#include "me/geometry/meConst.h"
#include "me/setup/cMatchSetup.h"

#include <cmath>
#include <cstdint>

namespace art {

namespace {

constexpr float PI = 3.14159265f;
constexpr float LINE = 0.12f;      // width of the white lines
constexpr float LINE_Y = 0.01f;    // lines sit this far above the grass
constexpr float HALF_L = ME::cSoccerEngine::pitchHalfLength;
constexpr float HALF_W = ME::cSoccerEngine::pitchHalfWidth;

const Color WHITE{1, 1, 1, 1};

// A ground rectangle between two pitch corners, facing up.
void groundRect(MeshBuilder& b, float px0, float py0, float px1, float py1, float y, const Color& c) {
    const Vector3 p0 = PitchToScene(std::min(px0, px1), std::max(py0, py1), 0);
    const Vector3 p1 = PitchToScene(std::max(px0, px1), std::min(py0, py1), 0);
    // Scene x from p0.x to p1.x, scene z from p0.z to p1.z (pitch y flips).
    b.Quad({p0.x, y, p0.z}, {p0.x, y, p1.z}, {p1.x, y, p1.z}, {p1.x, y, p0.z}, c);
}

// A white line along the pitch from (x0, y0) to (x1, y1), one axis only.
void line(MeshBuilder& b, float x0, float y0, float x1, float y1) {
    const float h = LINE / 2;
    if (x0 == x1)
        groundRect(b, x0 - h, std::min(y0, y1) - h, x0 + h, std::max(y0, y1) + h, LINE_Y, WHITE);
    else
        groundRect(b, std::min(x0, x1) - h, y0 - h, std::max(x0, x1) + h, y0 + h, LINE_Y, WHITE);
}

// An arc of line about a pitch point, angles in the pitch's frame (from +x towards +y).
void arc(MeshBuilder& b, float cx, float cy, float r, float from, float to, int segments) {
    // Pitch +y is scene -z: the scene angle runs the other way.
    b.GroundArc(PitchToScene(cx, cy, 0) + Vector3(0, LINE_Y, 0), r - LINE / 2, r + LINE / 2, -to, -from, segments,
                WHITE);
}

// The built mesh, named.
render::MeshPtr named(const MeshBuilder& b, const char* name) {
    render::MeshPtr mesh = b.Build();
    mesh->name = name;
    return mesh;
}

// A small generator of its own for the crowd's colours: visual only, never
// the engine's.
struct CrowdRandom {
    std::uint32_t state = 0x2545F491u;
    float next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state & 0xFFFFFF) / static_cast<float>(0x1000000);
    }
};

}  // namespace

Vector3 PitchToScene(float x, float y, float z) { return {x, z, -y}; }

render::MeshPtr GrassMesh() {
    MeshBuilder b;
    const float wallX = HALF_L + ME::meConst::SIDE_WALL_X, wallY = HALF_W + ME::meConst::SIDE_WALL_Y;
    const float wallTunnel = HALF_W + ME::meConst::SIDE_WALL_LARGE_Y;
    // Stripes across the pitch, out to the boards at the ends.
    constexpr int STRIPES = 16;
    const float step = 2.0f * wallX / STRIPES;
    for (int i = 0; i < STRIPES; ++i) {
        const float x0 = -wallX + step * static_cast<float>(i);
        groundRect(b, x0, -wallTunnel, x0 + step, wallY, 0.0f, i % 2 == 0 ? GRASS_LIGHT : GRASS_DARK);
    }
    // Beyond the boards to the stands: a dark track.
    const Color track{0.22f, 0.24f, 0.26f, 1};
    const float sx = HALF_L + ME::meConst::STADIUM_X, sy = HALF_W + ME::meConst::STADIUM_Y;
    const float sTunnel = HALF_W + ME::meConst::STADIUM_LARGE_Y;
    groundRect(b, -sx, wallY, sx, sy, -0.01f, track);
    groundRect(b, -sx, -sTunnel, sx, -wallTunnel, -0.01f, track);
    groundRect(b, -sx, -wallTunnel, -wallX, wallY, -0.01f, track);
    groundRect(b, wallX, -wallTunnel, sx, wallY, -0.01f, track);
    return named(b, "Grass");
}

render::MeshPtr MarkingsMesh() {
    const ME::cMatchSetup::cDimensions dims;
    MeshBuilder b;
    line(b, -HALF_L, -HALF_W, HALF_L, -HALF_W);
    line(b, -HALF_L, HALF_W, HALF_L, HALF_W);
    line(b, -HALF_L, -HALF_W, -HALF_L, HALF_W);
    line(b, HALF_L, -HALF_W, HALF_L, HALF_W);
    line(b, 0, -HALF_W, 0, HALF_W);
    arc(b, 0, 0, dims.centreCircle, 0, 2 * PI, 64);
    b.GroundArc(PitchToScene(0, 0, 0) + Vector3(0, LINE_Y, 0), 0, 0.15f, 0, 2 * PI, 12, WHITE);
    for (const float dir : {-1.0f, 1.0f}) {
        const float gx = dir * HALF_L;
        // Penalty area and goal area.
        const float pa = gx - dir * ME::cPitch::PENALTY_AREA_LENGTH, ph = ME::cPitch::PENALTY_AREA_HALF_WIDTH;
        line(b, pa, -ph, pa, ph);
        line(b, gx, -ph, pa, -ph);
        line(b, gx, ph, pa, ph);
        const float ga = gx - dir * ME::cPitch::SIX_YARD_BOX_LENGTH, gh = ME::cPitch::SIX_YARD_BOX_HALF_WIDTH;
        line(b, ga, -gh, ga, gh);
        line(b, gx, -gh, ga, -gh);
        line(b, gx, gh, ga, gh);
        // Penalty spot and the arc outside the area.
        const float spot = gx - dir * dims.penaltyspot;
        b.GroundArc(PitchToScene(spot, 0, 0) + Vector3(0, LINE_Y, 0), 0, 0.15f, 0, 2 * PI, 12, WHITE);
        const float half = std::acos((ME::cPitch::PENALTY_AREA_LENGTH - dims.penaltyspot) / dims.centreCircle);
        const float facing = dir > 0 ? PI : 0.0f;  // the arc opens towards the middle
        arc(b, spot, 0, dims.centreCircle, facing - half, facing + half, 24);
        // Corner arcs.
        for (const float side : {-1.0f, 1.0f}) {
            const float from = dir > 0 ? (side > 0 ? PI : PI / 2) : (side > 0 ? 3 * PI / 2 : 0);
            arc(b, gx, side * HALF_W, dims.cornerarc, from, from + PI / 2, 8);
        }
    }
    return named(b, "PitchMarkings");
}

render::MeshPtr GoalFramesMesh() {
    const ME::cMatchSetup::cDimensions dims;
    const float halfWidth = dims.goal->vy / 2, height = dims.goal->vz, depth = dims.goal->vx;
    constexpr float R = 0.06f;
    MeshBuilder b;
    for (const float dir : {-1.0f, 1.0f}) {
        const float gx = dir * (HALF_L + R);
        const float bx = dir * (HALF_L + depth);
        for (const float side : {-1.0f, 1.0f}) {
            const float y = side * (halfWidth + R);
            b.Tube(PitchToScene(gx, y, 0), PitchToScene(gx, y, height + R), R, R, 10, 1, WHITE);
            // The net's frame: a bar back along the top, a post at the back.
            b.Tube(PitchToScene(gx, y, height), PitchToScene(bx, y, height * 0.8f), 0.025f, 0.025f, 6, 1, WHITE);
            b.Tube(PitchToScene(bx, y, 0), PitchToScene(bx, y, height * 0.8f), 0.025f, 0.025f, 6, 1, WHITE);
        }
        b.Tube(PitchToScene(gx, -halfWidth - 2 * R, height + R), PitchToScene(gx, halfWidth + 2 * R, height + R), R, R,
               10, 1, WHITE);
    }
    return named(b, "GoalFrames");
}

render::MeshPtr GoalNetsMesh() {
    const ME::cMatchSetup::cDimensions dims;
    const float hw = dims.goal->vy / 2, h = dims.goal->vz, d = dims.goal->vx;
    MeshBuilder b;
    const Color net{0.95f, 0.95f, 0.95f, 1};
    for (const float dir : {-1.0f, 1.0f}) {
        const float gx = dir * HALF_L, bx = dir * (HALF_L + d), topBack = h * 0.8f;
        auto p = [](float x, float y, float z) { return PitchToScene(x, y, z); };
        b.Quad(p(bx, -hw, 0), p(bx, -hw, topBack), p(bx, hw, topBack), p(bx, hw, 0), net);        // back
        b.Quad(p(gx, -hw, h), p(bx, -hw, topBack), p(bx, hw, topBack), p(gx, hw, h), net);        // roof
        for (const float side : {-1.0f, 1.0f})
            b.Quad(p(gx, side * hw, 0), p(gx, side * hw, h), p(bx, side * hw, topBack), p(bx, side * hw, 0), net);
    }
    return named(b, "GoalNets");
}

namespace {

// One side's stand: its steps into `steps` and the crowd on them (blocks
// of colour facing the pitch) into `crowd`; `random` colours the crowd.
void buildStand(StandSide side, MeshBuilder& steps, MeshBuilder& crowd, CrowdRandom& random) {
    const Color concrete{0.55f, 0.56f, 0.6f, 1};
    constexpr int STEPS = STAND_STEPS;
    constexpr float STEP_DEPTH = STAND_STEP_DEPTH, STEP_HEIGHT = STAND_STEP_HEIGHT, SEAT = 2.0f;
    const StandFrame frame = StandFrameOf(side);
    const Vector3 a = frame.a, c = frame.c, out = frame.out;
    // The front edge runs from a to c on the ground, the steps rise away from the pitch along `out`.
    const Vector3 along = (c - a).normalized();
    const float length = Vector3::Distance(a, c);
    for (int s = 0; s < STEPS; ++s) {
        const float y = STEP_HEIGHT * static_cast<float>(s + 1);
        const Vector3 front = a + out * (STEP_DEPTH * static_cast<float>(s));
        const Vector3 centre = front + along * (length / 2) + out * (STEP_DEPTH / 2) + Vector3(0, y / 2, 0);
        const Vector3 half = {std::fabs(along.x) * length / 2 + std::fabs(out.x) * STEP_DEPTH / 2, y / 2,
                              std::fabs(along.z) * length / 2 + std::fabs(out.z) * STEP_DEPTH / 2};
        steps.Box(centre, half, concrete);
        const int seats = static_cast<int>(length / SEAT);
        for (int k = 0; k < seats; ++k) {
            const Color shirt{0.2f + 0.8f * random.next(), 0.2f + 0.8f * random.next(), 0.2f + 0.8f * random.next(), 1};
            const Vector3 base =
                front + along * (SEAT * (static_cast<float>(k) + 0.1f)) + out * 0.3f + Vector3(0, y, 0);
            const Vector3 width = along * (SEAT * 0.8f);
            const Vector3 up{0, 0.5f, 0};
            // Seen from the pitch (against `out`): clockwise is base, base+up, base+width+up, base+width
            // when `width` points to the viewer's right.
            if (Vector3::Dot(Vector3::Cross(Vector3::up(), -out), along) > 0)
                crowd.Quad(base, base + up, base + width + up, base + width, shirt);
            else
                crowd.Quad(base + width, base + width + up, base + up, base, shirt);
        }
    }
}

}  // namespace

StandFrame StandFrameOf(StandSide side) {
    const float sx = HALF_L + ME::meConst::STADIUM_X, sy = HALF_W + ME::meConst::STADIUM_Y;
    const float sTunnel = HALF_W + ME::meConst::STADIUM_LARGE_Y;
    switch (side) {
        case StandSide::North: return {PitchToScene(-sx, sy, 0), PitchToScene(sx, sy, 0), {0, 0, -1}};
        case StandSide::South: return {PitchToScene(-sx, -sTunnel, 0), PitchToScene(sx, -sTunnel, 0), {0, 0, 1}};
        case StandSide::East: return {PitchToScene(sx, -sTunnel, 0), PitchToScene(sx, sy, 0), {1, 0, 0}};
        case StandSide::West: return {PitchToScene(-sx, -sTunnel, 0), PitchToScene(-sx, sy, 0), {-1, 0, 0}};
    }
    return {};
}

render::MeshPtr StandsMesh() {
    MeshBuilder b;
    CrowdRandom random;
    for (StandSide side : {StandSide::North, StandSide::South, StandSide::East, StandSide::West})
        buildStand(side, b, b, random);
    return named(b, "Stands");
}

render::MeshPtr StandStepsMesh(StandSide side) {
    MeshBuilder steps, crowd;
    CrowdRandom random;
    buildStand(side, steps, crowd, random);
    return named(steps, "StandSteps");
}

render::MeshPtr StandCrowdMesh(StandSide side) {
    MeshBuilder steps, crowd;
    CrowdRandom random;
    // Each side's crowd in colours of its own.
    for (int skip = 0; skip < 97 * static_cast<int>(side); ++skip) random.next();
    buildStand(side, steps, crowd, random);
    return named(crowd, "StandCrowd");
}

render::MeshPtr BallMesh() {
    MeshBuilder b;
    b.Ellipsoid({0, 0, 0}, {0.11f, 0.11f, 0.11f}, 12, 8, {1, 1, 1, 1});
    return named(b, "Ball");
}

}  // namespace art
