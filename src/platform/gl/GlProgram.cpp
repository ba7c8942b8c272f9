/*
 * Turns one shared vertex source and one shared fragment source into a program for a given kind,
 * skinning and texture choice. The constructor puts the switches in front of each source, compiles
 * and links them, looks up the uniform locations and binds the samplers to fixed texture units.
 * After that the object only holds the program and its locations; the renderer writes the other
 * uniforms, and does so while the program is in use.
 */
#include "platform/gl/GlProgram.h"

#include <stdexcept>
#include <vector>

namespace gl {

namespace {

// The attribute locations must match GlProgram::Attribute, and the 96 rows are MAX_BONES times
// three, so bone 5 starts at row 15. With uSkinWeights 2, weights 0.5, 0.3, 0.2, 0 keep the first
// two and become 0.625, 0.375, 0, 0; without the rescaling the vertex would shrink towards the
// origin. Light directions point the way the light travels, hence the minus sign in each dot
// product.
const char* VERTEX = R"(
precision highp float;
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColour;
#if SKINNED
layout(location = 4) in vec4 aBoneIndex;
layout(location = 5) in vec4 aBoneWeight;
// Each bone's skin matrix as its first three rows (the fourth is 0 0 0 1).
uniform vec4 uBones[96];
// Bones that move a vertex: its heaviest 1, 2 or 4 weights.
uniform int uSkinWeights;
#else
uniform mat4 uModel;
#endif
uniform mat4 uViewProj;
uniform vec4 uColor;
uniform vec4 uAmbient;
uniform vec3 uLightDir[4];
uniform vec4 uLightColor[4];
#if TEXTURED
out vec2 vUv;
#endif
#if KIND == 2
out float vRegion;
out vec3 vLight;
#else
out vec4 vColour;
#endif
void main() {
#if SKINNED
    ivec4 b = ivec4(aBoneIndex) * 3;
    vec4 w = aBoneWeight;
    if (uSkinWeights < 4) {
        // Only the heaviest weights move the vertex (of equal ones, the
        // first), scaled to sum to one.
        vec4 kept = vec4(0.0);
        for (int i = 0; i < 4; ++i) {
            int heavier = 0;
            for (int j = 0; j < 4; ++j)
                if (w[j] > w[i] || (w[j] == w[i] && j < i)) ++heavier;
            if (heavier < uSkinWeights) kept[i] = w[i];
        }
        float sum = kept.x + kept.y + kept.z + kept.w;
        if (sum > 0.0) w = kept / sum;
    }
    vec4 row0 = w.x * uBones[b.x] + w.y * uBones[b.y] + w.z * uBones[b.z] + w.w * uBones[b.w];
    vec4 row1 = w.x * uBones[b.x + 1] + w.y * uBones[b.y + 1] + w.z * uBones[b.z + 1] + w.w * uBones[b.w + 1];
    vec4 row2 = w.x * uBones[b.x + 2] + w.y * uBones[b.y + 2] + w.z * uBones[b.z + 2] + w.w * uBones[b.w + 2];
    vec4 p = vec4(aPosition, 1.0);
    vec4 world = vec4(dot(row0, p), dot(row1, p), dot(row2, p), w.x + w.y + w.z + w.w);
    vec3 normal = vec3(dot(row0.xyz, aNormal), dot(row1.xyz, aNormal), dot(row2.xyz, aNormal));
#else
    vec4 world = uModel * vec4(aPosition, 1.0);
    vec3 normal = mat3(uModel) * aNormal;
#endif
#if KIND == 1 || KIND == 2
    // Every light slot is summed: the ones not in use are black.
    vec3 n = normalize(normal);
    vec3 light = uAmbient.rgb + max(dot(n, -uLightDir[0]), 0.0) * uLightColor[0].rgb +
                 max(dot(n, -uLightDir[1]), 0.0) * uLightColor[1].rgb +
                 max(dot(n, -uLightDir[2]), 0.0) * uLightColor[2].rgb +
                 max(dot(n, -uLightDir[3]), 0.0) * uLightColor[3].rgb;
#endif
#if TEXTURED
    vUv = aUv;
#endif
    // What does not change over a triangle's pixels is worked out here, once
    // a vertex: the material's colour, and the light on a lit one.
#if KIND == 2
    // The vertex colour's red channel names the kit region.
    vRegion = aColour.r;
    vLight = light;
#elif KIND == 1
    vColour = uColor * aColour * vec4(light, 1.0);
#elif KIND == 4
    vColour = aColour;
#else
    vColour = uColor * aColour;
#endif
    gl_Position = uViewProj * world;
}
)";

// A kit region arrives as a colour channel, so region 6 comes as 6/255 and is rounded back to 6.
// Region 6 lays the number over region 0's colour by the number's alpha. A one-channel texture
// holds its value in red, which uTexAlphaOnly turns into white with that alpha.
const char* FRAGMENT = R"(
precision mediump float;
#if TEXTURED
in vec2 vUv;
#endif
#if KIND == 2
in float vRegion;
in vec3 vLight;
#else
in vec4 vColour;
#endif
uniform sampler2D uTex;
uniform bool uTexAlphaOnly;
uniform vec4 uKit[8];
uniform sampler2D uNumberTex;
out vec4 fragColour;
void main() {
#if KIND == 2
    int region = int(vRegion * 255.0 + 0.5);
    vec4 base = uKit[clamp(region, 0, 7)];
#if TEXTURED
    if (region == 6) {
        vec4 number = texture(uNumberTex, vUv);
        base = vec4(mix(uKit[0].rgb, number.rgb, number.a), 1.0);
    }
#endif
    fragColour = vec4(base.rgb * vLight, base.a);
#elif TEXTURED
    vec4 tex = texture(uTex, vUv);
    if (uTexAlphaOnly) tex = vec4(1.0, 1.0, 1.0, tex.r);
    fragColour = vColour * tex;
#else
    fragColour = vColour;
#endif
}
)";

// The shader's source for one variant: the version line, its switches, the body.
std::string withVariant(const char* body, GlProgram::Kind kind, bool skinned, bool textured) {
    // The version line has to come first in the source. KIND is the enum's value, and the shaders
    // compare it with plain numbers, so renumbering Kind means changing them too.
    return "#version 300 es\n#define KIND " + std::to_string(static_cast<int>(kind)) + "\n#define SKINNED " +
           (skinned ? "1" : "0") + "\n#define TEXTURED " + (textured ? "1" : "0") + "\n" + body;
}

GLuint compile(GLenum type, const std::string& text) {
    const GLuint s = glCreateShader(type);
    const char* source = text.c_str();
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        glGetShaderiv(s, GL_INFO_LOG_LENGTH, &len);
        // At least one zeroed character, so the message below ends properly even when the driver
        // gives no log.
        std::vector<char> log(static_cast<std::size_t>(len > 0 ? len : 1));
        glGetShaderInfoLog(s, len, nullptr, log.data());
        glDeleteShader(s);
        throw std::runtime_error(std::string("shader does not compile: ") + log.data());
    }
    return s;
}

}  // namespace

GlProgram::GlProgram(Kind kind, bool skinned, bool textured) : kind_(kind), skinned_(skinned), textured_(textured) {
    const GLuint vs = compile(GL_VERTEX_SHADER, withVariant(VERTEX, kind, skinned, textured));
    const GLuint fs = compile(GL_FRAGMENT_SHADER, withVariant(FRAGMENT, kind, skinned, textured));
    program_ = glCreateProgram();
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    glLinkProgram(program_);
    // Only marks the shaders for deletion: they live on while attached and go with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        glGetProgramiv(program_, GL_INFO_LOG_LENGTH, &len);
        std::vector<char> log(static_cast<std::size_t>(len > 0 ? len : 1));
        glGetProgramInfoLog(program_, len, nullptr, log.data());
        // The destructor does not run when a constructor throws, so the program is deleted here.
        glDeleteProgram(program_);
        throw std::runtime_error(std::string("shader program does not link: ") + log.data());
    }
    // A uniform the variant does not use gives -1, and GL ignores writes to location -1, so most
    // callers need not ask which variant they hold.
    auto at = [this](const char* n) { return glGetUniformLocation(program_, n); };
    uModel = at("uModel");
    uViewProj = at("uViewProj");
    uBones = at("uBones");
    uSkinWeights = at("uSkinWeights");
    uColor = at("uColor");
    uTex = at("uTex");
    uTexAlphaOnly = at("uTexAlphaOnly");
    uAmbient = at("uAmbient");
    uLightDir = at("uLightDir");
    uLightColor = at("uLightColor");
    uKit = at("uKit");
    uNumberTex = at("uNumberTex");
    // glUniform writes to the program in use, so it is bound first. The units are the ones
    // GlRenderer::setMaterial binds: 0 for the main texture, 1 for the kit's number.
    Use();
    glUniform1i(uTex, 0);
    glUniform1i(uNumberTex, 1);
}

GlProgram::~GlProgram() { glDeleteProgram(program_); }

}  // namespace gl
