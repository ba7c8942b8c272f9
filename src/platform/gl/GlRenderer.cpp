/*
 * Draws a scene's cameras, and separately a 2D overlay, with OpenGL ES, into the window or into
 * render targets that are read back to memory. Render takes the pipeline settings once, then runs
 * drawCamera for each base camera and the cameras stacked on it. Opaque meshes are drawn from
 * buffers cached per mesh; lines, sprites and transparent meshes wait, are sorted, and go one at a
 * time through the shared buffer `stream_`. Programs are compiled at first use and take the
 * camera's uniforms once per `frameStamp_`. Cached meshes and textures are keyed by address,
 * checked by a weak owner and a version, and swept by collect.
 */
#include "platform/gl/GlRenderer.h"

#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderPipeline.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/SpriteRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace gl {

using render::Material;
using render::Matrix4x4;
using render::Mesh;

namespace {

// Position 3, normal 3, uv 2, colour 4, bone indices 4 and bone weights 4, so 80 bytes a vertex.
// interleave, setAttributes and DrawOverlay all rely on this layout and have to change together.
constexpr int FLOATS_PER_VERTEX = 20;
constexpr GLsizei STRIDE = FLOATS_PER_VERTEX * sizeof(float);

// Any name not listed here is drawn as Lit.
int kindOf(const std::string& shader) {
    if (shader == "Unlit") return GlProgram::Unlit;
    if (shader == "Kit") return GlProgram::Kit;
    if (shader == "Sprite" || shader == "Line") return GlProgram::VertexColour;
    if (shader == "UI") return GlProgram::Overlay;
    return GlProgram::Lit;
}

// The kit regions the figure meshes number in their vertex colours.
constexpr std::array<const char*, 8> KIT_PROPERTIES = {"_ShirtPrimary", "_ShortsPrimary", "_SocksPrimary",
                                                       "_SkinColour",   "_HairColour",    "_BootPrimary",
                                                       "_ShirtPrimary", "_TrimPrimary"};

// Fills in what the mesh lacks: an up normal, white, uv 0, and full weight on bone 0. An array
// that is not empty is read at each vertex's index, so it must be as long as the vertices.
std::vector<float> interleave(const Mesh& mesh) {
    const std::size_t n = mesh.vertices().size();
    std::vector<float> out(n * FLOATS_PER_VERTEX, 0.0f);
    const auto& v = mesh.vertices();
    const auto& nn = mesh.normals();
    const auto& uv = mesh.uv();
    const auto& c = mesh.colors();
    const auto& w = mesh.boneWeights();
    for (std::size_t i = 0; i < n; ++i) {
        float* o = &out[i * FLOATS_PER_VERTEX];
        o[0] = v[i].x, o[1] = v[i].y, o[2] = v[i].z;
        const Vector3 normal = nn.empty() ? Vector3::up() : nn[i];
        o[3] = normal.x, o[4] = normal.y, o[5] = normal.z;
        if (!uv.empty()) o[6] = uv[i].x, o[7] = uv[i].y;
        const Color col = c.empty() ? Color{1, 1, 1, 1} : c[i];
        o[8] = col.r, o[9] = col.g, o[10] = col.b, o[11] = col.a;
        if (!w.empty())
            for (std::size_t k = 0; k < 4; ++k) {
                o[12 + k] = static_cast<float>(w[i].boneIndex[k]);
                o[16 + k] = w[i].weight[k];
            }
        else
            o[16] = 1.0f;
    }
    return out;
}

// Records the layout in the vertex array bound now, reading from the array buffer bound now, so
// both must be bound before the call. Offsets count floats: the bone weights at 16 start at byte
// 64.
void setAttributes() {
    auto attr = [](GLuint slot, GLint size, int offset) {
        glEnableVertexAttribArray(slot);
        glVertexAttribPointer(slot, size, GL_FLOAT, GL_FALSE, STRIDE,
                              reinterpret_cast<const void*>(static_cast<std::uintptr_t>(offset) * sizeof(float)));
    };
    attr(GlProgram::Position, 3, 0);
    attr(GlProgram::Normal, 3, 3);
    attr(GlProgram::Uv, 2, 6);
    attr(GlProgram::Colour, 4, 8);
    attr(GlProgram::BoneIndex, 4, 12);
    attr(GlProgram::BoneWeight, 4, 16);
}

}  // namespace

// The vertex array remembers the index buffer and the attribute sources, so this is done once per
// mesh. Later uploads refill the same buffers and the setup stays valid. The vertex array is left
// bound.
void GlRenderer::createBuffers(GpuMesh& g) {
    glGenVertexArrays(1, &g.vao);
    glGenBuffers(1, &g.vbo);
    glGenBuffers(1, &g.ibo);
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
    setAttributes();
}

// Setting the names to 0 matters: upload takes a zero vao as a mesh without buffers yet.
void GlRenderer::deleteBuffers(GpuMesh& g) {
    glDeleteVertexArrays(1, &g.vao);
    glDeleteBuffers(1, &g.vbo);
    glDeleteBuffers(1, &g.ibo);
    g.vao = g.vbo = g.ibo = 0;
}

GlRenderer::GlRenderer() {
    createBuffers(stream_);
    glBindVertexArray(0);
    // A one-pixel white texture stands in for none.
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    const std::uint8_t px[4] = {255, 255, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, px);
    // The default minifying filter expects mipmaps; with only one level the texture would count as
    // incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

// The GL context must still be current here, and also just after, when the programs delete
// themselves as members.
GlRenderer::~GlRenderer() {
    for (auto& [k, g] : meshes_) deleteBuffers(g);
    for (auto& [k, t] : textures_) glDeleteTextures(1, &t.id);
    for (auto& t : targets_) {
        glDeleteFramebuffers(1, &t.fbo);
        glDeleteTextures(1, &t.colour);
        glDeleteRenderbuffers(1, &t.depth);
    }
    deleteBuffers(stream_);
    glDeleteTextures(1, &white_);
}

// Gives the triangles drawn since the last call and starts again from zero.
std::uint64_t GlRenderer::TakeTriangleCount() {
    const std::uint64_t n = triangles_;
    triangles_ = 0;
    return n;
}

// Joins the index lists of all submeshes in one buffer and notes where each begins: lists of 6 and
// 12 indices give (0, 6) and (6, 12). Leaves the vertex array of `g` bound, which drawStream
// counts on when it draws.
void GlRenderer::uploadInto(GpuMesh& g, const Mesh& mesh) {
    const std::vector<float> data = interleave(mesh);
    std::vector<std::uint32_t> indices;
    g.subMeshes.clear();
    for (int s = 0; s < mesh.subMeshCount(); ++s) {
        const auto& tris = mesh.GetTriangles(s);
        g.subMeshes.emplace_back(static_cast<std::uint32_t>(indices.size()), static_cast<std::uint32_t>(tris.size()));
        indices.insert(indices.end(), tris.begin(), tris.end());
    }
    g.skinned = !mesh.boneWeights().empty();
    // Bound before the index buffer, because that binding belongs to the current vertex array; the
    // other way round, another mesh's vertex array would be pointed at this one's indices.
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(),
                 &g == &stream_ ? GL_STREAM_DRAW : GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), &g == &stream_ ? GL_STREAM_DRAW : GL_STATIC_DRAW);
    g.version = mesh.version();
}

// Uploads only when needed: for a new entry, for a changed version, or when the entry's owner is
// gone. The last case covers a new mesh allocated at a dead one's address, whose version could
// happen to match.
GlRenderer::GpuMesh& GlRenderer::upload(const std::shared_ptr<Mesh>& mesh) {
    GpuMesh& g = meshes_[mesh.get()];
    const bool fresh = g.vao == 0;
    const bool stale = !fresh && g.owner.expired();
    if (fresh) createBuffers(g);
    if (fresh || stale || g.version != mesh->version()) {
        g.owner = mesh;
        uploadInto(g, *mesh);
    }
    return g;
}

// Returns the name without promising that it is bound, so callers bind it themselves. An upload
// binds it to the active unit, so the unit has to be chosen before the call. Filter and wrap are
// read only on an upload.
GLuint GlRenderer::texture(const std::shared_ptr<render::Texture>& tex) {
    if (!tex || tex->width() == 0 || tex->height() == 0) return white_;
    GpuTexture& g = textures_[tex.get()];
    if (g.id != 0 && !g.owner.expired() && g.version == tex->version()) return g.id;
    if (g.id == 0) glGenTextures(1, &g.id);
    g.owner = tex;
    g.version = tex->version();
    glBindTexture(GL_TEXTURE_2D, g.id);
    // Rows are tightly packed: three RGB pixels take 9 bytes, and the default alignment of 4 would
    // step 12 and skew the picture.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    GLenum internal = GL_RGBA8, format = GL_RGBA;
    if (tex->format() == render::TextureFormat::RGB24) internal = GL_RGB8, format = GL_RGB;
    // The single channel lands in red, where the shader looks for it when uTexAlphaOnly is set.
    if (tex->format() == render::TextureFormat::Alpha8) internal = GL_R8, format = GL_RED;
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(internal), tex->width(), tex->height(), 0, format,
                 GL_UNSIGNED_BYTE, tex->data().data());
    const GLint filter = tex->filter == render::Texture::Filter::Point ? GL_NEAREST : GL_LINEAR;
    const GLint wrap = tex->wrap == render::Texture::Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    return g.id;
}

// Finds the framebuffer made for this target at its present size, or builds one, and leaves it
// bound. A target whose size changed matches no entry, so its old framebuffer is released before
// the new one is made.
GlRenderer::GpuTarget& GlRenderer::bindTarget(render::RenderTarget* target) {
    for (GpuTarget& t : targets_)
        if (t.target == target && t.width == target->width() && t.height == target->height()) {
            glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
            return t;
        }
    ReleaseTarget(target);
    GpuTarget t;
    t.width = target->width();
    t.height = target->height();
    t.target = target;
    glGenFramebuffers(1, &t.fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
    glGenTextures(1, &t.colour);
    glBindTexture(GL_TEXTURE_2D, t.colour);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, target->width(), target->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.colour, 0);
    if (target->depthBuffer()) {
        glGenRenderbuffers(1, &t.depth);
        glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, target->width(), target->height());
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.depth);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error("a render target cannot be drawn into");
    targets_.push_back(t);
    return targets_.back();
}

// Compiles a variant the first time it is asked for and makes it current. Uniform values stay with
// their program, so the camera's are written only when the program's stamp differs: three Lit
// draws under one camera write them once, and the next camera's new stamp makes them be written
// again.
GlProgram& GlRenderer::use(int kind, bool skinned, bool textured) {
    const auto k = static_cast<GlProgram::Kind>(kind);
    std::unique_ptr<GlProgram>& slot = programs_[static_cast<std::size_t>(GlProgram::Variant(k, skinned, textured))];
    if (!slot) slot = std::make_unique<GlProgram>(k, skinned, textured);
    GlProgram& p = *slot;
    // Skips the bind when the program is already in use. This holds only while programs are bound
    // here; a new one binds itself in its constructor, but differs from `current_` and so is
    // recorded too.
    if (current_ != &p) {
        p.Use();
        current_ = &p;
    }
    if (p.frameStamp != frameStamp_) {
        p.frameStamp = frameStamp_;
        const FrameUniforms& f = frameUniforms_;
        glUniformMatrix4fv(p.uViewProj, 1, GL_FALSE, f.viewProj.m.data());
        glUniform4f(p.uAmbient, f.ambient.r, f.ambient.g, f.ambient.b, 1.0f);
        glUniform3fv(p.uLightDir, GlProgram::MAX_LIGHTS, f.dirs.data());
        glUniform4fv(p.uLightColor, GlProgram::MAX_LIGHTS, f.colours.data());
        if (p.uSkinWeights >= 0) glUniform1i(p.uSkinWeights, f.skinWeights);
    }
    return p;
}

// Binds the program, textures and culling for a material and returns the program, so that the
// caller can add the model matrix or the bones. Those must follow this call, since glUniform
// writes to the program in use.
GlProgram& GlRenderer::setMaterial(const Material& m, bool skinned) {
    const int kind = kindOf(m.shader());
    // A kit's texture is its number; the other kinds sample the main one.
    const render::TexturePtr main = kind == GlProgram::Kit ? nullptr : m.GetTexture("_MainTex");
    const render::TexturePtr number = kind == GlProgram::Kit ? m.GetTexture("_PlayerNumber") : nullptr;
    GlProgram& program = use(kind, skinned, main || number);
    const Color c = m.HasProperty("_Color") ? m.GetColor("_Color") : Color{1, 1, 1, 1};
    glUniform4f(program.uColor, c.r, c.g, c.b, c.a);
    if (main) {
        // The unit is chosen first because texture() may bind the texture for an upload.
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, texture(main));
        glUniform1i(program.uTexAlphaOnly, main->format() == render::TextureFormat::Alpha8 ? 1 : 0);
    }
    if (kind == GlProgram::Kit) {
        // Eight colours of four floats, with alpha fixed at 1. Entry 6 repeats the shirt colour:
        // it is the number's patch, which looks like plain shirt when the kit has no number
        // texture.
        std::array<float, 32> kit{};
        for (std::size_t i = 0; i < KIT_PROPERTIES.size(); ++i) {
            const Color k = m.GetColor(KIT_PROPERTIES[i]);
            kit[i * 4] = k.r, kit[i * 4 + 1] = k.g, kit[i * 4 + 2] = k.b, kit[i * 4 + 3] = 1.0f;
        }
        glUniform4fv(program.uKit, 8, kit.data());
        if (number) {
            glActiveTexture(GL_TEXTURE1);
            glBindTexture(GL_TEXTURE_2D, texture(number));
            // Back to unit 0, where the rest of the renderer expects to bind and upload.
            glActiveTexture(GL_TEXTURE0);
        }
    }
    if (m.doubleSided || m.transparent)
        glDisable(GL_CULL_FACE);
    else
        glEnable(GL_CULL_FACE);
    return program;
}

// Uploads a mesh already in world space, hence the identity model matrix, and draws it at once, so
// the next call may overwrite the buffer. Without a material it uses the vertex colours alone.
// Culling is switched off after setMaterial, which may have switched it on. The index offset is
// null because submesh 0 starts the buffer.
void GlRenderer::drawStream(const Mesh& mesh, const Material* m) {
    if (mesh.vertices().empty()) return;
    uploadInto(stream_, mesh);
    GlProgram* chosen = nullptr;
    if (m) {
        chosen = &setMaterial(*m, false);
    } else {
        chosen = &use(GlProgram::VertexColour, false, false);
        glUniform4f(chosen->uColor, 1, 1, 1, 1);
    }
    GlProgram& program = *chosen;
    // Lines and sprites are flat: both faces show.
    glDisable(GL_CULL_FACE);
    const Matrix4x4 id;
    glUniformMatrix4fv(program.uModel, 1, GL_FALSE, id.m.data());
    const auto count = static_cast<GLsizei>(mesh.GetTriangles(0).size());
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, nullptr);
    triangles_ += static_cast<std::uint64_t>(count / 3);
}

// Draws one camera's view: clears its rectangle, gathers its uniforms, draws opaque meshes
// straight away and then the deferred ones from a sorted list. A stacked camera keeps the colours
// already there and clears only the depth, so it draws over its base.
void GlRenderer::drawCamera(render::RenderScene& scene, render::Camera& camera, bool stacked) {
    if (camera.targetTexture)
        bindTarget(camera.targetTexture);
    else
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    const render::ViewportRect px = camera.pixelRect();
    const GLint x = static_cast<GLint>(std::lround(px.x)), y = static_cast<GLint>(std::lround(px.y));
    const GLsizei w = static_cast<GLsizei>(std::lround(px.width)), h = static_cast<GLsizei>(std::lround(px.height));
    if (w <= 0 || h <= 0) return;
    glViewport(x, y, w, h);
    // glClear ignores the viewport but obeys the scissor and the depth mask. The scissor keeps the
    // clear inside this camera's rectangle, and without the mask the depth would not be cleared.
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, w, h);
    glDepthMask(GL_TRUE);
    if (stacked || camera.clearFlags == render::Camera::ClearFlags::Depth) {
        glClear(GL_DEPTH_BUFFER_BIT);
    } else if (camera.clearFlags == render::Camera::ClearFlags::Color) {
        const Color& b = camera.backgroundColor;
        glClearColor(b.r, b.g, b.b, b.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);

    // Each program takes the camera's uniforms when it is first bound for it.
    ++frameStamp_;
    // Must be filled completely before the first use() under the new stamp, because each program
    // copies these values only once per stamp.
    FrameUniforms& f = frameUniforms_;
    f.viewProj = camera.viewProjectionMatrix();
    f.ambient = scene.ambientLight;
    std::array<float, 12>& dirs = f.dirs;
    std::array<float, 16>& colours = f.colours;
    // The shader sums all four light slots, so unused ones have to be black rather than left from
    // the last camera.
    dirs.fill(0.0f);
    colours.fill(0.0f);
    // The render pipeline in force says how many lights and bones count.
    f.skinWeights = applied_.skinWeights;
    const int lightSlots = std::min(applied_.directionalLights, static_cast<int>(GlProgram::MAX_LIGHTS));
    int lights = 0;
    for (const render::Light* l : scene.lights()) {
        // A disabled light takes no slot: with two slots and lights off, A, B, C, the lights A and
        // B count and C is left out.
        if (!l->enabled || lights >= lightSlots) continue;
        const Vector3 d = l->direction().normalized();
        const auto i = static_cast<std::size_t>(lights);
        dirs[i * 3] = d.x, dirs[i * 3 + 1] = d.y, dirs[i * 3 + 2] = d.z;
        colours[i * 4] = l->color.r * l->intensity, colours[i * 4 + 1] = l->color.g * l->intensity,
        colours[i * 4 + 2] = l->color.b * l->intensity, colours[i * 4 + 3] = 1.0f;
        ++lights;
    }

    // Opaque meshes first, in the scene's order; the rest afterwards.
    struct Later {
        render::Renderer* r;
        float distance;
    };
    std::vector<Later> later;
    // One transparent material is enough to defer the whole renderer with all its submeshes.
    auto isTransparent = [](render::Renderer& r) {
        const auto& ms = r.sharedMaterials();
        return std::any_of(ms.begin(), ms.end(), [](const render::MaterialPtr& m) { return m && m->transparent; });
    };
    glDisable(GL_BLEND);
    for (render::Renderer* r : scene.renderers()) {
        if (!r->VisibleTo(camera.cullingMask)) continue;
        const bool flat = r->kind() == render::Renderer::Kind::Line || r->kind() == render::Renderer::Kind::Sprite;
        if (flat || isTransparent(*r)) {
            // The matrix's fourth column is the object's origin, so sorting goes by origin, not by
            // nearest point.
            const Vector3 at{r->localToWorld(0, 3), r->localToWorld(1, 3), r->localToWorld(2, 3)};
            later.push_back({r, Vector3::Distance(at, camera.position)});
            continue;
        }
        std::shared_ptr<Mesh> mesh;
        if (r->kind() == render::Renderer::Kind::Mesh) mesh = static_cast<render::MeshRenderer*>(r)->mesh;
        auto* skinned = r->kind() == render::Renderer::Kind::SkinnedMesh ? static_cast<render::SkinnedMeshRenderer*>(r)
                                                                        : nullptr;
        if (skinned) mesh = skinned->sharedMesh;
        if (!mesh || mesh->vertices().empty()) continue;
        GpuMesh& g = upload(mesh);
        glBindVertexArray(g.vao);
        // A skinned renderer whose mesh has no bone weights is drawn as a plain mesh with its
        // model matrix.
        const bool gpuSkin = skinned && g.skinned;
        // The skin matrices as the first three rows of each (they are affine).
        std::vector<float> boneRows;
        if (gpuSkin) {
            std::vector<Matrix4x4> skin = skinned->SkinMatrices();
            // Cut to what the shader's array holds. Each bone gives 12 floats, or 3 vec4s, so 20
            // bones send 240 floats as 60 vec4s.
            skin.resize(std::min<std::size_t>(skin.size(), GlProgram::MAX_BONES));
            boneRows.reserve(skin.size() * 12);
            for (const Matrix4x4& m : skin)
                for (int row = 0; row < 3; ++row)
                    for (int col = 0; col < 4; ++col) boneRows.push_back(m(row, col));
        }
        const auto& mats = r->sharedMaterials();
        for (std::size_t s = 0; s < g.subMeshes.size(); ++s) {
            if (g.subMeshes[s].second == 0) continue;
            // When there are fewer materials than submeshes the last one serves the rest: three
            // submeshes with two materials use 0, 1, 1. A missing material falls back to a plain
            // Lit one.
            const render::MaterialPtr& m = mats.empty() ? nullptr : mats[std::min(s, mats.size() - 1)];
            GlProgram& program = m ? setMaterial(*m, gpuSkin) : setMaterial(Material("Lit"), gpuSkin);
            if (gpuSkin) {
                if (!boneRows.empty())
                    glUniform4fv(program.uBones, static_cast<GLsizei>(boneRows.size() / 4), boneRows.data());
            } else {
                glUniformMatrix4fv(program.uModel, 1, GL_FALSE, r->localToWorld.m.data());
            }
            // The offset is in bytes: a submesh starting at index 6 begins at byte 24.
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(g.subMeshes[s].second), GL_UNSIGNED_INT,
                           reinterpret_cast<const void*>(static_cast<std::uintptr_t>(g.subMeshes[s].first) *
                                                         sizeof(std::uint32_t)));
            triangles_ += g.subMeshes[s].second / 3;
        }
    }

    // Lower sorting orders first, then the farthest first, so that nearer ones blend over what
    // lies behind. The stable sort keeps the scene's order between equals, so they do not swap
    // from frame to frame.
    std::stable_sort(later.begin(), later.end(), [](const Later& a, const Later& b) {
        if (a.r->sortingOrder != b.r->sortingOrder) return a.r->sortingOrder < b.r->sortingOrder;
        return a.distance > b.distance;
    });
    glEnable(GL_BLEND);
    // Alpha has its own factors so that coverage adds up: 0.5 over 0.5 gives 0.75, where the
    // colour's factors would give 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Deferred draws are still tested against the opaque depth but write none, so they do not cut
    // holes in one another. It is switched on again after the loop.
    glDepthMask(GL_FALSE);
    glBindVertexArray(stream_.vao);
    for (const Later& l : later) {
        render::Renderer* r = l.r;
        const render::MaterialPtr m = r->sharedMaterial();
        if (r->kind() == render::Renderer::Kind::Line) {
            // The ribbon is built from this camera's position, so it is made anew for each camera.
            drawStream(static_cast<render::LineRenderer*>(r)->BuildRibbon(camera.position), m.get());
        } else if (r->kind() == render::Renderer::Kind::Sprite) {
            auto* sprite = static_cast<render::SpriteRenderer*>(r);
            Mesh quad;
            quad.Append(sprite->BuildQuad(), r->localToWorld);
            // A copy, so that setting the sprite's texture does not change the material other
            // renderers share.
            Material mat = m ? *m : Material("Sprite");
            if (sprite->sprite.texture) mat.SetTexture("_MainTex", sprite->sprite.texture);
            drawStream(quad, &mat);
        } else {
            std::shared_ptr<Mesh> mesh;
            if (r->kind() == render::Renderer::Kind::Mesh) mesh = static_cast<render::MeshRenderer*>(r)->mesh;
            if (!mesh) continue;
            // The transform is applied to the vertices here, since drawStream uses an identity
            // model matrix.
            Mesh world;
            world.Append(*mesh, r->localToWorld);
            drawStream(world, m.get());
        }
        glBindVertexArray(stream_.vao);
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

// Draws each base camera followed by its enabled stacked ones. The width and height are those of
// the window surface and are handed to every camera before it draws.
void GlRenderer::Render(render::RenderScene& scene, int width, int height) {
    // The frame draws with the render pipeline in force as it starts.
    const render::PipelineAssetPtr& pipeline = render::RenderPipeline::Active();
    applied_.pipeline = pipeline ? pipeline->name : std::string();
    applied_.directionalLights = render::RenderPipeline::DirectionalLights();
    applied_.skinWeights = render::RenderPipeline::SkinWeights();
    // The scene winds front faces clockwise as seen from in front.
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    for (render::Camera* base : scene.BaseCamerasInDrawOrder()) {
        std::vector<render::Camera*> chain{base};
        for (render::Camera* c : base->cameraStack)
            if (c && c->enabled) chain.push_back(c);
        for (std::size_t i = 0; i < chain.size(); ++i) {
            render::Camera* c = chain[i];
            // Stacked cameras draw where their base draws.
            render::RenderTarget* own = c->targetTexture;
            // Lent for this draw only; the camera's own target is put back right after it.
            if (i > 0) c->targetTexture = base->targetTexture;
            c->SetSurfaceSize(width, height);
            drawCamera(scene, *c, i > 0);
            c->targetTexture = own;
        }
        // Read back once, after the whole stack has drawn, so the copy in memory holds the stacked
        // cameras too.
        if (base->targetTexture) ReadBack(*base->targetTexture);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    collect();
}

// Draws the batch in its own order, without depth, over what is already in the window or target. A
// target's size replaces the given one. An empty batch returns early, so a target is then not read
// back either.
void GlRenderer::DrawOverlay(const render::OverlayBatch& batch, int width, int height, render::RenderTarget* target) {
    if (batch.draws.empty()) return;
    if (target) {
        bindTarget(target);
        width = target->width();
        height = target->height();
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    glViewport(0, 0, width, height);
    ++frameStamp_;
    // Puts (0, 0) at the top left with y growing downwards, in pixels. The light values stay from
    // the last camera, as the overlay shader does not read them.
    frameUniforms_.viewProj =
        Matrix4x4::Ortho(0.0f, static_cast<float>(width), static_cast<float>(height), 0.0f, -1.0f, 1.0f);
    // The overlay's draws sample their texture, or the white one in its stead.
    GlProgram& program = use(GlProgram::Overlay, false, true);
    const Matrix4x4 id;
    glUniformMatrix4fv(program.uModel, 1, GL_FALSE, id.m.data());
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Written in the full vertex layout because the attributes of `stream_` are fixed to it,
    // although the overlay shader reads only position, uv and colour.
    std::vector<float> data(batch.vertices.size() * FLOATS_PER_VERTEX, 0.0f);
    for (std::size_t i = 0; i < batch.vertices.size(); ++i) {
        const render::OverlayVertex& v = batch.vertices[i];
        float* o = &data[i * FLOATS_PER_VERTEX];
        o[0] = v.position.x, o[1] = v.position.y;
        o[5] = 1.0f;
        o[6] = v.uv.x, o[7] = v.uv.y;
        o[8] = v.color.r, o[9] = v.color.g, o[10] = v.color.b, o[11] = v.color.a;
        o[16] = 1.0f;
    }
    glBindVertexArray(stream_.vao);
    glBindBuffer(GL_ARRAY_BUFFER, stream_.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, stream_.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.indices.size() * sizeof(std::uint32_t)),
                 batch.indices.data(), GL_STREAM_DRAW);
    stream_.version = 0;
    for (const render::OverlayDraw& d : batch.draws) {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, texture(d.texture));
        glUniform1i(program.uTexAlphaOnly,
                    d.texture && d.texture->format() == render::TextureFormat::Alpha8 ? 1 : 0);
        if (d.clip) {
            // With a height of 720, a clip at y 10 and 50 high gives a scissor starting at 720 -
            // 10 - 50 = 660.
            glEnable(GL_SCISSOR_TEST);
            // Clip rectangles count from the top; the scissor from the bottom.
            glScissor(static_cast<GLint>(d.clip->x), static_cast<GLint>(static_cast<float>(height) - d.clip->y - d.clip->height),
                      static_cast<GLsizei>(d.clip->width), static_cast<GLsizei>(d.clip->height));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(d.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(static_cast<std::uintptr_t>(d.firstIndex) * sizeof(std::uint32_t)));
        triangles_ += d.indexCount / 3;
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glBindVertexArray(0);
    if (target) ReadBack(*target);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Frees the framebuffers kept for a target. collect does not sweep targets, which are held by
// plain address, so an entry stays until this call or the renderer's end.
void GlRenderer::ReleaseTarget(const render::RenderTarget* target) {
    for (auto it = targets_.begin(); it != targets_.end();) {
        if (it->target == target) {
            glDeleteFramebuffers(1, &it->fbo);
            glDeleteTextures(1, &it->colour);
            glDeleteRenderbuffers(1, &it->depth);
            it = targets_.erase(it);
        } else {
            ++it;
        }
    }
}

// Copies the target's pixels to its colour buffer in memory, which must hold four bytes a pixel.
// The read waits until the GPU has finished drawing, so it is costly. GL delivers the bottom row
// first.
void GlRenderer::ReadBack(render::RenderTarget& target) {
    bindTarget(&target);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, target.width(), target.height(), GL_RGBA, GL_UNSIGNED_BYTE, target.colour().data().data());
    target.MarkReadBack();
}

void GlRenderer::ReadWindow(render::Texture& into, int width, int height) {
    // Replaces the texture when its size or format differs, so that its data has room for the four
    // bytes a pixel written below.
    if (into.width() != width || into.height() != height || into.format() != render::TextureFormat::RGBA32)
        into = render::Texture(width, height, render::TextureFormat::RGBA32);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, into.data().data());
    into.Apply();
}

// Sweeps on frames 120, 240 and so on. Waiting does no harm to correctness, since upload and
// texture check the owner themselves before they reuse an entry.
void GlRenderer::collect() {
    // Every so often, drop the graphics copies of meshes and textures that are gone.
    if (++frame_ % 120 != 0) return;
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (it->second.owner.expired()) {
            deleteBuffers(it->second);
            it = meshes_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.owner.expired()) {
            glDeleteTextures(1, &it->second.id);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace gl
