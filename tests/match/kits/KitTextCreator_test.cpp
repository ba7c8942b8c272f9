#include "match/kits/ApplyProceduralTextureProperties.h"
#include "match/kits/KitTextCreator.h"
#include "match/kits/PlayerModelData.h"
#include "match/kits/RenderTextureGenerator.h"

#include "app/core/MemoryOptions.h"
#include "platform/FrameLoop.h"
#include "platform/render/Material.h"
#include "platform/scene/GameObject.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace {

using Type = KitTextCreator::TextType;
const Color white{1, 1, 1, 1}, black{0, 0, 0, 1}, red{1, 0, 0, 1};

class KitText : public ::testing::Test {
protected:
    void SetUp() override {
        MemoryOptions::ClearToggles();
        root = GameObject::Create("KitTextCreator");
        creator = root->AddComponent<KitTextCreator>();
        creator->nameGenerator = GameObject::Create("NameGen", root->transform())->AddComponent<RenderTextureGenerator>();
        creator->numberGenerator =
            GameObject::Create("NumberGen", root->transform())->AddComponent<RenderTextureGenerator>();
        creator->shortsNumberGenerator =
            GameObject::Create("ShortsGen", root->transform())->AddComponent<RenderTextureGenerator>();
    }
    void TearDown() override {
        MemoryOptions::ClearToggles();
        Object::Destroy(root);
        FrameLoop::Instance().RunFrame();
        FrameLoop::Instance().Reset();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) FrameLoop::Instance().RunFrame();
    }
    // Pixels of the texture that are (nearly) the colour, at full coverage.
    static int count(const render::Texture& t, const Color& c) {
        int n = 0;
        for (int y = 0; y < t.height(); ++y)
            for (int x = 0; x < t.width(); ++x) {
                const Color p = t.GetPixel(x, y);
                if (p.a > 0.99f && std::abs(p.r - c.r) < 0.02f && std::abs(p.g - c.g) < 0.02f &&
                    std::abs(p.b - c.b) < 0.02f)
                    ++n;
            }
        return n;
    }

    GameObject* root = nullptr;
    KitTextCreator* creator = nullptr;
};

// One texture per surname and colours: two players of the same name on the
// same shirt share it; on a light and a dark shirt they get two.
TEST_F(KitText, NamesShareATexturePerTextAndColours) {
    render::Material a, b, c;
    const auto& dark = GVX::PlayerModelData::GetBlackOrWhite({0.1f, 0.1f, 0.4f, 1});
    const auto& light = GVX::PlayerModelData::GetBlackOrWhite({1, 1, 0.2f, 1});
    creator->RequestName("OKAFOR", a, "_PlayerName", dark[0], dark[1]);
    creator->RequestName("OKAFOR", b, "_PlayerName", dark[0], dark[1]);
    creator->RequestName("OKAFOR", c, "_PlayerName", light[0], light[1]);
    ASSERT_TRUE(a.GetTexture("_PlayerName"));
    EXPECT_EQ(a.GetTexture("_PlayerName"), b.GetTexture("_PlayerName"));
    EXPECT_NE(a.GetTexture("_PlayerName"), c.GetTexture("_PlayerName"));
    EXPECT_EQ(creator->GetNumberOfNamesCached(), 2);
    // Until drawn, the 4 x 4 red placeholder.
    const render::Texture& placeholder = *a.GetTexture("_PlayerName");
    EXPECT_EQ(placeholder.width(), 4);
    EXPECT_EQ(count(placeholder, red), 16);
    EXPECT_EQ(creator->GetSizeOfNameCache(), "128B");
}

// Three texts queued on one generator: the first is done after two updates,
// all three after four; each then shows its text in the text colour over
// the outline colour, at the name size.
TEST_F(KitText, QueuedTextsAreDrawnOneAFrame) {
    render::Material m1, m2, m3;
    creator->RequestName("ADEYEMI", m1, "_PlayerName", white, black);
    creator->RequestName("LINDQVIST", m2, "_PlayerName", white, black);
    creator->RequestName("MORA", m3, "_PlayerName", black, white);
    const render::TexturePtr t1 = m1.GetTexture("_PlayerName"), t3 = m3.GetTexture("_PlayerName");
    RenderTextureGenerator& gen = *creator->nameGenerator;
    frames(1);
    EXPECT_EQ(t1->width(), 4);
    EXPECT_EQ(gen.stagedLine().text, "ADEYEMI");
    frames(1);
    EXPECT_EQ(t1->width(), 256);
    EXPECT_EQ(t1->height(), 64);
    EXPECT_GT(count(*t1, white), 50);
    EXPECT_GT(count(*t1, black), 50);
    EXPECT_EQ(t3->width(), 4);
    frames(2);
    EXPECT_EQ(t3->width(), 256);
    EXPECT_GT(count(*t3, black), 50);
    EXPECT_EQ(gen.renders(), 3);
    EXPECT_FALSE(gen.isRequestPending);
    EXPECT_TRUE(gen.pendingRequests.empty());
    frames(1);
    EXPECT_EQ(gen.renders(), 3);
}

// The generator's one render target takes the size of its first ticket: a
// shirt-number-sized first ticket on the shorts generator makes every later
// shorts number 128 x 128. A request on the shorts generator with the type
// and colours of a shirt number gets the shirt number's texture.
TEST_F(KitText, TheFirstTicketSizesTheTargetAndKeysIgnoreTheGenerator) {
    RenderTextureGenerator* shorts = creator->shortsNumberGenerator.get();
    render::Material shirt, first, later, sameKey;
    creator->RequestNumber(shorts, Type::Number, 9, first, "_PlayerShortsNumber", white, black);
    creator->RequestNumber(shorts, Type::ShortsNumber, 10, later, "_PlayerShortsNumber", white, black);
    frames(3);
    EXPECT_EQ(shorts->renderTex->width(), 128);
    EXPECT_EQ(later.GetTexture("_PlayerShortsNumber")->width(), 128);
    EXPECT_EQ(later.GetTexture("_PlayerShortsNumber")->height(), 128);
    creator->RequestNumber(shorts, Type::Number, 9, sameKey, "_PlayerShortsNumber", white, black);
    EXPECT_EQ(sameKey.GetTexture("_PlayerShortsNumber"), first.GetTexture("_PlayerShortsNumber"));
    creator->RequestNumber(creator->numberGenerator.get(), Type::Number, 9, shirt, "_PlayerNumber", white, black);
    EXPECT_EQ(shirt.GetTexture("_PlayerNumber"), first.GetTexture("_PlayerShortsNumber"));
    EXPECT_EQ(creator->GetNumberOfNumbersCached(), 2);
}

// A text colour equal to its outline colour draws no outline.
TEST_F(KitText, EqualColoursDrawNoOutline) {
    render::Material plain, outlined;
    creator->RequestNumber(creator->numberGenerator.get(), Type::Number, 7, plain, "_PlayerNumber", white, white);
    creator->RequestNumber(creator->numberGenerator.get(), Type::Number, 8, outlined, "_PlayerNumber", white, red);
    const RenderTextureGenerator& gen = *creator->numberGenerator;
    ASSERT_EQ(gen.pendingRequests.size(), 2u);
    EXPECT_FALSE(gen.pendingRequests[0].useOutline);
    EXPECT_TRUE(gen.pendingRequests[1].useOutline);
    frames(3);
    EXPECT_GT(count(*plain.GetTexture("_PlayerNumber"), white), 100);
    EXPECT_EQ(count(*plain.GetTexture("_PlayerNumber"), red), 0);
    EXPECT_GT(count(*outlined.GetTexture("_PlayerNumber"), red), 50);
}

// With the developer option on, or without the generator asked for, the
// material keeps what it had; a missing generator is reported.
TEST_F(KitText, DisabledOrMissingGeneratorsLeaveTheMaterial) {
    auto templateTexture = std::make_shared<render::Texture>(2, 2);
    render::Material m;
    m.SetTexture("_PlayerName", templateTexture);
    m.SetTexture("_PlayerNumber", templateTexture);
    MemoryOptions::SetToggle(MemoryOptionType::DISABLE_KIT_TEXT, true);
    creator->RequestName("SILVA", m, "_PlayerName", white, black);
    creator->RequestNumber(creator->numberGenerator.get(), Type::Number, 4, m, "_PlayerNumber", white, black);
    EXPECT_EQ(m.GetTexture("_PlayerName"), templateTexture);
    EXPECT_EQ(m.GetTexture("_PlayerNumber"), templateTexture);
    EXPECT_EQ(creator->GetNumberOfNamesCached(), 0);
    MemoryOptions::ClearToggles();

    creator->nameGenerator = nullptr;
    creator->shortsNumberGenerator = nullptr;
    ErrorLog log;
    creator->RequestName("SILVA", m, "_PlayerName", white, black);
    creator->RequestNumber(nullptr, Type::ShortsNumber, 4, m, "_PlayerShortsNumber", white, black);
    EXPECT_EQ(m.GetTexture("_PlayerName"), templateTexture);
    EXPECT_FALSE(m.GetTexture("_PlayerShortsNumber"));
    EXPECT_EQ(log.lines, (std::vector<std::string>{
                             "Failed to generate: SILVA. No name generator has been assigned to KitTextCreator!",
                             "Failed to generate: 4. No number generator has been assigned to KitTextCreator!"}));
}

// The stochastic-texture data goes under the suffixed names; the normal map
// has no colour space.
TEST(ApplyProceduralTextureProperties, BindsEachSetAsset) {
    GameObject* go = GameObject::Create("Pitch");
    auto* binder = go->AddComponent<ApplyProceduralTextureProperties>();
    binder->SyncMatWithProceduralTextureAsset();
    auto asset = std::make_shared<ProceduralTexture2D>();
    asset->Tinput = std::make_shared<render::Texture>(64, 32);
    asset->invT = std::make_shared<render::Texture>(1, 256);
    asset->colorSpaceVector2 = {0.1f, 0.2f, 0.3f};
    asset->compressionScalers = {1, 2, 3, 4};
    binder->m_Material = std::make_shared<render::Material>();
    binder->proceduralTexAssetAlbedo = asset;
    binder->proceduralTexAssetNormal = asset;
    binder->SyncMatWithProceduralTextureAsset();
    const render::Material& m = *binder->m_Material;
    EXPECT_EQ(m.GetTexture("_Tinput_Albedo"), asset->Tinput);
    EXPECT_EQ(m.GetTexture("_invT_Normal"), asset->invT);
    EXPECT_EQ(m.GetVector("_InputSize_Albedo"), (render::Vector4{64, 32, 1.0f / 256, 0}));
    EXPECT_EQ(m.GetVector("_CompressionScalars_Normal"), (render::Vector4{1, 2, 3, 4}));
    EXPECT_EQ(m.GetVector("_ColorSpaceVector2_Albedo"), (render::Vector4{0.1f, 0.2f, 0.3f, 0}));
    EXPECT_FALSE(m.HasProperty("_ColorSpaceOrigin_Normal"));
    EXPECT_FALSE(m.HasProperty("_Tinput_Mask"));
    Object::Destroy(go);
    FrameLoop::Instance().RunFrame();
}

}  // namespace
