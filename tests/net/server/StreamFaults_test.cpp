// A real match's state stream, as the match server seals and chunks it,
// fed to a client with one fault each: whatever is lost, repeated, cut,
// swapped, stalled or damaged, the client asks for it again and ends with
// the very states of the clean run, byte for byte, and says what it
// recovered from; no fault stalls it.
#include "me/flow/SeController.h"
#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/setup/SeFixtureInfo.h"
#include "net/ClientPlug.h"
#include "net/server/EngineMatchPlay.h"
#include "net/server/StateCompression.h"
#include "net/wire/MatchCalls.h"
#include "net/wire/StateSeal.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <numeric>

using namespace QuillonSpace;

namespace {

constexpr std::size_t kMessages = 70;
constexpr std::int32_t kFaultFrom = 41;

// The first messages of a computer-managed one-minute match, sealed as sent.
std::vector<Bytes> RealStream(int seed) {
    net::server::EngineMatchPlay play(TEST_DATA_DIR);
    play.Start(seed, 1.0, nullptr, {false, false});
    std::vector<Bytes> sealed;
    for (int frame = 0; frame < 200000 && sealed.size() < kMessages && !play.Finished(); ++frame) {
        if (play.HeldAtBreak()) play.ReleaseBreak();
        for (auto& message : play.Advance()) sealed.push_back(SealStateMessage(net::server::DeflateRaw(message)));
    }
    sealed.resize(std::min(sealed.size(), kMessages));
    return sealed;
}

struct Frame {
    std::uint16_t id;
    Bytes payload;
    std::int32_t number;  // the transfer it belongs to
    bool announcement;
};
using Pass = std::vector<Frame>;

// One transfer as the transmitter sends it: the announcement, then chunks.
struct Sending {
    std::int32_t number;
    const Bytes* data;
    std::size_t at = 0;
};

Frame Announce(std::int32_t number, const Bytes& data) {
    return {Calls::RpcPrepareToReceiveBytes::id,
            Calls::RpcPrepareToReceiveBytes::Encode(number, static_cast<std::int32_t>(data.size())), number, true};
}

// One chunk of every running transfer; finished ones leave the list.
void StepChunks(std::vector<Sending>& running, Pass& pass) {
    for (auto it = running.begin(); it != running.end();) {
        const std::size_t n = std::min<std::size_t>(1024, it->data->size() - it->at);
        const Bytes chunk(it->data->begin() + static_cast<std::ptrdiff_t>(it->at),
                          it->data->begin() + static_cast<std::ptrdiff_t>(it->at + n));
        pass.push_back({Calls::RpcReceiveBytes::id, Calls::RpcReceiveBytes::Encode(it->number, chunk), it->number, false});
        it->at += n;
        it = it->at >= it->data->size() ? running.erase(it) : it + 1;
    }
}

// The server's passes for the stream: one new state a pass, announced, and
// one chunk of each running transfer.
std::vector<Pass> Passes(const std::vector<Bytes>& stream) {
    std::vector<Pass> passes;
    std::vector<Sending> running;
    for (std::size_t i = 0; i < stream.size() || !running.empty(); ++i) {
        Pass pass;
        if (i < stream.size()) {
            const auto number = static_cast<std::int32_t>(i + 1);
            pass.push_back(Announce(number, stream[i]));
            running.push_back({number, &stream[i]});
        }
        StepChunks(running, pass);
        passes.push_back(std::move(pass));
    }
    return passes;
}

// Where the frames of a transfer are: (pass, index) in order.
std::vector<std::pair<std::size_t, std::size_t>> FramesOf(const std::vector<Pass>& passes, std::int32_t number,
                                                          bool chunksOnly) {
    std::vector<std::pair<std::size_t, std::size_t>> at;
    for (std::size_t p = 0; p < passes.size(); ++p)
        for (std::size_t f = 0; f < passes[p].size(); ++f)
            if (passes[p][f].number == number && (!chunksOnly || !passes[p][f].announcement)) at.emplace_back(p, f);
    return at;
}

Bytes ChunkOf(const Frame& frame) { return *std::get<1>(Calls::RpcReceiveBytes::Decode(frame.payload)); }
void SetChunk(Frame& frame, const Bytes& chunk) {
    frame.payload = Calls::RpcReceiveBytes::Encode(frame.number, chunk);
}

struct Fault {
    const char* name;
    bool recovers;  // the fault loses something the client must ask for again
    // Changes the passes; may name a pass before which the client's clock
    // jumps (a long frame).
    std::function<void(std::vector<Pass>&, std::int32_t target, std::optional<std::size_t>& longFrameAt)> apply;
};

void Remove(std::vector<Pass>& passes, std::vector<std::pair<std::size_t, std::size_t>> at) {
    std::sort(at.rbegin(), at.rend());
    for (const auto& [p, f] : at) passes[p].erase(passes[p].begin() + static_cast<std::ptrdiff_t>(f));
}

const Fault kFaults[] = {
    {"a dropped chunk", true,
     [](auto& passes, std::int32_t t, auto&) { Remove(passes, {FramesOf(passes, t, true)[1]}); }},
    {"a duplicated chunk", true,
     [](auto& passes, std::int32_t t, auto&) {
         const auto [p, f] = FramesOf(passes, t, true)[0];
         passes[p].insert(passes[p].begin() + static_cast<std::ptrdiff_t>(f + 1), passes[p][f]);
     }},
    {"a truncated chunk", true,
     [](auto& passes, std::int32_t t, auto&) {
         const auto [p, f] = FramesOf(passes, t, true)[0];
         Bytes chunk = ChunkOf(passes[p][f]);
         chunk.resize(chunk.size() / 2);
         SetChunk(passes[p][f], chunk);
     }},
    {"two chunks swapped", true,
     [](auto& passes, std::int32_t t, auto&) {
         const auto at = FramesOf(passes, t, true);
         std::swap(passes[at[0].first][at[0].second], passes[at[1].first][at[1].second]);
     }},
    {"a lost announcement", true,
     [](auto& passes, std::int32_t t, auto&) {
         auto all = FramesOf(passes, t, false);
         Remove(passes, {all[0]});
     }},
    {"a lost transfer", true, [](auto& passes, std::int32_t t, auto&) { Remove(passes, FramesOf(passes, t, false)); }},
    // The chunks that come after the long frame are stamped with its time:
    // no live transfer expires, and nothing needs asking for again.
    {"a long frame in mid-transfer", false,
     [](auto& passes, std::int32_t t, auto& longFrameAt) { longFrameAt = FramesOf(passes, t, true)[1].first; }},
    {"a state that does not inflate", true,
     [](auto& passes, std::int32_t t, auto&) {
         // Damaged before it was sealed: its CRC checks, its DEFLATE does not.
         const auto at = FramesOf(passes, t, true);
         for (const auto& [p, f] : at) {
             Bytes chunk = ChunkOf(passes[p][f]);
             std::fill(chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(chunk.size(), 8)), 0xFF);
             SetChunk(passes[p][f], chunk);
         }
     }},
    {"a flipped bit", true,
     [](auto& passes, std::int32_t t, auto&) {
         const auto [p, f] = FramesOf(passes, t, true)[1];
         Bytes chunk = ChunkOf(passes[p][f]);
         chunk[chunk.size() / 2] ^= 0x10;
         SetChunk(passes[p][f], chunk);
     }},
};

struct Received {
    std::vector<std::pair<std::int32_t, Bytes>> applied;
    std::vector<std::string> recoveredFrom;
    bool lost = false;
    double seconds = 0.0;
};

// Plays the passes into a client; the "server" answers each request for
// states again as the match server does (at most 64 a request, numbered,
// one chunk a pass), from the clean stream.
Received Play(const std::vector<Bytes>& stream, std::vector<Pass> passes, std::optional<std::size_t> longFrameAt) {
    ME::SeFixtureInfo fixture;
    ME::SeController controller{&fixture};
    std::unique_ptr<ME::cSoccerEngine> engine;
    {
        QuietLog quiet;
        engine = std::make_unique<ME::cSoccerEngine>(3, &controller, ME::cSoccerEngine::OnlineClient{});
    }
    ClientPlug plug;
    plug.match = engine->match.get();
    Received out;
    plug.onStateApplied = [&](std::int32_t id, std::span<const std::uint8_t> received, const Bytes&) {
        out.applied.emplace_back(id, Bytes(received.begin(), received.end()));
    };
    std::vector<Sending> resending;
    std::deque<Frame> announcements;
    plug.requestStates = [&](std::int32_t first, std::int32_t last) {
        const auto newest = static_cast<std::int32_t>(stream.size());
        last = std::min({last, newest, first + 63});
        for (std::int32_t n = first; n <= last; ++n) {
            announcements.push_back(Announce(n, stream[static_cast<std::size_t>(n - 1)]));
            resending.push_back({n, &stream[static_cast<std::size_t>(n - 1)]});
        }
    };
    QuietLog quiet;
    double now = 0.0;
    for (std::size_t p = 0; now < 120.0; ++p) {
        now += (longFrameAt && p == *longFrameAt) ? 40.0 : 0.05;
        plug.SetFrameTime(now);
        Pass pass = p < passes.size() ? passes[p] : Pass{};
        while (!announcements.empty()) {
            pass.push_back(announcements.front());
            announcements.pop_front();
        }
        StepChunks(resending, pass);
        for (const Frame& frame : pass) plug.HandleTransmitterFrame(NetObject::StateTransmitter, frame.id, frame.payload);
        plug.Update(now);
        if (plug.streamLost) {
            out.lost = true;
            break;
        }
        if (p >= passes.size() && out.applied.size() >= stream.size() && resending.empty()) break;
    }
    out.recoveredFrom = plug.recoveredFrom;
    out.seconds = now;
    return out;
}

// Where two runs' applied states part, or "" when they do not.
std::string Difference(const std::vector<std::pair<std::int32_t, Bytes>>& got,
                       const std::vector<std::pair<std::int32_t, Bytes>>& want) {
    for (std::size_t i = 0; i < std::min(got.size(), want.size()); ++i)
        if (got[i] != want[i])
            return "the " + std::to_string(i + 1) + "th state applied is number " + std::to_string(got[i].first) +
                   " of " + std::to_string(got[i].second.size()) + " bytes, not number " +
                   std::to_string(want[i].first);
    if (got.size() != want.size())
        return std::to_string(got.size()) + " states applied, not " + std::to_string(want.size());
    return "";
}

}  // namespace

TEST(StreamFaults, TheClientEndsWithTheCleanRunsStatesWhateverFaultTheStreamHad) {
    for (const int seed : {1, 7, 500, 600}) {
        const std::vector<Bytes> stream = RealStream(seed);
        ASSERT_EQ(stream.size(), kMessages) << seed;
        const auto passes = Passes(stream);
        const Received clean = Play(stream, passes, std::nullopt);
        ASSERT_EQ(clean.applied.size(), stream.size()) << seed;
        EXPECT_TRUE(clean.recoveredFrom.empty()) << seed;
        for (std::size_t i = 0; i < stream.size(); ++i) {
            EXPECT_EQ(clean.applied[i].first, static_cast<std::int32_t>(i + 1));
            EXPECT_EQ(clean.applied[i].second, stream[i]);
        }
        // The fault goes to the first transfer from the 41st on with three chunks or more.
        std::int32_t target = kFaultFrom;
        while (stream[static_cast<std::size_t>(target - 1)].size() <= 2048) ++target;
        for (const Fault& fault : kFaults) {
            auto faulty = passes;
            std::optional<std::size_t> longFrameAt;
            fault.apply(faulty, target, longFrameAt);
            const Received got = Play(stream, faulty, longFrameAt);
            EXPECT_FALSE(got.lost) << seed << ", " << fault.name;
            EXPECT_EQ(Difference(got.applied, clean.applied), "") << seed << ", " << fault.name;
            EXPECT_EQ(got.recoveredFrom.empty(), !fault.recovers)
                << seed << ", " << fault.name << ": " << (got.recoveredFrom.empty() ? "" : got.recoveredFrom[0]);
            EXPECT_LT(got.seconds, 60.0) << seed << ", " << fault.name;
        }
    }
}

TEST(StreamFaults, AGapThatNeverClosesEndsTheStreamWithAnErrorNotASilentStall) {
    const std::vector<Bytes> stream = RealStream(1);
    auto passes = Passes(stream);
    // A server that never answers: state 41's every frame is lost, and
    // nothing sent again arrives.
    Remove(passes, FramesOf(passes, kFaultFrom, false));
    ME::SeFixtureInfo fixture;
    ME::SeController controller{&fixture};
    QuietLog quiet;
    auto engine = std::make_unique<ME::cSoccerEngine>(3, &controller, ME::cSoccerEngine::OnlineClient{});
    ClientPlug plug;
    plug.match = engine->match.get();
    std::vector<std::pair<std::int32_t, std::int32_t>> asked;
    plug.requestStates = [&](std::int32_t first, std::int32_t last) { asked.emplace_back(first, last); };
    LogLines errors(Debug::Level::Error);
    double now = 0.0;
    for (std::size_t p = 0; now < 100.0 && !plug.streamLost; ++p) {
        now += 0.05;
        plug.SetFrameTime(now);
        if (p < passes.size())
            for (const Frame& frame : passes[p]) plug.HandleTransmitterFrame(NetObject::StateTransmitter, frame.id, frame.payload);
        plug.Update(now);
    }
    EXPECT_TRUE(plug.streamLost);
    EXPECT_EQ(plug.stateId, kFaultFrom);
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.front().first, kFaultFrom);
    // After the single states, a catch-up from the last applied one on.
    EXPECT_EQ(asked.back(), std::make_pair(kFaultFrom, std::numeric_limits<std::int32_t>::max()));
    EXPECT_TRUE(errors.mentions("asked the server again"));
    EXPECT_TRUE(errors.mentions("the stream is lost"));
    ASSERT_TRUE(plug.failure);
}

// A client that rejoins a match its server has played on asks for every
// state it lacks; the answers (a window of 64 states an ask) and the live
// stream share a slow link, on which each transfer gets a chunk in turn
// with every other, so a state may take well over a second to come. No
// state on its way is asked for again (a second copy's chunks would
// interleave with the first's under its number), the windows follow each
// other, and the client ends with the clean run's states.
TEST(StreamFaults, ARejoinsCatchUpOverASlowLinkAsksForNoStateOnItsWayAgain) {
    const std::vector<Bytes> stream = RealStream(7);
    ASSERT_EQ(stream.size(), kMessages);
    const auto passes = Passes(stream);
    ME::SeFixtureInfo fixture;
    ME::SeController controller{&fixture};
    QuietLog quiet;
    auto engine = std::make_unique<ME::cSoccerEngine>(3, &controller, ME::cSoccerEngine::OnlineClient{});
    ClientPlug plug;
    plug.match = engine->match.get();
    std::vector<std::int32_t> applied;
    bool rightBytes = true;
    plug.onStateApplied = [&](std::int32_t id, std::span<const std::uint8_t> received, const Bytes&) {
        applied.push_back(id);
        rightBytes = rightBytes && Bytes(received.begin(), received.end()) == stream[static_cast<std::size_t>(id - 1)];
    };
    // The link: what the server sends, in order, a few frames a pass.
    constexpr std::size_t kFramesPerPass = 2;
    std::deque<Frame> link;
    std::vector<Sending> resending;
    std::size_t livePass = 40;  // the match has been played this far when the client comes back
    std::map<std::int32_t, int> askedOnItsWay, askedWhileReceiving;
    std::vector<std::pair<std::int32_t, std::int32_t>> asks;
    plug.requestStates = [&](std::int32_t first, std::int32_t last) {
        asks.emplace_back(first, last);
        // As the match server: at most 64 states, of those sent so far, and
        // none already on its way to the client, sent again or still live.
        last = std::min({last, static_cast<std::int32_t>(std::min(livePass, stream.size())), first + 63});
        for (std::int32_t n = first; n <= last; ++n) {
            // The client holds its announcement and its chunks are still coming.
            if (plug.LNTState.clientTransmissionData.count(n) &&
                std::any_of(link.begin(), link.end(), [&](const Frame& f) { return f.number == n; }))
                ++askedWhileReceiving[n];
            if (std::any_of(resending.begin(), resending.end(), [&](const Sending& s) { return s.number == n; })) {
                ++askedOnItsWay[n];
                continue;
            }
            if (FramesOf(passes, n, false).back().first >= livePass) continue;
            link.push_back(Announce(n, stream[static_cast<std::size_t>(n - 1)]));
            resending.push_back({n, &stream[static_cast<std::size_t>(n - 1)]});
        }
    };
    ASSERT_TRUE(plug.HandleCall(Calls::RejoinMatch::id, Calls::RejoinMatch::Encode(GameType::Exhibition, false)));
    plug.OnSceneLoaded("Match");
    ASSERT_EQ(asks.size(), 1u);
    double now = 0.0;
    for (; now < 120.0 && applied.size() < stream.size() && !plug.streamLost; now += 0.05) {
        Pass pass = livePass < passes.size() ? passes[livePass] : Pass{};
        ++livePass;
        StepChunks(resending, pass);
        link.insert(link.end(), pass.begin(), pass.end());
        plug.SetFrameTime(now);
        for (std::size_t f = 0; f < kFramesPerPass && !link.empty(); ++f) {
            plug.HandleTransmitterFrame(NetObject::StateTransmitter, link.front().id, link.front().payload);
            link.pop_front();
        }
        plug.Update(now);
    }
    EXPECT_FALSE(plug.streamLost);
    std::vector<std::int32_t> all(stream.size());
    std::iota(all.begin(), all.end(), 1);
    EXPECT_EQ(applied, all);
    EXPECT_TRUE(rightBytes);
    for (const auto& [n, times] : askedOnItsWay)
        ADD_FAILURE() << "state " << n << " was asked for " << times << " times while it was sent again";
    for (const auto& [n, times] : askedWhileReceiving)
        ADD_FAILURE() << "state " << n << " was asked for " << times << " times while it was being received";
    EXPECT_GE(asks.size(), 2u);  // more than one window
    EXPECT_LT(now, 60.0);
}
