/*
 * Makes box meshes and puts them into a render scene as single-colour renderers. The scene is
 * handed a raw pointer while the owner's list holds the renderer, so that list must live as long
 * as the scene uses it.
 */
#include "ui/club/map/SceneParts.h"

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

#include <cstdint>

namespace GVX::SceneParts {

render::MeshPtr Box(Vector3 min, Vector3 max) {
    auto m = std::make_shared<render::Mesh>();
    const float x0 = min.x, x1 = max.x, y0 = min.y, y1 = max.y, z0 = min.z, z1 = max.z;
    std::vector<Vector3> v;
    std::vector<std::uint32_t> t;
    // Every face brings four vertices of its own, so its normal is not shared with its neighbours.
    // The second face starts at n = 4 and adds triangles 4, 5, 6 and 4, 6, 7.
    auto face = [&](Vector3 a, Vector3 b, Vector3 c, Vector3 d) {
        const auto n = static_cast<std::uint32_t>(v.size());
        v.insert(v.end(), {a, b, c, d});
        t.insert(t.end(), {n, n + 1, n + 2, n, n + 2, n + 3});
    };
    // Corners are ordered so that (b - a) x (c - a) points out of the box; swapping two would turn
    // the face inwards.
    face({x0, y1, z0}, {x0, y1, z1}, {x1, y1, z1}, {x1, y1, z0});  // top
    face({x0, y0, z0}, {x1, y0, z0}, {x1, y0, z1}, {x0, y0, z1});  // bottom
    face({x0, y0, z0}, {x0, y1, z0}, {x1, y1, z0}, {x1, y0, z0});  // -z
    face({x1, y0, z1}, {x1, y1, z1}, {x0, y1, z1}, {x0, y0, z1});  // +z
    face({x0, y0, z1}, {x0, y1, z1}, {x0, y1, z0}, {x0, y0, z0});  // -x
    face({x1, y0, z0}, {x1, y1, z0}, {x1, y1, z1}, {x1, y0, z1});  // +x
    m->SetVertices(std::move(v));
    m->SetTriangles(std::move(t));
    m->RecalculateNormals();
    return m;
}

render::MeshRenderer* AddColoured(render::RenderScene& scene, Owned& owner, const render::MeshPtr& mesh,
                                  const Color& colour, bool lit) {
    auto r = std::make_unique<render::MeshRenderer>();
    r->mesh = mesh;
    auto material = std::make_shared<render::Material>(lit ? "Lit" : "Unlit");
    material->SetColor("_Color", colour);
    r->SetSharedMaterial(material);
    // Taken before the move below empties r.
    render::MeshRenderer* raw = r.get();
    scene.Add(raw);
    owner.push_back(std::move(r));
    return raw;
}

}  // namespace GVX::SceneParts
