/*
 * Writes JSON files into a data folder, loads them as templates through Resources and copies them
 * into the scene. Load builds a template once and hands out the same object until a reset;
 * Instantiate makes the live copy, and only that copy is awakened. A refused load returns null and
 * leaves one error giving the reason.
 */
#include "platform/DataFolderFixture.h"
#include "platform/scene/ComponentTypes.h"
#include "platform/scene/Handle.h"

namespace {

struct Badge : Component {
    std::string label;
    // Tells a template from a live copy: it stays 0 until the component is awakened in the scene.
    int awakes = 0;
    // Takes the component's own entry of the JSON file; a missing label becomes an empty text.
    void ReadFields(const nlohmann::json& j) { label = j.value("label", std::string()); }
    void Awake() override { ++awakes; }
};

class ResourcesTest : public DataFolderTest {
protected:
    void SetUp() override {
        DataFolderTest::SetUp();
        // The name given here is the one a file uses as "type". A name that is not registered,
        // such as "Nope" below, makes the load fail.
        ComponentTypes::Register<Badge>("Badge");
    }
};

TEST_F(ResourcesTest, TemplatesLoadOnceFromTheDataFolderAndCopyIntoTheScene) {
    Write("UI/Card.json", R"({
        "name": "Card", "layer": 5, "tag": "Card", "position": [1, 2, 3], "rotation": [0, 90, 0],
        "components": [{"type": "Badge", "label": "gold"}],
        "children": [{"name": "Frame", "scale": [2, 2, 2]},
                     {"name": "Lock", "active": false, "components": [{"type": "Badge"}]}]
    })");
    GameObject* tpl = Resources::Load("UI/Card");
    ASSERT_NE(tpl, nullptr) << (errors.empty() ? "" : errors[0]);
    EXPECT_TRUE(tpl->isTemplate());
    EXPECT_EQ(Resources::Load("UI/Card"), tpl);  // kept
    EXPECT_EQ(tpl->layer, 5);
    EXPECT_EQ(tpl->transform()->Find("Frame")->localScale(), (Vector3{2, 2, 2}));
    EXPECT_EQ(tpl->GetComponent<Badge>()->awakes, 0);

    // The copy takes over the fields read from the file, but counts its own Awake: the template
    // stays at 0 while the copy reaches 1.
    GameObject* card = Object::Instantiate(tpl);
    EXPECT_EQ(card->name, "Card(Clone)");
    EXPECT_EQ(card->tag, "Card");
    EXPECT_EQ(card->transform()->position(), (Vector3{1, 2, 3}));
    EXPECT_NEAR(card->transform()->eulerAngles().y, 90.0f, 1e-3f);
    ASSERT_NE(card->GetComponent<Badge>(), nullptr);
    EXPECT_EQ(card->GetComponent<Badge>()->label, "gold");
    EXPECT_EQ(card->GetComponent<Badge>()->awakes, 1);
    EXPECT_FALSE(card->transform()->Find("Lock")->gameObject()->activeSelf());
    // The child is inactive in the file, so its Badge exists in the copy but has not been
    // awakened.
    EXPECT_EQ(card->transform()->Find("Lock")->GetComponent<Badge>()->awakes, 0);

    // A reset drops the kept template; the next load reads the file again.
    FrameLoop::Instance().Reset(clock);
    GameObject* again = Resources::Load("UI/Card");
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->isTemplate());
}

TEST_F(ResourcesTest, BadPathsMissingFilesAndBadFormsAreRefusedWithAReason) {
    Write("Bad/NotJson.json", "{ nope");
    Write("Bad/UnknownType.json", R"({"components": [{"type": "Nope"}]})");
    Write("Bad/BadVector.json", R"({"position": [1, 2]})");
    Write("Bad/BadLayer.json", R"({"layer": 40})");
    Write("Bad/BadChild.json", R"({"children": [{"name": "A", "active": "yes"}]})");
    Write("secret.json", "{}");
    struct Case {
        const char* path;
        const char* reason;
    };
    // Each reason is a fragment to be found in the error message. An empty path, a doubled slash,
    // a backslash and a step to a parent folder are refused for their form, with a different
    // message from a well-formed path that has no file.
    const Case cases[] = {
        {"Bad/NotJson", "not JSON"},           {"Bad/UnknownType", "Nope"},
        {"Bad/BadVector", "three numbers"},     {"Bad/BadLayer", "0 to 31"},
        {"Bad/BadChild", "Bad"},               {"Missing/Thing", "no resource"},
        {"../secret", "not a resource path"},  {"Bad//NotJson", "not a resource path"},
        {"", "not a resource path"},           {"Bad\\NotJson", "not a resource path"},
    };
    for (const Case& c : cases) {
        // Cleared for each path, so that the count below shows one error per refused load.
        errors.clear();
        EXPECT_EQ(Resources::Load(c.path), nullptr) << c.path;
        ASSERT_EQ(errors.size(), 1u) << c.path;
        EXPECT_NE(errors[0].find(c.reason), std::string::npos) << c.path << ": " << errors[0];
    }
    // Nothing half-built is left behind.
    EXPECT_EQ(Object::FindObjectsOfType<Badge>(true).size(), 0u);
}

TEST_F(ResourcesTest, UnloadUnusedAssetsIsHeardAtOnceAndCompletesInTheNextFrame) {
    bool heard = false;
    Resources::SetUnloadListener([&heard] { heard = true; });
    // The listener is called inside this call, while the operation itself is done only once a
    // frame has run.
    AsyncOperation op = Resources::UnloadUnusedAssets();
    EXPECT_TRUE(heard);
    EXPECT_FALSE(op.isDone());
    Frame();
    EXPECT_TRUE(op.succeeded());
    // The listener holds a reference to a local of this test, so it has to be removed before the
    // test returns.
    Resources::SetUnloadListener(nullptr);
    heard = false;
    Resources::UnloadUnusedAssets();
    EXPECT_FALSE(heard);
}

}  // namespace
