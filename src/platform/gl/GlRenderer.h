#pragma once
// The forward renderer: draws a RenderScene with OpenGL ES 3.0. Each
// enabled base camera, from the lowest depth up, draws into its render
// target (or the window) over its viewport rectangle: it clears as asked,
// draws the opaque meshes and skinned meshes its culling mask takes, lit by
// the scene's ambient colour and directional lights, then the transparent
// ones, lines and sprites (by sorting order, then far to near), then the
// cameras stacked on it with their depth cleared. A camera with a render
// target has the target's pixels read back once it is drawn. Overlay
// batches (the UI) are drawn over the window last.
//
// Graphics-side copies of meshes and textures are made on first use and
// made again when their version moves on; they go when the mesh or texture
// does (the next frame that finds it gone).
//
// Each frame draws with the render pipeline in force as it starts
// (render/RenderPipeline.h): as many directional lights and as many bones a
// skinned vertex as it says.
#include "platform/gl/GlProgram.h"
#include "platform/render/OverlayBatch.h"
#include "platform/render/RenderScene.h"
#include "platform/render/RenderTarget.h"

#include <GLES3/gl3.h>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace gl {

class GlRenderer {
public:
    // Needs a current OpenGL ES 3.0 context (a GlWindow).
    GlRenderer();
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // Draws every camera of the scene; the window's surface is width x height.
    void Render(render::RenderScene& scene, int width, int height);
    // Draws a batch of UI geometry over the window (or over a target).
    void DrawOverlay(const render::OverlayBatch& batch, int width, int height,
                     render::RenderTarget* target = nullptr);
    // Reads the window's pixels (rows bottom-up) into a texture of that size.
    void ReadWindow(render::Texture& into, int width, int height);
    // Reads a render target's pixels back into its CPU copy now.
    void ReadBack(render::RenderTarget& target);

    // Frees the graphics-side buffers of a render target (call before it goes).
    void ReleaseTarget(const render::RenderTarget* target);

    // Triangles drawn since the last call.
    std::uint64_t TakeTriangleCount();

    // The render pipeline the last Render drew with.
    struct AppliedPipeline {
        std::string pipeline;  // the asset's name; empty for the built-in settings
        int directionalLights = GlProgram::MAX_LIGHTS;
        int skinWeights = 4;
    };
    const AppliedPipeline& Applied() const { return applied_; }

private:
    struct GpuMesh {
        std::weak_ptr<const void> owner;
        std::uint64_t version = 0;
        GLuint vao = 0, vbo = 0, ibo = 0;
        std::vector<std::pair<std::uint32_t, std::uint32_t>> subMeshes;  // first index, count
        bool skinned = false;
    };
    struct GpuTexture {
        std::weak_ptr<const void> owner;
        std::uint64_t version = 0;
        GLuint id = 0;
    };
    struct GpuTarget {
        const render::RenderTarget* target = nullptr;
        int width = 0, height = 0;
        GLuint fbo = 0, colour = 0, depth = 0;
    };

    static void createBuffers(GpuMesh& g);
    static void deleteBuffers(GpuMesh& g);
    GpuMesh& upload(const std::shared_ptr<render::Mesh>& mesh);
    void uploadInto(GpuMesh& g, const render::Mesh& mesh);
    GLuint texture(const std::shared_ptr<render::Texture>& tex);
    GpuTarget& bindTarget(render::RenderTarget* target);
    void drawCamera(render::RenderScene& scene, render::Camera& camera, bool clearDepthOnly);
    // Binds the program of the variant (built on first use), with the
    // current camera's uniforms.
    GlProgram& use(int kind, bool skinned, bool textured);
    // Binds the material's program for a plain or skinned mesh and sets its
    // uniforms; the program.
    GlProgram& setMaterial(const render::Material& m, bool skinned);
    void drawStream(const render::Mesh& mesh, const render::Material* m);
    void collect();

    std::array<std::unique_ptr<GlProgram>, GlProgram::VARIANT_COUNT> programs_;
    GlProgram* current_ = nullptr;
    // The uniforms every program takes from the camera drawing (or the
    // overlay's), and their mark.
    struct FrameUniforms {
        render::Matrix4x4 viewProj;
        Color ambient{0, 0, 0, 1};
        std::array<float, 12> dirs{};
        std::array<float, 16> colours{};
        int skinWeights = 4;
    } frameUniforms_;
    AppliedPipeline applied_;
    std::uint64_t frameStamp_ = 0;
    std::map<const void*, GpuMesh> meshes_;
    std::map<const void*, GpuTexture> textures_;
    std::vector<GpuTarget> targets_;
    GpuMesh stream_;  // lines, sprites and overlays, rebuilt per draw
    GLuint white_ = 0;
    std::uint64_t triangles_ = 0;
    int frame_ = 0;
};

}  // namespace gl
