// The image service against the real backend process on loopback: photos
// and logos downloaded over HTTPS, placeholders, caches and data saving.
#include "app/assets/SpriteTextures.h"
#include "app/images/AppDataFolder.h"
#include "app/images/ImageController.h"
#include "platform/DataFolderFixture.h"
#include "platform/Preferences.h"
#include "platform/ui/Image.h"
#include "support/BackendProcess.h"

#include "support/PngBytes.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

// One backend process serves the whole suite, while the data folder, the controller and the IMAGES
// preference are set up anew for each test. Image caches belong to the controller, so no test sees
// another's downloads.
class ImageControllerTest : public DataFolderTest {
protected:
    static inline std::unique_ptr<BackendProcess> backend;
    static void SetUpTestSuite() { backend = std::make_unique<BackendProcess>(); }
    static void TearDownTestSuite() { backend.reset(); }

    // The base class goes first because Write needs its folder. Placeholder files and addresses
    // are in place before the controller is created, since its first frame already loads the
    // placeholders.
    void SetUp() override {
        DataFolderTest::SetUp();
        Write("noimagefound.png", PngBytes({0.5f, 0.5f, 0.5f, 1}));
        Write("noimagefoundclub.png", PngBytes({0.2f, 0.2f, 0.2f, 1}));
        Write("crest.png", PngBytes({0, 1, 0, 1}));
        ImageController::PlayerImageUrl = backend->baseAddress() + "images/player/";
        ImageController::ClubImageUrl = backend->baseAddress() + "images/logos/clubs/";
        ImageController::LeagueImageUrl = backend->baseAddress() + "images/logos/leagues/";
        ImageController::CupImageUrl = backend->baseAddress() + "images/logos/cups/";
        ImageController::CaFile = backend->caFile().string();
        // A value of 1 left in this preference would turn downloads off and make the waiting tests
        // time out.
        Preferences::DeleteKey("IMAGES");
        images = GameObject::Create("Images")->AddComponent<ImageController>();
        Frame();  // started: placeholders and caches
    }
    void TearDown() override {
        Preferences::DeleteKey("IMAGES");
        SpriteTextures::Clear();
        DataFolderTest::TearDown();
    }
    ui::Image* MakeImage() { return GameObject::Create("Photo")->AddComponent<ui::Image>(); }
    // Frames until the condition holds (downloads take real time).
    bool Until(const std::function<bool()>& done) {
        // At most 500 rounds of 10 ms, so a condition that never holds fails after roughly five
        // seconds instead of hanging. Sleeping gives the download real time, and Frame lets the
        // controller act on its result.
        for (int i = 0; i < 500 && !done(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            Frame(0.01);
        }
        return done();
    }
    // A sprite without a texture gives -1 in each channel, a value no real pixel has, so a missing
    // picture can't pass for a black one.
    Color Shown(ui::Image* image) {
        auto t = SpriteTextures::FindTexture(image->sprite);
        return t ? t->GetPixel(0, 0) : Color{-1, -1, -1, -1};
    }

    ImageController* images = nullptr;
};

TEST_F(ImageControllerTest, DownloadsAPhotoOnceAndServesItFromMemory) {
    const std::string photo = ImageController::PlayerImageUrl + "7.png";
    ui::Image* image = MakeImage();
    int called = 0;
    // The photo number and the address both name picture 7, but the cache entry is keyed by the
    // full address, as the lookups below show.
    images->GVXLoadPlayerImage(photo, 7, image, [&] { ++called; });
    EXPECT_FALSE(image->enabled());  // hidden while it downloads
    ASSERT_TRUE(Until([&] { return called == 1; }));
    EXPECT_TRUE(image->enabled());
    EXPECT_EQ(image->sprite, photo);
    ASSERT_TRUE(images->cachedPlayerImages.count(photo));
    // The backend's pictures are 64 pixels wide, unlike the tiny local PNG files, so the width
    // proves where this one came from.
    EXPECT_EQ(images->cachedPlayerImages.at(photo).sprite.texture->width(), 64);
    EXPECT_EQ(images->cachedPlayerImages.at(photo).sprite.texture->name, photo + "LOAD");

    // Cached: shown at once, never hidden, the callback called in the call.
    ui::Image* again = MakeImage();
    // No frame runs between this call and the checks, so the count of 2 shows that a cached photo
    // calls back before the function returns.
    images->GVXLoadPlayerImage(photo, 7, again, [&] { ++called; });
    EXPECT_EQ(called, 2);
    EXPECT_TRUE(again->enabled());
    EXPECT_EQ(again->sprite, photo);
}

TEST_F(ImageControllerTest, FailuresAndOtherEndingsShowThePlaceholders) {
    // The bare club base with a club ID: no such picture, the club placeholder tinted black.
    ui::Image* club = MakeImage();
    // This call passes no callback, so the image being enabled again is the sign that loading has
    // ended.
    images->GVXLoadClubImage(ImageController::ClubImageUrl, 12, club);
    ASSERT_TRUE(Until([&] { return club->enabled(); }));
    EXPECT_EQ(club->sprite, "noimagefoundclub");
    EXPECT_EQ(club->color.r, 0.0f);
    // The placeholder isn't stored under the address, so a failure never looks like a cached logo.
    EXPECT_TRUE(images->cachedClubImages.empty());

    // A picture that downloads under a name with another ending: placeholder, callback still called.
    ui::Image* photo = MakeImage();
    bool called = false;
    // The query makes the address end in "large" rather than ".png". Unlike a failed connection,
    // this ending still reports back through the callback, but nothing is cached.
    images->GVXLoadPlayerImage(ImageController::PlayerImageUrl + "8.png?size=large", 8, photo, [&] { called = true; });
    ASSERT_TRUE(Until([&] { return called; }));
    EXPECT_EQ(photo->sprite, "noimagefound");
    EXPECT_TRUE(images->cachedPlayerImages.empty());

    // Nobody listening on the port: the player placeholder, no callback.
    ui::Image* lost = MakeImage();
    bool lostCalled = false;
    // The connection itself fails here. The image must still be enabled again, or it would stay
    // hidden for good.
    images->GVXLoadPlayerImage("https://localhost:1/images/player/1.png", 1, lost, [&] { lostCalled = true; });
    ASSERT_TRUE(Until([&] { return lost->enabled(); }));
    EXPECT_EQ(lost->sprite, "noimagefound");
    EXPECT_FALSE(lostCalled);

    // A screen closed during the download leaves nothing behind.
    ui::Image* gone = MakeImage();
    const std::string league = ImageController::LeagueImageUrl + "3.png";
    images->GVXLoadLeagueImage(league, 3, gone);
    // The image is destroyed while its request is under way, so the completion must cope with a
    // target that no longer exists.
    Object::Destroy(gone->gameObject());
    // There is no event to wait for, so about 300 ms of frames give the download time to finish
    // and do harm if it could.
    for (int i = 0; i < 30; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        Frame(0.01);
    }
    EXPECT_TRUE(images->cachedLeagueImages.empty());
}

TEST_F(ImageControllerTest, DataSavingAndBuiltInPicturesDownloadNothing) {
    // A value of 1 means data saving: the placeholder appears inside the call and no request is
    // made.
    Preferences::SetInt("IMAGES", 1);
    ui::Image* photo = MakeImage();
    int called = 0;
    images->GVXLoadPlayerImage(ImageController::PlayerImageUrl + "9.png", 9, photo, [&] { ++called; });
    EXPECT_EQ(photo->sprite, "noimagefound");  // at once
    EXPECT_TRUE(photo->enabled());
    // The extra frame would reveal a callback that was merely postponed.
    Frame();
    EXPECT_EQ(called, 0);
    EXPECT_TRUE(images->cachedPlayerImages.empty());
    Preferences::SetInt("IMAGES", 0);

    ui::Image* crest = MakeImage();
    // A bare name is looked up among the built-in pictures, so it shows without waiting for
    // frames. The green pixel matches the crest written in SetUp.
    images->LoadImage("crest", crest, ImageType::Generic, 0);
    EXPECT_EQ(crest->sprite, "crest");
    EXPECT_TRUE(crest->enabled());
    EXPECT_EQ(Shown(crest).g, 1.0f);
    // ID 0 is accepted for a generic picture but refused for a club, even when the name itself can
    // be found.
    EXPECT_THROW(images->LoadImage("crest", crest, ImageType::Club, 0), std::invalid_argument);
}

// A photo or logo name of a server record is a key, never a path: only a
// plain name finds a built-in picture; one with folders reads nothing from
// the data folder and shows the placeholder.
TEST_F(ImageControllerTest, ARecordsNameWithFoldersReadsNoFileOfTheDataFolder) {
    // Both files exist, so the placeholders below come from the refusal of the name and not from a
    // missing file. The second even shares its last part with a real built-in picture.
    Write("Secret/picture.png", PngBytes({1, 0, 0, 1}));
    Write("Secret/crest.png", PngBytes({1, 0, 0, 1}));
    ui::Image* photo = MakeImage();
    images->GVXLoadPlayerImage("Secret/picture", 3, photo);
    ASSERT_TRUE(Until([&] { return photo->enabled(); }));
    EXPECT_EQ(photo->sprite, "noimagefound");
    ui::Image* logo = MakeImage();
    images->GVXLoadLeagueImage("Secret/crest", 4, logo);
    ASSERT_TRUE(Until([&] { return logo->enabled(); }));
    // Leagues share the club placeholder; only players get "noimagefound".
    EXPECT_EQ(logo->sprite, "noimagefoundclub");
    EXPECT_TRUE(images->cachedPlayerImages.empty());
    EXPECT_TRUE(images->cachedLeagueImages.empty());
    // The same picture under a plain name is the built-in one.
    ui::Image* crest = MakeImage();
    images->GVXLoadLeagueImage("crest", 4, crest);
    EXPECT_EQ(crest->sprite, "crest");
}

// Entries are put into the cache by hand with chosen ages, one hour on each side of the one-day
// limit: 23 hours is used as it is, 25 hours is downloaded again.
TEST_F(ImageControllerTest, SpriteRenderersRefreshEntriesOlderThanADay) {
    const std::string fresh = ImageController::ClubImageUrl + "1.png", stale = ImageController::ClubImageUrl + "2.png";
    render::Sprite marker;
    // The 3 by 3 marker can't be confused with a 64-pixel download, so each check tells a cached
    // sprite from a refreshed one.
    marker.texture = std::make_shared<render::Texture>(3, 3);
    auto now = std::chrono::system_clock::now();
    Cache::AddImageToCache(fresh, now - std::chrono::hours(23), marker, images->cachedClubImages);
    Cache::AddImageToCache(stale, now - std::chrono::hours(25), marker, images->cachedClubImages);
    auto a = std::make_shared<render::SpriteRenderer>(), b = std::make_shared<render::SpriteRenderer>();
    images->LoadSprite(fresh, a, ImageType::Club);
    images->LoadSprite(stale, b, ImageType::Club);
    EXPECT_EQ(a->sprite.texture, marker.texture);  // used unchanged
    // The renderer starts without a texture and the stale marker is never shown in the meantime:
    // the first texture seen here is already the 64-pixel download.
    ASSERT_TRUE(Until([&] { return b->sprite.texture != nullptr; }));
    EXPECT_EQ(b->sprite.texture->width(), 64);
    EXPECT_EQ(images->cachedClubImages.at(stale).sprite.texture, b->sprite.texture);
    // The refresh must renew the date as well as the picture, otherwise the entry would be
    // downloaded again on each use.
    EXPECT_GT(images->cachedClubImages.at(stale).dateStored, now - std::chrono::minutes(1));

    auto gif = std::make_shared<render::SpriteRenderer>();
    // An address ending in .gif gets the placeholder within the call, with no frame needed. Cups
    // use the club one.
    images->LoadSprite(ImageController::CupImageUrl + "1.gif", gif, ImageType::Cup);
    EXPECT_EQ(gif->sprite.texture->name, "noimagefoundclub");
}

TEST_F(ImageControllerTest, PrefetchesClubLogosTogether) {
    // One of the three addresses has no picture. Its failure must neither stop the other two nor
    // leave an entry of its own, so the cache settles at two.
    std::set<std::string> logos{ImageController::ClubImageUrl + "10.png", ImageController::ClubImageUrl + "11.png",
                                ImageController::ClubImageUrl + "nope.png"};
    images->GetClubImages(logos);
    ASSERT_TRUE(Until([&] { return images->cachedClubImages.size() == 2; }));
    EXPECT_FALSE(images->cachedClubImages.count(ImageController::ClubImageUrl + "nope.png"));
    // Two numbers, two different pictures.
    EXPECT_NE(images->cachedClubImages.at(ImageController::ClubImageUrl + "10.png").sprite.texture->GetPixel(0, 0).r,
              images->cachedClubImages.at(ImageController::ClubImageUrl + "11.png").sprite.texture->GetPixel(0, 0).r);
}

TEST(ImagePaths, FoldersAndAddressBases) {
    AppDataFolder::Set("/tmp/app-data");
    // A plain controller without a game object is enough here, because these functions only work
    // out paths and addresses.
    ImageController c;
    // The 11 becomes the folder below Images, and each image type then gets its own folder inside
    // it.
    c.SetupImageCacheDirectories(11);
    // The file is named after the ID, not the address: ID 5 gives "5", and the "dfl" folder in the
    // address adds "-dfl". Without that mark the name is just the ID, as in "9.png" below.
    EXPECT_EQ(c.GetImageFilePath(ImageType::Club, "https://x/dfl/1.png", 5).string(), "/tmp/app-data/Images/11/Clubs/5-dfl.png");
    // A .jpg address yields the name -1.png instead of one built from ID 9.
    EXPECT_EQ(c.GetCachedImage("https://x/9.jpg", ImageType::Player, 9).string(), "/tmp/app-data/Images/11/Players/-1.png");
    EXPECT_EQ(c.GetCachedImage("https://x/9.png", ImageType::ContiComp, 9).string(), "/tmp/app-data/Images/11/ContiComp/9.png");
    EXPECT_FALSE(ImageController::GetDefaultURL(ImageType::Generic));
    EXPECT_EQ(*ImageController::GetDefaultURL(ImageType::ContiComp), ImageController::CupImageUrl);

    // The bases are static and keep these values after the test; the fixture above sets the player
    // and club ones again for each of its tests.
    ImageController::PlayerImageUrl = "https://photos.test/images/player/";
    ImageController::ClubImageUrl = "https://logos.test/images/logos/clubs/";
    ImageController::RegionalClubBase = "https://region.test/clubs/";
    EXPECT_EQ(ImageController::TransformImageURLToChinaS3("https://logos.test/images/logos/clubs/4.png", ImageType::Club),
              "https://region.test/clubs/4.png");
    // The club path is recognised on the photo host too, so both hosts lead to the same regional
    // address. A generic picture has no regional base and comes back unchanged.
    EXPECT_EQ(ImageController::TransformImageURLToChinaS3("https://photos.test/images/logos/clubs/4.png", ImageType::Club),
              "https://region.test/clubs/4.png");
    EXPECT_EQ(ImageController::TransformImageURLToChinaS3("https://logos.test/x.png", ImageType::Generic),
              "https://logos.test/x.png");

    PhotoFileManager m;
    // Positions count up from 0, and adding a known name returns its old position. After "a", "b",
    // "a" there are two entries, so position 2 is already out of range.
    EXPECT_EQ(m.Add("a"), 0);
    EXPECT_EQ(m.Add("b"), 1);
    EXPECT_EQ(m.Add("a"), 0);
    EXPECT_EQ(m.Find("c"), -1);
    EXPECT_THROW(m.Url(2), std::out_of_range);
    PhotoFileURL u;
    u.SetPhotoFileName("x");
    EXPECT_EQ(u.PhotoFileName(), "");
}

}  // namespace
