/*
 * Checks how scenes are loaded, stacked and unloaded, both at once and across frames, and which
 * objects survive. The fixture registers three named builders; each logs its run and creates one
 * root with a Recorder, so a test can see from the log and from GameObject::Find what became of a
 * scene. Synchronous loads switch scenes inside the call, while the asynchronous forms return an
 * operation that is settled by a later frame. Objects taken out of their scene by
 * DontDestroyOnLoad stay through every load here.
 */
#include "platform/RuntimeFixture.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

namespace {

using Log = std::vector<std::string>;

class SceneManagerTest : public RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        for (const char* name : {"Menu", "Match", "Overlay"}) {
            // The builder is kept and run later, so name is captured by value; it points to a
            // string literal and stays valid after the loop. Capturing this ties the builder to
            // the fixture whose log it writes.
            SceneManager::RegisterScene(name, [this, name](Scene& scene) {
                log.push_back(std::string("build ") + name + " into " + scene.name());
                // No scene is passed to Create: during a build, new objects land in the scene
                // being built, even in an additive load where another scene is the active one.
                GameObject::Create(std::string(name) + "Root")->AddComponent<Recorder>(&log);
            });
        }
    }
    // Tests membership only. Logs here mix lines of several objects, and the scene tests mostly
    // care whether a hook ran, not where it stands.
    bool has(const Log& l, const std::string& line) { return std::find(l.begin(), l.end(), line) != l.end(); }
};

TEST_F(SceneManagerTest, SingleLoadReplacesScenesButNotPersistentObjects) {
    Scene* menu = SceneManager::LoadScene("Menu");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene(), menu);
    GameObject* app = GameObject::Create("App");
    EXPECT_EQ(app->scene(), menu);
    app->AddComponent<Recorder>(&log);
    Object::DontDestroyOnLoad(app);
    Frame();
    take();

    Scene* match = SceneManager::LoadScene("Match");
    ASSERT_NE(match, nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene(), match);
    // Menu is gone from the count, and the persistent scene that holds App is not part of it.
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(SceneManager::GetSceneByName("Menu"), nullptr);
    EXPECT_EQ(GameObject::Find("MenuRoot"), nullptr);  // gone from the loaded scenes at once
    EXPECT_EQ(GameObject::Find("App"), app);
    EXPECT_EQ(GameObject::Find("MatchRoot")->scene(), match);
    Frame();
    Log got = take();
    // Menu's objects vanish from lookup at the load, but their OnDestroy comes with the frame.
    // They get no further update in between.
    EXPECT_TRUE(has(got, "MenuRoot.R:OnDestroy"));
    EXPECT_TRUE(has(got, "App.R:Update"));
    EXPECT_TRUE(has(got, "MatchRoot.R:Start"));
    EXPECT_FALSE(has(got, "MenuRoot.R:Update"));
    EXPECT_EQ(GameObject::Create("Late")->scene(), match);
}

TEST_F(SceneManagerTest, AdditiveLoadsSitBesideTheActiveScene) {
    Scene* menu = SceneManager::LoadScene("Menu");
    Scene* overlay = SceneManager::LoadScene("Overlay", LoadSceneMode::Additive);
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    EXPECT_EQ(SceneManager::GetActiveScene(), menu);
    EXPECT_EQ(SceneManager::GetSceneAt(1), overlay);
    EXPECT_EQ(SceneManager::GetSceneAt(2), nullptr);
    EXPECT_NE(GameObject::Find("MenuRoot"), nullptr);
    EXPECT_EQ(GameObject::Find("OverlayRoot")->scene(), overlay);
    // Outside a build, new objects go to the active scene, not to the one loaded last.
    EXPECT_EQ(GameObject::Create("Spawned")->scene(), menu);
    EXPECT_TRUE(SceneManager::SetActiveScene(overlay));
    EXPECT_EQ(GameObject::Create("Spawned2")->scene(), overlay);
    EXPECT_TRUE(SceneManager::SetActiveScene(menu));

    AsyncOperation unload = SceneManager::UnloadSceneAsync("Overlay");
    EXPECT_FALSE(unload.isDone());
    // The request alone changes nothing; Overlay stays loaded until the next frame carries it out.
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    Frame();
    EXPECT_TRUE(unload.succeeded());
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    // A scene that has been unloaded is refused as the active one, and the call reports false.
    EXPECT_FALSE(SceneManager::SetActiveScene(overlay));
    EXPECT_TRUE(has(take(), "OverlayRoot.R:OnDestroy"));

    // The last scene stays; unknown scenes are refused.
    AsyncOperation last = SceneManager::UnloadSceneAsync(menu);
    AsyncOperation unknown = SceneManager::UnloadSceneAsync("Nowhere");
    Frame();
    EXPECT_TRUE(last.isDone());
    // A refused operation still becomes done, so a waiter is released. Whether it worked has to be
    // read from succeeded().
    EXPECT_FALSE(last.succeeded());
    EXPECT_FALSE(unknown.succeeded());
    EXPECT_EQ(SceneManager::GetActiveScene(), menu);
    // One error for the last scene, one for the unknown name.
    EXPECT_EQ(errors.size(), 2u);
}

TEST_F(SceneManagerTest, AsyncLoadCompletesInALaterFrameWithCallbacksAndListeners) {
    SceneManager::LoadScene("Menu");
    std::vector<std::string> order;
    SceneManager::AddSceneLoadedListener([&](Scene& s, LoadSceneMode mode) {
        order.push_back("loaded " + s.name() + (mode == LoadSceneMode::Single ? " single" : " additive"));
    });
    AsyncOperation op = SceneManager::LoadSceneAsync("Match");
    op.OnCompleted([&](const AsyncOperation& o) { order.push_back(o.succeeded() ? "completed" : "failed"); });
    EXPECT_FALSE(op.isDone());
    EXPECT_TRUE(order.empty());
    // Until the frame runs, the old scene stays in place and usable.
    EXPECT_NE(GameObject::Find("MenuRoot"), nullptr);
    take();
    Frame();
    EXPECT_TRUE(op.isDone());
    EXPECT_FLOAT_EQ(op.progress(), 1.0f);
    // Scene listeners are told first and the operation's own callbacks second, so a callback can
    // count on the listeners having run.
    EXPECT_EQ(order, (std::vector<std::string>{"loaded Match single", "completed"}));
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Match");
    // The new scene's objects start in the next frame.
    Frame();
    EXPECT_TRUE(has(take(), "MatchRoot.R:Start"));

    // A callback added after completion runs in the next frame.
    bool late = false;
    op.OnCompleted([&](const AsyncOperation&) { late = true; });
    EXPECT_FALSE(late);
    Frame();
    EXPECT_TRUE(late);

    // An unknown scene fails, and says so, without hanging its waiters.
    AsyncOperation bad = SceneManager::LoadSceneAsync("Nowhere", LoadSceneMode::Additive);
    Frame();
    EXPECT_TRUE(bad.isDone());
    EXPECT_FALSE(bad.succeeded());
    EXPECT_NE(bad.error().find("Nowhere"), std::string::npos);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Match");
}

TEST_F(SceneManagerTest, ARoutineWaitsForALoadAndALoadFromAnUpdateIsSafe) {
    SceneManager::LoadScene("Menu");
    struct Loader : Component {
        std::vector<std::string>* out = nullptr;
        Routine Run() {
            AsyncOperation op = SceneManager::LoadSceneAsync("Overlay", LoadSceneMode::Additive);
            // Suspends the routine until the load is done; no polling is needed.
            co_await op;
            out->push_back("overlay loaded in frame " + std::to_string(Time::frameCount()));
        }
    };
    GameObject* keeper = GameObject::Create("Keeper");
    // Keeps the routine's owner out of Menu, so the single load further down does not destroy it.
    Object::DontDestroyOnLoad(keeper);
    auto* loader = keeper->AddComponent<Loader>();
    // Must be set before the routine resumes, because Run() writes through this pointer after its
    // wait.
    loader->out = &log;
    loader->StartCoroutine(loader->Run());
    Frame();
    Frame();
    // The frame count is 0 when the routine is started, so a logged 1 shows that it really waited
    // for a frame.
    EXPECT_TRUE(has(take(), "overlay loaded in frame 1"));

    // A component of the menu loads the match from its own update: it is
    // destroyed with its scene at the end of that frame.
    auto* menuRecorder = GameObject::Find("MenuRoot")->GetComponent<Recorder>();
    menuRecorder->onUpdate = [](Recorder& self) {
        // Drops the callback before the load, so Match is requested once only.
        self.onUpdate = nullptr;
        SceneManager::LoadScene("Match");
    };
    Frame();
    Log got = take();
    EXPECT_TRUE(has(got, "MenuRoot.R:OnDestroy"));
    // A single load replaces every loaded scene, the additive Overlay as well as Menu, which
    // leaves a count of 1.
    EXPECT_TRUE(has(got, "OverlayRoot.R:OnDestroy"));
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_NE(GameObject::Find("Keeper"), nullptr);
}

}  // namespace
