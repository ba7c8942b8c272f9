/*
 * Keeps shader properties in one map per kind, so one name can hold a colour and a float side by
 * side. Property writes advance the version even when the value is unchanged, while keyword calls
 * advance it only if the set really changed. Reads leave the maps as they are.
 */
#include "platform/render/Material.h"

namespace render {

Material::Material(std::string shader) : shader_(std::move(shader)) {}

void Material::SetColor(const std::string& name, const Color& c) {
    colors_[name] = c;
    ++version_;
}
void Material::SetFloat(const std::string& name, float v) {
    floats_[name] = v;
    ++version_;
}
void Material::SetVector(const std::string& name, const Vector4& v) {
    vectors_[name] = v;
    ++version_;
}
void Material::SetTexture(const std::string& name, TexturePtr t) {
    textures_[name] = std::move(t);
    ++version_;
}

Color Material::GetColor(const std::string& name) const {
    auto it = colors_.find(name);
    return it != colors_.end() ? it->second : Color{0, 0, 0, 0};
}
float Material::GetFloat(const std::string& name) const {
    auto it = floats_.find(name);
    return it != floats_.end() ? it->second : 0.0f;
}
Vector4 Material::GetVector(const std::string& name) const {
    auto it = vectors_.find(name);
    return it != vectors_.end() ? it->second : Vector4{};
}
TexturePtr Material::GetTexture(const std::string& name) const {
    auto it = textures_.find(name);
    return it != textures_.end() ? it->second : nullptr;
}
bool Material::HasProperty(const std::string& name) const {
    // Tests presence, not value: a float set to 0 or a null texture still counts.
    return colors_.count(name) || floats_.count(name) || vectors_.count(name) || textures_.count(name);
}

void Material::EnableKeyword(const std::string& k) {
    // insert reports false for a keyword that is already on, so repeated calls leave the version
    // alone.
    if (keywords_.insert(k).second) ++version_;
}
void Material::DisableKeyword(const std::string& k) {
    if (keywords_.erase(k)) ++version_;
}

}  // namespace render
