#pragma once
// The built-in placeholder pictures of the image service and the flags:
// "noimagefound" (a player without a photo: a grey silhouette),
// "noimagefoundclub" (a club, league or cup without a logo: a grey shield)
// and "defaultcountry" (a country or continent without a flag: a grey
// field with a white band). Drawn here; the files "<name>.png" of the data
// folder are written from them by make-art-data.
#include "platform/render/Texture.h"

#include <string>
#include <vector>

class PlaceholderPictures {
public:
    static std::vector<std::string> Names();
    // The picture of one of the names; none for another name.
    static render::TexturePtr Make(const std::string& name);
};
