#include "platform/AssetCatalogue.h"

#include "platform/Resources.h"

std::optional<TextAssetHandle> AssetCatalogue::LoadTextAsset(std::string_view key) {
    if (!Resources::IsPlainName(key)) return std::nullopt;
    std::optional<std::string> text =
        Resources::ReadFile(Resources::DataFolder() / "addressables" / (std::string(key) + ".json"));
    if (!text) return std::nullopt;
    return TextAssetHandle{std::string(key), std::move(*text)};
}
