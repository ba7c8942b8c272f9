/*
 * Builds a cache key from a text and its two colours and gives the material the texture stored
 * under it, making one on the first request. The placeholder, the cache entry and the finished
 * text are one texture object, so a material set early shows the text once the generator has drawn
 * it, with no second call. The code here removes no entry from either cache. The developer option
 * and the generator are checked before the cache, so a text already cached is not handed out
 * either when one of them stops the request.
 */
#include "match/kits/KitTextCreator.h"

#include "app/core/MemoryOptions.h"
#include "app/core/MemoryValueConversion.h"
#include "match/kits/RenderTextureGenerator.h"
#include "platform/Debug.h"
#include "platform/render/Material.h"
#include "platform/scene/GameObject.h"

#include <cstdio>

namespace {

bool kitTextDisabled() { return MemoryOptions::GetMemoryOptionEnabled(MemoryOptionType::DISABLE_KIT_TEXT); }

std::string cacheSize(const std::map<std::string, render::TexturePtr>& cache) {
    std::int64_t bytes = 0;
    for (const auto& [key, texture] : cache)
        if (texture) bytes += static_cast<std::int64_t>(texture->data().size());
    return MemoryValueConversion::ToPrettySize(bytes, 2);
}

}  // namespace

std::string KitTextCreator::TypeName(TextType type) {
    switch (type) {
        case TextType::Name: return "Name";
        case TextType::Number: return "Number";
        case TextType::ShortsNumber: return "ShortsNumber";
    }
    return std::to_string(static_cast<int>(type));
}

// Three decimals keep 8-bit colours apart, whose steps are about 0.0039, but colours much closer
// than 0.001 can share a key and so a texture. Opaque red gives RGBA(1.000, 0.000, 0.000, 1.000),
// 32 characters of the 64.
std::string KitTextCreator::ColourText(const Color& c) {
    char text[64];
    std::snprintf(text, sizeof text, "RGBA(%.3f, %.3f, %.3f, %.3f)", c.r, c.g, c.b, c.a);
    return text;
}

void KitTextCreator::RequestName(const std::string& name, render::Material& material, const std::string& property,
                                 const Color& textColour, const Color& outlineColour) {
    if (kitTextDisabled()) return;
    if (!HasNameGenerator()) {
        Debug::LogError("Failed to generate: " + name + ". No name generator has been assigned to " +
                        gameObject()->name + "!");
        return;
    }
    const std::string key = name + ColourText(textColour) + ColourText(outlineColour);
    auto it = nameCache.find(key);
    if (it == nameCache.end())
        it = nameCache.emplace(key, RequestTexture(*nameGenerator, TextType::Name, name, textColour, outlineColour))
                 .first;
    material.SetTexture(property, it->second);
}

void KitTextCreator::RequestNumber(RenderTextureGenerator* generator, TextType type, int number,
                                   render::Material& material, const std::string& property, const Color& textColour,
                                   const Color& outlineColour) {
    if (kitTextDisabled()) return;
    // The generator is recognised by its address: one that is not the shirt-number generator is
    // taken for the shorts-number one. A null pointer ends in the error branch either way.
    const bool forShirt = generator == numberGenerator.get();
    if ((forShirt && !HasNumberGenerator()) || (!forShirt && !HasShortsNumberGenerator()) || !generator) {
        Debug::LogError("Failed to generate: " + std::to_string(number) + ". No number generator has been assigned to " +
                        gameObject()->name + "!");
        return;
    }
    // The type name keeps shirt 10 and shorts 10 apart in the shared map, as Number10 and
    // ShortsNumber10 before the colours.
    const std::string key = TypeName(type) + std::to_string(number) + ColourText(textColour) + ColourText(outlineColour);
    auto it = numberCache.find(key);
    if (it == numberCache.end())
        it = numberCache
                 .emplace(key, RequestTexture(*generator, type, std::to_string(number), textColour, outlineColour))
                 .first;
    material.SetTexture(property, it->second);
}

render::TexturePtr KitTextCreator::RequestTexture(RenderTextureGenerator& generator, TextType type,
                                                  const std::string& text, const Color& textColour,
                                                  const Color& outlineColour) {
    auto texture = std::make_shared<render::Texture>(DEFAULT_DIMENSION, DEFAULT_DIMENSION);
    // Pixel 6 of the 16 goes to column 2, row 1. The placeholder is applied before the request is
    // queued, so it cannot overwrite the drawn text.
    for (int i = 0; i < DEFAULT_DIMENSION * DEFAULT_DIMENSION; ++i)
        texture->SetPixel(i % DEFAULT_DIMENSION, i / DEFAULT_DIMENSION, empty4x4[static_cast<std::size_t>(i)]);
    texture->Apply();
    // The texture is still 4 x 4 here; the size meant for the text goes along as an argument.
    generator.RequestTexture(text, GetTextureDimensions(type), texture, textColour, textColour != outlineColour,
                             outlineColour);
    return texture;
}

std::array<int, 2> KitTextCreator::GetTextureDimensions(TextType type) const {
    switch (type) {
        case TextType::ShortsNumber: return KIT_SHORTS_NUMBER_DIMENSIONS;
        case TextType::Number: return KIT_NUMBER_DIMENSIONS;
        case TextType::Name: break;
    }
    return KIT_NAME_DIMENSIONS;
}

std::string KitTextCreator::GetSizeOfNameCache() const { return cacheSize(nameCache); }
std::string KitTextCreator::GetSizeOfNumberCache() const { return cacheSize(numberCache); }
