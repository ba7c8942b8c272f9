#pragma once
// One of the forward renderer's shader programs (OpenGL ES 3.0, GLSL ES
// 3.00): one per material kind (unlit, lit, kit, vertex colour, overlay),
// mesh form (plain, or GPU-skinned with up to 32 bone matrices and four
// weights a vertex) and whether the material samples a texture (for a kit,
// its number). Each variant holds only its own work, with no branch on a
// uniform: the software rasteriser runs both sides of such a branch, so a
// plain mesh would pay for skinning and an untextured one for a texture
// fetch on every vertex and pixel. The directional lights and the ambient
// colour are summed per vertex (the scene's lights are directional, so on
// flat faces this is the per-pixel result): on the software rasteriser the
// fragment stage is where a frame's time goes, and the grass fills most of
// the picture.
#include <GLES3/gl3.h>

#include <cstdint>
#include <string>

namespace gl {

class GlProgram {
public:
    static constexpr int MAX_BONES = 32;
    static constexpr int MAX_LIGHTS = 4;

    // Shading kinds.
    enum Kind : int { Unlit = 0, Lit = 1, Kit = 2, VertexColour = 3, Overlay = 4 };
    static constexpr int KIND_COUNT = 5;
    // Programs in all: a kind, skinned or not, textured or not.
    static constexpr int VARIANT_COUNT = KIND_COUNT * 4;
    static constexpr int Variant(Kind kind, bool skinned, bool textured) {
        return static_cast<int>(kind) * 4 + (skinned ? 2 : 0) + (textured ? 1 : 0);
    }
    // Vertex attribute slots.
    enum Attribute : GLuint { Position = 0, Normal = 1, Uv = 2, Colour = 3, BoneIndex = 4, BoneWeight = 5 };

    // Compiles and links; throws std::runtime_error with the compiler's log.
    GlProgram(Kind kind, bool skinned, bool textured);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void Use() const { glUseProgram(program_); }

    Kind kind() const { return kind_; }
    bool skinned() const { return skinned_; }
    bool textured() const { return textured_; }
    // The renderer's mark of the camera whose uniforms this program holds.
    std::uint64_t frameStamp = 0;

    // Uniform locations (-1 where the variant has no such uniform).
    GLint uModel = -1, uViewProj = -1, uBones = -1, uColor = -1, uTex = -1, uTexAlphaOnly = -1, uAmbient = -1,
          uLightDir = -1, uLightColor = -1, uKit = -1, uNumberTex = -1, uSkinWeights = -1;

private:
    Kind kind_;
    bool skinned_;
    bool textured_;
    GLuint program_ = 0;
};

}  // namespace gl
