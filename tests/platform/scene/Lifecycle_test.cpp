/*
 * Pins down when component hooks run and in which order, from waking to destruction at process
 * end. Most tests attach Recorder components, which append lines such as "A.R:Awake" to the shared
 * log, then run frames and compare what take() returns. take() also empties the log, so each
 * comparison covers only what happened since the last one. Waking and enabling happen inside the
 * call that causes them, while Start, the updates and the end of destroyed objects wait for a
 * frame. Callbacks such as onUpdate let a test act from within a hook, where the order matters
 * most.
 */
#include "platform/RuntimeFixture.h"
#include "platform/Time.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Scene.h"

#include <stdexcept>

namespace {

using Log = std::vector<std::string>;

using LifecycleTest = RuntimeTest;

TEST_F(LifecycleTest, HooksRunInOrderOverFrames) {
    GameObject* a = GameObject::Create("A");
    a->AddComponent<Recorder>(&log);
    // Both hooks have run before AddComponent returned; no frame has passed yet. Start is held
    // back for the first frame.
    EXPECT_EQ(take(), (Log{"A.R:Awake", "A.R:OnEnable"}));
    Frame();
    EXPECT_EQ(take(), (Log{"A.R:Start", "A.R:Update", "A.R:LateUpdate"}));
    Frame();
    EXPECT_EQ(take(), (Log{"A.R:Update", "A.R:LateUpdate"}));
    Object::Destroy(a);
    EXPECT_TRUE(take().empty());  // at the end of the frame, not at once
    Frame();
    EXPECT_EQ(take(), (Log{"A.R:OnDisable", "A.R:OnDestroy"}));  // no more updates once destroyed
    Frame();
    EXPECT_TRUE(take().empty());
}

TEST_F(LifecycleTest, StartsRunBeforeAnyUpdateInCreationOrder) {
    GameObject::Create("A")->AddComponent<Recorder>(&log);
    GameObject::Create("B")->AddComponent<Recorder>(&log);
    take();
    Frame();
    // The frame works in phases: each phase goes through both components before the next begins. B
    // has therefore started by the time A first updates.
    EXPECT_EQ(take(), (Log{"A.R:Start", "B.R:Start", "A.R:Update", "B.R:Update", "A.R:LateUpdate", "B.R:LateUpdate"}));
}

TEST_F(LifecycleTest, ObjectMadeDuringUpdateWakesAtOnceAndStartsNextFrame) {
    auto* maker = GameObject::Create("Maker")->AddComponent<Recorder>(&log);
    maker->onUpdate = [this](Recorder& self) {
        GameObject::Create("Made")->AddComponent<Recorder>(&log);
        // Clearing the callback makes this happen once; otherwise the second frame would create
        // another object.
        self.onUpdate = nullptr;
    };
    Frame();
    // Made wakes in the middle of Maker's update, but gets no LateUpdate in this frame, since it
    // has not started.
    EXPECT_EQ(take(), (Log{"Maker.R:Awake", "Maker.R:OnEnable", "Maker.R:Start", "Maker.R:Update", "Made.R:Awake",
                           "Made.R:OnEnable", "Maker.R:LateUpdate"}));
    Frame();
    // Made's Start comes ahead of Maker's Update, so the rule of starts before updates also holds
    // for late arrivals.
    EXPECT_EQ(take(), (Log{"Made.R:Start", "Maker.R:Update", "Made.R:Update", "Maker.R:LateUpdate",
                           "Made.R:LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectsSleepUntilActivated) {
    GameObject* parent = GameObject::Create("P");
    GameObject* child = GameObject::Create("C", parent->transform());
    parent->SetActive(false);
    child->AddComponent<Recorder>(&log);
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    Frame();
    EXPECT_TRUE(take().empty());  // never woken, never updated

    parent->SetActive(true);
    EXPECT_EQ(take(), (Log{"C.R:Awake", "C.R:OnEnable"}));
    Frame();
    EXPECT_EQ(take(), (Log{"C.R:Start", "C.R:Update", "C.R:LateUpdate"}));

    parent->SetActive(false);
    EXPECT_EQ(take(), (Log{"C.R:OnDisable"}));
    Frame();
    EXPECT_TRUE(take().empty());
    parent->SetActive(true);
    EXPECT_EQ(take(), (Log{"C.R:OnEnable"}));  // woken once only
}

TEST_F(LifecycleTest, DisabledComponentWakesButWaitsForEnableToStart) {
    GameObject* a = GameObject::Create("A");
    a->SetActive(false);
    auto* r = a->AddComponent<Recorder>(&log);
    r->SetEnabled(false);
    a->SetActive(true);
    // Waking depends on the object being active, not on the component being enabled. OnEnable and
    // Start both wait for the component's own switch.
    EXPECT_EQ(take(), (Log{"A.R:Awake"}));
    EXPECT_FALSE(r->isActiveAndEnabled());
    Frame();
    EXPECT_TRUE(take().empty());
    r->SetEnabled(true);
    EXPECT_EQ(take(), (Log{"A.R:OnEnable"}));
    Frame();
    EXPECT_EQ(take(), (Log{"A.R:Start", "A.R:Update", "A.R:LateUpdate"}));
    r->SetEnabled(false);
    EXPECT_EQ(take(), (Log{"A.R:OnDisable"}));
}

TEST_F(LifecycleTest, DestroyDuringUpdateStopsLaterCallsAndEndsAtFrameEnd) {
    auto* killer = GameObject::Create("Killer")->AddComponent<Recorder>(&log);
    GameObject* victim = GameObject::Create("Victim");
    GameObject* victimChild = GameObject::Create("VictimChild", victim->transform());
    victim->AddComponent<Recorder>(&log);
    victimChild->AddComponent<Recorder>(&log);
    Handle<GameObject> handle = victim;
    // A handle to a component deep in the tree, to check that destroying the root empties it as
    // well.
    Handle<Recorder> childRecorder = victimChild->GetComponent<Recorder>();
    Frame();
    take();
    killer->onUpdate = [&](Recorder& self) {
        Object::Destroy(victim);
        EXPECT_TRUE(handle);  // still there until the frame ends
        EXPECT_TRUE(victim->IsDestroying());
        self.onUpdate = nullptr;
    };
    Frame();
    // Killer was created first, so it updates first and Victim's update is already suppressed. The
    // teardown comes after LateUpdate and in two passes over the tree: parent and child are both
    // disabled before either gets OnDestroy.
    EXPECT_EQ(take(), (Log{"Killer.R:Update", "Killer.R:LateUpdate", "Victim.R:OnDisable", "VictimChild.R:OnDisable",
                           "Victim.R:OnDestroy", "VictimChild.R:OnDestroy"}));
    EXPECT_FALSE(handle);
    EXPECT_EQ(handle.get(), nullptr);
    EXPECT_FALSE(childRecorder);
    EXPECT_EQ(GameObject::Find("Victim"), nullptr);
}

TEST_F(LifecycleTest, DestroyingOneComponentKeepsTheObject) {
    GameObject* a = GameObject::Create("A");
    auto* r1 = a->AddComponent<Recorder>(&log, "1");
    a->AddComponent<Recorder>(&log, "2");
    Frame();
    take();
    Object::Destroy(r1);
    EXPECT_EQ(a->GetComponent<Recorder>(), a->GetComponents<Recorder>().front());
    EXPECT_EQ(a->GetComponents<Recorder>().size(), 1u);  // a destroyed component is not found
    Frame();
    // Component 1 is torn down after the late updates of the frame, and it gets no update in that
    // frame. Component 2 runs as usual.
    EXPECT_EQ(take(), (Log{"A.2:Update", "A.2:LateUpdate", "A.1:OnDisable", "A.1:OnDestroy"}));
    EXPECT_EQ(a->components().size(), 2u);  // the transform and the second recorder

    // The transform cannot be removed on its own; the request is refused with an error that names
    // it.
    Object::Destroy(a->transform());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("transform"), std::string::npos);
}

TEST_F(LifecycleTest, DestroyedComponentThatNeverWokeGetsNoDestroyHook) {
    GameObject* a = GameObject::Create("A");
    a->SetActive(false);
    // OnDestroy is paired with Awake: the object was inactive throughout, so neither hook runs.
    Object::Destroy(a->AddComponent<Recorder>(&log));
    Frame();
    EXPECT_TRUE(take().empty());
}

TEST_F(LifecycleTest, ThrowingHookIsLoggedAndTheFrameGoesOn) {
    auto* bad = GameObject::Create("Bad")->AddComponent<Recorder>(&log);
    GameObject::Create("Good")->AddComponent<Recorder>(&log);
    bad->onUpdate = [](Recorder&) { throw std::runtime_error("boom"); };
    Frame();
    Log got = take();
    EXPECT_NE(std::find(got.begin(), got.end(), "Good.R:Update"), got.end());
    // The exception ends only the one hook call. The component stays enabled and still gets its
    // LateUpdate in the same frame.
    EXPECT_NE(std::find(got.begin(), got.end(), "Bad.R:LateUpdate"), got.end());
    // The single message must carry both the exception's text and the object's name, so that the
    // failing hook can be traced.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("boom"), std::string::npos);
    EXPECT_NE(errors[0].find("Bad"), std::string::npos);
}

TEST_F(LifecycleTest, AwakeThatDeactivatesItsObjectStopsTheWaking) {
    GameObject* a = GameObject::Create("A");
    a->SetActive(false);
    auto* first = a->AddComponent<Recorder>(&log, "1");
    a->AddComponent<Recorder>(&log, "2");
    first->onAwake = [](Recorder& self) { self.gameObject()->SetActive(false); };
    a->SetActive(true);
    // After the first Awake the object is off again, so component 1 gets no OnEnable and component
    // 2 is not woken at all.
    EXPECT_EQ(take(), (Log{"A.1:Awake"}));
    EXPECT_FALSE(a->activeInHierarchy());
}

TEST_F(LifecycleTest, FixedStepsFollowScaledTime) {
    Time::SetFixedDeltaTime(0.25f);
    // The frame below lasts 0.5 seconds. Under the fixture's cap of a third of a second it would
    // be cut short and give one step instead of two.
    Time::SetMaximumDeltaTime(1.0f);
    GameObject::Create("A")->AddComponent<Recorder>(&log);
    auto count = [this] {
        Log got = take();
        return std::count(got.begin(), got.end(), "A.R:FixedUpdate");
    };
    take();
    Frame(0.5);
    // 0.5 seconds hold two steps of 0.25.
    EXPECT_EQ(count(), 2);
    Frame(0.125);
    EXPECT_EQ(count(), 0);
    Frame(0.125);
    // Time short of a step is carried over: 0.125 from the previous frame plus 0.125 now make one
    // step.
    EXPECT_EQ(count(), 1);
    Time::SetTimeScale(0.0f);
    Frame(0.25);
    EXPECT_EQ(count(), 0);
    Time::SetTimeScale(2.0f);
    Frame(0.25);
    // 0.25 seconds at double speed are 0.5 scaled seconds, hence two steps. The paused frame
    // before added nothing to the carry.
    EXPECT_EQ(count(), 2);
}

// The persistent singleton of the app: the first copy to wake keeps the
// instance and survives loads; a later copy destroys its own object at once.
struct Controller : Component {
    // A handle rather than a plain pointer, so it turns empty by itself once the instance is
    // destroyed and the next Awake can claim it.
    static inline Handle<Controller> Instance;
    int enables = 0;
    void Awake() override {
        if (Instance) {
            Destroy(gameObject());
            // Destroy only marks the object, so this method would run on; without the return the
            // doomed copy would replace the live instance.
            return;
        }
        Instance = this;
        DontDestroyOnLoad(gameObject());
    }
    void OnEnable() override { ++enables; }
};

TEST_F(LifecycleTest, ALaterSingletonCopyDestroysItself) {
    // The field is static and outlives a single test, so it is cleared before the first copy
    // wakes.
    Controller::Instance = nullptr;
    auto* first = GameObject::Create("First")->AddComponent<Controller>();
    GameObject* second = GameObject::Create("Second");
    auto* copy = second->AddComponent<Controller>();
    second->AddComponent<Recorder>(&log);
    EXPECT_EQ(Controller::Instance.get(), first);
    EXPECT_TRUE(second->IsDestroying());
    EXPECT_EQ(copy->enables, 0);  // destroyed in its own wake: not enabled
    EXPECT_TRUE(take().empty());  // the object's later components never wake
    Frame();
    EXPECT_EQ(GameObject::Find("Second"), nullptr);
    EXPECT_EQ(first->enables, 1);
    // Destroying the instance leaves the handle empty for the next one.
    Object::Destroy(first->gameObject());
    // The handle is not empty until the destruction has been carried out at the end of this frame.
    Frame();
    EXPECT_FALSE(Controller::Instance);
}

TEST_F(LifecycleTest, ApplicationPauseReachesLiveComponents) {
    struct Pausable : Component {
        std::vector<bool> seen;
        void OnApplicationPause(bool p) override { seen.push_back(p); }
    };
    auto* p = GameObject::Create("A")->AddComponent<Pausable>();
    Frame();
    FrameLoop::Instance().SetApplicationPaused(true);
    FrameLoop::Instance().SetApplicationPaused(false);
    EXPECT_EQ(p->seen, (std::vector<bool>{true, false}));
}

}  // namespace

// Objects still alive when the process ends are destroyed with the store;
// one whose destructor destroys another (a controller and the scene objects
// it made) must not write into the part of the store already gone. Under
// the sanitizers a use after free ends the process with an error.
namespace {
struct DestroysOnDestruction : Component {
    GameObject* other = nullptr;
    // Runs while the object store may itself be coming down, so this Destroy can arrive when part
    // of the store no longer exists.
    ~DestroysOnDestruction() override {
        if (other) Object::Destroy(other);
    }
};
}  // namespace

// EXPECT_EXIT runs the block in a child process, so its exit does not end the test run. std::exit
// destroys static objects but does not unwind the block, which leaves the created objects to the
// teardown of the store. Exit code 0 means that this teardown finished.
TEST(WorldTeardown, ObjectsThatDestroyOthersInTheirDestructorsEndCleanlyAtExit) {
    EXPECT_EXIT(
        {
            // The owner goes first, while the object it destroys still stands.
            auto* owner = GameObject::Create("owner")->AddComponent<DestroysOnDestruction>();
            owner->other = GameObject::Create("made");
            for (int n = 0; n < 64; ++n) GameObject::Create("filler");
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}
