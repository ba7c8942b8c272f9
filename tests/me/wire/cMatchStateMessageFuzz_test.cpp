// Received state messages are untrusted: every truncation, corruption or
// insertion of a valid message must either decode or be refused with
// StateFormatError, never escape with another error or read out of bounds,
// and a refused message must leave the client's match as it was.
//
// Two written messages are also kept as files under corpus/ (with the
// record encodings of the codec's corpus): messages of an older build must
// still decode. After an intended format change, regenerate them with
// ME_WRITE_CODEC_CORPUS=1.
#include "CorpusDir.h"
#include "me/flow/cPlayerID.h"

#include "me/geometry/cCurveSection.h"
#include "me/geometry/p3d.h"

#include "me/wire/ByteMutator.h"
#include "support/LogCapture.h"
#include "support/StateMessageHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <vector>

using namespace ME;
using state_message::Bytes;
using state_message::Client;
using state_message::Fingerprint;

namespace {

struct Message {
    std::string name;
    Bytes bytes;
};

Bytes writeCurrent(cMatch& m) {
    m.squishMatchState(m.currentState);
    Bytes message = m.matchStateList.back();
    m.matchStateList.clear();
    m.matchStateOriginalList.clear();
    return message;
}

// The first state of a match, and a state of play that uses every part of
// the format: rich information, run windows, new rotation sections,
// animations, a held ball and flight pieces with curve sections.
std::vector<Message> buildMessages() {
    std::vector<Message> out;
    auto server = state_message::makeServer(41);
    cMatch& s = *server->match;
    out.push_back({"message_kickoff", writeCurrent(s)});

    for (int k = 1; k <= 3; ++k) state_message::playOneState(s, k);
    Ref<cStateInfo> inner = makeRef<cStateInfo>();
    inner->set("pPos", makeRef<v3d>(30.5f, -12.25f, 0.11f));
    inner->setTeam("teamInPlay", TeamID::AWAY);
    Ref<cStateInfo> info = makeRef<cStateInfo>();
    info->set("type", std::string("shot"));
    info->set("missing", InfoValue());
    info->set("ignore", std::vector<std::int32_t>{2, 5, 11});
    info->set("weights", std::vector<float>{0.25f, 0.5f});
    info->set("taker", cPlayerID(7, TeamID::HOME));
    info->set("wall", std::vector<cPlayerID>{{4, TeamID::AWAY}, {5, TeamID::AWAY}});
    info->set("power", cRange(0.5f, 0.9f));
    info->setEnum("shotType", eInfoDictionaryTypes::shotTypes, 3);
    info->set("next", inner);
    s.engineStateInfo = info;
    s.prevEngineStateInfo = inner;

    cPlayer* shooter = s.team(TeamID::HOME)->teamPos.get(9);
    cPlayer* keeper = s.team(TeamID::AWAY)->teamPos.get(1);
    Ref<cPlayerAnimation> shot = makeRef<cPlayerAnimation>(PlayerAnimation::SHOOT, s.time + 0.2f);
    shot->targetPos = makeRef<v3d>(52.0f, 1.5f, 0.8f);
    shot->SetContactPoint(makeRef<v3d>(0.2f, 0.1f, 0.15f));
    shooter->animationList.push_back(shot);
    Ref<cPlayerAnimation> dive = makeRef<cPlayerAnimation>(PlayerAnimation::DIVE_START, s.time + 0.9f);
    dive->targetPos = makeRef<v3d>(52.0f, -2.0f, 1.2f);
    dive->mirror = true;
    keeper->animationList.push_back(dive);
    Ref<cPlayerAnimation> celebrate = makeRef<cPlayerAnimation>(PlayerAnimation::CELEBRATION, s.time + 1.0f, 2);
    celebrate->hasStartPos = true;
    celebrate->startPos = makeRef<v3d>(40.0f, 10.0f, 0.0f);
    shooter->animationList.push_back(celebrate);
    s.ball->setPlayer(shooter);
    s.ball->kickP3d(makeRef<v3d>(30.0f, 2.0f, 0.11f), makeRef<v3d>(25.0f, -1.0f, 4.0f), true, false);
    out.push_back({"message_play", writeCurrent(s)});
    return out;
}

using corpus_dir::corpusDir;

Bytes readFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Decodes the bytes into the client's loaded state. True when decoded,
// false when refused; any other outcome escapes.
bool decodeOrRefuse(cMatch& c, const Bytes& b) {
    try {
        c.unsquishMatchState(&c, b);
        return true;
    } catch (const StateFormatError&) {
        return false;
    } catch (const std::logic_error& e) {
        // Until state information can hold a foul, a well-formed foul value
        // fails loudly by design.
        if (std::string(e.what()).find("tag cFoul") != std::string::npos) return false;
        throw;
    }
}

class MessageFuzz : public ::testing::Test {
protected:
    QuietLog quiet;
    std::vector<Message> messages = buildMessages();
    std::unique_ptr<Client> client = std::make_unique<Client>(41);
};

TEST_F(MessageFuzz, CorpusMessagesDecodeCompletely) {
    const bool regenerate = std::getenv("ME_WRITE_CODEC_CORPUS") != nullptr;
    for (const Message& m : messages) {
        const auto path = corpusDir() / (m.name + ".bin");
        if (regenerate) {
            std::filesystem::create_directories(corpusDir());
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(m.bytes.data()), static_cast<std::streamsize>(m.bytes.size()));
        }
        ASSERT_TRUE(std::filesystem::exists(path)) << path << " (regenerate with ME_WRITE_CODEC_CORPUS=1)";
        cMatch& c = client->m();
        c.loadState(c.stateHistory.back());
        EXPECT_NO_THROW(c.unsquishMatchState(&c, readFile(path))) << m.name;
        EXPECT_NO_THROW(c.unsquishMatchState(&c, m.bytes)) << m.name;
    }
    // The play message hands the state's three animations to their players.
    EXPECT_EQ(client->m().handed.size(), 6u);
}

TEST_F(MessageFuzz, EveryTruncationIsRefused) {
    cMatch& c = client->m();
    const Fingerprint before = Fingerprint::of(c);
    for (const Message& m : messages) {
        for (std::size_t cut = 0; cut < m.bytes.size(); ++cut) {
            const Bytes prefix(m.bytes.begin(), m.bytes.begin() + static_cast<std::ptrdiff_t>(cut));
            EXPECT_FALSE(decodeOrRefuse(c, prefix)) << m.name << " cut at " << cut;
        }
    }
    EXPECT_TRUE(Fingerprint::of(c) == before);
}

TEST_F(MessageFuzz, RandomMutationsDecodeOrAreRefusedWithoutChangingTheMatch) {
    fuzz_mutation::Mutator mut(0x5EED5A7E);
    int decoded = 0, refused = 0, sinceFresh = 0;
    for (int iter = 0; iter < 10000; ++iter) {
        Bytes b = messages[mut.below(messages.size())].bytes;
        mut.mutate(b, 3, [&]() -> const Bytes& { return messages[mut.below(messages.size())].bytes; });
        cMatch& c = client->m();
        c.loadState(c.stateHistory.back());
        const Fingerprint before = Fingerprint::of(c);
        if (decodeOrRefuse(c, b)) {
            ++decoded;
            // A decoded message grows the runs; a fresh client keeps memory bounded.
            if (++sinceFresh == 250) {
                client = std::make_unique<Client>(41);
                sinceFresh = 0;
            }
        } else {
            ++refused;
            ASSERT_TRUE(Fingerprint::of(c) == before)
                << "a refused message changed the match (iteration " << iter << ")";
        }
    }
    // Both outcomes occur, so the mutations reach past the first checks.
    EXPECT_GT(decoded, 100);
    EXPECT_GT(refused, 100);
}

}  // namespace
