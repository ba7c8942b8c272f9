/*
 * Starts coroutines on a Host component and checks from a shared log in which frame, and where in
 * it, each one goes on. StartCoroutine runs a body up to its first wait; later frames resume it
 * after the updates and before the late updates, or after the render step for an end-of-frame
 * wait. The log lines carry the frame count, so the expected numbers depend on how many frames a
 * test has already run.
 */
#include "platform/Routine.h"
#include "platform/RuntimeFixture.h"
#include "platform/Routines.h"

#include <stdexcept>

namespace {

using Log = std::vector<std::string>;

// A component whose routines write what they do into the test's log.
struct Host : Component {
    // Belongs to the fixture. MakeHost sets it once AddComponent has returned, and the routines
    // and LateUpdate use it unchecked, so a Host must be made there before a frame runs.
    Log* log = nullptr;

    // The tag is taken by value so that the coroutine keeps its own copy across the wait; a
    // reference to a temporary would dangle by the time it resumes.
    Routine Waits(float seconds, std::string tag) {
        log->push_back(tag + " begins");
        co_await WaitForSeconds{seconds};
        log->push_back(tag + " after " + std::to_string(Time::frameCount()));
    }
    Routine Realtime(float seconds) {
        co_await WaitForSecondsRealtime{seconds};
        log->push_back("real " + std::to_string(Time::frameCount()));
    }
    Routine Frames(int n) {
        for (int i = 0; i < n; ++i) {
            co_await NextFrame{};
            log->push_back("frame " + std::to_string(Time::frameCount()));
        }
    }
    Routine EndOfFrame() {
        co_await WaitForEndOfFrame{};
        log->push_back("end of frame " + std::to_string(Time::frameCount()));
        // A second end-of-frame wait ends in the following frame, not again in the one that has
        // just resumed it.
        co_await WaitForEndOfFrame{};
        log->push_back("end of frame " + std::to_string(Time::frameCount()));
    }
    Routine Child() {
        log->push_back("child begins");
        co_await NextFrame{};
        log->push_back("child ends " + std::to_string(Time::frameCount()));
    }
    Routine Parent() {
        log->push_back("parent begins");
        // Starts the child at once and goes on in the same frame the child ends, with no frame
        // lost between them.
        co_await Child();
        log->push_back("parent goes on " + std::to_string(Time::frameCount()));
    }
    Routine Throws() {
        co_await NextFrame{};
        throw std::runtime_error("routine failed");
    }
    Routine ParentOfThrowing() {
        co_await Throws();
        log->push_back("never");
    }
    Routine Forever(std::string tag) {
        // Has no end of its own: it runs until it is stopped or its owner goes.
        for (;;) {
            co_await NextFrame{};
            log->push_back(tag);
        }
    }
    void LateUpdate() override { log->push_back("late " + std::to_string(Time::frameCount())); }
};

class RoutineTest : public RuntimeTest {
protected:
    Host* MakeHost(const char* name = "Host") {
        Host* h = GameObject::Create(name)->AddComponent<Host>();
        h->log = &log;
        return h;
    }
    // The log without the host's LateUpdate lines.
    Log lines() {
        // Empties the log as take() does, so the late lines dropped here are gone for later checks
        // too.
        Log out;
        for (auto& l : take()) {
            // Searching backwards from position 0 can match only at the start, which makes this a
            // prefix test.
            if (l.rfind("late", 0) != 0) out.push_back(l);
        }
        return out;
    }
};

TEST_F(RoutineTest, RunsToTheFirstWaitAtOnceAndResumesAfterUpdate) {
    Host* h = MakeHost();
    Frame();
    take();
    h->StartCoroutine(h->Frames(2));
    // Frames waits before it writes, so reaching its first wait leaves nothing in the log.
    EXPECT_TRUE(take().empty());
    Frame();
    // Resumed after the updates, before the late updates.
    EXPECT_EQ(take(), (Log{"frame 2", "late 2"}));
    Frame();
    Frame();
    EXPECT_EQ(lines(), (Log{"frame 3"}));
    EXPECT_EQ(Routines::Instance().RunningCount(), 0u);
}

TEST_F(RoutineTest, ScaledWaitsFollowTheTimeScaleAndRealtimeWaitsDoNot) {
    Host* h = MakeHost();
    Time::SetTimeScale(0.5f);
    h->StartCoroutine(h->Waits(0.25f, "scaled"));  // 0.5 s of real time
    h->StartCoroutine(h->Realtime(0.25f));
    EXPECT_EQ(lines(), (Log{"scaled begins"}));
    // Each frame adds 0.125 s of real time but 0.0625 s of scaled time, so the realtime wait of
    // 0.25 ends in frame 2 and the scaled one in frame 4. These steps are exact in binary, so
    // rounding cannot shift a wait by a frame.
    Frame(0.125);
    EXPECT_TRUE(lines().empty());
    Frame(0.125);
    EXPECT_EQ(lines(), (Log{"real 2"}));
    Frame(0.125);
    EXPECT_TRUE(lines().empty());
    Frame(0.125);
    EXPECT_EQ(lines(), (Log{"scaled after 4"}));
}

TEST_F(RoutineTest, ZeroAndPausedWaits) {
    Host* h = MakeHost();
    Frame(0.125);
    take();
    // A wait of 0 still hands over on the next frame.
    h->StartCoroutine(h->Waits(0.0f, "zero"));
    EXPECT_EQ(lines(), (Log{"zero begins"}));
    Frame(0.125);
    EXPECT_EQ(lines(), (Log{"zero after 2"}));
    // At time scale 0 a scaled wait never ends; a realtime one does.
    Time::SetTimeScale(0.0f);
    h->StartCoroutine(h->Waits(0.125f, "paused"));
    h->StartCoroutine(h->Realtime(0.125f));
    take();
    // These are frames 3 to 7. The realtime wait ends in the first of them; the scaled one gains
    // nothing until frame 8 runs at scale 1 and adds its whole 0.125 s.
    for (int i = 0; i < 5; ++i) Frame(0.125);
    EXPECT_EQ(lines(), (Log{"real 3"}));
    Time::SetTimeScale(1.0f);
    Frame(0.125);
    EXPECT_EQ(lines(), (Log{"paused after 8"}));
}

TEST_F(RoutineTest, EndOfFrameComesAfterTheLateUpdatesAndTheRenderStep) {
    Host* h = MakeHost();
    FrameLoop::Instance().SetRenderStep([this] { log.push_back("render " + std::to_string(Time::frameCount())); });
    Frame();
    take();
    h->StartCoroutine(h->EndOfFrame());
    Frame();
    EXPECT_EQ(take(), (Log{"late 2", "render 2", "end of frame 2"}));
    Frame();
    EXPECT_EQ(take(), (Log{"late 3", "render 3", "end of frame 3"}));
}

TEST_F(RoutineTest, WaitUntilAndWaitingForOtherRoutines) {
    Host* h = MakeHost();
    bool ready = false;
    // The lambda captures nothing and gets what it needs as parameters, which the coroutine keeps.
    // Captures would live in the lambda object, which is gone after this statement while the
    // routine still waits. What the references name must outlive the routine.
    RoutineHandle waiter = h->StartCoroutine([](bool& flag, Log& out) -> Routine {
        co_await WaitUntil{[&] { return flag; }};
        out.push_back("condition " + std::to_string(Time::frameCount()));
    }(ready, log));
    Frame();
    Frame();
    EXPECT_TRUE(lines().empty());
    EXPECT_TRUE(waiter.IsRunning());
    ready = true;
    Frame();
    EXPECT_EQ(lines(), (Log{"condition 3"}));
    EXPECT_FALSE(waiter.IsRunning());

    // Nested: the parent goes on in the frame the child ends.
    h->StartCoroutine(h->Parent());
    EXPECT_EQ(lines(), (Log{"parent begins", "child begins"}));
    Frame();
    EXPECT_EQ(lines(), (Log{"child ends 4", "parent goes on 4"}));

    // Waiting for a started routine by its handle.
    RoutineHandle frames = h->StartCoroutine(h->Frames(2));
    // The handle is copied into the coroutine. Frames(2) ends in frame 6 and the waiter goes on in
    // that same frame; the third frame below shows that nothing more follows.
    h->StartCoroutine([](RoutineHandle other, Log& out) -> Routine {
        co_await other;
        out.push_back("other ended " + std::to_string(Time::frameCount()));
    }(frames, log));
    Frame();
    Frame();
    Frame();
    EXPECT_EQ(lines(), (Log{"frame 5", "frame 6", "other ended 6"}));
}

TEST_F(RoutineTest, StopByHandleByNameAndAll) {
    Host* h = MakeHost();
    RoutineHandle a = h->StartCoroutine(h->Forever("a"));
    // A name need not be unique: b and c share this one, and stopping it by name ends both, while
    // d runs on.
    h->StartCoroutine("named", h->Forever("b"));
    h->StartCoroutine("named", h->Forever("c"));
    h->StartCoroutine("other", h->Forever("d"));
    Frame();
    EXPECT_EQ(lines(), (Log{"a", "b", "c", "d"}));
    h->StopCoroutine(a);
    EXPECT_FALSE(a.IsRunning());
    h->StopCoroutine("named");
    Frame();
    EXPECT_EQ(lines(), (Log{"d"}));
    h->StopAllCoroutines();
    Frame();
    EXPECT_TRUE(lines().empty());
    EXPECT_EQ(Routines::Instance().RunningCount(), 0u);

    // Registered routines start by name.
    h->RegisterRoutine("Pulse", [h] { return h->Forever("pulse"); });
    EXPECT_TRUE(h->StartCoroutine(std::string_view("Pulse")).IsRunning());
    // An unknown name gives a handle that is not running and reports one error, without throwing.
    EXPECT_FALSE(h->StartCoroutine(std::string_view("Missing")).IsRunning());
    EXPECT_EQ(errors.size(), 1u);
    Frame();
    EXPECT_EQ(lines(), (Log{"pulse"}));
    h->StopCoroutine("Pulse");
    Frame();
    EXPECT_TRUE(lines().empty());
}

TEST_F(RoutineTest, RoutinesEndWithTheirOwner) {
    Host* h = MakeHost("A");
    Host* other = MakeHost("B");
    h->StartCoroutine(h->Forever("a"));
    other->StartCoroutine(other->Forever("b"));
    // Deactivating the object stops them; re-activating does not restart.
    h->gameObject()->SetActive(false);
    Frame();
    EXPECT_EQ(lines(), (Log{"b"}));
    h->gameObject()->SetActive(true);
    Frame();
    EXPECT_EQ(lines(), (Log{"b"}));
    // Disabling the component alone lets them run on.
    h->StartCoroutine(h->Forever("a"));
    h->SetEnabled(false);
    Frame();
    EXPECT_EQ(lines(), (Log{"b", "a"}));  // in the order they were started
    // A disabled component cannot start one.
    EXPECT_FALSE(h->StartCoroutine(h->Forever("x")).IsRunning());
    EXPECT_EQ(errors.size(), 1u);
    // Destroying the owner ends them at the end of the frame.
    Object::Destroy(other->gameObject());
    Frame();
    EXPECT_EQ(lines(), (Log{"a"}));  // no more calls once destroyed
    Frame();
    EXPECT_EQ(lines(), (Log{"a"}));
    // The one left is the routine of A, which goes on although its component is disabled.
    EXPECT_EQ(Routines::Instance().RunningCount(), 1u);
}

TEST_F(RoutineTest, AnExceptionEndsTheWholeChain) {
    Host* h = MakeHost();
    // The throw happens in the awaited child. It ends the parent too, so "never" is not logged,
    // and is reported once, under the name the outer routine was started with.
    RoutineHandle r = h->StartCoroutine("chain", h->ParentOfThrowing());
    Frame();
    EXPECT_FALSE(r.IsRunning());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("routine failed"), std::string::npos);
    EXPECT_NE(errors[0].find("chain"), std::string::npos);
    EXPECT_TRUE(lines().empty());
}

TEST_F(RoutineTest, ARoutineCanStopItselfAndItsOwner) {
    Host* h = MakeHost();
    h->StartCoroutine([](Host* host, Log& out) -> Routine {
        out.push_back("before");
        // Called while the body is still in its first stretch, inside StartCoroutine. The code
        // runs on to the next wait and is not resumed from there.
        host->StopAllCoroutines();
        co_await NextFrame{};
        out.push_back("never");
    }(h, log));
    Frame();
    EXPECT_EQ(lines(), (Log{"before"}));
    EXPECT_EQ(Routines::Instance().RunningCount(), 0u);
}

}  // namespace
