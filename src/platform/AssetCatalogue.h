#pragma once
// The downloadable asset catalogue as far as the app core uses it: data
// assets loaded by key. An asset is the file "addressables/<key>.json" of the
// installation data folder (Resources::DataFolder). Loading gives a handle
// that holds the asset's text; dropping the handle releases the asset.
#include <optional>
#include <string>
#include <string_view>

struct TextAssetHandle {
    std::string key;
    std::string text;
};

class AssetCatalogue {
public:
    // The asset; none when the catalogue holds no asset with that key or it
    // cannot be read.
    static std::optional<TextAssetHandle> LoadTextAsset(std::string_view key);
};
