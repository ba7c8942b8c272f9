/*
 * Turns installed PNG files into sprites: Load checks the name, reads the file, decodes it and
 * wraps the texture, while LoadAll lists a folder and sends each name through Load. No result is
 * kept here, so each Load decodes again.
 */
#include "app/images/BuiltInPictures.h"

#include "platform/Resources.h"

#include <algorithm>
#include <filesystem>
#include <span>

render::Sprite BuiltInPictures::WholeTexture(render::TexturePtr texture) {
    render::Sprite s;
    // The size is read before the texture pointer is moved into the sprite.
    s.width = static_cast<float>(texture->width());
    s.height = static_cast<float>(texture->height());
    s.texture = std::move(texture);
    return s;
}

render::TexturePtr BuiltInPictures::Decode(const std::string& bytes) {
    auto t = std::make_shared<render::Texture>(1, 1);
    if (!t->LoadImage(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()))) return nullptr;
    return t;
}

std::optional<render::Sprite> BuiltInPictures::Load(const std::string& name) {
    if (!Resources::IsResourcePath(name)) return std::nullopt;
    auto bytes = Resources::ReadFile(Resources::DataFolder() / (name + ".png"));
    if (!bytes) return std::nullopt;
    render::TexturePtr t = Decode(*bytes);
    if (!t) return std::nullopt;
    t->name = name;
    return WholeTexture(t);
}

std::vector<std::pair<std::string, render::Sprite>> BuiltInPictures::LoadAll(const std::string& folder) {
    std::vector<std::pair<std::string, render::Sprite>> out;
    if (!Resources::IsResourcePath(folder)) return out;
    std::error_code ec;
    std::vector<std::string> names;
    // With ec given, a folder that can't be opened yields an end iterator, so the result is empty
    // instead of an exception.
    for (const auto& e : std::filesystem::directory_iterator(Resources::DataFolder() / folder, ec))
        if (e.is_regular_file() && e.path().extension() == ".png") names.push_back(e.path().stem().string());
    // Directory order is unspecified; LoadContinents relies on this sort to decide which picture
    // of a number wins.
    std::sort(names.begin(), names.end());
    for (const auto& n : names)
        if (auto s = Load(folder + "/" + n)) out.emplace_back(n, *s);
    return out;
}
