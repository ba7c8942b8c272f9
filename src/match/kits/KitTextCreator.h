#pragma once
// The kit text service of a scene that dresses models: it hands out the
// textures of shirt names, shirt numbers and shorts numbers, one texture per
// text and colours for the life of the scene, so every model showing the
// same text in the same colours shares it. A new text gets a 4 x 4 red
// placeholder at once and is queued with one of three generators (name,
// shirt number, shorts number), which fills the same texture a frame or two
// later; callers never wait.
#include "platform/Color.h"
#include "platform/render/Texture.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <array>
#include <map>
#include <string>

namespace render {
class Material;
}
class RenderTextureGenerator;

class KitTextCreator : public Component {
public:
    enum class TextType { Name = 0, Number = 1, ShortsNumber = 2 };
    static std::string TypeName(TextType type);

    static constexpr int DEFAULT_DIMENSION = 4;
    // The placeholder's colour: opaque red.
    static constexpr Color zero{1, 0, 0, 1};
    const std::array<int, 2> KIT_NAME_DIMENSIONS{256, 64};
    const std::array<int, 2> KIT_NUMBER_DIMENSIONS{128, 128};
    const std::array<int, 2> KIT_SHORTS_NUMBER_DIMENSIONS{64, 64};
    std::array<Color, DEFAULT_DIMENSION * DEFAULT_DIMENSION> empty4x4 = filled(zero);

    Handle<RenderTextureGenerator> nameGenerator, numberGenerator, shortsNumberGenerator;
    std::map<std::string, render::TexturePtr> nameCache, numberCache;

    bool HasNameGenerator() const { return static_cast<bool>(nameGenerator); }
    bool HasNumberGenerator() const { return static_cast<bool>(numberGenerator); }
    bool HasShortsNumberGenerator() const { return static_cast<bool>(shortsNumberGenerator); }

    // Sets the material's property to the name's texture (made and queued
    // on first request). Nothing with the developer option DISABLE_KIT_TEXT
    // on; logged and nothing without a name generator.
    void RequestName(const std::string& name, render::Material& material, const std::string& property,
                     const Color& textColour, const Color& outlineColour);
    // The same for a number on the given generator (the shirt-number or the
    // shorts-number one). The cache key holds the type, the number and the
    // colours but not the generator.
    void RequestNumber(RenderTextureGenerator* generator, TextType type, int number, render::Material& material,
                       const std::string& property, const Color& textColour, const Color& outlineColour);
    // A new placeholder texture, queued on the generator at the type's
    // dimensions, outlined unless the two colours are equal.
    render::TexturePtr RequestTexture(RenderTextureGenerator& generator, TextType type, const std::string& text,
                                      const Color& textColour, const Color& outlineColour);
    std::array<int, 2> GetTextureDimensions(TextType type) const;

    int GetNumberOfNamesCached() const { return static_cast<int>(nameCache.size()); }
    int GetNumberOfNumbersCached() const { return static_cast<int>(numberCache.size()); }
    // The memory of the cached textures as a short size text.
    std::string GetSizeOfNameCache() const;
    std::string GetSizeOfNumberCache() const;

    // A colour's text form as it stands in the cache keys.
    static std::string ColourText(const Color& c);

private:
    static std::array<Color, DEFAULT_DIMENSION * DEFAULT_DIMENSION> filled(const Color& c) {
        std::array<Color, DEFAULT_DIMENSION * DEFAULT_DIMENSION> out;
        out.fill(c);
        return out;
    }
};
