/*
 * Checks asset loading by key against small files written for each test: reference counts,
 * completion in a later frame, downloads by label and the lifetime of templates. A load counts its
 * reference at once, but its result arrives when Frame runs, so tests look at a handle both before
 * and after that call. Errors gather in a list shared by the whole test, which is why some checks
 * count them and one loop clears them.
 */
#include "platform/AssetCatalogue.h"
#include "platform/DataFolderFixture.h"
#include "platform/scene/Handle.h"

namespace {

class AssetCatalogueTest : public DataFolderTest {
protected:
    // Called by the tests that need an index and not during set-up, since one test depends on
    // there being none.
    void WriteCatalogue() {
        // An entry without "file" is read from its key plus ".json", as with BattlePassJson;
        // KitClash names its own path. "Gone" is listed but its file is not written, so that
        // loading it fails.
        Write("addressables/catalogue.json", R"({"assets": [
            {"key": "BattlePassJson", "labels": ["Core"]},
            {"key": "KitClash", "file": "tables/kitclash.json", "labels": ["Core", "Match"]},
            {"key": "Card", "labels": ["Match"]},
            {"key": "Gone", "labels": ["Lost"]}
        ]})");
        Write("addressables/BattlePassJson.json", R"({"levels": 3})");
        Write("addressables/tables/kitclash.json", "[1, 2]");
        Write("addressables/Card.json", R"({"name": "Card", "children": [{"name": "Frame"}]})");
    }
};

TEST_F(AssetCatalogueTest, HandlesCountReferencesAndReleaseAtZero) {
    WriteCatalogue();
    AssetHandle a = AssetCatalogue::LoadAssetAsync("BattlePassJson");
    AssetHandle b = AssetCatalogue::LoadAssetAsync("BattlePassJson");
    EXPECT_EQ(AssetCatalogue::ReferenceCount("BattlePassJson"), 2);
    EXPECT_FALSE(a.isDone());  // never inside the call
    int completed = 0;
    // Adds 1 for each successful completion, so a total of 1 also shows that the callback ran
    // once.
    a.OnCompleted([&](const AsyncOperation& op) { completed += op.succeeded(); });
    Frame();
    EXPECT_TRUE(a.succeeded());
    EXPECT_TRUE(b.succeeded());
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(a.text(), R"({"levels": 3})");
    EXPECT_TRUE(AssetCatalogue::IsLoaded("BattlePassJson"));

    AssetCatalogue::Release(a);
    EXPECT_EQ(AssetCatalogue::ReferenceCount("BattlePassJson"), 1);
    EXPECT_TRUE(a.text().empty());  // a released handle gives nothing
    EXPECT_FALSE(a.isValid());
    EXPECT_EQ(b.text(), R"({"levels": 3})");
    AssetCatalogue::Release(a);  // twice: refused, the count stays
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_EQ(AssetCatalogue::ReferenceCount("BattlePassJson"), 1);
    AssetCatalogue::Release(b);
    EXPECT_EQ(AssetCatalogue::ReferenceCount("BattlePassJson"), 0);
    EXPECT_FALSE(AssetCatalogue::IsLoaded("BattlePassJson"));

    // Loaded again after the release, from the file as it is now.
    Write("addressables/BattlePassJson.json", R"({"levels": 4})");
    AssetHandle c = AssetCatalogue::LoadAssetAsync("BattlePassJson");
    Frame();
    EXPECT_EQ(c.text(), R"({"levels": 4})");
    // A load of a loaded asset still completes in a later frame.
    AssetHandle d = AssetCatalogue::LoadAssetAsync("BattlePassJson");
    EXPECT_FALSE(d.isDone());
    Frame();
    EXPECT_EQ(d.text(), c.text());
    EXPECT_EQ(AssetCatalogue::ReferenceCount("BattlePassJson"), 2);
}

TEST_F(AssetCatalogueTest, ReleaseBeforeTheLoadEndsAndFailedLoads) {
    WriteCatalogue();
    AssetHandle early = AssetCatalogue::LoadAssetAsync("KitClash");
    // The release takes the count to 0 while the load is still pending. The handle must still
    // complete, but without text and without leaving the asset loaded.
    AssetCatalogue::Release(early);
    EXPECT_EQ(AssetCatalogue::ReferenceCount("KitClash"), 0);
    Frame();
    EXPECT_TRUE(early.isDone());
    EXPECT_TRUE(early.text().empty());
    EXPECT_FALSE(AssetCatalogue::IsLoaded("KitClash"));

    // Three ways to fail: a key not in the index, a key that climbs out of the folder, and an
    // indexed key whose file is missing. Each logs one error and gives its reference back by
    // itself, so the later Release is silent, unlike releasing a good handle twice.
    for (const char* key : {"Nowhere", "../secret", "Gone"}) {
        errors.clear();
        AssetHandle h = AssetCatalogue::LoadAssetAsync(key);
        Frame();
        EXPECT_TRUE(h.isDone()) << key;
        EXPECT_FALSE(h.succeeded()) << key;
        EXPECT_FALSE(h.isValid()) << key;
        EXPECT_EQ(AssetCatalogue::ReferenceCount(key), 0) << key;
        EXPECT_EQ(errors.size(), 1u) << key;
        AssetCatalogue::Release(h);  // nothing to give back, no error
        EXPECT_EQ(errors.size(), 1u) << key;
    }
    EXPECT_FALSE(AssetHandle().isDone());
}

TEST_F(AssetCatalogueTest, DownloadsByLabelCheckTheFiles) {
    WriteCatalogue();
    // The bytes of the two "Core" files: {"levels": 3} has 13 and [1, 2] has 6. Once the download
    // has succeeded, the size left is 0.
    EXPECT_EQ(AssetCatalogue::GetDownloadSize({"Core"}), 13 + 6);
    AsyncOperation core = AssetCatalogue::DownloadDependenciesAsync({"Core", "Match"});
    EXPECT_FALSE(core.isDone());
    Frame();
    EXPECT_TRUE(core.succeeded());
    EXPECT_EQ(AssetCatalogue::GetDownloadSize({"Core", "Match"}), 0);

    // One unknown label fails the whole request, although "Core" is fine. The error names the
    // label here, and the asset's key where a file is missing.
    AsyncOperation unknown = AssetCatalogue::DownloadDependenciesAsync({"Core", "Nope"});
    AsyncOperation lost = AssetCatalogue::DownloadDependenciesAsync({"Lost"});
    Frame();
    EXPECT_FALSE(unknown.succeeded());
    EXPECT_NE(unknown.error().find("Nope"), std::string::npos);
    EXPECT_FALSE(lost.succeeded());
    EXPECT_NE(lost.error().find("Gone"), std::string::npos);
}

TEST_F(AssetCatalogueTest, WithoutAnIndexKeysAreFilesAndLabelsAreLocal) {
    Write("addressables/ProfanitiesJSON.json", R"(["x"])");
    auto text = AssetCatalogue::LoadTextAsset("ProfanitiesJSON");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text, R"(["x"])");
    EXPECT_FALSE(AssetCatalogue::LoadTextAsset("Missing"));
    // This path leads back to the file that was just loaded, so it is refused for its form and not
    // because nothing is there.
    EXPECT_FALSE(AssetCatalogue::LoadTextAsset("../addressables/ProfanitiesJSON"));
    AsyncOperation op = AssetCatalogue::DownloadDependenciesAsync({"Core", "Match"});
    Frame();
    EXPECT_TRUE(op.succeeded());
    EXPECT_EQ(AssetCatalogue::GetDownloadSize({"Core"}), 0);
}

TEST_F(AssetCatalogueTest, TemplateAssetsLiveAsLongAsTheirReferences) {
    WriteCatalogue();
    AssetHandle h = AssetCatalogue::LoadAssetAsync("Card");
    bool instantiated = false;
    GameObject* copy = nullptr;
    h.OnCompleted([&](const AsyncOperation&) {
        // The template can already be used inside the completion callback, and the copy made here
        // outlives the asset.
        copy = Object::Instantiate(h.Template());
        instantiated = copy != nullptr;
    });
    Frame();
    ASSERT_TRUE(instantiated);
    EXPECT_EQ(copy->name, "Card(Clone)");
    EXPECT_NE(copy->transform()->Find("Frame"), nullptr);
    // The handle follows the template's life, so it can be tested after the release, when a plain
    // pointer would dangle.
    Handle<GameObject> tpl = h.Template();
    EXPECT_TRUE(tpl);
    AssetCatalogue::Release(h);
    EXPECT_FALSE(tpl);  // released with its asset; the copy stays
    EXPECT_NE(GameObject::Find("Card(Clone)/Frame"), nullptr);

    AssetHandle notTemplate = AssetCatalogue::LoadAssetAsync("KitClash");
    Frame();
    // KitClash holds an array, which gives no template: the result is null, with the one error of
    // this test.
    EXPECT_EQ(notTemplate.Template(), nullptr);
    EXPECT_EQ(errors.size(), 1u);
}

}  // namespace
