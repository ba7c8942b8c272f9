#pragma once
// Pictures installed with the app, by resource name: the file
// "<name>.png" of the installation data folder, the name a path of plain
// names such as "COUNTRYFLAGS/flagGB" (Resources::IsResourcePath). Used for
// the image service's placeholders, the country flags and the continent
// pictures.
#include "platform/render/SpriteRenderer.h"

#include <optional>
#include <string>
#include <vector>

class BuiltInPictures {
public:
    // The picture as a sprite of the whole texture, pivot in the centre;
    // none when it is not installed or is no picture.
    static std::optional<render::Sprite> Load(const std::string& name);
    // Every picture of the folder with its name (file name without
    // ".png"), in name order.
    static std::vector<std::pair<std::string, render::Sprite>> LoadAll(const std::string& folder);
    // A sprite of the whole texture, pivot in the centre.
    static render::Sprite WholeTexture(render::TexturePtr texture);
    // Decodes picture file bytes; none when they are not a picture.
    static render::TexturePtr Decode(const std::string& bytes);
};
