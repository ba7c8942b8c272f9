#include "platform/gl/GlProgram.h"

#include <stdexcept>
#include <vector>

namespace gl {

namespace {

const char* VERTEX = R"(
precision highp float;
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColour;
layout(location = 4) in vec4 aBoneIndex;
layout(location = 5) in vec4 aBoneWeight;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform bool uSkinned;
uniform mat4 uBones[32];
uniform vec4 uAmbient;
uniform int uLightCount;
uniform vec3 uLightDir[4];
uniform vec4 uLightColor[4];
out vec2 vUv;
out vec4 vColour;
out vec3 vLight;
void main() {
    vec4 world;
    vec3 normal;
    if (uSkinned) {
        mat4 skin = aBoneWeight.x * uBones[int(aBoneIndex.x)] + aBoneWeight.y * uBones[int(aBoneIndex.y)] +
                    aBoneWeight.z * uBones[int(aBoneIndex.z)] + aBoneWeight.w * uBones[int(aBoneIndex.w)];
        world = skin * vec4(aPosition, 1.0);
        normal = mat3(skin) * aNormal;
    } else {
        world = uModel * vec4(aPosition, 1.0);
        normal = mat3(uModel) * aNormal;
    }
    vLight = vec3(1.0);
#if KIND == 1 || KIND == 2
    vec3 n = normalize(normal);
    vLight = uAmbient.rgb;
    for (int i = 0; i < 4; ++i) {
        if (i >= uLightCount) break;
        vLight += max(dot(n, -uLightDir[i]), 0.0) * uLightColor[i].rgb;
    }
#endif
    vUv = aUv;
    vColour = aColour;
    gl_Position = uViewProj * world;
}
)";

const char* FRAGMENT = R"(
precision mediump float;
in vec2 vUv;
in vec4 vColour;
in vec3 vLight;
uniform vec4 uColor;
uniform sampler2D uTex;
uniform bool uHasTex;
uniform bool uTexAlphaOnly;
uniform vec4 uKit[8];
uniform sampler2D uNumberTex;
uniform bool uHasNumber;
out vec4 fragColour;
void main() {
#if KIND == 2
    // The vertex colour's red channel names the kit region.
    int region = int(vColour.r * 255.0 + 0.5);
    vec4 base = uKit[clamp(region, 0, 7)];
    if (region == 6 && uHasNumber) {
        vec4 number = texture(uNumberTex, vUv);
        base = vec4(mix(uKit[0].rgb, number.rgb, number.a), 1.0);
    }
    fragColour = vec4(base.rgb * vLight, base.a);
#else
    vec4 tex = vec4(1.0);
    if (uHasTex) {
        tex = texture(uTex, vUv);
        if (uTexAlphaOnly) tex = vec4(1.0, 1.0, 1.0, tex.r);
    }
#if KIND == 4
    fragColour = vColour * tex;
#elif KIND == 3
    fragColour = vColour * uColor * tex;
#elif KIND == 0
    fragColour = uColor * tex * vColour;
#else
    vec4 base = uColor * tex * vColour;
    fragColour = vec4(base.rgb * vLight, base.a);
#endif
#endif
}
)";

// The shader's source for one kind: the version line, the kind, the body.
std::string withKind(const char* body, GlProgram::Kind kind) {
    return "#version 300 es\n#define KIND " + std::to_string(static_cast<int>(kind)) + "\n" + body;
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
        std::vector<char> log(static_cast<std::size_t>(len > 0 ? len : 1));
        glGetShaderInfoLog(s, len, nullptr, log.data());
        glDeleteShader(s);
        throw std::runtime_error(std::string("shader does not compile: ") + log.data());
    }
    return s;
}

}  // namespace

GlProgram::GlProgram(Kind kind) : kind_(kind) {
    const GLuint vs = compile(GL_VERTEX_SHADER, withKind(VERTEX, kind));
    const GLuint fs = compile(GL_FRAGMENT_SHADER, withKind(FRAGMENT, kind));
    program_ = glCreateProgram();
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    glLinkProgram(program_);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        glGetProgramiv(program_, GL_INFO_LOG_LENGTH, &len);
        std::vector<char> log(static_cast<std::size_t>(len > 0 ? len : 1));
        glGetProgramInfoLog(program_, len, nullptr, log.data());
        glDeleteProgram(program_);
        throw std::runtime_error(std::string("shader program does not link: ") + log.data());
    }
    auto at = [this](const char* n) { return glGetUniformLocation(program_, n); };
    uModel = at("uModel");
    uViewProj = at("uViewProj");
    uSkinned = at("uSkinned");
    uBones = at("uBones");
    uColor = at("uColor");
    uTex = at("uTex");
    uHasTex = at("uHasTex");
    uTexAlphaOnly = at("uTexAlphaOnly");
    uAmbient = at("uAmbient");
    uLightCount = at("uLightCount");
    uLightDir = at("uLightDir");
    uLightColor = at("uLightColor");
    uKit = at("uKit");
    uNumberTex = at("uNumberTex");
    uHasNumber = at("uHasNumber");
    Use();
    glUniform1i(uTex, 0);
    glUniform1i(uNumberTex, 1);
}

GlProgram::~GlProgram() { glDeleteProgram(program_); }

}  // namespace gl
