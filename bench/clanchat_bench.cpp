// Load of the clan chat: a clan of 50 members on a real chat server
// (Debian's nats-server) with the real backend's credentials, every member
// subscribed to the chat channel; one member sends lines through the game's
// chat service. Reports the lines delivered per second (to all 50) and the
// delivery latency percentiles p50, p90 and p99 in milliseconds, from a
// line's time token to its arrival at each member. Bounded: 1,000 lines a run.
//   build/bench/clanchat_bench
#include "LatencyFigures.h"
#include "clans/chat/NatsChatService.h"
#include "support/BackendUserCalls.h"
#include "support/ChatServerProcess.h"
#include "support/StoredRecord.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

namespace {

using nlohmann::json;

constexpr int kMembers = 50;
constexpr int kLines = 1000;

// Counts 100 ns ticks since the Unix epoch, so a difference of two time tokens divided by 1e4 is
// milliseconds: 25,000 ticks make 2.5 ms. It reads the system clock, not the steady one, because
// it is compared with a time token carried in a message.
std::int64_t NowTimetoken() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
               .count() / 100;
}

// The order of the fields matters, since they are initialised from top to bottom: the port is
// picked first because the backend's configuration names it, and the chat server then reads its
// configuration from the backend's folder. Destruction runs the other way, so the chat server goes
// before the backend.
struct Clan {
    int chatPort = ChatServerProcess::FreePort();
    BackendProcess backend{BackendProcess::Options{true, false, json{{"chatPort", chatPort}}}};
    ChatServerProcess server{backend.folder() / "data" / "chat" / "chat.conf", backend.folder()};
    std::int64_t clanId = -1;
    std::vector<BackendUser> users;
    std::vector<std::string> tokens;

    Clan() {
        BackendUserCalls calls(backend);
        for (int i = 0; i < kMembers; ++i) users.push_back(calls.signIn());
        // Needs the uid from the sign-in, and has to be in place before the founder's CreateClan
        // call below.
        editStoredRecord(backend, users[0].uid, [](json& r) { r["Userdata"]["Credits"] = 200; });
        const json created = calls.call("CreateClan", users[0],
                                        {{"clanName", "Loud"}, {"clanDescription", ""}, {"badgeID", 1}, {"nameplateID", 1},
                                         {"kitID", 1}, {"country", 44}, {"levelReq", 0}, {"type", 0}});
        clanId = created["data"]["clan"]["ClanID"];
        // The founder's token goes in first and the joiners follow from index 1, so tokens[i]
        // belongs to users[i].
        tokens.push_back(created["data"]["pubnubToken"]);
        for (int i = 1; i < kMembers; ++i)
            tokens.push_back(calls.call("JoinClan", users[i], {{"clanID", clanId}})["data"]["pubnubToken"]);
    }
    std::string address() const { return "nats://127.0.0.1:" + std::to_string(chatPort); }
};

// Built on the first call and kept until the process ends, so signing in and joining 50 members
// happens once and outside the measured time.
Clan& sharedClan() {
    static Clan clan;
    return clan;
}

void BM_ChatLinesToFiftyMembers(benchmark::State& state) {
    Clan& clan = sharedClan();
    const std::string channel = "clan" + std::to_string(clan.clanId) + ".chat";
    // The subscription callbacks capture these by reference. They are declared before the
    // connections and so outlive them. The mutex guards the latencies, while the count is atomic
    // because the wait loop reads it without the lock.
    std::mutex lock;
    std::vector<double> latencies;
    std::atomic<int> delivered{0};
    std::vector<std::unique_ptr<clans::NatsConnection>> members;
    for (int i = 0; i < kMembers; ++i) {
        std::string error;
        const auto credential = clans::ChatCredential::Parse(clan.tokens[i]);
        auto nc = clans::NatsConnection::Connect(clan.address(), *credential,
                                                 clans::ChatSubjects(clan.clanId, clan.users[i].uid).inboxPrefix(), error);
        if (!nc) {
            state.SkipWithError(error.c_str());
            return;
        }
        // In a NATS subject the star stands for exactly one further token after the channel name.
        nc->Subscribe(channel + ".*", [&](const clans::NatsMessage& m) {
            const double ms = static_cast<double>(NowTimetoken() - std::stoll(m.headers.value(clans::kTimetokenHeader, std::string("0")))) / 1e4;
            std::lock_guard<std::mutex> guard(lock);
            latencies.push_back(ms);
            ++delivered;
        }, error);
        // Pushes the subscription out before any line is published; a member subscribed too late
        // would miss lines and hold the run until its deadline.
        nc->Flush(error);
        members.push_back(std::move(nc));
    }
    // The sender acts as the founder, who is also subscribed as the first member, so a line counts
    // 50 deliveries, its own author's included.
    clans::NatsChatService sender(clan.address());
    sender.SetUserId("clan" + std::to_string(clan.clanId) + "." + clan.users[0].uid);
    if (sender.SetToken(clan.tokens[0]).error) {
        state.SkipWithError("the sender's token was refused");
        return;
    }
    // Lives outside the loop because the counters after it use it. Latencies and the delivered
    // count restart with each iteration, so those counters describe the last one.
    double seconds = 0;
    for (auto _ : state) {
        delivered = 0;
        latencies.clear();
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kLines; ++i) sender.Publish(channel, "line " + std::to_string(i), json::object(), nullptr);
        sender.Pump(0);
        // A complete run is 1,000 x 50 = 50,000 deliveries. If some never arrive, the wait ends 30
        // s after the start and the delivered counter shows the shortfall.
        const auto deadline = start + std::chrono::seconds(30);
        while (delivered < kLines * kMembers && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
    }
    // The subscriptions are still open here, so a callback could otherwise append while the
    // latencies are copied.
    std::lock_guard<std::mutex> guard(lock);
    state.counters["delivered"] = delivered.load();
    // Based on the lines sent, while the next rate is based on arrivals: a full run of 2 s gives
    // 500 lines and 25,000 deliveries per second.
    state.counters["lines_per_s"] = kLines / seconds;
    state.counters["deliveries_per_s"] = delivered.load() / seconds;
    benchfigures::ReportPercentiles(state, latencies);
}
BENCHMARK(BM_ChatLinesToFiftyMembers)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
