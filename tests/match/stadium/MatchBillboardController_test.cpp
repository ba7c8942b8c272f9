// The advertising boards: the hoardings' own material, scrolling at normal
// speed only, the withdrawn external adverts, the rotation of self-hosted
// adverts (their time, transition, views and loop, faster and without the
// animation under the quick-match camera), failed downloads, the shuffle,
// the one instance, the badge banner, and the boards of a played match.
#include "match/day/MatchdayContext.h"
#include "match/scene/MatchCameraRig.h"
#include "match/stadium/LoadBannerMaterial.h"
#include "match/stadium/MatchBillboardController.h"
#include "match/stadium/StadiumRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "support/ControllerScene.h"
#include "support/PngBytes.h"
#include "support/StadiumShelf.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace ME;
using B = MatchBillboardController;
using testsupport::ControllerScene;

namespace {

struct Boards : testsupport::StadiumShelf {
    MatchdayContext& settings = MatchdayContext::instance();
    render::TexturePtr sceneImage = std::make_shared<render::Texture>(1, 1);
    render::MaterialPtr sceneMaterial = std::make_shared<render::Material>("Hoarding");
    B::MatchView view{true, true, false, false, false, 1.0f, MatchCameraRig::TV_CAM};
    std::map<std::string, bool> downloads;  // url: whether it comes
    std::vector<std::string> requested;
    B* boards = nullptr;

    Boards() {
        sceneImage->name = "scene";
        sceneMaterial->SetTexture(B::TEXTURE_1_ID, sceneImage);
        GameObject* extras = GameObject::Create("PitchExtras");
        auto* r = GameObject::Create("Hoardings", extras->transform())->AddComponent<StadiumRenderer>();
        r->renderer = std::make_shared<render::MeshRenderer>();
        r->renderer->SetSharedMaterial(sceneMaterial);
        GameObject* holder = GameObject::Create("MatchController");
        holder->SetActive(false);
        boards = holder->AddComponent<B>();
        boards->readMatch = [this] { return std::optional<B::MatchView>(view); };
        boards->requestImage = [this](const std::string& url) -> B::ImagePoll {
            requested.push_back(url);
            const bool comes = downloads.count(url) ? downloads[url] : true;
            // Done in the frame after the request.
            auto polls = std::make_shared<int>(0);
            return [comes, url, polls]() -> std::optional<std::pair<bool, std::string>> {
                if ((*polls)++ == 0) return std::nullopt;
                return std::pair{comes, comes ? PngBytes(Color{1, 0, 0, 1}) : std::string("Not Found")};
            };
        };
        boards->rng = RandomGenerator(5);
        holder->SetActive(true);
        boards->SetupBillboards();
    }
    ~Boards() override {
        settings.matchAdvertType = 0;
        settings.matchAdvertLength = 30;
        settings.matchAdsToRequest = 3;
        settings.selfHostedAdvertURLs.clear();
        settings.percentageOfMatchesToShowOurAds = 0;
    }

    void selfHosted(std::vector<std::string> urls, int length = 30) {
        settings.matchAdvertType = 1;
        settings.percentageOfMatchesToShowOurAds = 100;
        settings.matchAdvertLength = length;
        settings.matchAdsToRequest = static_cast<int>(urls.size());
        settings.selfHostedAdvertURLs = std::move(urls);
    }
    std::string shown() const { return boards->billboardMat->GetTexture(B::TEXTURE_1_ID)->name; }
    // Frames of 0.1 s until the image shown changes (at most `limit`); how many.
    int framesUntilTheImageChanges(int limit) {
        const std::string before = shown();
        for (int i = 1; i <= limit; ++i) {
            frame(0.1);
            if (shown() != before) return i;
        }
        return -1;
    }
};

}  // namespace

// The defaults: the hoardings keep the scene's image, no advert is asked
// for, and the texture scrolls along the curve at normal speed only.
TEST_F(Boards, ByDefaultTheHoardingsKeepTheScenesImageAndOnlyScroll) {
    ASSERT_NE(boards->billboardMat, sceneMaterial);
    EXPECT_EQ(boards->fallbackImage, sceneImage);
    boards->scrollingAnimCurves = {AnimationCurve({{0.0f, 0.0f}, {1.0f, 10.0f}})};
    for (int i = 0; i < 50; ++i) frame(0.1);
    EXPECT_TRUE(boards->matchAdRequestFiredOff);
    EXPECT_TRUE(requested.empty());
    EXPECT_EQ(shown(), "scene");
    EXPECT_NEAR(boards->offsetProgress, 0.25f, 1e-3f);  // 5 s of a 20 s pass
    EXPECT_GT(boards->billboardMat->GetFloat(B::OFFSET_X_ID), 0.0f);
    view.timeScale = 4.0f;
    const float progress = boards->offsetProgress;
    for (int i = 0; i < 20; ++i) frame(0.1);
    EXPECT_EQ(boards->offsetProgress, progress);
    boards->SetScrolling(false);
    view.timeScale = 1.0f;
    frame(0.1);
    EXPECT_EQ(boards->offsetProgress, progress);
}

TEST_F(Boards, ExternalAdvertsOnlyLogThatTheyAreWithdrawn) {
    settings.matchAdvertType = 2;
    settings.percentageOfMatchesToShowOurAds = 100;
    settings.selfHostedAdvertURLs = {"https://ads.example/a.png"};
    frame(0.1);
    EXPECT_TRUE(log.mentions("StartBidStackSession() deprecated."));
    EXPECT_TRUE(requested.empty());
    view.over = true;
    frame(0.1);
    EXPECT_TRUE(log.mentions("EndBidStackSession() depecrated."));
    EXPECT_EQ(shown(), "scene");
}

// Three adverts of 30 s under the TV camera: each stays 30 s of normal
// play and changes with a 1 s transition; after the third the first comes
// back; each showing counts a view and its time.
TEST_F(Boards, SelfHostedAdvertsRotateEveryThirtySecondsWithATransition) {
    selfHosted({"https://ads.example/0.png", "https://ads.example/1.png", "https://ads.example/2.png"});
    const int first = framesUntilTheImageChanges(30);
    EXPECT_GE(first, 11);  // the download, then the 1 s transition
    EXPECT_LE(first, 13);
    EXPECT_EQ(shown(), "https://ads.example/0.png");
    for (const char* next : {"https://ads.example/1.png", "https://ads.example/2.png", "https://ads.example/0.png"}) {
        SCOPED_TRACE(next);
        bool transitionSeen = false;
        const std::string before = shown();
        int frames = 0;
        while (shown() == before && frames < 400) {
            frame(0.1);
            ++frames;
            transitionSeen = transitionSeen || boards->billboardMat->GetFloat(B::TRANSITION_X_ID) > 0.5f;
        }
        EXPECT_GE(frames, 300 + 10);
        EXPECT_LE(frames, 300 + 14);
        EXPECT_EQ(shown(), next);
        EXPECT_TRUE(transitionSeen);
    }
    EXPECT_EQ(requested.size(), 3u);  // the loop shows what it has
    EXPECT_EQ(boards->advertViews, (std::vector<int>{2, 1, 1}));
    for (float t : boards->advertTimes) EXPECT_NEAR(t, 30.0f, 0.15f);
}

// The quick-match camera changes after a quarter of the time, with no
// animated transition; at other speeds under the TV camera the shown time
// stands still while a transition still completes.
TEST_F(Boards, TheQuickMatchCameraChangesFasterAndOtherSpeedsHoldTheAdvert) {
    selfHosted({"https://ads.example/0.png", "https://ads.example/1.png"});
    view.cameraType = MatchCameraRig::QUICK_MATCH;
    // Asked in the first frame, downloaded in the next, shown in the frame after at once.
    EXPECT_EQ(framesUntilTheImageChanges(10), 3);
    int frames = 0;
    for (std::string before = shown(); shown() == before && frames < 200; ++frames) {
        frame(0.1);
        EXPECT_EQ(boards->billboardMat->GetFloat(B::TRANSITION_X_ID), 0.0f);
    }
    EXPECT_GE(frames, 75);
    EXPECT_LE(frames, 78);
    EXPECT_EQ(shown(), "https://ads.example/1.png");

    view.cameraType = MatchCameraRig::TV_CAM;
    view.timeScale = 4.0f;
    for (int i = 0; i < 600; ++i) frame(0.1);
    EXPECT_EQ(shown(), "https://ads.example/1.png");
    EXPECT_EQ(boards->secondsAdvertShownFor, 0.0f);
    boards->DisplayNextAd();  // loops to the first
    ASSERT_TRUE(boards->transitioning);
    EXPECT_GT(framesUntilTheImageChanges(10), 0);  // 1 s at 4 × speed
}

// A failed download shows the fallback image, counts no view and the
// rotation goes on; a single advert never loops back.
TEST_F(Boards, AFailedDownloadShowsTheFallbackAndASingleAdvertNeverLoops) {
    selfHosted({"https://ads.example/gone.png", "https://ads.example/1.png"}, 2);
    downloads["https://ads.example/gone.png"] = false;
    for (int i = 0; i < 15; ++i) frame(0.1);
    EXPECT_EQ(shown(), "scene");
    EXPECT_FALSE(boards->defaultImageShown);
    EXPECT_GT(framesUntilTheImageChanges(60), 20);
    EXPECT_EQ(shown(), "https://ads.example/1.png");
    EXPECT_EQ(boards->advertViews, (std::vector<int>{0, 1}));
    EXPECT_GT(framesUntilTheImageChanges(60), 20);
    EXPECT_EQ(shown(), "scene");  // looped back to the failed one

    // The second boards read the match and the adverts as the first did;
    // the first are gone by then, so their hooks are kept here.
    const auto readMatch = boards->readMatch;
    const auto requestImage = boards->requestImage;
    GameObject::Find("MatchController")->SetActive(false);
    Object::Destroy(boards);
    boards = nullptr;
    frame(0.1);
    EXPECT_EQ(B::instance, nullptr);
    requested.clear();
    selfHosted({"https://ads.example/only.png"}, 2);
    GameObject* holder = GameObject::Create("Boards2");
    holder->SetActive(false);
    B* single = holder->AddComponent<B>();
    single->readMatch = readMatch;
    single->requestImage = requestImage;
    holder->SetActive(true);
    single->SetupBillboards();
    for (int i = 0; i < 200; ++i) frame(0.1);
    EXPECT_EQ(single->billboardMat->GetTexture(B::TEXTURE_1_ID)->name, "https://ads.example/only.png");
    EXPECT_TRUE(single->nextAdRequested);
    EXPECT_EQ(requested.size(), 1u);
}

TEST(BillboardShuffle, EveryOrderComesOutAndNothingIsLost) {
    std::set<std::vector<std::string>> orders;
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        RandomGenerator rng(seed);
        std::vector<std::string> urls{"a", "b", "c"};
        B::ShuffleArray(rng, urls);
        std::vector<std::string> sorted = urls;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, (std::vector<std::string>{"a", "b", "c"}));
        orders.insert(urls);
    }
    EXPECT_EQ(orders.size(), 6u);
}

TEST_F(Boards, TheBoardsHaveOneInstance) {
    EXPECT_EQ(B::instance, boards);
    GameObject* other = GameObject::Create("OtherBoards");
    other->AddComponent<B>();
    frame();
    EXPECT_EQ(B::instance, boards);
    EXPECT_EQ(other->GetComponent<B>(), nullptr);
}

// The banner shows both badges, and the competition's for competitive
// matches only; without a match scene it is left alone.
TEST_F(ControllerScene, TheBannerShowsTheBadgesAndACompetitiveMatchsCompetition) {
    startMatch(7, 3, 1);
    auto badge = [](const char* name) {
        auto t = std::make_shared<render::Texture>(1, 1);
        t->name = name;
        return t;
    };
    for (const auto& [type, league] : std::vector<std::pair<int, bool>>{
             {2, true}, {3, true}, {4, true}, {5, false}, {6, false}, {7, true}, {8, true}, {0, false}, {11, false}}) {
        SCOPED_TRACE(type);
        context.Fixture()->SetCompetitionType(type);
        GameObject* o = GameObject::Create("Banner");
        auto* r = o->AddComponent<StadiumRenderer>();
        auto original = std::make_shared<render::Material>("Banner");
        r->renderer = std::make_shared<render::MeshRenderer>();
        r->renderer->SetSharedMaterial(original);
        auto* banner = o->AddComponent<LoadBannerMaterial>();
        banner->homeBadge = badge("home");
        banner->awayBadge = badge("away");
        banner->leagueBadge = badge("league");
        frame();
        ASSERT_EQ(r->sharedMaterial(), LoadBannerMaterial::bannerMaterial);
        EXPECT_NE(r->sharedMaterial(), original);
        EXPECT_EQ(r->sharedMaterial()->GetTexture("HomeBadge")->name, "home");
        EXPECT_EQ(r->sharedMaterial()->GetTexture("AwayBadge")->name, "away");
        EXPECT_EQ(r->sharedMaterial()->HasProperty("LeagueBadge"), league);
    }
}

// A played match: the boards read the scene controller, ask for the
// adverts once the 3D view shows and scroll while the match runs at normal
// speed.
TEST_F(ControllerScene, TheBoardsOfAPlayedMatchScrollAtNormalSpeed) {
    GameObject* extras = GameObject::Create("PitchExtras");
    auto* r = GameObject::Create("Hoardings", extras->transform())->AddComponent<StadiumRenderer>();
    r->renderer = std::make_shared<render::MeshRenderer>();
    r->renderer->SetSharedMaterial(std::make_shared<render::Material>("Hoarding"));
    startMatch(7, 0, 1);
    B* boards = controller->gameObject()->AddComponent<B>();
    boards->SetupBillboards();
    for (int i = 0; i < 60; ++i) frame(0.1);
    EXPECT_TRUE(boards->matchAdRequestFiredOff);
    EXPECT_GT(boards->offsetProgress, 0.0f);
    EXPECT_EQ(r->sharedMaterial(), boards->billboardMat);
}
