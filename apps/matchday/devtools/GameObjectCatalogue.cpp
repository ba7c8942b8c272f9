/*
 * Answers the memory viewer's questions by walking the live game at each request. Make returns a
 * set of callbacks: find picks a collector by kind number, and the collectors turn scene objects,
 * components and the renderers' resources into plain LoadedObject records. The records hold copied
 * names and sizes plus an address as key, so they keep nothing alive and stay readable after the
 * objects are gone. The two totals come from the allocator and are independent of the sizes
 * listed.
 */
#include "devtools/GameObjectCatalogue.h"

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderScene.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

#include <cxxabi.h>
#include <malloc.h>
#if MATCHDAY_MIMALLOC
#include <mimalloc.h>
#endif

#include <cstdlib>
#include <memory>
#include <set>
#include <typeinfo>

namespace game::dev {

namespace {

// Turns a compiler's type name into a readable one, such as "N4game3dev8GoalToolE" into
// "game::dev::GoalTool". The demangler allocates its result with malloc, so it is released with
// std::free; on failure the raw name is used.
std::string typeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

// The address identifies an object across looks while it lives; a later object may get the same
// address.
std::uintptr_t keyOf(const void* p) { return reinterpret_cast<std::uintptr_t>(p); }

std::int64_t textureBytes(const render::Texture& t) {
    // Widening the first factor makes the whole product 64-bit. A 1024 by 1024 texture at 4 bytes
    // per pixel gives 4194304.
    return static_cast<std::int64_t>(t.width()) * t.height() * render::Texture::BytesPerPixel(t.format());
}

std::int64_t meshBytes(const render::Mesh& m) {
    std::int64_t bytes = static_cast<std::int64_t>(sizeof(render::Mesh));
    bytes += static_cast<std::int64_t>(m.vertexCount()) * static_cast<std::int64_t>(sizeof(Vector3));
    // Normals and texture coordinates are counted by their actual array sizes, so a mesh without
    // them adds nothing here.
    bytes += static_cast<std::int64_t>(m.normals().size() * sizeof(Vector3) + m.uv().size() * sizeof(render::Vector2));
    // Three 32-bit indices per triangle: 100 triangles add 1200 bytes.
    bytes += static_cast<std::int64_t>(m.triangleCount()) * 3 * static_cast<std::int64_t>(sizeof(std::uint32_t));
    return bytes;
}

LoadedObject texture(const render::Texture& t) {
    LoadedObject o;
    o.kind = LoadedObject::Kind::Texture;
    o.key = keyOf(&t);
    o.name = t.name;
    o.typeName = "Texture";
    o.size = textureBytes(t);
    o.width = t.width();
    o.height = t.height();
    return o;
}

LoadedObject material(const render::Material& m) {
    LoadedObject o;
    o.kind = LoadedObject::Kind::Material;
    o.key = keyOf(&m);
    o.name = m.name;
    o.typeName = "Material";
    o.size = static_cast<std::int64_t>(sizeof(render::Material));
    // Having the property and having a texture set in it are recorded apart, since a material can
    // offer the slot and leave it empty.
    o.hasMainTexProperty = m.HasProperty("_MainTex");
    if (const render::TexturePtr main = m.GetTexture("_MainTex")) {
        o.hasMainTexture = true;
        o.mainTextureName = main->name;
        o.mainTextureSize = textureBytes(*main);
    }
    o.shaderSize = static_cast<std::int64_t>(m.shader().size());
    return o;
}

LoadedObject mesh(const render::Mesh& m) {
    // The kind is left at its default, Other, as it is for scene objects; the type name tells them
    // apart.
    LoadedObject o;
    o.key = keyOf(&m);
    o.name = m.name;
    o.typeName = "Mesh";
    o.size = meshBytes(m);
    return o;
}

// Finds the mesh of a plain or skinned renderer, and null for another renderer type or an unset
// mesh. The pointer is borrowed and is valid only while something still holds the mesh.
const render::Mesh* meshOf(const render::Renderer* r) {
    if (auto* mr = dynamic_cast<const render::MeshRenderer*>(r)) return mr->mesh.get();
    if (auto* sr = dynamic_cast<const render::SkinnedMeshRenderer*>(r)) return sr->sharedMesh.get();
    return nullptr;
}

// Lists a parent before its children, depth first, without checking whether an object is active.
void walk(GameObject* go, std::vector<GameObject*>& out) {
    out.push_back(go);
    Transform* t = go->transform();
    for (int i = 0; i < t->childCount(); ++i) walk(t->GetChild(i)->gameObject(), out);
}

std::vector<GameObject*> sceneObjects() {
    std::vector<GameObject*> all;
    for (int s = 0; s < SceneManager::sceneCount(); ++s)
        if (Scene* scene = SceneManager::GetSceneAt(s))
            for (GameObject* root : scene->GetRootGameObjects()) walk(root, all);
    return all;
}

void addSceneObjects(std::vector<LoadedObject>& out) {
    for (GameObject* go : sceneObjects()) {
        LoadedObject o;
        o.key = keyOf(go);
        o.name = go->name;
        o.typeName = "GameObject";
        o.size = static_cast<std::int64_t>(sizeof(GameObject) + go->name.capacity());
        out.push_back(std::move(o));
    }
}

void addComponents(std::vector<LoadedObject>& out) {
    for (Component* c : Object::FindObjectsOfType<Component>(true)) {
        LoadedObject o;
        o.kind = LoadedObject::Kind::Component;
        o.key = keyOf(c);
        o.name = c->gameObject() ? c->gameObject()->name : std::string();
        o.ownerName = o.name;
        // typeid on the dereferenced pointer gives the component's actual class, while the size
        // below is that of the Component base alone.
        o.typeName = typeName(typeid(*c));
        o.size = static_cast<std::int64_t>(sizeof(Component));
        out.push_back(std::move(o));
    }
}

void addRendered(render::RenderScene* scene, int kind, std::vector<LoadedObject>& out) {
    if (!scene) return;
    // Renderers often share meshes, materials and textures, so each address is listed once per
    // call. Three renderers with one mesh give one entry for kind 7 but three for kind 6, which
    // lists the renderers themselves.
    std::set<const void*> seen;
    for (const render::Renderer* r : scene->renderers()) {
        const render::Mesh* m = meshOf(r);
        // A renderer without a mesh is left out. Skinned renderers come through here too, under
        // the same type name and record size.
        if (kind == 6 && m) {
            LoadedObject o;
            o.kind = LoadedObject::Kind::MeshFilter;
            o.key = keyOf(r);
            o.name = m->name;
            o.ownerName = m->name.empty() ? "Renderer" : m->name;
            o.typeName = "MeshRenderer";
            o.size = static_cast<std::int64_t>(sizeof(render::MeshRenderer));
            o.meshName = m->name;
            o.meshSize = meshBytes(*m);
            out.push_back(std::move(o));
        }
        if (kind == 7 && m && seen.insert(m).second) out.push_back(mesh(*m));
        for (const render::MaterialPtr& mat : r->sharedMaterials()) {
            if (!mat) continue;
            if (kind == 4 && seen.insert(mat.get()).second) out.push_back(material(*mat));
            if (kind == 0)
                for (const auto& [name, tex] : mat->textures())
                    if (tex && seen.insert(tex.get()).second) out.push_back(texture(*tex));
        }
    }
}

}  // namespace

LoadedObjects GameObjectCatalogue::Make(std::function<render::RenderScene*()> shown) {
    LoadedObjects objects;
    // shown is captured by value because the callback outlives Make. It is asked at each search,
    // so the list follows scene changes; with no scene, the rendered kinds come back empty.
    objects.find = [shown](int kind) {
        std::vector<LoadedObject> out;
        render::RenderScene* scene = shown ? shown() : nullptr;
        switch (kind) {
            case 0: case 4: case 6: case 7: addRendered(scene, kind, out); break;
            case 1: addSceneObjects(out); break;
            case 2:
                addSceneObjects(out);
                addComponents(out);
                // Each pass has its own set of seen addresses; textures, materials and meshes are
                // different objects, so the passes do not repeat one another. Mesh renderers (kind
                // 6) are not part of this combined list.
                for (int k : {0, 4, 7}) addRendered(scene, k, out);
                break;
            case 3: addComponents(out); break;
            // The 3D scenes hold their animation clips inside the models; none is a loaded object of its own.
            case 5: break;
            default: break;
        }
        return out;
    };
#if MATCHDAY_MIMALLOC
    // mimalloc serves the program's allocations (the C library's heap then
    // holds next to nothing) and counts no bytes in use: its committed
    // memory now, and the most it has committed.
    const auto committed = [](bool peak) {
        std::size_t elapsed = 0, user = 0, system = 0, rss = 0, peakRss = 0, now = 0, most = 0, faults = 0;
        // mimalloc fills all eight values by position, so the unused ones still have to be passed.
        mi_process_info(&elapsed, &user, &system, &rss, &peakRss, &now, &most, &faults);
        return static_cast<std::int64_t>(peak ? most : now);
    };
    objects.allocated = [committed] { return committed(false); };
    // This is a peak, so it does not fall when memory is given back.
    objects.heapTotal = [committed] { return committed(true); };
#else
    objects.allocated = [] {
        // mallinfo2 has size_t fields, where the older mallinfo's int fields wrap on large heaps.
        // Blocks mapped directly from the system are counted apart from the heap, so both totals
        // add hblkhd: with 6 MB in use of a 10 MB heap and 4 MB mapped, allocated is 10 MB and
        // heapTotal 14 MB.
        const struct mallinfo2 info = mallinfo2();
        return static_cast<std::int64_t>(info.uordblks + info.hblkhd);
    };
    objects.heapTotal = [] {
        const struct mallinfo2 info = mallinfo2();
        return static_cast<std::int64_t>(info.arena + info.hblkhd);
    };
#endif
    return objects;
}

}  // namespace game::dev
