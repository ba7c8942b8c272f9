#pragma once
// The filled mesh of the swipe zone: the 32 points of the zone's outline
// (the far arc, the inner arc round the ball spot) as one strip of 30
// triangles with fixed texture coordinates. Built on the first pause and
// reused: later pauses only move its vertices.
#include "platform/Vector3.h"
#include "platform/render/Mesh.h"
#include "platform/render/Vector4.h"
#include "platform/scene/Component.h"

#include <memory>
#include <vector>

class MeshFilter;

class SwipeKickAreaMesh : public Component {
public:
    static constexpr int POINTS = 32;

    bool initialised = false;
    std::shared_ptr<render::Mesh> mesh;
    MeshFilter* meshFilter = nullptr;  // the object's own, fetched on first use
    std::vector<Vector3> verts;
    std::vector<Vector3> normals;
    std::vector<render::Vector4> tangents;

    // Builds the mesh from the zone's 32 outline points, or moves its
    // vertices to them. Other point counts are refused with an error.
    void GenerateMesh(const std::vector<Vector3>& zonePoints);

    // The fixed tables.
    static std::vector<render::Vector2> UVs();
    static std::vector<std::uint32_t> Triangles();
};
