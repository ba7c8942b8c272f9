// The pack opening's 3D cut-scene drawn by the renderer in a window of a
// virtual X server and read back as pixels: the pack rising in its tier's
// colour inside flames of the best card's colour, the best player walking
// out beside his card, the cash the pack gave, each card turned over
// lowest first with its rating,
// a tap moving on from a card, the skip, and the menus hidden only while it
// shows; and the scene "PackOpeningScene" loaded by the pack-opening hook
// and unloaded before the pack's contents open. The frames go to the
// system's temporary folder ("pack-opening-frames").
#include "ui/widgets/WidgetScene.h"

#include "app/core/AppControllerServices.h"
#include "app/launch/LaunchFlowServices.h"
#include "economy/packs/opening/PackOpeningLoader.h"
#include "economy/packs/opening/PackOpeningScene.h"
#include "platform/Resources.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "support/OverlayPixels.h"
#include "ui/launch/PackContentsModal.h"

using namespace GVX;
using nlohmann::json;

namespace {

constexpr int W = 1280, H = 720;

json record(std::int32_t id, std::int32_t rating, std::int32_t cardType, const std::string& surname) {
    return {{"PlayerID", id}, {"Forename", "Sam"}, {"Surname", surname}, {"Rating", rating},
            {"Position", 1024}, {"CardType", cardType}, {"CountryDataID", 7}};
}

// A gold pack of three players: 61 (silver), 74 (blue) and 88 (gold).
json goldPack() {
    return {{"updatedData", {{"GVX_Players", {{"21", {{"PlayerID", 21}, {"CardType", 2}}},
                                              {"22", {{"PlayerID", 22}, {"CardType", 4}}},
                                              {"23", {{"PlayerID", 23}, {"CardType", 0}}}}},
                             {"GVX_Cash", 500}}},
            {"addedItems", {{"FreeCurrency", 50}}},
            {"newPlayerData", {{"21", record(21, 74, 2, "Middle")}, {"22", record(22, 88, 4, "Star")},
                               {"23", record(23, 61, 0, "Low")}}}};
}

struct PackOpeningScreenshot : widgettest::WidgetScene, testsupport::OverlayPixels {
    PackOpeningScreenshot() : OverlayPixels("pack-opening", "pack-opening-frames", W, H) {}
    PackOpeningScene* cutscene = nullptr;
    std::vector<bool> ends;

    void Open(const json& pack, const std::string& type, Color kit = {0.1f, 0.3f, 0.9f, 1}) {
        cutscene = GameObject::Create("PackOpenings")->AddComponent<PackOpeningScene>();
        cutscene->InitialiseScene(PackReveal::Of(pack, type), kit, [this](bool skipped) { ends.push_back(skipped); });
    }
    // The scene, then its canvas over it, as the game draws a frame.
    const render::Texture& Shot(const std::string& name) {
        ui::Canvas::UpdateAllLayouts();
        cutscene->camera.targetTexture = &target;
        cutscene->camera.SetSurfaceSize(W, H);
        renderer.Render(cutscene->scene, W, H);
        ui::UiDrawBuilder builder;
        gl::UiOverlay overlay;
        render::OverlayBatch batch;
        overlay.Append(builder.Build(), batch);
        renderer.DrawOverlay(batch, W, H, &target);
        const auto dir = std::filesystem::temp_directory_path() / folder;
        std::filesystem::create_directories(dir);
        target.colour().WritePNG((dir / (name + ".png")).string());
        return target.colour();
    }
    Color At3D(const render::Texture& f, const Vector3& world) const {
        const Vector3 p = cutscene->camera.WorldToScreenPoint(world);
        return At(f, p.x, p.y);
    }
    ui::Text* Text(const char* path) {
        Transform* t = cutscene->canvas->transform()->Find(path);
        return t ? t->gameObject()->GetComponent<ui::Text>() : nullptr;
    }
    // The pixels of the frame near a colour.
    int Count(const render::Texture& f, const Color& colour) const {
        int n = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                if (Near(f.GetPixel(x, y), colour, 0.04f)) ++n;
        return n;
    }
    // Seconds into the cut-scene from its start.
    void To(float seconds) { cutscene->Advance(seconds - elapsed_); elapsed_ = seconds; }
    float elapsed_ = 0;
};

constexpr float Rise = PackOpeningScene::RiseSeconds, Burst = PackOpeningScene::BurstSeconds,
                Walk = PackOpeningScene::WalkOutSeconds,
                Card = PackOpeningScene::CardTurnSeconds + PackOpeningScene::CardHoldSeconds,
                Cur = PackOpeningScene::CurrencySeconds;

bool Bluish(const Color& c) { return c.b > c.r + 0.2f && c.b > 0.4f; }
bool Golden(const Color& c) { return c.r > 0.45f && c.g > 0.35f && c.b < c.g - 0.15f; }

}  // namespace

TEST_F(PackOpeningScreenshot, ThePackRisesInItsTiersColourInsideFlamesOfTheBestCardsColour) {
    struct Case {
        const char* type;
        bool (*packLooks)(const Color&);
    };
    const Case cases[] = {{"Gold#2#Shop", Golden}, {"Initial", Bluish}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        Open(goldPack(), c.type);
        elapsed_ = 0;
        To(Rise * 0.999f);
        EXPECT_EQ(cutscene->stage(), PackOpeningScene::Stage::Rising);
        const render::Texture& f = Shot(std::string("pack-") + PackReveal::PackTrigger(c.type));
        // The pack's base at the middle of the tunnel, lit in its tier's colour.
        EXPECT_TRUE(c.packLooks(At3D(f, {0, 1.0f, 0.13f}))) << "the pack";
        // The flames burn in the gold card's colour (241, 216, 51), unlit.
        EXPECT_GT(Count(f, {241 / 255.0f, 216 / 255.0f, 51 / 255.0f, 1}), 2000) << "the flames";
        // Outside the pack and flames: the tunnel's dark.
        EXPECT_LT(Light(At3D(f, {-2.5f, 4.0f, -2})), 0.35f);
        Object::Destroy(cutscene->gameObject());
        frame();
    }
}

TEST_F(PackOpeningScreenshot, TheBestPlayerWalksOutBesideHisCardThenEachCardTurnsOverLowestFirst) {
    Open(goldPack(), "Gold#2#Shop");
    const ui::Canvas* menus = canvas->GetComponent<ui::Canvas>();
    EXPECT_FALSE(menus->enabled()) << "the menus give way to the scene";
    To(Rise + Burst + Walk * 0.95f);
    ASSERT_EQ(cutscene->stage(), PackOpeningScene::Stage::WalkOut);
    const render::Texture& walk = Shot("walk-out");
    // The player in the club's blue shirt at the tunnel's mouth; his gold card beside him.
    EXPECT_TRUE(Bluish(At3D(walk, {-0.9f, 1.35f, -1.34f}))) << "the shirt";
    EXPECT_TRUE(Golden(At3D(walk, {1.35f + 0.55f, 1.45f, -0.56f}))) << "the card's frame";
    EXPECT_EQ(Text("CanvasRating/Rating")->text, "88");
    EXPECT_EQ(Text("CanvasPlayerCard/Name")->text, "SAM STAR");
    EXPECT_GT(Brightest(walk, Text("CanvasRating/Rating")->gameObject()), 0.7f) << "the rating drawn";

    // The pack's 50 cash: its green plate risen, its amount written.
    To(Rise + Burst + Walk + Cur * 0.6f);
    ASSERT_EQ(cutscene->stage(), PackOpeningScene::Stage::Currencies);
    EXPECT_EQ(cutscene->currentCurrency(), 0);
    const render::Texture& cash = Shot("currency");
    EXPECT_EQ(Text("CanvasRating/Rating")->text, "+ 50");
    EXPECT_EQ(Text("CanvasPosition/Position")->text, "CASH");
    const Color plate = At3D(cash, {0.5f, 1.45f, 1.27f});
    EXPECT_TRUE(plate.g > plate.r + 0.3f && plate.g > plate.b + 0.2f) << "the cash plate";
    EXPECT_GT(Brightest(cash, Text("CanvasRating/Rating")->gameObject()), 0.7f);

    // The cards: 61 (silver), 74 (blue), 88 (gold), each facing the camera after its turn.
    const std::pair<const char*, bool (*)(const Color&)> cards[] = {
        {"61", [](const Color& c) { return !Golden(c) && !Bluish(c) && c.r > 0.3f && std::fabs(c.r - c.g) < 0.08f; }},
        {"74", Bluish},
        {"88", Golden}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        To(Rise + Burst + Walk + Cur + Card * static_cast<float>(i) + PackOpeningScene::CardTurnSeconds + 0.2f);
        ASSERT_EQ(cutscene->stage(), PackOpeningScene::Stage::Cards);
        EXPECT_EQ(cutscene->currentCard(), i);
        const render::Texture& f = Shot("card-" + std::to_string(i));
        EXPECT_EQ(Text("CanvasRating/Rating")->text, cards[i].first);
        EXPECT_TRUE(cards[i].second(At3D(f, {0.6f, 1.45f, 1.25f}))) << "the card's frame";
        EXPECT_GT(Brightest(f, Text("CanvasRating/Rating")->gameObject()), 0.7f);
    }
    EXPECT_TRUE(ends.empty());
    To(Rise + Burst + Walk + Cur + Card * 3 + 0.01f);
    EXPECT_EQ(cutscene->stage(), PackOpeningScene::Stage::Ended);
    EXPECT_EQ(ends, std::vector<bool>{false});
    EXPECT_TRUE(menus->enabled()) << "the menus are back";
}

// What a script can wait for: each stage as it starts, and each card once it
// has turned to face the camera, whatever steps the frames take.
TEST_F(PackOpeningScreenshot, ItsStagesAndEachCardFacingTheCameraAreAnnouncedOnceInOrder) {
    for (const float step : {0.05f, 0.3f}) {
        SCOPED_TRACE(step);
        std::vector<std::pair<std::string, float>> heard;
        float at = 0;
        PackOpeningScene::StageStarted = [&](const std::string& stage) { heard.emplace_back(stage, at); };
        Open(goldPack(), "Gold#2#Shop");
        elapsed_ = 0;
        while (cutscene->stage() != PackOpeningScene::Stage::Ended && at < 30) {
            at += step;
            To(at);
        }
        PackOpeningScene::StageStarted = nullptr;
        std::vector<std::string> names;
        for (const auto& [name, time] : heard) names.push_back(name);
        EXPECT_EQ(names, (std::vector<std::string>{"burst", "walk-out", "walk-out-rating", "currency", "card",
                                                   "card-rating", "card", "card-rating", "card", "card-rating",
                                                   "end"}));
        // The featured card faces the camera once its turn in the walk-out is done.
        ASSERT_EQ(heard.size(), 11u);
        EXPECT_GE(heard[2].second - heard[1].second, Walk * 0.7f - step);
        // A card is announced facing only once its turn is over.
        for (const std::size_t i : {4u, 6u, 8u})
            EXPECT_GE(heard[i + 1].second - heard[i].second, PackOpeningScene::CardTurnSeconds - step - 0.001f);
    }
}

TEST_F(PackOpeningScreenshot, ATapMovesOnFromTheCardOnShowAndTheSkipEndsAtOnce) {
    Open(goldPack(), "Gold#2#Shop");
    To(Rise + Burst);
    cutscene->Tap();
    To(Rise + Burst + 0.1f);
    EXPECT_EQ(cutscene->stage(), PackOpeningScene::Stage::WalkOut);
    // A tap on the currency: the first card comes at once.
    To(Rise + Burst + Walk + 0.2f);
    ASSERT_EQ(cutscene->stage(), PackOpeningScene::Stage::Currencies);
    cutscene->Tap();
    To(Rise + Burst + Walk + 0.25f);
    ASSERT_EQ(cutscene->stage(), PackOpeningScene::Stage::Cards);
    EXPECT_EQ(cutscene->currentCard(), 0);
    To(Rise + Burst + Walk + 0.25f + PackOpeningScene::CardTurnSeconds + 0.05f);
    EXPECT_EQ(cutscene->currentCard(), 0);
    cutscene->Tap();
    To(Rise + Burst + Walk + 0.25f + PackOpeningScene::CardTurnSeconds + 0.1f);
    EXPECT_EQ(cutscene->currentCard(), 1) << "the next card turns at once";
    // A tap while it turns moves on too; before the cards a tap does nothing.
    cutscene->Tap();
    To(Rise + Burst + Walk + 0.25f + PackOpeningScene::CardTurnSeconds + 0.15f);
    EXPECT_EQ(cutscene->currentCard(), 2);
    // The skip button ends the scene, once.
    Transform* skip = cutscene->canvas->transform()->Find("SkipButton");
    ASSERT_NE(skip, nullptr);
    skip->gameObject()->GetComponent<ui::Button>()->onClick.Invoke();
    cutscene->SkipAmimation();
    EXPECT_EQ(ends, std::vector<bool>{true});
    EXPECT_EQ(cutscene->stage(), PackOpeningScene::Stage::Ended);
    EXPECT_TRUE(canvas->GetComponent<ui::Canvas>()->enabled());
}

TEST_F(PackOpeningScreenshot, APackWithoutPlayersBurnsWhiteAndShowsItsCashAfterTheBurst) {
    Open({{"updatedData", {{"GVX_Cash", 900}}}, {"addedItems", {{"FreeCurrency", 100}}}}, "Free");
    To(Rise * 0.999f);
    const render::Texture& f = Shot("pack-free");
    EXPECT_GT(Count(f, {1, 1, 1, 1}), 2000) << "white flames";
    // No walk-out: the 100 cash after the burst, then the end.
    To(Rise + Burst + 0.5f);
    EXPECT_EQ(cutscene->stage(), PackOpeningScene::Stage::Currencies);
    EXPECT_EQ(Text("CanvasRating/Rating")->text, "+ 100");
    EXPECT_FALSE(cutscene->figure[0]->enabled);
    To(Rise + Burst + Cur + 0.01f);
    EXPECT_EQ(cutscene->stage(), PackOpeningScene::Stage::Ended);
    EXPECT_EQ(ends, std::vector<bool>{false});
}

TEST_F(PackOpeningScreenshot, TheHookLoadsTheSceneAndItsEndUnloadsItBeforeTheContentsOpen) {
    SceneManager::RegisterScene("Menus", [](Scene&) {});
    SceneManager::LoadScene("Menus");
    std::vector<RewardPackContentsModalOpts> contents;
    PackOpeningLoader::Install([&contents](const RewardPackContentsModalOpts& r) { contents.push_back(r); });
    // The assets and memory the screens before it left go before the scene loads.
    std::vector<bool> letGoWithTheSceneIn;
    Resources::SetUnloadListener([&letGoWithTheSceneIn] {
        letGoWithTheSceneIn.push_back(SceneManager::GetSceneByName(PackOpeningLoader::SceneName) != nullptr);
    });
    AppControllerServices::LoadPackOpeningScene(goldPack(), "Gold#2#Shop");
    EXPECT_EQ(letGoWithTheSceneIn, (std::vector<bool>{false, false}));
    Resources::SetUnloadListener(nullptr);
    frames(3);
    ASSERT_NE(SceneManager::GetSceneByName(PackOpeningLoader::SceneName), nullptr);
    GameObject* root = GameObject::Find("PackOpeningLoader");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetComponent<PackOpeningLoader>()->packType, "Gold#2#Shop");
    cutscene = PackOpeningScene::Instance.get();
    ASSERT_NE(cutscene, nullptr);
    EXPECT_EQ(cutscene->reveal().cards.size(), 3u);
    // A second pack while the scene is on goes straight to its contents.
    AppControllerServices::LoadPackOpeningScene(json::object(), "Free");
    ASSERT_EQ(contents.size(), 1u);
    EXPECT_EQ(contents[0].packType, "Free");
    cutscene->SkipAmimation();
    EXPECT_EQ(contents.size(), 1u) << "the contents wait for the unload";
    frames(3);
    EXPECT_EQ(SceneManager::GetSceneByName(PackOpeningLoader::SceneName), nullptr);
    ASSERT_EQ(contents.size(), 2u);
    EXPECT_EQ(contents[1].packType, "Gold#2#Shop");
    EXPECT_TRUE(contents[1].animationSkipped);
    EXPECT_EQ(contents[1].pack, goldPack());
    EXPECT_FALSE(PackOpeningLoader::Busy());

    // The new season's players, played to the end.
    LaunchFlowServices::LoadPackOpeningSceneWithPlayers({{22, record(22, 88, 4, "Star")}}, "Initial");
    frames(3);
    ASSERT_NE(PackOpeningScene::Instance.get(), nullptr);
    PackOpeningScene::Instance->Advance(Rise + Burst + Walk + Card + 0.1f);
    frames(3);
    ASSERT_EQ(contents.size(), 3u);
    EXPECT_EQ(contents[2].packType, "Initial");
    EXPECT_FALSE(contents[2].animationSkipped);
    EXPECT_EQ(contents[2].playerIds, std::vector<std::int32_t>{22});
    PackOpeningLoader::Uninstall();
}

TEST_F(PackOpeningScreenshot, ABigPacksCardsShareTheirSeconds) {
    json pack = {{"updatedData", {{"GVX_Players", json::object()}}}, {"newPlayerData", json::object()}};
    for (int id = 1; id <= 20; ++id) {
        pack["updatedData"]["GVX_Players"][std::to_string(id)] = {{"PlayerID", id}};
        pack["newPlayerData"][std::to_string(id)] = record(id, 40 + id, 0, "P" + std::to_string(id));
    }
    Open(pack, "Gold#1#Shop");
    EXPECT_FLOAT_EQ(cutscene->cardSeconds(), PackOpeningScene::CardsAtMostSeconds / 20);
    To(Rise + Burst + Walk + PackOpeningScene::CardsAtMostSeconds - 0.01f);
    EXPECT_EQ(cutscene->currentCard(), 19);
    To(Rise + Burst + Walk + PackOpeningScene::CardsAtMostSeconds + 0.01f);
    EXPECT_EQ(ends, std::vector<bool>{false});
}

