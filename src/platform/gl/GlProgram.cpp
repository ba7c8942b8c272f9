#include "platform/gl/GlProgram.h"

#include <stdexcept>
#include <vector>

namespace gl {

namespace {

const char* VERTEX = R"(#version 300 es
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
out vec3 vNormal;
out vec2 vUv;
out vec4 vColour;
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
    vNormal = normal;
    vUv = aUv;
    vColour = aColour;
    gl_Position = uViewProj * world;
}
)";

const char* FRAGMENT = R"(#version 300 es
precision mediump float;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColour;
uniform int uKind;
uniform vec4 uColor;
uniform sampler2D uTex;
uniform bool uHasTex;
uniform bool uTexAlphaOnly;
uniform vec4 uAmbient;
uniform int uLightCount;
uniform vec3 uLightDir[4];
uniform vec4 uLightColor[4];
uniform vec4 uKit[8];
uniform sampler2D uNumberTex;
uniform bool uHasNumber;
out vec4 fragColour;
vec3 lighting(vec3 n) {
    vec3 l = uAmbient.rgb;
    for (int i = 0; i < 4; ++i) {
        if (i >= uLightCount) break;
        l += max(dot(n, -uLightDir[i]), 0.0) * uLightColor[i].rgb;
    }
    return l;
}
void main() {
    vec4 tex = vec4(1.0);
    if (uHasTex) {
        tex = texture(uTex, vUv);
        if (uTexAlphaOnly) tex = vec4(1.0, 1.0, 1.0, tex.r);
    }
    if (uKind == 4) { fragColour = vColour * tex; return; }
    if (uKind == 3) { fragColour = vColour * uColor * tex; return; }
    vec4 base = uColor * tex;
    if (uKind == 2) {
        // The vertex colour's red channel names the kit region.
        int region = int(vColour.r * 255.0 + 0.5);
        base = uKit[clamp(region, 0, 7)];
        if (region == 6 && uHasNumber) {
            vec4 number = texture(uNumberTex, vUv);
            base = vec4(mix(uKit[0].rgb, number.rgb, number.a), 1.0);
        }
    } else if (uKind == 1) {
        base *= vColour;
    }
    if (uKind == 0) { fragColour = base * vColour; return; }
    vec3 n = normalize(vNormal);
    fragColour = vec4(base.rgb * lighting(n), base.a);
}
)";

GLuint compile(GLenum type, const char* source) {
    const GLuint s = glCreateShader(type);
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

GlProgram::GlProgram() {
    const GLuint vs = compile(GL_VERTEX_SHADER, VERTEX);
    const GLuint fs = compile(GL_FRAGMENT_SHADER, FRAGMENT);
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
    uKind = at("uKind");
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
