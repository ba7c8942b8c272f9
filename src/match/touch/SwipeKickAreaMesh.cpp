/*
 * Builds the filled swipe zone mesh from 32 outline points and hands it to the object's
 * MeshFilter. The first call sets up vertices, normals, texture coordinates and triangles; later
 * calls replace the vertices and refresh the bounds.
 */
#include "match/touch/SwipeKickAreaMesh.h"

#include "match/touch/MeshFilter.h"
#include "platform/Debug.h"
#include "platform/scene/GameObject.h"

namespace {

// Indices into the zone points, so the points must keep their order. The first 15 triangles cover
// points 0 to 16, the other 15 cover 16 to 31 and join back to 0.
constexpr std::uint32_t kTriangles[30][3] = {
    {16, 0, 1},   {16, 1, 15},  {15, 1, 2},   {15, 2, 3},   {15, 3, 14},  {14, 3, 4},   {14, 4, 5},   {14, 5, 13},
    {13, 5, 6},   {13, 6, 7},   {13, 7, 12},  {12, 7, 8},   {12, 8, 9},   {12, 9, 11},  {11, 9, 10},  {21, 22, 23},
    {21, 23, 20}, {20, 23, 24}, {20, 24, 25}, {20, 25, 19}, {19, 25, 26}, {19, 26, 27}, {19, 27, 18}, {18, 27, 28},
    {18, 28, 29}, {18, 29, 17}, {17, 29, 30}, {17, 30, 31}, {17, 31, 16}, {16, 31, 0}};

}  // namespace

std::vector<render::Vector2> SwipeKickAreaMesh::UVs() {
    std::vector<render::Vector2> uv(POINTS);
    // The far arc (0 to 10 and 22 to 31) at v = 1, the inner arc (11 to 21)
    // at v = 0; u alternates from 0 at the start of each run.
    for (int k = 0; k < POINTS; ++k) {
        // Point 12 is second in its run and gets (1, 0); point 22 starts a new run and gets (0,
        // 1).
        const int runStart = k < 11 ? 0 : (k < 22 ? 11 : 22);
        uv[static_cast<std::size_t>(k)] = {static_cast<float>((k - runStart) % 2), k >= 11 && k < 22 ? 0.0f : 1.0f};
    }
    return uv;
}

std::vector<std::uint32_t> SwipeKickAreaMesh::Triangles() {
    std::vector<std::uint32_t> out;
    for (const auto& t : kTriangles) out.insert(out.end(), {t[0], t[1], t[2]});
    return out;
}

void SwipeKickAreaMesh::GenerateMesh(const std::vector<Vector3>& zonePoints) {
    // The triangles index up to 31, so a shorter list would leave them pointing past the vertices.
    if (zonePoints.size() != static_cast<std::size_t>(POINTS)) {
        Debug::LogError("SwipeKickAreaMesh.GenerateMesh(): the zone needs " + std::to_string(POINTS) + " points, not " +
                        std::to_string(zonePoints.size()));
        return;
    }
    if (!meshFilter) meshFilter = gameObject()->GetComponent<MeshFilter>();
    if (!initialised || !mesh) {
        mesh = std::make_shared<render::Mesh>();
        mesh->name = "SwipeZoneMesh";
        verts = zonePoints;
        normals.assign(verts.size(), Vector3{0.0f, 1.0f, 0.0f});
        tangents.assign(verts.size(), render::Vector4{0.0f, 1.0f, 0.0f, -1.0f});
        mesh->SetVertices(verts);
        mesh->SetNormals(normals);
        mesh->SetUVs(UVs());
        mesh->SetTriangles(Triangles());
        mesh->RecalculateBounds();
        // Shared, not copied: later vertex changes reach the filter without setting it again.
        if (meshFilter) meshFilter->mesh = mesh;
        initialised = true;
        return;
    }
    verts = zonePoints;
    mesh->SetVertices(verts);
    // The bounds must follow the moved vertices; the fixed count keeps the other arrays matching.
    mesh->RecalculateBounds();
}
