// The seed corpus of the match connection's fuzz target
// (tests/net/corpus/MatchConnection_fuzz): each seed is a well-formed input
// of one of the target's readers, so the fuzzer starts from the wire's own
// forms. The seeds are made here (MATCHDAY_WRITE_CORPUS=1 writes them into
// the corpus folder) and every committed seed is checked to still read.
#include "match/record/EngineMatchRecord.h"
#include "net/client/LargeNetworkTransmitter.h"
#include "net/transport/TransportFrame.h"
#include "net/wire/FixtureMessage.h"
#include "net/wire/MatchCalls.h"
#include "net/wire/StateSeal.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

using namespace QuillonSpace;

namespace {

// TEST_DATA_DIR must not end in a slash: parent_path() would then drop only the slash, and the
// corpus would be looked for inside the data folder.
const std::filesystem::path kCorpus = std::filesystem::path(TEST_DATA_DIR).parent_path() / "tests" / "net" / "corpus" /
                                      "MatchConnection_fuzz";

// The target's first byte picks its reader: 0 a frame, 1 the fixture
// message, 2 a run of chunk frames, 3 a sealed state message.
Bytes withReader(std::uint8_t reader, const Bytes& bytes) {
    // The braces make a vector of one byte that holds the reader. With parentheses the same number
    // would be a length, so reader 3 would give three zero bytes.
    Bytes out{reader};
    out.insert(out.end(), bytes.begin(), bytes.end());
    return out;
}

// Puts reader byte 0 in front of an encoded frame, so that what follows the first byte is just
// what TransportFrame::Decode takes.
Bytes frame(NetObject object, std::uint16_t id, const Bytes& payload) {
    return withReader(0, TransportFrame::Encode(object, id, payload));
}

// One frame of the chunk run: its call id and length, then its payload.
void chunkFrame(Bytes& out, std::uint16_t id, const Bytes& payload) {
    // Both numbers go low byte first in two bytes, as the loop in the test reads them: a length of
    // 1500 (0x05DC) is written DC 05. A payload over 65535 bytes would lose the upper part of its
    // length.
    out.push_back(static_cast<std::uint8_t>(id & 0xFF));
    out.push_back(static_cast<std::uint8_t>(id >> 8));
    out.push_back(static_cast<std::uint8_t>(payload.size() & 0xFF));
    out.push_back(static_cast<std::uint8_t>(payload.size() >> 8));
    out.insert(out.end(), payload.begin(), payload.end());
}

// The key is the seed's file name in the corpus folder and the value is the whole file, reader
// byte included. Changing a name or a value here means writing the corpus again, since the test
// compares the files with this map.
std::map<std::string, Bytes> seeds() {
    std::map<std::string, Bytes> s;
    s["score_sync"] = frame(NetObject::Match, Calls::ScoreSync::id, Calls::ScoreSync::Encode(2, 1));
    s["keep_alive"] = frame(NetObject::Match, Calls::KeepAlive::id, Calls::KeepAlive::Encode());
    s["tactics_result"] = frame(NetObject::Match, Calls::TacticsResult::id, Calls::TacticsResult::Encode(false, "No subs made."));
    s["match_error"] = frame(NetObject::Match, Calls::MatchErrorReported::id,
                             Calls::MatchErrorReported::Encode("Error finding match.", "Gamelift Failed."));
    s["emote"] = frame(NetObject::Match, Calls::SendEmote::id, Calls::SendEmote::Encode(3));
    s["request_states"] = frame(NetObject::Match, Calls::RequestStates::id, Calls::RequestStates::Encode(41, 104));
    s["join"] = frame(NetObject::Match, Calls::InitialPlayerData::id,
                      Calls::InitialPlayerData::Encode("user-7", "token", "FC Seven", 0, GameType::Exhibition, false,
                                                       "user-7", "psess-1", false, 3.0f));
    s["announce"] = frame(NetObject::StateTransmitter, Calls::RpcPrepareToReceiveBytes::id,
                          Calls::RpcPrepareToReceiveBytes::Encode(1, 1500));
    s["chunk"] = frame(NetObject::StateTransmitter, Calls::RpcReceiveBytes::id,
                       Calls::RpcReceiveBytes::Encode(1, Bytes(300, 0x5A)));
    ME::EngineMatchRecord record;
    record.record->fixtureInfo->seed = 77;
    s["fixture"] = withReader(1, WriteFixtureMessage(&record));
    Bytes run;
    // The run must add up: 1500 bytes are announced, and the two chunks bring 1024 + 476 = 1500
    // under the same transfer number, 1. The test expects exactly one completed transfer from it.
    chunkFrame(run, Calls::RpcPrepareToReceiveBytes::id, Calls::RpcPrepareToReceiveBytes::Encode(1, 1500));
    chunkFrame(run, Calls::RpcReceiveBytes::id, Calls::RpcReceiveBytes::Encode(1, Bytes(1024, 0x11)));
    chunkFrame(run, Calls::RpcReceiveBytes::id, Calls::RpcReceiveBytes::Encode(1, Bytes(476, 0x22)));
    s["transfer"] = withReader(2, run);
    s["sealed_state"] = withReader(3, SealStateMessage(Bytes{0x63, 0x60, 0x00, 0x00}));
    return s;
}

Bytes readFile(const std::filesystem::path& file) {
    // Binary mode and istreambuf_iterator keep each byte as it is, whitespace included. A file
    // that can't be opened gives empty Bytes, which the test reports as a failure.
    std::ifstream in(file, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

// With the variable set, the seeds are written first and then checked like committed ones, so a
// writing run also proves that they read. The loop goes over the files, not over the map; the
// count at the end covers seeds without a file.
TEST(FuzzCorpus, TheMatchConnectionSeedsAreWellFormedInputsOfEachReader) {
    // Only the presence of the variable counts, so setting it to 0 still writes. Writing replaces
    // files of the same name but removes none: a seed renamed in seeds() leaves its old file
    // behind, which then fails as no seed made here.
    if (std::getenv("MATCHDAY_WRITE_CORPUS")) {
        std::filesystem::create_directories(kCorpus);
        for (const auto& [name, bytes] : seeds())
            std::ofstream(kCorpus / name, std::ios::binary)
                .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    const auto made = seeds();
    std::size_t found = 0;
    for (const auto& entry : std::filesystem::directory_iterator(kCorpus)) {
        const std::string name = entry.path().filename().string();
        const Bytes bytes = readFile(entry.path());
        // This has to stop the test: an empty file has no reader byte, and bytes.size() - 1 below
        // would wrap to a huge length.
        ASSERT_FALSE(bytes.empty()) << name;
        // Each committed seed is the one made here: the wire has not moved away from it.
        ASSERT_TRUE(made.count(name)) << name << " is no seed made here";
        EXPECT_EQ(bytes, made.at(name)) << name;
        ++found;
        // Drops the reader byte. The span only points into bytes, which lives until the end of
        // this round of the loop.
        const std::span<const std::uint8_t> rest(bytes.data() + 1, bytes.size() - 1);
        QuietLog quiet;
        switch (bytes[0]) {
            case 0: EXPECT_TRUE(TransportFrame::Decode(rest).has_value()) << name; break;
            case 1: EXPECT_TRUE(ReadFixtureMessage(rest).has_value()) << name; break;
            case 2: {
                LargeNetworkTransmitter receiver(NetObject::StateTransmitter);
                int completed = 0;
                receiver.OnDataCompletelyReceived.push_back([&](std::int32_t, const Bytes&) { ++completed; });
                // Undoes chunkFrame: four bytes of header, then the payload. The condition makes
                // sure that a whole header is left before it is read, and each step moves on by 4
                // + length.
                for (std::size_t at = 0; at + 4 <= rest.size();) {
                    const auto id = static_cast<std::uint16_t>(rest[at] | (rest[at + 1] << 8));
                    const std::size_t length = static_cast<std::size_t>(rest[at + 2] | (rest[at + 3] << 8));
                    receiver.HandleFrame(id, rest.subspan(at + 4, length), 0.0);
                    at += 4 + length;
                }
                EXPECT_EQ(completed, 1) << name;
                break;
            }
            case 3: {
                std::string why;
                EXPECT_TRUE(OpenStateMessage(rest, why).has_value()) << name << ": " << why;
                break;
            }
            default: ADD_FAILURE() << name << " names no reader";
        }
    }
    // Each file found has a name from the map, and names in a folder are unique, so equal counts
    // mean that no seed is absent.
    EXPECT_EQ(found, made.size()) << "the corpus lacks seeds; MATCHDAY_WRITE_CORPUS=1 writes them";
}
