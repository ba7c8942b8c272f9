/*
 * Posts callbacks to the MainThreadQueue from worker threads and from the main thread, and checks
 * when a frame runs them. Posting only stores the work; Frame() runs it on the calling thread,
 * ahead of the starts of that frame.
 */
#include "platform/MainThreadQueue.h"
#include "platform/RuntimeFixture.h"

#include <atomic>
#include <thread>

namespace {

using MainThreadQueueTest = RuntimeTest;

TEST_F(MainThreadQueueTest, WorkFromManyThreadsRunsOnTheMainThreadInPostOrder) {
    constexpr int kThreads = 8, kEach = 2000;
    const std::thread::id mainId = std::this_thread::get_id();
    std::vector<std::vector<int>> seen(kThreads);
    std::atomic<int> offMain{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // t is captured by value because the loop goes on changing it while the thread runs. The
        // other locals are held by reference and must outlive both threads and callbacks.
        threads.emplace_back([&, t] {
            for (int i = 0; i < kEach; ++i) {
                MainThreadQueue::Instance().Post([&, t, i] {
                    if (std::this_thread::get_id() != mainId) ++offMain;
                    seen[t].push_back(i);  // main thread only: no lock needed
                });
            }
        });
    }
    // Frames run while the threads post.
    for (int f = 0; f < 50; ++f) Frame(0.01);
    // Joining first means that every Post has returned, so one more frame is enough to empty the
    // queue.
    for (auto& th : threads) th.join();
    Frame(0.01);
    EXPECT_EQ(offMain.load(), 0);
    for (int t = 0; t < kThreads; ++t) {
        ASSERT_EQ(seen[t].size(), static_cast<std::size_t>(kEach));
        // Order is checked within each posting thread only; how the threads interleave is left
        // open.
        for (int i = 0; i < kEach; ++i) ASSERT_EQ(seen[t][i], i);
    }
    EXPECT_EQ(MainThreadQueue::Instance().PendingCount(), 0u);
}

TEST_F(MainThreadQueueTest, WorkPostedWhileRunningWaitsAFrameAndFailuresAreContained) {
    std::vector<std::string> order;
    MainThreadQueue::Instance().Post([&] {
        order.push_back("first");
        MainThreadQueue::Instance().Post([&] { order.push_back("posted by first"); });
    });
    // The throw ends up as one entry in errors, and the callback queued behind it still runs in
    // the same frame.
    MainThreadQueue::Instance().Post([] { throw std::runtime_error("bad callback"); });
    MainThreadQueue::Instance().Post([&] { order.push_back("third"); });
    Frame();
    EXPECT_EQ(order, (std::vector<std::string>{"first", "third"}));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("bad callback"), std::string::npos);
    Frame();
    EXPECT_EQ(order.back(), "posted by first");
}

TEST_F(MainThreadQueueTest, PostedWorkRunsBeforeStartsOfThatFrame) {
    MainThreadQueue::Instance().Post([&] { GameObject::Create("FromCallback")->AddComponent<Recorder>(&log); });
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"FromCallback.R:Awake", "FromCallback.R:OnEnable", "FromCallback.R:Start",
                                             "FromCallback.R:Update", "FromCallback.R:LateUpdate"}));
}

}  // namespace
