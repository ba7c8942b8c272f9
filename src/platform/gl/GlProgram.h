#pragma once
// One of the forward renderer's shader programs (OpenGL ES 3.0, GLSL ES
// 3.00), one per material kind (unlit, lit, kit, vertex colour, overlay):
// a vertex stage that places plain, GPU-skinned (up to 32 bone matrices,
// four weights a vertex) and flat overlay vertices, and a fragment stage
// with the kind's shading alone. The directional lights and the ambient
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

    // Shading kinds, one program each.
    enum Kind : int { Unlit = 0, Lit = 1, Kit = 2, VertexColour = 3, Overlay = 4 };
    static constexpr int KIND_COUNT = 5;
    // Vertex attribute slots.
    enum Attribute : GLuint { Position = 0, Normal = 1, Uv = 2, Colour = 3, BoneIndex = 4, BoneWeight = 5 };

    // Compiles and links; throws std::runtime_error with the compiler's log.
    explicit GlProgram(Kind kind);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void Use() const { glUseProgram(program_); }

    Kind kind() const { return kind_; }
    // The renderer's mark of the camera whose uniforms this program holds.
    std::uint64_t frameStamp = 0;

    GLint uModel = -1, uViewProj = -1, uSkinned = -1, uBones = -1, uColor = -1, uTex = -1,
          uHasTex = -1, uTexAlphaOnly = -1, uAmbient = -1, uLightCount = -1, uLightDir = -1, uLightColor = -1,
          uKit = -1, uNumberTex = -1, uHasNumber = -1;

private:
    Kind kind_;
    GLuint program_ = 0;
};

}  // namespace gl
