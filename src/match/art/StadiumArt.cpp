/*
 * Builds the stand roofs, the surrounding town and the dugouts out of boxes. Roofs and town take
 * their position from StandFrameOf, working along a stand's front edge and outwards from it, while
 * both dugout meshes start from DugoutPlace. The vertices are already in scene metres, not centred
 * on the origin. The town's sizes and colours come from a seeded generator, so a given part comes
 * out the same on each call.
 */
#include "match/art/StadiumArt.h"

#include "match/art/MeshBuilder.h"
#include "me/flow/cSoccerEngine.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace art {

namespace {

Color darker(const Color& c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

render::MeshPtr named(const MeshBuilder& b, const char* name) {
    render::MeshPtr mesh = b.Build();
    mesh->name = name;
    return mesh;
}

// Half-sizes of a box lying along `along` (half-length `l`) and `out` (half-depth `d`), `h` high.
Vector3 halfOf(const Vector3& along, const Vector3& out, float l, float h, float d) {
    // The boxes here are not rotated, so lengths are shared out to x and z by direction: for the
    // east stand, along is z and out is x, which gives {d, h, l}. On a diagonal both axes get
    // about 0.71 * (l + d), the box that encloses the turned footprint.
    return {std::fabs(along.x) * l + std::fabs(out.x) * d, h, std::fabs(along.z) * l + std::fabs(out.z) * d};
}

// The town's own generator: fixed seed, the same town every time.
struct TownRandom {
    // Must not start at 0, because the shifts and xors would then yield 0 for ever.
    std::uint32_t state;
    float next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // Keeps the low 24 bits, which a float holds exactly, so the result is at least 0 and
        // stays below 1.
        return static_cast<float>(state & 0xFFFFFF) / static_cast<float>(0x1000000);
    }
};

constexpr std::array<Color, 6> TOWN_COLOURS = {{{0.62f, 0.42f, 0.34f, 1},
                                               {0.78f, 0.72f, 0.6f, 1},
                                               {0.55f, 0.58f, 0.62f, 1},
                                               {0.46f, 0.5f, 0.58f, 1},
                                               {0.7f, 0.64f, 0.52f, 1},
                                               {0.5f, 0.36f, 0.3f, 1}}};

// A row of buildings from `from` to `to` on the ground, set back along `out`
// by `near` to `far` metres, in two staggered rows.
void buildingsAlong(MeshBuilder& b, TownRandom& random, const Vector3& from, const Vector3& to, const Vector3& out,
                    float near, float far) {
    const Vector3 along = (to - from).normalized();
    const float length = Vector3::Distance(from, to);
    for (int row = 0; row < 2; ++row) {
        // The second row starts 5 m along, so its buildings do not line up with those in front.
        float s = row == 0 ? 0.0f : 5.0f;
        while (s < length) {
            // Each building takes five draws in a fixed order: width, depth, height, colour and
            // gap. Adding or moving one changes every later building of the same part.
            const float width = 7.0f + 8.0f * random.next();
            const float depth = 6.0f + 6.0f * random.next();
            const float height = (row == 0 ? 9.0f : 16.0f) + 18.0f * random.next();
            // `far` only sets where the second row starts, halfway from `near`: 30 and 60 put it
            // at 45 m.
            const float back = row == 0 ? near : (near + far) / 2;
            const Color colour = TOWN_COLOURS[static_cast<std::size_t>(random.next() * TOWN_COLOURS.size()) %
                                              TOWN_COLOURS.size()];
            // Cuts the last plot off at `to`: with 5 m left, a width of 10 becomes 5.
            const float w = std::fmin(width, length - s);
            const Vector3 centre = from + along * (s + w / 2) + out * (back + depth / 2) + Vector3(0, height / 2, 0);
            b.Box(centre, halfOf(along, out, w / 2 - 0.5f, height / 2, depth / 2), colour);
            // A darker roof cap.
            b.Box(centre + Vector3(0, height / 2 + 0.4f, 0), halfOf(along, out, w / 2 - 0.9f, 0.4f, depth / 2 - 0.4f),
                  darker(colour, 0.6f));
            // w is above 0 while s is short of the length, so the loop moves on even when the gap
            // drawn is 0.
            s += w + 1.5f * random.next();
        }
    }
}

}  // namespace

render::MeshPtr StandRoofMesh(StandSide side) {
    const StandFrame f = StandFrameOf(side);
    const Vector3 along = (f.c - f.a).normalized();
    const float length = Vector3::Distance(f.a, f.c);
    const Vector3 mid = f.a + along * (length / 2);
    const float depth = STAND_STEP_DEPTH * static_cast<float>(STAND_STEPS);
    const float top = STAND_STEP_HEIGHT * static_cast<float>(STAND_STEPS);
    const Color fascia{0.18f, 0.24f, 0.36f, 1}, steel{0.4f, 0.42f, 0.45f, 1}, wall{0.5f, 0.5f, 0.53f, 1};
    MeshBuilder b;
    // The roof over the steps, from the back wall to just short of the front row.
    const float roofFront = 1.5f, roofBack = depth + 0.4f;
    // With steps 12 m deep the slab reaches from 1.5 to 12.4 m behind the front edge, so its
    // centre is at 6.95 and its half-depth is 5.45.
    b.Box(mid + f.out * ((roofFront + roofBack) / 2) + Vector3(0, ROOF_HEIGHT, 0),
          halfOf(along, f.out, length / 2 + 0.5f, 0.2f, (roofBack - roofFront) / 2), ROOF_COLOUR);
    b.Box(mid + f.out * roofFront + Vector3(0, ROOF_HEIGHT - 0.25f, 0),
          halfOf(along, f.out, length / 2 + 0.5f, 0.5f, 0.15f), fascia);
    // The back wall from the top step to the roof, and its columns.
    b.Box(mid + f.out * (depth + 0.25f) + Vector3(0, (top + ROOF_HEIGHT) / 2, 0),
          halfOf(along, f.out, length / 2, (ROOF_HEIGHT - top) / 2, 0.1f), wall);
    // The number of bays, at least 1, each shorter than 20 m: a length of 130 gives 7 bays of
    // about 18.6 m. The loop runs to k == columns so that both ends get a column, 8 in this case.
    const int columns = static_cast<int>(length / 20.0f) + 1;
    for (int k = 0; k <= columns; ++k) {
        const Vector3 at = f.a + along * (length * static_cast<float>(k) / static_cast<float>(columns)) +
                           f.out * (depth + 0.1f) + Vector3(0, ROOF_HEIGHT / 2, 0);
        b.Box(at, {0.25f, ROOF_HEIGHT / 2, 0.25f}, steel);
    }
    return named(b, "StandRoof");
}

render::MeshPtr TownBackdropMesh(TownPart part) {
    const StandFrame east = StandFrameOf(StandSide::East), south = StandFrameOf(StandSide::South),
                     west = StandFrameOf(StandSide::West);
    const float behind = STAND_STEP_DEPTH * static_cast<float>(STAND_STEPS) + 18.0f, far = behind + 30.0f;
    // Seeded by part, so a part looks the same whichever others are built and in whatever order.
    TownRandom random{0x9E3779B9u + 7919u * static_cast<std::uint32_t>(part)};
    MeshBuilder b;
    // A corner's buildings run on the diagonal between its two stands' towns.
    auto corner = [&](const StandFrame& x, const Vector3& xEnd, const StandFrame& z) {
        // The row runs from 30 m out behind one stand to 30 m out behind the other, at right
        // angles to this diagonal. xEnd must be the end where the two stands meet.
        const Vector3 outward = (x.out + z.out).normalized();
        buildingsAlong(b, random, xEnd + x.out * behind + z.out * 4.0f, xEnd + z.out * behind + x.out * 4.0f, outward,
                       behind * 0.3f, far * 0.5f);
    };
    switch (part) {
        case TownPart::East: buildingsAlong(b, random, east.a, east.c, east.out, behind, far); break;
        case TownPart::South: buildingsAlong(b, random, south.a, south.c, south.out, behind, far); break;
        case TownPart::West: buildingsAlong(b, random, west.c, west.a, west.out, behind, far); break;
        case TownPart::SouthEast: corner(east, east.a, south); break;
        case TownPart::SouthWest: corner(west, west.a, south); break;
    }
    return named(b, "TownBackdrop");
}

Vector3 DugoutPlace(bool home) {
    // The pitch's y is negated on the way to the scene, so this point 3 m outside the south
    // touchline has a positive z, and larger z leads away from the pitch.
    return PitchToScene(home ? -9.0f : 9.0f, -(ME::cSoccerEngine::pitchHalfWidth + 3.0f), 0.0f);
}

render::MeshPtr DugoutMesh(bool home, int variant) {
    const Vector3 at = DugoutPlace(home);
    // Variant 0 is 6 m long and 1.6 deep, 1 is 10 by 1.6 and 2 is 10 by 2.6; other values come out
    // like 1. DugoutCoverMesh repeats these sums, and the two must agree for the cover to fit.
    const float half = variant == 0 ? 3.0f : 5.0f, depth = variant == 2 ? 2.6f : 1.6f;
    const Color seat{0.85f, 0.85f, 0.88f, 1}, frame{0.25f, 0.27f, 0.3f, 1};
    MeshBuilder b;
    // Facing the pitch (-z): the bench, the back wall and the two ends.
    b.Box(at + Vector3(0, 0.25f, depth * 0.6f), {half, 0.25f, depth * 0.3f}, seat);
    b.Box(at + Vector3(0, 1.0f, depth), {half, 1.0f, 0.08f}, frame);
    for (const float side : {-1.0f, 1.0f}) b.Box(at + Vector3(side * half, 1.0f, depth / 2), {0.08f, 1.0f, depth / 2}, frame);
    return named(b, "Dugout");
}

render::MeshPtr DugoutCoverMesh(bool home, int variant) {
    const Vector3 at = DugoutPlace(home);
    const float half = variant == 0 ? 3.0f : 5.0f, depth = variant == 2 ? 2.6f : 1.6f;
    MeshBuilder b;
    // The underside lies at 2.05 - 0.05 = 2 m, level with the top of the walls, and the cover
    // overhangs `half` and `depth` by 0.1 m on each side.
    b.Box(at + Vector3(0, 2.05f, depth / 2), {half + 0.1f, 0.05f, depth / 2 + 0.1f}, {0.55f, 0.7f, 0.85f, 1});
    return named(b, "DugoutCover");
}

}  // namespace art
