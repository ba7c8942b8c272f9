#pragma once
// A material: a shader name and named properties (colours, floats, vectors,
// textures) plus keywords the shader switches on. Renderers share their
// materials; the first write through a renderer's `material()` gives that
// renderer a copy of its own (see Renderer), so kit colours set on one
// player never show on another. Reading a property that was never set gives
// the shader's default: clear black, 0, a zero vector, no texture.
//
// Shaders the renderer knows: "Unlit" (colour "_Color", texture "_MainTex"),
// "Lit" (the same, lit by the scene's lights), "Kit" (a lit figure whose
// vertex colours pick "_ShirtPrimary", "_ShortsPrimary", "_SocksPrimary",
// "_SkinColour", "_HairColour", "_BootPrimary" and whose shirt back shows
// the texture "_PlayerNumber"), "Sprite" and "Line" (unlit, vertex colour
// times "_Color"), "UI" (unlit, alpha-blended, texture alpha as coverage
// when the texture is single-channel).
#include "platform/Color.h"
#include "platform/render/Texture.h"
#include "platform/render/Vector4.h"

#include <map>
#include <memory>
#include <set>
#include <string>

namespace render {

class Material {
public:
    explicit Material(std::string shader = "Lit");

    const std::string& shader() const { return shader_; }
    void SetShader(std::string shader) { shader_ = std::move(shader); ++version_; }

    void SetColor(const std::string& name, const Color& c);
    void SetFloat(const std::string& name, float v);
    void SetInt(const std::string& name, int v) { SetFloat(name, static_cast<float>(v)); }
    void SetVector(const std::string& name, const Vector4& v);
    void SetTexture(const std::string& name, TexturePtr t);

    Color GetColor(const std::string& name) const;
    float GetFloat(const std::string& name) const;
    int GetInt(const std::string& name) const { return static_cast<int>(GetFloat(name)); }
    Vector4 GetVector(const std::string& name) const;
    TexturePtr GetTexture(const std::string& name) const;
    // Whether the property was set under any kind.
    bool HasProperty(const std::string& name) const;

    // The main colour and texture ("_Color", "_MainTex").
    Color color() const { return GetColor("_Color"); }
    void SetMainColor(const Color& c) { SetColor("_Color", c); }

    void EnableKeyword(const std::string& k);
    void DisableKeyword(const std::string& k);
    bool IsKeywordEnabled(const std::string& k) const { return keywords_.count(k) != 0; }

    // Drawn after opaque geometry, blended by alpha, when set.
    bool transparent = false;
    // Back faces are drawn too (nets, sprites, flags).
    bool doubleSided = false;
    std::string name;

    const std::map<std::string, Color>& colors() const { return colors_; }
    const std::map<std::string, float>& floats() const { return floats_; }
    const std::map<std::string, Vector4>& vectors() const { return vectors_; }
    const std::map<std::string, TexturePtr>& textures() const { return textures_; }
    // Moves on with every change.
    std::uint64_t version() const { return version_; }

private:
    std::string shader_;
    std::map<std::string, Color> colors_;
    std::map<std::string, float> floats_;
    std::map<std::string, Vector4> vectors_;
    std::map<std::string, TexturePtr> textures_;
    std::set<std::string> keywords_;
    std::uint64_t version_ = 1;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace render
