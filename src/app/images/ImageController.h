#pragma once
// The app's image service: puts player photos, club, league and cup logos
// and a few generic pictures into UI images (and sprite renderers), from an
// in-memory cache per kind, from the built-in pictures or from the web (the
// game's picture servers, over HTTPS), falling back to built-in
// placeholders. Pictures are cached in memory for the run; the on-disk
// folder helpers name where the app's image folders are, and no loader
// reads or writes image files. The preference "IMAGES" at 1 (data saving)
// shows placeholders and downloads nothing.
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace ui {
class Image;
}

enum class ImageType : std::int32_t { Player = 0, Club = 1, Cup = 2, League = 3, ContiComp = 4, Generic = 5 };

// One cached picture.
struct Cache {
    std::chrono::system_clock::time_point dateStored;
    render::Sprite sprite;

    using Table = std::map<std::string, Cache>;
    static void AddImageToCache(const std::string& fileName, std::chrono::system_clock::time_point date,
                                const render::Sprite& sprite, Table& cache);
    static void UpdateImageCache(const std::string& fileName, std::chrono::system_clock::time_point date,
                                 const render::Sprite& sprite, Table& cache);
};

// Interned address bases of player photos.
class PhotoFileManager {
public:
    std::vector<std::string> PhotoURLDictionary;
    int Find(const std::string& text) const;
    int Add(const std::string& text);
    // std::out_of_range for an index outside the list.
    const std::string& Url(int index) const { return PhotoURLDictionary.at(static_cast<std::size_t>(index)); }
};

struct PhotoFileURL {
    std::string FileName;
    std::int32_t UrlId = 0;
    std::string PhotoFileName() const { return {}; }
    void SetPhotoFileName(const std::string&) {}
};

class ImageController : public Component {
public:
    // Called when a load found its picture in memory or the resources, or
    // finished its download without a network or HTTP error.
    using OnImageLoaded = std::function<void()>;
    using Callback = OnImageLoaded;

    static inline Handle<ImageController> instance;
    static ImageController* GetInstance() { return instance; }

    // Web bases (the hosts are settings) and the CA the downloads trust.
    static inline std::string PlayerImageUrl = "https://localhost/images/player/";
    static inline std::string ClubImageUrl = "https://localhost/images/logos/clubs/";
    static inline std::string LeagueImageUrl = "https://localhost/images/logos/leagues/";
    static inline std::string CupImageUrl = "https://localhost/images/logos/cups/";
    static inline std::string CaFile;
    // Regional picture storage bases, one per kind (players, clubs, cups and
    // continental competitions, leagues).
    static inline std::string RegionalPlayerBase, RegionalClubBase, RegionalCupBase, RegionalLeagueBase;

    Cache::Table cachedPlayerImages, cachedClubImages, cachedCupImages, cachedLeagueImages;
    std::optional<render::Sprite> missingPlayerImage, missingClubImage;
    std::filesystem::path ImageDirectory, ClubImageDirectory, PlayerImageDirectory, CupImageDirectory,
        LeagueImageDirectory, ContiCompImageDirectory;

    // Each starts a load into the image and returns at once.
    void GVXLoadPlayerImage(const std::string& photoFileName, std::int32_t playerID, ui::Image* image,
                            Callback callback = {});
    void GVXLoadClubImage(const std::string& fileName, std::int32_t clubID, ui::Image* image);
    void GVXLoadLeagueImage(const std::string& fileName, std::int32_t leagueID, ui::Image* image);
    // Generic pictures only: std::invalid_argument for another kind.
    void LoadImage(const std::string& name, ui::Image* image, ImageType kind, std::int32_t id);
    // Into a sprite renderer (kept alive by the load); cached entries older
    // than a day are fetched again.
    void LoadSprite(const std::string& name, std::shared_ptr<render::SpriteRenderer> renderer, ImageType kind);
    // Downloads the club logos all at once into the club cache.
    void GetClubImages(const std::set<std::string>& addresses);

    Cache::Table* GetImageCache(ImageType kind);
    static std::optional<std::string> GetDefaultURL(ImageType kind);
    static std::string TransformImageURLToChinaS3(const std::string& address, ImageType kind);
    std::filesystem::path GetImageDirectory(ImageType kind) const;
    std::filesystem::path GetImageFilePath(ImageType kind, const std::string& address, std::int32_t id) const;
    std::filesystem::path GetCachedImage(const std::string& name, ImageType kind, std::int32_t id) const;
    void SetupImageCacheDirectories(std::int32_t dataPackID);
    static void DeleteImageCacheDirectories();

    void ClearCachedImages();
    void Clear();
    void ChangeGameLogoImage(const std::string&) {}

protected:
    void Awake() override;
    void Start() override;

private:
    Routine LoadImageRoutine(std::string name, Handle<ui::Image> image, ImageType kind, std::int32_t id,
                             Callback callback);
    Routine LoadSpriteAsync(std::string name, std::shared_ptr<render::SpriteRenderer> renderer, ImageType kind);
    Routine ClubImagesRoutine(std::set<std::string> addresses);
    bool LoadImageTextureFromResources(const std::string& name, ui::Image* image, Cache::Table* cache);
    void LoadDefaultImage(ImageType kind, ui::Image* image, std::int32_t id);
    void Show(ui::Image* image, const std::string& key, const render::Sprite& sprite);
    std::optional<render::Sprite> PlaceholderByAddress(const std::string& address) const;
};
