#pragma once
// The forward renderer's one shader program (OpenGL ES 3.0, GLSL ES 3.00):
// a vertex stage that places plain, GPU-skinned (up to 32 bone matrices,
// four weights a vertex) and flat overlay vertices, and a fragment stage
// that shades unlit, lit, kit, vertex-colour and overlay materials, picked
// per draw by a uniform. Keeping to one program keeps state changes few,
// which matters most on the software renderer.
#include <GLES3/gl3.h>

#include <string>

namespace gl {

class GlProgram {
public:
    static constexpr int MAX_BONES = 32;
    static constexpr int MAX_LIGHTS = 4;

    // Shading kinds (uniform uKind).
    enum Kind : int { Unlit = 0, Lit = 1, Kit = 2, VertexColour = 3, Overlay = 4 };
    // Vertex attribute slots.
    enum Attribute : GLuint { Position = 0, Normal = 1, Uv = 2, Colour = 3, BoneIndex = 4, BoneWeight = 5 };

    // Compiles and links; throws std::runtime_error with the compiler's log.
    GlProgram();
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void Use() const { glUseProgram(program_); }

    GLint uModel = -1, uViewProj = -1, uSkinned = -1, uBones = -1, uKind = -1, uColor = -1, uTex = -1,
          uHasTex = -1, uTexAlphaOnly = -1, uAmbient = -1, uLightCount = -1, uLightDir = -1, uLightColor = -1,
          uKit = -1, uNumberTex = -1, uHasNumber = -1;

private:
    GLuint program_ = 0;
};

}  // namespace gl
