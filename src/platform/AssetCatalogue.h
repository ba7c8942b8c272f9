#pragma once
// The downloadable asset catalogue: assets by key in the catalogue folder
// "addressables" of the installation data folder (Resources::DataFolder),
// with download labels from its index (assets/CatalogueIndex.h). Loading by
// key gives a reference-counted handle; each handle is one reference, given
// back with Release; at count zero the asset is released (its bytes and any
// template made from it are dropped) and the next load reads it again.
// Downloads and loads complete in a later frame on the main thread.
#include "platform/AsyncOperation.h"
#include "platform/assets/AssetHandle.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct TextAssetHandle {
    std::string key;
    std::string text;
};

class AssetCatalogue {
public:
    // The asset's text at once, outside the reference counts; none when the
    // catalogue holds no asset with that key or it cannot be read.
    static std::optional<TextAssetHandle> LoadTextAsset(std::string_view key);

    // Makes every asset carrying any of the labels available. All assets are
    // files of the installation, so this checks that each is there and
    // readable. Fails when the index does not know a label or an asset of
    // the labels is missing; without an index every label succeeds.
    static AsyncOperation DownloadDependenciesAsync(const std::vector<std::string>& labels);
    // Forgets which assets were downloaded (the downloaded-asset cache): the
    // next download of their labels checks them again. Loaded assets and
    // their references stay.
    static void ClearDownloadCache();
    // Bytes of the labels' assets not yet downloaded.
    static std::int64_t GetDownloadSize(const std::vector<std::string>& labels);

    // One more reference to the key's asset. The handle fails (holding no
    // reference) when the catalogue has no such asset or it cannot be read.
    static AssetHandle LoadAssetAsync(std::string_view key);
    // Gives the handle's reference back; a second release of the same
    // handle is refused with an error. A handle released before its load
    // completes still completes, without its asset.
    static void Release(const AssetHandle& handle);
    static int ReferenceCount(std::string_view key);
    static bool IsLoaded(std::string_view key);

    // Forgets every asset and download (a runtime reset).
    static void Reset();
};
