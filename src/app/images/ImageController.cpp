/*
 * Fills UI images and sprite renderers with pictures by starting coroutines and returning at once.
 * The UI route tries the memory table, then the built-in pictures, then a download, and ends on a
 * placeholder; the sprite-renderer route goes from the table straight to a download and checks the
 * entry's age. A prefetch fills the club table ahead of use. These routes share the tables picked
 * by GetImageCache, and because other loads can run during a download, they look at the table
 * again before adding to it. Start has to run first, since it loads the placeholders.
 */
#include "app/images/ImageController.h"

#include "app/assets/PersistentInstance.h"
#include "app/assets/SpriteTextures.h"
#include "app/backend/HttpExchange.h"
#include "app/images/AppDataFolder.h"
#include "app/images/BuiltInPictures.h"
#include "app/images/ContinentImageController.h"
#include "platform/Preferences.h"
#include "platform/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"

#include <stdexcept>

namespace {

using Clock = std::chrono::system_clock;

// The size test comes first so that the unsigned subtraction cannot wrap for a short text. The
// match is case-sensitive: "a.PNG" does not end with ".png".
bool EndsWith(const std::string& s, const std::string& end) {
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

std::shared_ptr<GVX::HttpExchange> Download(const std::string& address) {
    GVX::HttpRequest request;
    request.url = address;
    request.caFile = ImageController::CaFile;
    return GVX::HttpExchange::Start(std::move(request));
}

// The wait for a download; the caller keeps the exchange alive meanwhile.
WaitUntil Finished(const GVX::HttpExchange* exchange) {
    return WaitUntil{[exchange] { return exchange->Done(); }};
}

bool Failed(const GVX::HttpExchange& exchange) {
    return exchange.Outcome().networkError || !exchange.Outcome().error.empty();
}

// These names serve both as the built-in pictures to load and as the sprite keys the placeholders
// are shown under.
const std::string kMissingPlayer = "noimagefound";
const std::string kMissingClub = "noimagefoundclub";

}  // namespace

// An existing entry wins: emplace leaves its sprite and date untouched, so replacing a picture
// takes UpdateImageCache.
void Cache::AddImageToCache(const std::string& fileName, Clock::time_point date, const render::Sprite& sprite,
                            Table& cache) {
    cache.emplace(fileName, Cache{date, sprite});
}

// Replaces the sprite and date of a known name; an unknown name is ignored rather than added.
void Cache::UpdateImageCache(const std::string& fileName, Clock::time_point date, const render::Sprite& sprite,
                             Table& cache) {
    auto it = cache.find(fileName);
    if (it == cache.end()) return;
    it->second.dateStored = date;
    it->second.sprite = sprite;
}

int PhotoFileManager::Find(const std::string& text) const {
    for (std::size_t i = 0; i < PhotoURLDictionary.size(); ++i)
        if (PhotoURLDictionary[i] == text) return static_cast<int>(i);
    return -1;
}

// Returns the index of the text, appending it only when it is new: adding A, B, A to an empty list
// gives 0, 1, 0.
int PhotoFileManager::Add(const std::string& text) {
    int found = Find(text);
    if (found >= 0) return found;
    PhotoURLDictionary.push_back(text);
    return static_cast<int>(PhotoURLDictionary.size()) - 1;
}

void ImageController::Awake() {
    ClaimPersistentInstance(instance, this);
}

// Either placeholder may fail to load and stay empty, which is why later uses test it before
// showing it.
void ImageController::Start() {
    missingPlayerImage = BuiltInPictures::Load(kMissingPlayer);
    missingClubImage = BuiltInPictures::Load(kMissingClub);
    if (missingPlayerImage) SpriteTextures::Register(kMissingPlayer, *missingPlayerImage);
    if (missingClubImage) SpriteTextures::Register(kMissingClub, *missingClubImage);
    cachedPlayerImages.clear();
    cachedClubImages.clear();
    cachedCupImages.clear();
    cachedLeagueImages.clear();
}

// --- loads into images ---

void ImageController::GVXLoadPlayerImage(const std::string& photoFileName, std::int32_t playerID, ui::Image* image,
                                         Callback callback) {
    StartCoroutine(LoadImageRoutine(photoFileName, image, ImageType::Player, playerID, std::move(callback)));
}

void ImageController::GVXLoadClubImage(const std::string& fileName, std::int32_t clubID, ui::Image* image) {
    StartCoroutine(LoadImageRoutine(fileName, image, ImageType::Club, clubID, {}));
}

void ImageController::GVXLoadLeagueImage(const std::string& fileName, std::int32_t leagueID, ui::Image* image) {
    StartCoroutine(LoadImageRoutine(fileName, image, ImageType::League, leagueID, {}));
}

// The kind is checked before the coroutine starts, so the exception reaches the caller directly.
void ImageController::LoadImage(const std::string& name, ui::Image* image, ImageType kind, std::int32_t id) {
    if (kind != ImageType::Generic) throw std::invalid_argument("Can only use this function for ImageType.Generic");
    StartCoroutine(LoadImageRoutine(name, image, kind, id, {}));
}

// The image holds only the key, so the sprite is registered under that key before the image refers
// to it.
void ImageController::Show(ui::Image* image, const std::string& key, const render::Sprite& sprite) {
    SpriteTextures::Register(key, sprite);
    image->sprite = key;
}

// The parameters are taken by value because the coroutine outlives the call that started it. The
// image is a handle, tested again after the wait since its screen may have closed. The callback is
// skipped for an empty name, data saving, a failed download or a closed image, but runs after a
// completed download even if a placeholder is shown.
Routine ImageController::LoadImageRoutine(std::string name, Handle<ui::Image> image, ImageType kind, std::int32_t id,
                                          Callback callback) {
    // This comes before the cache lookup, so with data saving on even a picture already in memory
    // gives way to the placeholder.
    if (Preferences::GetInt("IMAGES", 0) == 1 || name.empty()) {
        if (image) LoadDefaultImage(kind, image, id);
        co_return;
    }
    // Null for Generic, which has no table; hence the test of the pointer before each use.
    Cache::Table* cache = GetImageCache(kind);
    bool found = false;
    if (cache && cache->count(name)) {
        if (image) Show(image, name, cache->at(name).sprite);
        found = true;
    } else if (image) {
        found = LoadImageTextureFromResources(name, image, cache);
    }
    if (kind == ImageType::Club && image) {
        // The logo is tinted black when the name is just the bare club base address and the club
        // has an id; a longer address or id -1 gives white, which also undoes a black tint left by
        // an earlier load. The alpha is kept in both cases.
        const bool black = name == ClubImageUrl && id != -1;
        image->color = black ? Color{0, 0, 0, image->color.a} : Color{1, 1, 1, image->color.a};
    }
    if (found) {
        if (callback) callback();
        co_return;
    }

    // Hidden while the download runs, so the image does not show its previous picture. The paths
    // below that still have a live image must enable it again, directly or through
    // LoadDefaultImage.
    if (image) image->SetEnabled(false);
    std::shared_ptr<GVX::HttpExchange> exchange = Download(name);
    co_await Finished(exchange.get());
    if (Failed(*exchange)) {
        if (image) LoadDefaultImage(kind, image, id);
        co_return;
    }
    // A screen closed meanwhile (also one closing this frame) gets nothing;
    // the picture is dropped with the exchange.
    if (!image || image->IsDestroying()) co_return;
    // Only these endings are decoded; a download under another name ends on the default picture.
    if (EndsWith(name, ".png") || EndsWith(name, ".jpg") || EndsWith(name, ".jpeg")) {
        // Another load of the same name may have stored its picture during the wait; using that
        // entry saves decoding the body again.
        cache = GetImageCache(kind);
        if (cache && cache->count(name)) {
            Show(image, name, cache->at(name).sprite);
            image->SetEnabled(true);
        } else if (render::TexturePtr texture = BuiltInPictures::Decode(exchange->Outcome().body)) {
            texture->name = name + "LOAD";
            render::Sprite sprite = BuiltInPictures::WholeTexture(texture);
            Show(image, name, sprite);
            image->SetEnabled(true);
            if (cache && !cache->count(name)) Cache::AddImageToCache(name, Clock::now(), sprite, *cache);
        } else {
            LoadDefaultImage(kind, image, id);
        }
    } else {
        LoadDefaultImage(kind, image, id);
    }
    if (callback) callback();
}

// True means the picture is already shown, and cached if the kind has a table; false leaves the
// image untouched so that the caller can go on to the download.
bool ImageController::LoadImageTextureFromResources(const std::string& name, ui::Image* image, Cache::Table* cache) {
    // Names come from records the server sends: a key for a built-in picture
    // is one plain name, never a path into the data folder's sub-folders.
    if (!Resources::IsPlainName(name)) return false;
    std::optional<render::Sprite> sprite = BuiltInPictures::Load(name);
    if (!sprite) return false;
    sprite->texture->name = name + "LOAD";
    Show(image, name, *sprite);
    if (cache && !cache->count(name)) Cache::AddImageToCache(name, Clock::now(), *sprite, *cache);
    return true;
}

// Players get the silhouette, and clubs, cups, leagues and continental competitions the shield; a
// Generic image keeps the sprite it has. The image must not be null, and it ends up enabled even
// when no placeholder was loaded.
void ImageController::LoadDefaultImage(ImageType kind, ui::Image* image, std::int32_t id) {
    if (kind == ImageType::Player) {
        if (missingPlayerImage) Show(image, kMissingPlayer, *missingPlayerImage);
    } else if (kind != ImageType::Generic) {
        if (missingClubImage) Show(image, kMissingClub, *missingClubImage);
    }
    image->SetEnabled(true);
    // A club with an id has its shield tinted black with the alpha kept; id -1 leaves the colour
    // alone.
    if (kind == ImageType::Club && id != -1) image->color = Color{0, 0, 0, image->color.a};
}

// --- sprite renderers ---

void ImageController::LoadSprite(const std::string& name, std::shared_ptr<render::SpriteRenderer> renderer,
                                 ImageType kind) {
    StartCoroutine(LoadSpriteAsync(name, std::move(renderer), kind));
}

// Judges by the address rather than by a kind: a logo base found anywhere in it gives the shield,
// and anything else gives the player silhouette.
std::optional<render::Sprite> ImageController::PlaceholderByAddress(const std::string& address) const {
    bool logo = address.find(ClubImageUrl) != std::string::npos || address.find(LeagueImageUrl) != std::string::npos ||
                address.find(CupImageUrl) != std::string::npos;
    return logo ? missingClubImage : missingPlayerImage;
}

// The coroutine shares ownership of the renderer, so unlike the UI route it needs no check for a
// closed target after the wait.
Routine ImageController::LoadSpriteAsync(std::string name, std::shared_ptr<render::SpriteRenderer> renderer,
                                         ImageType kind) {
    // Capturing by reference works across the wait because the name and renderer live in the
    // coroutine's frame. Without a loaded placeholder the renderer keeps its sprite.
    auto placeholder = [&] {
        if (auto s = PlaceholderByAddress(name)) renderer->sprite = *s;
    };
    if (name.empty() || EndsWith(name, ".gif")) {
        placeholder();
        co_return;
    }
    bool refresh = false;
    if (Cache::Table* cache = GetImageCache(kind); cache && cache->count(name)) {
        // An entry exactly 24 hours old still counts as fresh. An older one stays in the table
        // until its replacement has been downloaded and decoded.
        if (Clock::now() - cache->at(name).dateStored <= std::chrono::hours(24)) {
            renderer->sprite = cache->at(name).sprite;
            co_return;
        }
        refresh = true;
    }
    std::shared_ptr<GVX::HttpExchange> exchange = Download(name);
    co_await Finished(exchange.get());
    // A failed download and a body that cannot be decoded both become a null texture, so one
    // branch handles them.
    render::TexturePtr texture = Failed(*exchange) ? nullptr : BuiltInPictures::Decode(exchange->Outcome().body);
    if (!texture) {
        placeholder();
        co_return;
    }
    render::Sprite sprite = BuiltInPictures::WholeTexture(texture);
    renderer->sprite = sprite;
    if (Cache::Table* cache = GetImageCache(kind)) {
        // A refresh has to go through UpdateImageCache, as adding would keep the outdated entry.
        if (refresh) Cache::UpdateImageCache(name, Clock::now(), sprite, *cache);
        else if (!cache->count(name)) Cache::AddImageToCache(name, Clock::now(), sprite, *cache);
    }
}

// --- prefetch ---

void ImageController::GetClubImages(const std::set<std::string>& addresses) {
    StartCoroutine(ClubImagesRoutine(addresses));
}

// Starts the missing downloads before waiting for the first, so they overlap although they are
// awaited one by one. The set already rules out duplicate addresses.
Routine ImageController::ClubImagesRoutine(std::set<std::string> addresses) {
    co_await NextFrame{};
    std::vector<std::pair<std::string, std::shared_ptr<GVX::HttpExchange>>> fetches;
    for (const std::string& address : addresses)
        if (!cachedClubImages.count(address)) fetches.emplace_back(address, Download(address));
    std::map<std::string, render::Sprite> collected;
    for (auto& [address, exchange] : fetches) {
        GVX::HttpExchange* ex = exchange.get();
        co_await Finished(ex);
        // A failed address is left out of the table, so a later call tries it again.
        if (Failed(*ex)) continue;
        if (render::TexturePtr t = BuiltInPictures::Decode(ex->Outcome().body))
            collected.emplace(address, BuiltInPictures::WholeTexture(t));
    }
    // Stored only after the last download has ended; a logo that another load cached in the
    // meantime is kept.
    for (const auto& [address, sprite] : collected)
        if (!cachedClubImages.count(address)) Cache::AddImageToCache(address, Clock::now(), sprite, cachedClubImages);
}

// --- lookups and paths ---

Cache::Table* ImageController::GetImageCache(ImageType kind) {
    switch (kind) {
        case ImageType::Player: return &cachedPlayerImages;
        case ImageType::Club: return &cachedClubImages;
        // Continental competitions share the cup table, and below also the cup address base, but
        // have a folder of their own.
        case ImageType::Cup:
        case ImageType::ContiComp: return &cachedCupImages;
        case ImageType::League: return &cachedLeagueImages;
        default: return nullptr;
    }
}

std::optional<std::string> ImageController::GetDefaultURL(ImageType kind) {
    switch (kind) {
        case ImageType::Player: return PlayerImageUrl;
        case ImageType::Club: return ClubImageUrl;
        case ImageType::Cup:
        case ImageType::ContiComp: return CupImageUrl;
        case ImageType::League: return LeagueImageUrl;
        default: return std::nullopt;
    }
}

// Swaps a known base at the start of the address for the kind's regional one and keeps the rest:
// the club base followed by "12.png" becomes RegionalClubBase followed by "12.png". An address
// with no known base comes back unchanged.
std::string ImageController::TransformImageURLToChinaS3(const std::string& address, ImageType kind) {
    if (kind == ImageType::Generic) return address;
    const std::string* regional = kind == ImageType::Player ? &RegionalPlayerBase
                                  : kind == ImageType::Club ? &RegionalClubBase
                                  : kind == ImageType::League ? &RegionalLeagueBase
                                                              : &RegionalCupBase;
    // Generic has already returned, and the other kinds have a default base, so the optional holds
    // a value here.
    std::string base = *GetDefaultURL(kind);
    std::vector<std::string> bases{base};
    if (kind != ImageType::Player) {
        // The same logo path on the player-photo server.
        auto photoPath = PlayerImageUrl.find("/images/");
        auto logoPath = base.find("/images/");
        if (photoPath != std::string::npos && logoPath != std::string::npos)
            bases.push_back(PlayerImageUrl.substr(0, photoPath) + base.substr(logoPath));
    }
    for (const std::string& b : bases)
        if (address.compare(0, b.size(), b) == 0) return *regional + address.substr(b.size());
    return address;
}

// Apart from the default branch, these paths are empty until SetupImageCacheDirectories has set
// them.
std::filesystem::path ImageController::GetImageDirectory(ImageType kind) const {
    switch (kind) {
        case ImageType::Player: return PlayerImageDirectory;
        case ImageType::Club: return ClubImageDirectory;
        case ImageType::Cup: return CupImageDirectory;
        case ImageType::League: return LeagueImageDirectory;
        case ImageType::ContiComp: return ContiCompImageDirectory;
        default: return Resources::DataFolder().string() + "/Korvalt/Images/GVXImages/";
    }
}

// Id 7 gives "7.png", or "7-dfl.png" when the address contains "/dfl/". The file name is appended
// as text, so the directory must end in a slash.
std::filesystem::path ImageController::GetImageFilePath(ImageType kind, const std::string& address,
                                                        std::int32_t id) const {
    const bool dfl = address.find("/dfl/") != std::string::npos;
    return GetImageDirectory(kind).string() + std::to_string(id) + (dfl ? "-dfl.png" : ".png");
}

// A name without the ".png" ending, or a negative id, falls back to id -1: "a.jpg" with id 7 gives
// "-1.png".
std::filesystem::path ImageController::GetCachedImage(const std::string& name, ImageType kind, std::int32_t id) const {
    return GetImageFilePath(kind, name, EndsWith(name, ".png") && id >= 0 ? id : -1);
}

// Only composes the paths and creates no folder. Each keeps its trailing slash because
// GetImageFilePath appends to it directly.
void ImageController::SetupImageCacheDirectories(std::int32_t dataPackID) {
    ImageDirectory = AppDataFolder::Get().string() + "/Images/" + std::to_string(dataPackID) + "/";
    ClubImageDirectory = ImageDirectory.string() + "Clubs/";
    PlayerImageDirectory = ImageDirectory.string() + "Players/";
    CupImageDirectory = ImageDirectory.string() + "Cups/";
    LeagueImageDirectory = ImageDirectory.string() + "Leagues/";
    ContiCompImageDirectory = ImageDirectory.string() + "ContiComp/";
}

// Removes the folders of all data packs, as it deletes their common parent. The error code
// overload keeps a failed removal from throwing, and the result is ignored.
void ImageController::DeleteImageCacheDirectories() {
    std::error_code ec;
    std::filesystem::remove_all(AppDataFolder::Get() / "Images", ec);
}

// The cup and league tables keep their entries.
void ImageController::ClearCachedImages() {
    cachedPlayerImages = {};
    cachedClubImages = {};
}

// Forwards to the continent images if their controller exists; the tables of this class are left
// alone.
void ImageController::Clear() {
    if (ContinentImageController* continents = ContinentImageController::GetInstance()) continents->Clear();
}
