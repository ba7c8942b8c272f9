// The state message: what a server writes for one engine state, what a
// client restores from it, the client's intake queue, and the side blocks.

#include "me/flow/GoalScoredData.h"
#include "me/flow/cMinorityReport.h"
#include "me/geometry/DebugLineRecorder.h"
#include "me/geometry/cCurveSection.h"
#include "me/geometry/cNewRun.h"
#include "me/geometry/cRotSection.h"
#include "me/geometry/cRunSection.h"
#include "me/geometry/p3d.h"
#include "me/interaction/MatchInteractions.h"
#include "support/LogCapture.h"
#include "support/StateMessageHarness.h"

#include <gtest/gtest.h>

#include <limits>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

using namespace ME;
using state_message::Bytes;
using state_message::Client;
using state_message::Fingerprint;
using state_message::RecordingMatch;

namespace {

// Walks a message the way the client reads it, to look at its blocks.
class Walker : public cMatchCodec {
public:
    // One person block in the order it is read. first stands apart from count: a run of one
    // section travels as first with count 0. The rotation part has no such extra section, so
    // rotCount covers all of rot.
    struct Person {
        Ref<cRunSection> first;
        std::int32_t count = 0;
        float stop = 0.0f;
        std::vector<Ref<cRunSection>> sections;
        std::int32_t rotCount = 0;
        float rotStop = 0.0f;
        std::int32_t rotFlag = 0;
        std::vector<Ref<cRotSection>> rot;
    };

    explicit Walker(const Bytes& message) { beginUnsquish(message); }

    // To the first player block.
    void skipHeaderAndInformation() {
        // 28 is the length of the header. The three dictionaries after it vary in length, so they
        // have to be decoded just to find where they end; their contents are dropped. The six
        // bytes behind them have a fixed size and are stepped over unread.
        squishIdx = 28;
        for (int i = 0; i < 3; ++i) unsquishDictionary();
        squishIdx += 6;
    }
    // Reads from the current position and leaves it at the byte after the block. The order of the
    // reads is the format: both counts come before the stop times, and the sections they count
    // come after, so no two reads may be swapped.
    Person person() {
        Person p;
        p.first = unsquishNewSection();
        p.count = unsquish();
        p.stop = unsquishFloat();
        for (int i = 0; i < p.count; ++i) p.sections.push_back(unsquishNewSection());
        p.rotCount = unsquish();
        p.rotStop = unsquishFloat();
        p.rotFlag = unsquish();
        for (int i = 0; i < p.rotCount; ++i) p.rot.push_back(unsquishRotSection());
        return p;
    }
    // Gives the position as an index into the message, which lets a test patch a byte at a place
    // it could not know beforehand because the dictionaries vary in length.
    int offset() const { return squishIdx; }

protected:
    // The codec asks its subclass for players and hands it animations. A walker has no match
    // behind it, so a lookup finds nobody and an animation is dropped.
    cPlayer* findPlayerByNumber(TeamID, std::int32_t) override { return nullptr; }
    void addPlayerAnimation(cPlayer*, cPlayerAnimation*) override {}
};

// Leaves a match with no players on the pitch, so that its messages hold
// only empty team positions before the officials.
void emptyPitch(cMatch& m) {
    // With no players each of the 22 team positions is written as a single zero byte. The first
    // official's block then starts exactly 22 bytes after the information, which the tests below
    // rely on when they skip ahead.
    for (TeamID side : {TeamID::HOME, TeamID::AWAY}) m.team(side)->teamPos.clear();
}

// Both lists are emptied after the copy, so that they stay in step and back() of the next call is
// that call's own message. The marks of what was sent stay on the sections and animations, so a
// second call on the same state writes a message without the ones already sent. If the writing
// throws, the lists are not touched here.
Bytes writeCurrent(cMatch& m) {
    m.squishMatchState(m.currentState);
    Bytes message = m.matchStateList.back();
    m.matchStateList.clear();
    m.matchStateOriginalList.clear();
    return message;
}

// A run of standing sections starting at the given times.
Ref<cNewRun> runAt(const std::vector<float>& times) {
    // times must not be empty, since front() and back() are taken from it. The constructor
    // supplies the section for times[0], and the loop adds the others from index 1, so the run
    // ends up with exactly as many sections as times.
    Ref<cNewRun> run = makeRef<cNewRun>(makeRef<v3d>(1.0f, 2.0f, 0.0f), times.front());
    for (std::size_t i = 1; i < times.size(); ++i)
        run->sections.push_back(makeRef<cRunSection>(times[i], makeRef<v3d>(static_cast<float>(i), -3.0f, 0.0f),
                                                     makeRef<v3d>(0.5f, 0.25f, 0.0f), makeRef<v3d>()));
    // The stop lies a second past the last start, so it can be told apart from a section's time:
    // {90, 95, 99} stops at 100.
    run->stop = times.back() + 1.0f;
    return run;
}

// A bare message header: time, next-state time and count, the rest zero;
// byte 27 carries a tag to tell messages apart.
Bytes header(float time, float next, std::int32_t count, std::uint8_t tag) {
    // Floats are copied in the machine's own byte order, while the 16-bit count is stored high
    // byte first. The two must not be treated alike when a field is added here.
    Bytes b(28, 0);
    std::memcpy(b.data(), &time, 4);
    std::memcpy(b.data() + 4, &next, 4);
    // The count -1 is written as 0x7FFF, the bytes 7F FF. A count of 32767 gives the same two
    // bytes, so a reader cannot tell them apart and takes both as -1. 65535 is written as FF FF
    // and stays 65535.
    const std::int32_t m = count == -1 ? 0x7FFF : count;
    b[8] = static_cast<std::uint8_t>((m >> 8) & 0xFF);
    b[9] = static_cast<std::uint8_t>(m & 0xFF);
    // Byte 27 is the low byte of the previous engine state, the last field of the header. The
    // intake does not order by it, so it can carry the tag.
    b[27] = tag;
    return b;
}

// Compresses in one call. The checks are EXPECT and not ASSERT because a fatal gtest assertion can
// only be used in a function that returns void.
Bytes deflateRaw(const Bytes& in) {
    z_stream zs{};
    // Negative window bits ask zlib for a raw deflate stream, without the zlib header and
    // checksum. inflateRaw has to use the same -15, or it would look for a header that is not
    // there.
    EXPECT_EQ(deflateInit2(&zs, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY), Z_OK);
    // deflateBound is asked after deflateInit2, so the bound holds for these settings. With that
    // much room a single deflate with Z_FINISH reaches the end of the stream, and no loop is
    // needed.
    Bytes out(deflateBound(&zs, static_cast<uLong>(in.size())));
    // next_in is a pointer to non-const unless zlib is built with ZLIB_CONST; deflate does not
    // write through it, so the cast leaves the input as it was.
    zs.next_in = const_cast<Bytef*>(in.data());
    zs.avail_in = static_cast<uInt>(in.size());
    zs.next_out = out.data();
    zs.avail_out = static_cast<uInt>(out.size());
    EXPECT_EQ(deflate(&zs, Z_FINISH), Z_STREAM_END);
    // The buffer was sized for the worst case. Without the cut the unused bytes would follow the
    // stream.
    out.resize(zs.total_out);
    deflateEnd(&zs);
    return out;
}

// The unpacked size is not known beforehand, so the output is collected in chunks until zlib
// reports the end of the stream.
Bytes inflateRaw(const Bytes& in) {
    z_stream zs{};
    EXPECT_EQ(inflateInit2(&zs, -15), Z_OK);
    Bytes out;
    std::uint8_t chunk[4096];
    zs.next_in = const_cast<Bytef*>(in.data());
    zs.avail_in = static_cast<uInt>(in.size());
    int rc = Z_OK;
    while (rc != Z_STREAM_END) {
        zs.next_out = chunk;
        zs.avail_out = sizeof(chunk);
        rc = inflate(&zs, Z_NO_FLUSH);
        // Input that ends too early first gives Z_OK and then Z_BUF_ERROR, when no progress is
        // possible. Leaving the loop on that code is what keeps a cut stream from looping forever.
        if (rc != Z_OK && rc != Z_STREAM_END) {
            ADD_FAILURE() << "inflate failed: " << rc;
            break;
        }
        // Just the filled part of the chunk is taken: with 96 bytes still free, 4000 of the 4096
        // are appended.
        out.insert(out.end(), chunk, chunk + (sizeof(chunk) - zs.avail_out));
    }
    inflateEnd(&zs);
    return out;
}

}  // namespace

// ---- the header ------------------------------------------------------------------------

TEST(StateMessageHeader, FixedFieldsSitAtTheirOffsets) {
    ErrorLog log;
    auto server = state_message::makeServer(21);
    cMatch& m = *server->match;
    state_message::playOneState(m, 1);
    m.timelineID = 3;
    // The information gets exactly two entries, so that the word at byte 28 has a known value: it
    // is the number of entries and must read 2.
    m.engineStateInfo = makeRef<cStateInfo>();
    m.engineStateInfo->set("type", std::string("pass"));
    m.engineStateInfo->set("phase", std::int32_t{2});
    m.squishMatchState(m.currentState);
    ASSERT_EQ(m.matchStateList.size(), 1u);
    ASSERT_EQ(m.matchStateOriginalList.size(), 1u);
    // The two lists run in parallel: the entry at an index is the very state object that the
    // message at that index was written from, not a copy.
    EXPECT_EQ(m.matchStateOriginalList[0].get(), m.currentState.get());
    EXPECT_TRUE(m.masterStateReady);
    const Bytes& b = m.matchStateList[0];
    // Fatal, because the reads below go up to the two bytes at offset 28.
    ASSERT_GT(b.size(), 28u);
    // Floats travel as their four bytes, so exact equality is right here; a tolerance would hide a
    // change of encoding. The reads use fixed offsets and not a running position, so a field that
    // moves shows up as its own failure.
    EXPECT_EQ(cMatchCodec::unsquishFloat(b, 0), m.time);
    EXPECT_EQ(cMatchCodec::unsquishFloat(b, cMatch::BYTES_BEFORE_NEXTSTATETIME), m.nextStateTime);
    EXPECT_EQ(cMatchCodec::unsquish(b, cMatch::BYTES_BEFORE_STATE_COUNT), m.stateCount);
    EXPECT_EQ(cMatchCodec::unsquish(b, cMatch::BYTES_BEFORE_TIMELINE_ID), 3);
    EXPECT_EQ(cMatchCodec::unsquishFloat(b, 12), m.prevStateTime);
    EXPECT_EQ(cMatchCodec::unsquishFloat(b, 16), m.clockTime);
    EXPECT_EQ(cMatchCodec::unsquish(b, 20), m.squishHeaderFlags());
    EXPECT_EQ(cMatchCodec::unsquish(b, cMatch::BYTES_BEFORE_ENGINESTATE), m.engineState);
    EXPECT_EQ(cMatchCodec::unsquish(b, 24), m.nextEngineState);
    EXPECT_EQ(cMatchCodec::unsquish(b, 26), m.prevEngineState);
    // The current state's information starts at byte 28.
    EXPECT_EQ(cMatchCodec::unsquish(b, 28), 2);

    // The client's reader of the header gives the same fields.
    const StateMessageHeader h = StateMessageHeader::Read(b);
    // Compares with the match and not with the values read above, so the header's reader is
    // checked independently of the static readers.
    EXPECT_EQ(h.time, m.time);
    EXPECT_EQ(h.nextStateTime, m.nextStateTime);
    EXPECT_EQ(h.stateCount, m.stateCount);
    EXPECT_EQ(h.timelineID, 3);
    EXPECT_EQ(h.prevStateTime, m.prevStateTime);
    EXPECT_EQ(h.clockTime, m.clockTime);
    EXPECT_EQ(h.flags, m.squishHeaderFlags());
    EXPECT_EQ(h.engineState, m.engineState);
    EXPECT_EQ(h.nextEngineState, m.nextEngineState);
    EXPECT_EQ(h.prevEngineState, m.prevEngineState);
    // One byte short of the 28. The span points into the message, which outlives the call.
    EXPECT_THROW(StateMessageHeader::Read(std::span<const std::uint8_t>(b.data(), 27)), StateFormatError);
}

// Sends five messages from one server to one client, so a value left over from the case before
// would show as a wrong period or side.
TEST(StateMessageHeader, PeriodsAndSidesInTheFlagsReachTheClient) {
    ErrorLog log;
    auto server = state_message::makeServer(22);
    cMatch& s = *server->match;
    Client client(22);
    cMatch& c = client.m();
    struct Case {
        int period;
        TeamID inPlay;
        TeamID arrives;
    };
    // Each side has one bit in the flags, set for AWAY. UNDEFINED and BOTH therefore have no value
    // of their own and arrive as HOME. The periods 0 to 4 each appear once.
    const Case cases[] = {
        {0, TeamID::HOME, TeamID::HOME},      {1, TeamID::AWAY, TeamID::AWAY}, {2, TeamID::UNDEFINED, TeamID::HOME},
        {3, TeamID::BOTH, TeamID::HOME},      {4, TeamID::AWAY, TeamID::AWAY},
    };
    for (const Case& k : cases) {
        s.currentPeriod = k.period;
        s.teamInPlay = k.inPlay;
        s.nextTeamInPlay = k.inPlay;
        const Bytes b = writeCurrent(s);
        // The word comes back as a 32-bit integer, while periodFromHeaderFlags takes 16 bits,
        // hence the cast below. Period 4, for example, sets 0x40 and leaves bit 1 clear.
        const std::int32_t flags = cMatchCodec::unsquish(b, 20);
        // Bit 1 keeps its meaning: set in the second half only.
        EXPECT_EQ((flags & 1) != 0, k.period == 1) << k.period;
        EXPECT_EQ(cMatch::periodFromHeaderFlags(static_cast<std::uint16_t>(flags)), k.period);
        // A message is decoded into the loaded state, so the last saved state is loaded anew
        // before each one.
        c.loadState(c.stateHistory.back());
        c.unsquishMatchState(&c, b);
        EXPECT_EQ(c.currentPeriod, k.period);
        EXPECT_EQ(c.teamInPlay, k.arrives) << k.period;
        EXPECT_EQ(c.nextTeamInPlay, k.arrives) << k.period;
    }
}

// ---- what the client restores --------------------------------------------------------------

TEST(StateMessage, ClientRestoresTheStateTheServerWrote) {
    ErrorLog log;
    auto server = state_message::makeServer(23);
    cMatch& s = *server->match;
    state_message::playOneState(s, 1);
    state_message::playOneState(s, 2);
    s.currentState->engineStateInfo = s.engineStateInfo;
    // The holder is an away player on purpose: a decoder that looked the number up in the home
    // team would find another player, and the check of the team below would catch it.
    cPlayer* holder = s.team(TeamID::AWAY)->teamPos.get(7);
    ASSERT_NE(holder, nullptr);
    holder->freshness = 0.875f;  // 87.5 hundredths: halves go to the even neighbour
    s.ball->setPlayer(holder);
    const Bytes b = writeCurrent(s);

    Client client(23);
    cMatch& c = client.m();
    // The loaded state is remembered before decoding, to check at the end that the recorder was
    // given this same object.
    cState* loaded = c.currentState;
    c.unsquishMatchState(&c, b);

    EXPECT_EQ(c.time, s.time);
    EXPECT_EQ(c.nextStateTime, s.nextStateTime);
    EXPECT_EQ(c.stateCount, s.stateCount);
    EXPECT_EQ(c.prevStateTime, s.prevStateTime);
    EXPECT_EQ(c.clockTime, s.clockTime);
    EXPECT_EQ(c.engineState, s.engineState);
    EXPECT_EQ(c.nextEngineState, s.nextEngineState);
    EXPECT_EQ(c.prevEngineState, s.prevEngineState);
    EXPECT_EQ(c.playerOnBall, s.playerOnBall);
    EXPECT_EQ(c.nextPlayerOnBall, s.nextPlayerOnBall);
    EXPECT_EQ(c.action, s.action);
    EXPECT_EQ(c.prevAction, s.prevAction);
    // Fatal, since the two lines below reach through the pointer. The information compared is that
    // of the next state, so its team is the side next in play.
    ASSERT_TRUE(c.nextEngineStateInfo);
    EXPECT_EQ(c.nextEngineStateInfo->getString("type"), "pass");
    EXPECT_EQ(c.nextEngineStateInfo->getTeam("team"), s.nextTeamInPlay);
    for (TeamID side : {TeamID::HOME, TeamID::AWAY})
        EXPECT_EQ(c.team(side)->goalDirection, s.team(side)->goalDirection);

    // Team positions, player maps and the players' fields.
    for (TeamID side : {TeamID::HOME, TeamID::AWAY}) {
        cTeam* st = s.team(side);
        cTeam* ct = c.team(side);
        ASSERT_EQ(ct->teamPos.size(), st->teamPos.size());
        // The client's map by number holds as many players as stand on the pitch, not the whole
        // squad, which is why it is compared with the server's team positions.
        EXPECT_EQ(ct->players.size(), st->teamPos.size());
        for (const auto& [pos, sp] : st->teamPos) {
            cPlayer* cp = ct->teamPos.get(pos);
            ASSERT_NE(cp, nullptr) << pos;
            EXPECT_EQ(cp->playerNum, sp->playerNum);
            EXPECT_EQ(cp->teamPos, pos);
            // Both maps must lead to the same object. Two objects for one player would drift apart
            // as soon as one of them is changed.
            EXPECT_EQ(ct->players.get(cp->playerNum), cp);
            EXPECT_FALSE(cp->moved);
        }
    }
    // 0.875 is 87.5 hundredths, which rounds to 88 and comes back as 0.88. Rounding halves down
    // would give 0.87.
    EXPECT_EQ(c.team(TeamID::AWAY)->teamPos.get(7)->freshness, 0.88f);

    // The ball: the holder and the pieces.
    ASSERT_NE(c.ball->player, nullptr);
    EXPECT_EQ(c.ball->player->playerNum, holder->playerNum);
    // The holder must belong to the client's own team object; a pointer comparison shows that the
    // number was resolved on the client's side.
    EXPECT_EQ(c.ball->player->team, c.team(TeamID::AWAY));
    ASSERT_EQ(c.ball->sections->size(), s.ball->sections->size());
    for (std::size_t k = 0; k < s.ball->sections->size(); ++k) {
        const p3d& sp = *(*s.ball->sections)[k];
        const p3d& cp = *(*c.ball->sections)[k];
        // The start time of a piece is exact, but its kick position is not: the plane coordinate
        // may be off by a sixteenth of a metre and the height by a hundredth. Hence equality here
        // and a tolerance on the lines below.
        EXPECT_EQ(cp.t, sp.t);
        EXPECT_NEAR(cp.kickPosition->vx, sp.kickPosition->vx, 0.0625f);
        EXPECT_NEAR(cp.kickPosition->vz, sp.kickPosition->vz, 0.01f);
        EXPECT_EQ(cp.sections.size(), sp.sections.size());
    }

    // The match's loaded state goes to the statistics recorder.
    ASSERT_EQ(client.stats.seen.size(), 1u);
    // Equality of pointers: the recorder sees the state the message was decoded into, once, and
    // not a copy of it.
    EXPECT_EQ(client.stats.seen[0].get(), loaded);
}

// Checks which sections of a run are put into a message. The rest of the pitch is emptied so that
// the referee's block is the first one that is not a single zero byte.
TEST(StateMessage, RunWindowOfAPersonBlock) {
    ErrorLog log;
    auto server = state_message::makeServer(24);
    cMatch& s = *server->match;
    emptyPitch(s);
    // With these times the window is measured from 99, a second before the state, and from 103, a
    // second after its end.
    s.time = 100.0f;
    s.nextStateTime = 102.0f;

    // count and firstIndex describe the sections after the first one sent: section i of the block
    // must be times[firstIndex + i]. sentFirst differs from 0 just where the old start of a run is
    // left out.
    struct Case {
        const char* name;
        std::vector<float> times;
        std::int32_t count;
        int firstIndex;
        int sentFirst = 0;  // the section sent first
    };
    // The thirty times are 80 to 94, then 99.5, 100.5 and 101.5, then 122 to 133, so they rise
    // throughout.
    std::vector<float> thirty;
    // Index 15 is the first after time - 1 = 99; index 18 the first after next + 1 = 103.
    for (int i = 0; i < 30; ++i) thirty.push_back(i < 15 ? 80.0f + i : (i < 18 ? 99.5f + (i - 15) : 104.0f + i));
    // For the thirty sections the window runs from index 5, ten before index 15, to index 28, ten
    // after index 18: 24 sections, with section 0 sent ahead of them. In the last case a minute
    // before 100 is 40; the section in force then starts at 30, index 2, so it goes first and
    // indices 3 to 5 follow.
    const std::vector<Case> cases = {
        {"one section", {95.0f}, 0, 0},
        {"all at or before time - 1", {90.0f, 95.0f, 99.0f}, 0, 0},
        {"thirty sections", thirty, 24, 5},
        {"nothing before the state", {100.5f, 101.0f, 101.5f}, 2, 1},
        // Sections from more than a minute before the state are never sent
        // (how many of them are left depends on how far generation has got):
        // the run is sent as if it began with the one in force then.
        {"sections from long before", {10.0f, 20.0f, 30.0f, 50.0f, 100.5f, 101.0f}, 3, 3, 2},
    };
    for (const Case& k : cases) {
        // A new run object for each case, so its sections carry no marks from the messages written
        // before.
        s.referee->newRun = runAt(k.times);
        const Bytes b = writeCurrent(s);
        Walker w(b);
        w.skipHeaderAndInformation();
        w.offset();
        // Eleven positions for each of the two sides. A byte other than zero would mean that a
        // player block starts here, and everything read after it would be out of step, so the
        // check is fatal.
        for (int i = 0; i < 22; ++i) ASSERT_EQ(w.unsquishByte(), 0) << k.name;  // empty team positions
        const Walker::Person p = w.person();
        EXPECT_EQ(p.first->t, k.times[static_cast<std::size_t>(k.sentFirst)]) << k.name;
        EXPECT_EQ(p.count, k.count) << k.name;
        // The stop travels also when count is 0, as in the first two cases.
        EXPECT_EQ(p.stop, s.referee->newRun->stop) << k.name;
        for (int i = 0; i < p.count; ++i)
            EXPECT_EQ(p.sections[static_cast<std::size_t>(i)]->t,
                      k.times[static_cast<std::size_t>(k.firstIndex + i)])
                << k.name;
    }
}

TEST(StateMessage, ClientKeepsItsRunWithoutSectionsAndCutsItForNewOnes) {
    ErrorLog log;
    auto server = state_message::makeServer(25);
    cMatch& s = *server->match;
    s.time = 100.0f;
    s.nextStateTime = 102.0f;
    Client client(25);
    cMatch& c = client.m();
    // The sections at 100.5 and 120 lie beyond what the server sends later, so it can be seen
    // whether they are kept or cut.
    c.referee->newRun = runAt({50.0f, 60.0f, 99.5f, 100.5f, 120.0f});

    // All sections at or before time - 1: only the stop travels.
    s.referee->newRun = runAt({90.0f, 95.0f, 99.0f});
    // The server's run stops at 99 + 1 = 100. Its count is 0, so the client's five sections stay,
    // even those past the new stop, and just the stop changes from 121 to 100.
    c.unsquishMatchState(&c, writeCurrent(s));
    ASSERT_EQ(c.referee->newRun->sections.size(), 5u);
    EXPECT_EQ(c.referee->newRun->stop, 100.0f);

    // New sections from 99.5: the client's later ones go, the new ones follow,
    // and the run stops where its last section starts.
    s.referee->newRun = runAt({90.0f, 99.5f, 101.0f, 101.5f});
    // The section at 90 travels as the first and is not added to the client's run. The counted
    // ones start at 99.5: the client's 100.5 and 120 go, its own section at exactly 99.5 stays,
    // and so 99.5 appears twice.
    c.unsquishMatchState(&c, writeCurrent(s));
    std::vector<float> times;
    for (const Ref<cRunSection>& sec : c.referee->newRun->sections) times.push_back(sec->t);
    EXPECT_EQ(times, (std::vector<float>{50.0f, 60.0f, 99.5f, 99.5f, 101.0f, 101.5f}));
    // The server's own run stops at 102.5; the client ends at 101.5, the start of the last section
    // it received.
    EXPECT_EQ(c.referee->newRun->stop, 101.5f);
}

TEST(StateMessage, RotationSectionsTravelOnceAndDeadOnesNever) {
    ErrorLog log;
    auto server = state_message::makeServer(26);
    cMatch& s = *server->match;
    emptyPitch(s);
    // The constructor makes section 0 and each addSection one more, so numSections is 3. The
    // section pushed straight onto the list below does not raise that number, and this is what
    // makes it dead.
    Ref<cRot> rot = makeRef<cRot>(0.5f, 0.0f, 0.0f, 1.5f);
    rot->addSection(1.0f, 0.5f, 0.0f, 0.5f);
    rot->addSection(1.5f, -0.5f, 2.0f, 1.0f);
    rot->sections.push_back(makeRef<cRotSection>(1.2f, 9.0f, 9.0f, 9.0f));  // past numSections: dead
    // Marked as if an earlier message had carried it, so two of the three live sections are left
    // to send.
    rot->sections[0]->sentToClients = true;
    rot->flag = 1;
    s.referee->rot = rot;

    Bytes b = writeCurrent(s);
    Walker w(b);
    w.skipHeaderAndInformation();
    // Steps over the 22 zero bytes of the empty team positions to the referee's block.
    w.squishIdx += 22;
    const Walker::Person p = w.person();
    ASSERT_EQ(p.rotCount, 2);
    EXPECT_EQ(p.rot[0]->ang, 1.0f);
    EXPECT_EQ(p.rot[1]->ang, 1.5f);
    EXPECT_EQ(p.rotStop, 1.5f);
    EXPECT_EQ(p.rotFlag, 1);
    // Writing the message sets the marks. The dead section keeps its mark clear, because it was
    // not written.
    EXPECT_TRUE(rot->sections[1]->sentToClients && rot->sections[2]->sentToClients);
    EXPECT_FALSE(rot->sections[3]->sentToClients);

    // The client appends them after its live sections, dropping its dead ones.
    Client client(26);
    cMatch& c = client.m();
    // The client starts with one live and one dead section. The dead one has to go before the new
    // ones are appended: otherwise it would stand at index 1, inside the live range, and be taken
    // for a real turn.
    Ref<cRot> mine = makeRef<cRot>(0.1f, 0.0f, 0.0f, 0.0f);
    mine->sections.push_back(makeRef<cRotSection>(0.3f, 7.0f, 0.0f, 0.0f));  // dead
    c.referee->rot = mine;
    c.unsquishMatchState(&c, b);
    ASSERT_EQ(mine->sections.size(), 3u);
    // One section of its own and two received. The number of live sections must match the list
    // again after the append.
    EXPECT_EQ(mine->numSections, 3);
    EXPECT_EQ(mine->sections[1]->ang, 1.0f);
    EXPECT_EQ(mine->stop, 1.5f);
    EXPECT_EQ(mine->flag, 1);

    // A second message repeats none of them.
    b = writeCurrent(s);
    Walker again(b);
    again.skipHeaderAndInformation();
    again.squishIdx += 22;
    EXPECT_EQ(again.person().rotCount, 0);
}

// Covers the two conditions for an animation to be sent: its time lies within the state, and it
// has not been sent before.
TEST(StateMessage, AnimationsOfTheStateTravelOnceToTheirPlayer) {
    ErrorLog log;
    auto server = state_message::makeServer(27);
    cMatch& s = *server->match;
    s.time = 40.0f;
    s.nextStateTime = 42.0f;
    cPlayer* sp = s.team(TeamID::HOME)->teamPos.get(3);
    ASSERT_NE(sp, nullptr);
    auto anim = [](float t) { return makeRef<cPlayerAnimation>(PlayerAnimation::SHOOT, t); };
    // 40.5 lies inside the state, so the mark alone keeps this one out of the message.
    Ref<cPlayerAnimation> sent = anim(40.5f);
    sent->sentToClients = true;
    // Both ends of the state count: of the times 39.99, 40, 42 and 42.01 the two in the middle are
    // sent. Those outside keep their marks clear and so can still go with another state.
    sp->animationList = {anim(s.time - 0.01f), anim(40.0f), sent, anim(42.0f), anim(42.01f)};
    sp->animationList[1]->targetPos = makeRef<v3d>(52.0f, 1.0f, 0.5f);
    sp->animationList[1]->mirror = true;
    const Bytes b = writeCurrent(s);
    EXPECT_FALSE(sp->animationList[0]->sentToClients);
    EXPECT_TRUE(sp->animationList[1]->sentToClients);
    EXPECT_TRUE(sp->animationList[3]->sentToClients);
    EXPECT_FALSE(sp->animationList[4]->sentToClients);

    Client client(27);
    RecordingMatch& c = client.m();
    c.unsquishMatchState(&c, b);
    // Two of the five animations arrive, in the order of the list. Fatal, because both entries are
    // read below.
    ASSERT_EQ(c.handed.size(), 2u);
    cPlayer* cp = c.team(TeamID::HOME)->teamPos.get(3);
    // The animation is handed to the client's own player at that position, found anew on its side.
    EXPECT_EQ(c.handed[0].first, cp);
    EXPECT_EQ(c.handed[0].second->time, 40.0f);
    EXPECT_TRUE(c.handed[0].second->mirror);
    ASSERT_TRUE(c.handed[0].second->targetPos);
    EXPECT_EQ(c.handed[1].second->time, 42.0f);

    // handed is emptied first so that it holds just what the second message brings. The server's
    // marks leave that message without animations.
    c.handed.clear();
    c.unsquishMatchState(&c, writeCurrent(s));
    EXPECT_TRUE(c.handed.empty());
}

// ---- refusals --------------------------------------------------------------------------------

TEST(StateMessage, TruncatedOrOverlongMessagesAreRefusedAndChangeNothing) {
    ErrorLog log;
    auto server = state_message::makeServer(28);
    cMatch& s = *server->match;
    state_message::playOneState(s, 1);
    const Bytes b = writeCurrent(s);
    Client client(28);
    cMatch& c = client.m();
    const Fingerprint before = Fingerprint::of(c);
    // Tries all lengths from 0 to one byte less than the whole, so that every field has been the
    // one cut off at some point.
    for (std::size_t cut = 0; cut < b.size(); ++cut) {
        const Bytes prefix(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(cut));
        EXPECT_THROW(c.unsquishMatchState(&c, prefix), StateFormatError) << "cut at " << cut;
    }
    // One spare byte is enough for a refusal: a message has to be used up exactly, so that a
    // reader out of step with the writer is noticed.
    Bytes longer = b;
    longer.push_back(0);
    EXPECT_THROW(c.unsquishMatchState(&c, longer), StateFormatError);
    // Compared once after all the refusals. Any change left behind by one of them would still show
    // here, unless a later one had undone it exactly.
    EXPECT_TRUE(Fingerprint::of(c) == before);
    EXPECT_TRUE(client.stats.seen.empty());
    // The same client still takes the whole message, so the refusals did not leave it unable to go
    // on.
    c.unsquishMatchState(&c, b);
    EXPECT_EQ(c.time, s.time);
}

TEST(StateMessage, UnknownOrRepeatedPlayersAreRefused) {
    ErrorLog log;
    auto server = state_message::makeServer(29);
    cMatch& s = *server->match;
    Bytes b = writeCurrent(s);
    Client client(29);
    cMatch& c = client.m();
    const Fingerprint before = Fingerprint::of(c);

    // The dictionaries make the start of the player blocks vary, so the walker is used to find it.
    // The first byte of a block is the player's number, and zero there means an empty position.
    Walker w(b);
    w.skipHeaderAndInformation();
    const std::size_t firstBlock = static_cast<std::size_t>(w.offset());
    ASSERT_NE(b[firstBlock], 0);  // the home goalkeeper
    b[firstBlock] = 17;           // the squads hold numbers 1 to 16
    // The text of the error is checked too, so that a refusal for another reason does not pass for
    // this one. An exception of another type is not caught here and fails the test.
    try {
        c.unsquishMatchState(&c, b);
        FAIL() << "an unknown player was accepted";
    } catch (const StateFormatError& e) {
        EXPECT_NE(std::string(e.what()).find("no player 17"), std::string::npos) << e.what();
    }

    // One player at two team positions.
    cTeam* home = s.team(TeamID::HOME);
    // Positions 1 and 2 now share one player object. The server writes this without complaint; it
    // is the client that refuses a number it has already placed.
    home->teamPos.set(2, home->teamPos.get(1));
    EXPECT_THROW(c.unsquishMatchState(&c, writeCurrent(s)), StateFormatError);
    EXPECT_TRUE(Fingerprint::of(c) == before);
}

TEST(StateMessage, AStateWithoutTheBallsFlightIsRefused) {
    ErrorLog log;
    auto server = state_message::makeServer(30);
    cMatch& s = *server->match;
    state_message::playOneState(s, 1);
    // The list is replaced by an empty one and not by null, so the server can still write the
    // message, with no pieces in it.
    s.ball->sections = makeRef<cBall::PieceList>();
    const Bytes b = writeCurrent(s);
    Client client(30);
    cMatch& c = client.m();
    const Fingerprint before = Fingerprint::of(c);
    try {
        c.unsquishMatchState(&c, b);
        FAIL() << "a state without the ball's flight was accepted";
    } catch (const StateFormatError& e) {
        EXPECT_NE(std::string(e.what()).find("no ball-flight piece"), std::string::npos) << e.what();
    }
    EXPECT_TRUE(Fingerprint::of(c) == before);
    // After the refusal the client's ball still has its old flight and can give a position.
    EXPECT_NO_THROW(c.ball->getPositionAbs(0.0f));
}

TEST(StateMessage, AClientWithoutAStatisticsRecorderFailsLoudlyBeforeReading) {
    ErrorLog log;
    auto server = state_message::makeServer(30);
    const Bytes b = writeCurrent(*server->match);
    Client client(30);
    cMatch& c = client.m();
    // The message itself is valid; the recorder is the sole reason for the failure. The error is a
    // std::logic_error because the cause lies in how the client is set up and not in the bytes.
    c.statRecorder = nullptr;
    const Fingerprint before = Fingerprint::of(c);
    try {
        c.unsquishMatchState(&c, b);
        FAIL() << "decoded without a statistics recorder";
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("ProcessStatChanges"), std::string::npos) << e.what();
    }
    // An unchanged match shows that the recorder is checked before anything is applied, and not
    // when the decoded state is handed over at the end.
    EXPECT_TRUE(Fingerprint::of(c) == before);
}

// A section or animation marked as sent is left out of later messages. If a failed message kept
// its marks, clients would not get those parts at all.
TEST(StateMessage, AMessageThatCannotBeWrittenIsNotQueuedAndMarksNothingSent) {
    ErrorLog log;
    auto server = state_message::makeServer(31);
    cMatch& s = *server->match;
    Ref<cRot> rot = makeRef<cRot>(0.5f, 0.0f, 0.0f, 1.0f);
    rot->addSection(1.0f, 0.0f, 0.0f, 0.5f);
    s.referee->rot = rot;
    cPlayer* p = s.team(TeamID::HOME)->teamPos.get(1);
    // The time of the state itself lies within it, so this animation would be part of the message.
    p->animationList = {makeRef<cPlayerAnimation>(PlayerAnimation::SHOOT, s.time)};
    // A flight piece without its kick position cannot be written; it comes
    // after every person block.
    Ref<p3d> broken = makeRef<p3d>(makeRef<v3d>(0.0f, 0.0f, 0.11f), makeRef<v3d>(1.0f, 0.0f, 0.0f));
    broken->kickPosition = nullptr;
    s.ball->sections->push_back(broken);

    // The failure comes at the ball, after the person blocks with the run, the rotation and the
    // animation have been written. By then there is something to take back.
    EXPECT_THROW(s.squishMatchState(s.currentState), std::logic_error);
    EXPECT_TRUE(s.matchStateList.empty());
    EXPECT_TRUE(s.matchStateOriginalList.empty());
    EXPECT_FALSE(s.masterStateReady);
    EXPECT_FALSE(rot->sections[0]->sentToClients);
    EXPECT_FALSE(rot->sections[1]->sentToClients);
    EXPECT_FALSE(p->animationList[0]->sentToClients);
    EXPECT_FALSE(s.referee->newRun->sections[0]->sentToClients);

    // Without the broken piece the same state can be written, and the marks cleared after the
    // failure are set now. The failed try therefore costs no data.
    s.ball->sections->pop_back();
    s.squishMatchState(s.currentState);
    EXPECT_EQ(s.matchStateList.size(), 1u);
    EXPECT_TRUE(rot->sections[1]->sentToClients);
    EXPECT_TRUE(p->animationList[0]->sentToClients);
}

// The run windows and the flight's curve sections are marked sent as they
// are written, from bytes encoded afresh or kept from the try before; a
// message that fails later takes those marks back too, also for a section
// that stands twice, and a message that is written keeps them.
TEST(StateMessage, AFailedMessageTakesBackTheMarksOfTheRunWindowsAndTheCurveSections) {
    ErrorLog log;
    auto server = state_message::makeServer(32);
    cMatch& s = *server->match;
    // Collects the sections of the players on the pitch that are not marked yet. Sections already
    // marked are left out, because the checks below expect the marks to be clear after a failure.
    std::vector<cRunSection*> window;
    for (TeamID side : {TeamID::HOME, TeamID::AWAY})
        for (int pos = 1; pos <= 11; ++pos)
            if (cPlayer* p = s.team(side)->teamPos.get(pos); p && p->newRun)
                for (const Ref<cRunSection>& section : p->newRun->sections)
                    if (!section->sentToClients) window.push_back(section.get());
    // With an empty list the loops below would check nothing and pass.
    ASSERT_FALSE(window.empty());
    // A piece that can be written, with one curve section twice, before one that cannot.
    Ref<cCurveSection> curve = makeRef<cCurveSection>(s.time, makeRef<v3d>(1.0f, 2.0f, 0.3f),
                                                      makeRef<v3d>(4.0f, 0.5f, 1.0f), makeRef<v3d>(0.0f, 0.0f, -9.8f));
    Ref<cCurveSection> other = makeRef<cCurveSection>(s.time + 0.5f, makeRef<v3d>(3.0f, 2.0f, 0.6f),
                                                      makeRef<v3d>(4.0f, 0.5f, 0.0f), makeRef<v3d>(0.0f, 0.0f, -9.8f));
    Ref<p3d> good = makeRef<p3d>(makeRef<v3d>(0.0f, 0.0f, 0.11f), makeRef<v3d>(1.0f, 0.0f, 0.0f));
    good->t = s.time;
    // At its second place the section is already marked by the first. An undo that put back the
    // values found, in the order of writing, would end with the mark set; the repeated entry
    // catches this.
    good->sections = {curve, other, curve};
    Ref<p3d> broken = makeRef<p3d>(makeRef<v3d>(0.0f, 0.0f, 0.11f), makeRef<v3d>(1.0f, 0.0f, 0.0f));
    broken->kickPosition = nullptr;
    // The order matters: the good piece has to be written, and its curve sections marked, before
    // the broken one makes the message fail.
    s.ball->sections->push_back(good);
    s.ball->sections->push_back(broken);

    // The second try finds the bytes the first one kept, and copies them.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_THROW(s.squishMatchState(s.currentState), std::logic_error);
        for (cRunSection* section : window) EXPECT_FALSE(section->sentToClients) << "attempt " << attempt;
        EXPECT_FALSE(curve->sentToClients) << "attempt " << attempt;
        EXPECT_FALSE(other->sentToClients) << "attempt " << attempt;
    }

    // Takes away the broken piece alone; the good one with the repeated section stays and is
    // written.
    s.ball->sections->pop_back();
    s.squishMatchState(s.currentState);
    ASSERT_EQ(s.matchStateList.size(), 1u);
    EXPECT_TRUE(curve->sentToClients);
    EXPECT_TRUE(other->sentToClients);
    // any_of and not all_of: a message carries a window of a run, so some of the collected
    // sections may lie outside it and stay unmarked.
    EXPECT_TRUE(std::any_of(window.begin(), window.end(), [](const cRunSection* r) { return r->sentToClients; }));
}

// Only the loaded state can be written: the message carries the engine
// objects as they stand, which are the loaded state's.
TEST(StateMessage, AStateThatIsNotLoadedIsRefusedAndNothingIsWritten) {
    ErrorLog log;
    auto server = state_message::makeServer(36);
    cMatch& s = *server->match;
    for (int k = 1; k <= 2; ++k) state_message::playOneState(s, k);
    ASSERT_GE(s.stateHistory.size(), 3u);
    // Index 0 is the state the match began with, so index 1 is the first one played. The second
    // one played is loaded.
    Ref<cState> other = s.stateHistory[1];
    ASSERT_FALSE(s.stateLoaded(other));
    cRunSection* first = s.referee->newRun->sections[0];
    // The mark is remembered and not assumed to be clear; what counts is that the refused call
    // leaves it as it was.
    const bool firstSent = first->sentToClients;
    try {
        s.squishMatchState(other);
        ADD_FAILURE() << "a state that is not loaded was written";
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("not the one loaded"), std::string::npos) << e.what();
    }
    EXPECT_TRUE(s.matchStateList.empty());
    EXPECT_TRUE(s.matchStateOriginalList.empty());
    EXPECT_FALSE(s.masterStateReady);
    EXPECT_EQ(first->sentToClients, firstSent);

    // Loaded, the same state is written.
    s.loadState(other);
    s.squishMatchState(other);
    EXPECT_EQ(s.matchStateList.size(), 1u);
    EXPECT_EQ(s.matchStateOriginalList.back().get(), other.get());
}

// ---- client intake ----------------------------------------------------------------------------

TEST(StateIntake, MessagesAreOrderedByStateCountNewcomersFirst) {
    ErrorLog log;
    Client client(32);
    cMatch& c = client.m();
    // Counts and tags arrive as 5/1, 3/2, 7/3, 3/4, -1/5 and 65535/6. Sorted by count this gives
    // the tags 5, 4, 2, 1, 3, 6: tag 4 stands before tag 2 because a newcomer goes ahead of an
    // equal count.
    c.InsertNewlyReceivedState(header(10.0f, 12.0f, 5, 1));
    c.InsertNewlyReceivedState(header(10.0f, 12.0f, 3, 2));
    c.InsertNewlyReceivedState(header(10.0f, 12.0f, 7, 3));
    c.InsertNewlyReceivedState(header(10.0f, 12.0f, 3, 4));
    c.InsertNewlyReceivedState(header(10.0f, 12.0f, 32767, 5));  // travels as -1
    // The highest value of the two bytes is read as unsigned and goes last. Read as signed it
    // would be -1 and go to the front.
    c.InsertNewlyReceivedState(header(10.0f, 12.0f, 65535, 6));
    std::vector<int> order, counts;
    for (const ReceivedStateMessage& m : c.freshServerStates) {
        order.push_back(m.bytes[27]);
        counts.push_back(m.header.stateCount);  // read once, at intake
    }
    EXPECT_EQ(order, (std::vector<int>{5, 4, 2, 1, 3, 6}));
    EXPECT_EQ(counts, (std::vector<int>{-1, 3, 3, 5, 7, 65535}));

    // Too short for a header: dropped with an error, nothing queued.
    c.InsertNewlyReceivedState(Bytes(27, 0));
    EXPECT_EQ(c.freshServerStates.size(), 6u);
    EXPECT_TRUE(log.mentions("shorter than the 28-byte header"));
}

TEST(StateIntake, AStateBeforeTheOldestKeptIsDroppedNotRolledBackTo) {
    // A newer timeline starting before anything the client keeps (here just
    // below zero) would roll the persons and the ball back to no runs at all.
    ErrorLog log;
    Client client(34);
    cMatch& c = client.m();
    const std::size_t states = c.stateHistory.size();
    const float time = c.time;
    const std::size_t pieces = c.ball->sections->size();
    ASSERT_GT(pieces, 0u);
    // The three start times below are chosen around this oldest state at 0, so the test depends on
    // it.
    ASSERT_EQ(c.stateHistory.front()->time, 0.0f);
    // Just before the oldest state, exactly at it, and not a number. A NaN makes every ordering
    // comparison false, so it would slip past a check written as "drop if start is less".
    for (float start : {-0.001f, 0.0f, std::numeric_limits<float>::quiet_NaN()}) {
        Bytes message = header(start, 2.0f, 7, 1);
        // The high byte of the timeline, so the timeline is 0x1200, or 4608.
        message[10] = 0x12;  // a timeline newer than any seen
        c.InsertNewlyReceivedState(message);
        c.InjectServerStates(0.0f);
        // The message is gone from the queue and no state comes of it. If it stayed at the front,
        // it would hold up the messages behind it.
        EXPECT_EQ(c.GetServerState(), nullptr);
        EXPECT_TRUE(c.serverStates.empty());
    }
    EXPECT_TRUE(log.mentions("lies before the oldest state kept"));
    // The number of states, the time and the flight pieces are compared with the values from
    // before the loop, so the three messages together must have changed none of them.
    EXPECT_EQ(c.stateHistory.size(), states);
    EXPECT_EQ(c.time, time);
    EXPECT_EQ(c.ball->sections->size(), pieces);
}

TEST(StateIntake, InjectionTakesTheLateJoinersCountAndShortensOnlyEarlierEnds) {
    ErrorLog log;
    Client client(33);
    cMatch& c = client.m();
    // The saved state ends at 5, after the first message starts at 4. This overlap is what the
    // injection has to remove.
    ASSERT_EQ(c.stateHistory.back()->nextStateTime, 5.0f);
    c.loadAllStates = true;
    c.InsertNewlyReceivedState(header(4.0f, 9.0f, 40, 1));   // starts before the saved state ends
    c.InsertNewlyReceivedState(header(8.0f, 11.0f, 41, 2));  // starts before message 1 ends
    c.InsertNewlyReceivedState(header(12.0f, 14.0f, 42, 3)); // starts after message 2 ends
    // An end is pulled back to where the next state starts: the saved state from 5 to 4, and
    // message 1 from 9 to 8. Message 2 ends at 11 and message 3 starts at 12, so that end stays
    // and a gap from 11 to 12 remains.
    c.InjectServerStates(0.0f);
    EXPECT_TRUE(c.freshServerStates.empty());
    EXPECT_FALSE(c.loadAllStates);
    EXPECT_FALSE(c.clientJoiningLate);
    // 40 is the count of the first message in order, not that of the newest one.
    EXPECT_EQ(c.stateCount, 40);
    ASSERT_EQ(c.serverStates.size(), 3u);
    EXPECT_EQ(c.stateHistory.back()->nextStateTime, 4.0f);
    EXPECT_EQ(c.serverStates[0].header.nextStateTime, 8.0f);
    EXPECT_EQ(c.serverStates[1].header.nextStateTime, 11.0f);  // never lengthened
    EXPECT_EQ(c.serverStates[2].header.nextStateTime, 14.0f);
    // The header changes, the bytes stay as they arrived.
    EXPECT_EQ(cMatchCodec::unsquishFloat(c.serverStates[0].bytes, 4), 9.0f);
    EXPECT_EQ(c.serverStates[0].bytes, header(4.0f, 9.0f, 40, 1));

    // The count is taken once only.
    c.InsertNewlyReceivedState(header(14.0f, 16.0f, 50, 4));
    c.InjectServerStates(0.0f);
    EXPECT_EQ(c.stateCount, 40);
}

// The queued header is what is applied: a message made to end where the
// next one starts ends there in the match, whatever its bytes say.
TEST(StateIntake, TheAppliedStateEndsWhereItsQueuedHeaderSays) {
    ErrorLog log;
    std::vector<Bytes> messages;
    {
        // The server lives just inside this block. The messages are copied out before it is
        // destroyed, so the client cannot lean on any of its objects.
        auto server = state_message::makeServer(35);
        cMatch& s = *server->match;
        for (int k = 1; k <= 2; ++k) state_message::playOneState(s, k);
        s.SquishValidStates(s.time);
        messages.assign(s.matchStateList.begin(), s.matchStateList.end());
    }
    ASSERT_EQ(messages.size(), 2u);
    const float nextStarts = cMatchCodec::unsquishFloat(messages[1], 0);
    // The first message claims to end a second after the next one starts.
    Bytes longer = messages[0];
    const float claimed = nextStarts + 1.0f;
    std::memcpy(longer.data() + cMatch::BYTES_BEFORE_NEXTSTATETIME, &claimed, 4);

    Client client(35);
    cMatch& c = client.m();
    c.InsertNewlyReceivedState(longer);
    c.InsertNewlyReceivedState(messages[1]);
    c.InjectServerStates(0.0f);
    ASSERT_EQ(c.serverStates.size(), 2u);
    // The injection has put the start of the second message in place of the claimed end, which lay
    // a second later.
    EXPECT_EQ(c.serverStates[0].header.nextStateTime, nextStarts);
    EXPECT_EQ(c.serverStates[0].bytes, longer);
    Ref<cState> applied = c.GetServerState();
    ASSERT_NE(applied, nullptr);
    // Both the returned state and the match must end at the corrected time. Reading the end from
    // the bytes while applying would bring back the claimed one.
    EXPECT_EQ(applied->nextStateTime, nextStarts);
    EXPECT_EQ(c.nextStateTime, nextStarts);
}

TEST(StateIntake, AMessageThatCannotBeDecodedIsDroppedAndTheNextApplied) {
    ErrorLog log;
    std::vector<Bytes> messages;
    {
        auto server = state_message::makeServer(34);
        cMatch& s = *server->match;
        for (int k = 1; k <= 2; ++k) state_message::playOneState(s, k);
        s.SquishValidStates(s.time);
        messages.assign(s.matchStateList.begin(), s.matchStateList.end());
    }
    ASSERT_EQ(messages.size(), 2u);
    Client client(34);
    cMatch& c = client.m();
    Bytes broken = messages[0];
    // 40 bytes hold the 28 of the header, so the intake accepts the message. It fails when it is
    // decoded, and that is the path wanted here.
    broken.resize(40);  // a whole header, but nothing after it
    c.InsertNewlyReceivedState(broken);
    c.InsertNewlyReceivedState(messages[1]);
    c.InjectServerStates(0.0f);
    ASSERT_EQ(c.serverStates.size(), 2u);

    // A failed decode gives a null pointer, as an empty queue does. The caller cannot tell the two
    // apart by the result; the log entry and the length of the queue show the difference.
    EXPECT_EQ(c.GetServerState(), nullptr);
    EXPECT_TRUE(log.mentions("could not be decoded"));
    ASSERT_EQ(c.serverStates.size(), 1u);  // it does not stay at the front
    Ref<cState> applied = c.GetServerState();
    ASSERT_NE(applied, nullptr);
    // The second message is applied although the state before it was lost. Its place in the match
    // comes from its own header.
    EXPECT_EQ(applied->time, cMatchCodec::unsquishFloat(messages[1], 0));
    EXPECT_TRUE(c.serverStates.empty());
    // The state the client began with and the one applied; the broken message left no entry.
    EXPECT_EQ(c.stateHistory.size(), 2u);
}

// ---- end to end -------------------------------------------------------------------------------

// A server on its own thread writes its states; the client receives them
// compressed, out of order, and applies them through its frame driver.
TEST(StateMessageEndToEnd, ServerStatesReachAClientThroughTheProtocolsCompression) {
    ErrorLog log;
    constexpr int kSeed = 35;
    constexpr int kStates = 5;
    // Plain values copied out of the server's states, because the server is destroyed at the end
    // of its thread.
    struct Expected {
        float time, next;
        int engineState, nextEngineState;
        TeamID teamInPlay;
        int playerOnBall;
    };
    // Sampled positions of every carried person: [person][sample].
    std::vector<Expected> expected;
    std::vector<std::vector<std::array<float, 2>>> samples;
    std::vector<float> sampleTimes;
    std::vector<Bytes> compressed;
    // The thread fills the vectors declared outside it by reference. They are read after join(),
    // which puts all of its writes before those reads, so no lock is needed.
    std::thread serverThread([&] {
        auto server = state_message::makeServer(kSeed);
        cMatch& s = *server->match;
        for (int k = 1; k <= kStates; ++k) state_message::playOneState(s, k);
        s.SquishValidStates(s.time);
        // Starts at 1 because index 0 is the state the match began with, for which no message is
        // expected: kStates messages against kStates + 1 states.
        for (std::size_t i = 1; i < s.stateHistory.size(); ++i) {
            const cState& st = *s.stateHistory[i];
            expected.push_back({st.time, st.nextStateTime, st.engineState, st.nextEngineState, st.teamInPlay,
                                st.playerOnBall});
        }
        // Samples from the start of the first played state to the end of the last, in steps of
        // 0.37 s.
        for (float t = s.stateHistory[1]->time; t < s.nextStateTime; t += 0.37f) sampleTimes.push_back(t);
        // simTime is set to 0 before the runs are sampled, here and again on the client's side, so
        // that both are read under the same setting.
        cMatch::simTime = 0.0f;
        for (cPerson* p : state_message::messagePersons(s)) {
            std::vector<std::array<float, 2>> at;
            for (float t : sampleTimes) {
                Ref<v3d> pos = p->newRun->position(t);
                at.push_back({pos->vx, pos->vy});
            }
            samples.push_back(at);
        }
        for (const Bytes& m : s.matchStateList) compressed.push_back(deflateRaw(m));
    });
    serverThread.join();
    ASSERT_EQ(compressed.size(), static_cast<std::size_t>(kStates));

    Client client(kSeed);
    cMatch& c = client.m();
    // The messages come in as 2, 0, 4, 1, 3; the intake has to put them in order by their counts
    // before they are applied.
    for (int i : {2, 0, 4, 1, 3}) c.InsertNewlyReceivedState(inflateRaw(compressed[static_cast<std::size_t>(i)]));
    // A single frame at the start of the first state is enough to apply all five messages, as the
    // empty queues below show.
    c.update(expected.front().time, 0.02f);

    EXPECT_TRUE(c.freshServerStates.empty());
    EXPECT_TRUE(c.serverStates.empty());
    ASSERT_EQ(c.stateHistory.size(), static_cast<std::size_t>(kStates) + 1);
    for (int k = 0; k < kStates; ++k) {
        // Shifted by one, since the client's history also begins with a state of its own.
        const cState& st = *c.stateHistory[static_cast<std::size_t>(k) + 1];
        const Expected& e = expected[static_cast<std::size_t>(k)];
        EXPECT_EQ(st.time, e.time) << k;
        EXPECT_EQ(st.nextStateTime, e.next) << k;
        EXPECT_EQ(st.engineState, e.engineState) << k;
        EXPECT_EQ(st.nextEngineState, e.nextEngineState) << k;
        // A side other than AWAY arrives as HOME, so the expected value is folded the same way
        // before comparing.
        EXPECT_EQ(st.teamInPlay, e.teamInPlay == TeamID::AWAY ? TeamID::AWAY : TeamID::HOME) << k;
        EXPECT_EQ(st.playerOnBall, e.playerOnBall) << k;
    }
    EXPECT_EQ(client.stats.seen.size(), static_cast<std::size_t>(kStates));

    // Every person follows the server's run to within what the plane
    // encoding keeps (1/16 m of position, 1/16 m/s of velocity).
    cMatch::simTime = 0.0f;
    const std::vector<cPerson*> persons = state_message::messagePersons(c);
    // Fatal, because samples is indexed by person below. The comparison relies on messagePersons
    // listing the persons in the same order for both matches.
    ASSERT_EQ(persons.size(), samples.size());
    for (std::size_t p = 0; p < persons.size(); ++p) {
        for (std::size_t i = 0; i < sampleTimes.size(); ++i) {
            Ref<v3d> pos = persons[p]->newRun->position(sampleTimes[i]);
            // The tolerance is wider than 1/16 because an error in velocity grows with time:
            // 0.0625 m plus two seconds at 0.0625 m/s is 0.1875 m, still below 0.2.
            EXPECT_NEAR(pos->vx, samples[p][i][0], 0.2f) << "person " << p << " at " << sampleTimes[i];
            EXPECT_NEAR(pos->vy, samples[p][i][1], 0.2f) << "person " << p << " at " << sampleTimes[i];
        }
    }
}

// ---- side blocks ------------------------------------------------------------------------------

namespace {

// The count is written high byte first, so 2 becomes 00 02. It is not checked against the entries,
// which lets the tests below give a wrong one; -1 becomes FF FF. entries is taken by value, so the
// caller's block stays as it was.
Bytes withTrailingCount(Bytes entries, std::int32_t count) {
    entries.push_back(static_cast<std::uint8_t>((count >> 8) & 0xFF));
    entries.push_back(static_cast<std::uint8_t>(count & 0xFF));
    return entries;
}

// The debug blocks have their count in front. An empty block is still two bytes long, 00 00.
Bytes withLeadingCount(const Bytes& entries, std::int32_t count) {
    Bytes b(entries.size() + 2);
    b[0] = static_cast<std::uint8_t>((count >> 8) & 0xFF);
    b[1] = static_cast<std::uint8_t>(count & 0xFF);
    std::copy(entries.begin(), entries.end(), b.begin() + 2);
    return b;
}

}  // namespace

// Pauses, phases and results name their chain by its ID. Here they arrive before the chain does,
// are parked, and have to be attached when it comes.
TEST(StateSideBlocks, RecordsOfAChainNotYetKnownWaitForIt) {
    ErrorLog log;
    auto server = state_message::makeServer(36);
    cMatch& s = *server->match;
    MatchInteractions& sreg = *s.interactions;
    Ref<InteractionChain> chain = makeRef<InteractionChain>(&sreg, true);
    chain->OverwriteChainID(42);
    chain->team = TeamID::HOME;
    chain->startTime = 61.5f;
    chain->phases[0]->startTime = 60.0f;
    chain->phases[0]->endTime = 63.0f;
    // The pause points to its chain without owning it, so the chain must outlive the pauses. The
    // pause time is set 0.35 s before the state time, which keeps the two fields from being
    // mistaken for each other.
    auto pauseOf = [&](std::int32_t id, float stateTime) {
        Ref<InteractionPause> p = makeRef<InteractionPause>();
        p->chain = chain.get();
        p->pauseID = id;
        p->timelineID = 2;
        p->engineState = 1;
        p->duration = 4.0f;
        p->stateTime = stateTime;
        p->pauseTime = stateTime - 0.35f;
        p->position = makeRef<v3d>(10.0f, -5.0f, 0.0f);
        p->endPosition = makeRef<v3d>(30.0f, 2.0f, 0.0f);
        p->beforePauseInteractionType = eInteractionType::Pass;
        return p;
    };
    // Pause 7 belongs to the chain and travels inside the chain's record. Pause 8 just points to
    // the chain and is written as a record of its own.
    chain->firstPause = pauseOf(7, 62.0f);
    Ref<InteractionPause> later = pauseOf(8, 66.0f);
    // The phase knows its chain but is not in the chain's list, so the chain's record holds one
    // phase and this one arrives separately.
    Ref<InteractionPhase> phase =
        makeRef<InteractionPhase>(chain.get(), 65.0f, 67.0f, InteractionPhase::ePhaseType::Pause);
    Ref<MatchPauseResult> result = makeRef<MatchPauseResult>(chain.get(), InteractionConstants::Conclusion::Saved,
                                                             68.0f, makeRef<v3d>(50.0f, 1.0f, 0.0f));

    Bytes pauses, phases, results, chains;
    s.SquishInteractionPause(later, pauses);
    s.SquishInteractionPhase(phase, phases);
    s.SquishInteractionPauseResult(result, results);
    s.SquishInteractionChain(chain, chains);
    EXPECT_TRUE(later->sentToClients && phase->sentToClients && result->sentToClients && chain->sentToClients);

    Client client(36);
    cMatch& c = client.m();
    MatchInteractions& reg = *c.interactions;
    // The client's registry may already hold entries, so the checks compare with the sizes from
    // before and do not expect fixed numbers.
    const std::size_t pendingBefore = reg.pendingPauses.size();
    const std::size_t chainsBefore = reg.interactionChains.size();
    // Chain 42 is unknown to the client at this point, so these three calls park their records.
    c.UnsquishInteractionPauses(&reg, withTrailingCount(pauses, 1));
    c.UnsquishInteractionPhases(&reg, withTrailingCount(phases, 1));
    c.UnsquishInteractionPauseResult(&reg, withTrailingCount(results, 1));
    ASSERT_EQ(reg.unassignedPauses.size(), 1u);
    ASSERT_EQ(reg.unassignedPhases.size(), 1u);
    ASSERT_EQ(reg.unassignedPauseResults.size(), 1u);
    EXPECT_EQ(reg.unassignedPauses[0].pause->PauseID(), 8);
    // A parked pause must not be in the pending list yet, since it has no chain to belong to.
    EXPECT_EQ(reg.pendingPauses.size(), pendingBefore);

    // The arrival of the chain empties all three lists of parked records. A record left there
    // would be attached to nothing.
    c.UnsquishInteractionChains(&reg, withTrailingCount(chains, 1));
    EXPECT_TRUE(reg.unassignedPauses.empty() && reg.unassignedPhases.empty() && reg.unassignedPauseResults.empty());
    ASSERT_EQ(reg.interactionChains.size(), chainsBefore + 1);
    InteractionChain* got = reg.interactionChains.back();
    // The chain can be found by its ID, and that is the same object as the last one in the list.
    EXPECT_EQ(got, reg.GetChain(42));
    EXPECT_EQ(got->team, TeamID::HOME);
    EXPECT_EQ(got->startTime, 61.5f);
    ASSERT_TRUE(got->firstPause);
    EXPECT_EQ(got->firstPause->PauseID(), 7);
    EXPECT_TRUE(got->firstPause->firstPauseInChain);
    EXPECT_EQ(got->firstPause->stateTime, 62.0f);
    EXPECT_EQ(got->firstPause->beforePauseInteractionType, eInteractionType::Pass);
    // The chain's own phase, then the one that waited for it.
    ASSERT_EQ(got->phases.size(), 2u);
    EXPECT_EQ(got->phases[0]->endTime, 63.0f);
    EXPECT_EQ(got->phases[1]->startTime, 65.0f);
    EXPECT_EQ(got->phases[1]->chain, got);
    // Both pauses wait in the pending list, the parked one on its chain now.
    ASSERT_EQ(reg.pendingPauses.size(), pendingBefore + 2);
    EXPECT_EQ(reg.GetPauseWithID(8)->chain, got);
    ASSERT_FALSE(reg.pauseResults.empty());
    EXPECT_EQ(reg.pauseResults.back()->chain, got);
    EXPECT_EQ(reg.pauseResults.back()->conclusion, InteractionConstants::Conclusion::Saved);

    // Records of a known chain join it at once.
    Bytes more;
    // The chain is known by now, so the phase goes straight to it as the third, without being
    // parked.
    s.SquishInteractionPhase(makeRef<InteractionPhase>(chain.get(), 70.0f, 71.0f, InteractionPhase::ePhaseType::Result),
                             more);
    c.UnsquishInteractionPhases(&reg, withTrailingCount(more, 1));
    EXPECT_EQ(got->phases.size(), 3u);
}

TEST(StateSideBlocks, GoalsHighlightsAnimationSummaryAndDebugDrawing) {
    ErrorLog log;
    auto server = state_message::makeServer(37);
    cMatch& s = *server->match;
    Client client(37);
    cMatch& c = client.m();

    Bytes goals;
    // Both goals are appended to one buffer, with a single count of 2 behind the last.
    s.SquishGoalScoredData(makeRef<GoalScoredData>(300.0f, makeRef<v3d>(52.0f, 1.25f, 0.5f)), goals);
    s.SquishGoalScoredData(makeRef<GoalScoredData>(900.0f, makeRef<v3d>(-52.0f, -2.0f, 1.0f)), goals);
    c.UnsquishGoalScoredData(withTrailingCount(goals, 2));
    ASSERT_EQ(c.goalsScored.size(), 2u);
    EXPECT_EQ(c.goalsScored[1]->time, 900.0f);
    EXPECT_EQ(c.goalsScored[0]->position->vy, 1.25f);

    Bytes highlight;
    // A highlight has no count. It is two floats and one byte for the type of event, 9 bytes in
    // all.
    s.squishFloat(120.0f, highlight);
    s.squishFloat(130.0f, highlight);
    s.squishByte(static_cast<std::int32_t>(MatchEventType::KickOff), highlight);
    const std::size_t reports = c.minorityReport->reports.size();
    c.UnsquishMinorityReport(&c, highlight);
    ASSERT_EQ(c.minorityReport->reports.size(), reports + 1);
    const auto& report = *c.minorityReport->reports.back();
    EXPECT_EQ(report.startTime, 120.0f);
    EXPECT_EQ(report.endTime, 130.0f);
    EXPECT_EQ(report.minorityReportType, MatchEventType::KickOff);
    EXPECT_FALSE(report.shownReport);

    // The summary counts the on-pitch players that have animations.
    EXPECT_FALSE(s.HasPlayerAnimationsToBroadcast(0.0f));
    EXPECT_EQ(s.playerAnimationBytes, (Bytes{0, 0}));
    cPlayer* p = s.team(TeamID::AWAY)->teamPos.get(4);
    // Two animations of one player make one entry. Its third byte is the player's number and the
    // next two are the number of animations, 2; the last two bytes are the number of players, 1.
    p->animationList = {makeRef<cPlayerAnimation>(PlayerAnimation::SHOOT, 1.0f),
                        makeRef<cPlayerAnimation>(PlayerAnimation::SHOOT, 2.0f)};
    EXPECT_TRUE(s.HasPlayerAnimationsToBroadcast(0.0f));
    EXPECT_EQ(s.playerAnimationBytes,
              (Bytes{0, 0, static_cast<std::uint8_t>(p->playerNum), 0, 2, 0, 1}));
    c.UnsquishAnimations(s.playerAnimationBytes);
    Bytes stranger = s.playerAnimationBytes;
    // Byte 2 is the player's number, and 99 is no player the client knows, so the block is
    // refused.
    stranger[2] = 99;
    EXPECT_THROW(c.UnsquishAnimations(stranger), StateFormatError);

    Bytes points;
    s.SquishDebugPoint(MatchDebugSettings::pitchDebugPoint(makeRef<v3d>(5.0f, 6.0f, 0.0f), {1.0f, 0.0f, 0.0f, 1.0f},
                                                           MatchDebugSettings::pitchDebugPoint::Cross),
                       points);
    c.UnsquishDebugPoints(withLeadingCount(points, 1));
    ASSERT_EQ(c.debugPoints.size(), 1u);
    EXPECT_EQ(c.debugPoints[0].shape, MatchDebugSettings::pitchDebugPoint::Cross);
    EXPECT_EQ(c.debugPoints[0].color[0], 1.0f);
    EXPECT_EQ(c.debugPoints[0].point->vx, 5.0f);

    Bytes logs;
    s.squishString("offside line", logs);
    c.UnsquishDebugLogs(withLeadingCount(logs, 1));
    EXPECT_EQ(c.debugLogs, (std::vector<std::string>{"offside line"}));

    // Lines join the match's queue; a cut block adds none.
    Bytes lines;
    s.SquishDebugLine(makeRef<v3d>(0.0f, 0.0f, 0.0f), makeRef<v3d>(1.0f, 1.0f, 0.0f), {0.0f, 0.0f, 1.0f, 0.5f},
                      lines);
    s.SquishDebugLine(makeRef<v3d>(-3.0f, 2.0f, 0.0f), makeRef<v3d>(4.0f, -5.0f, 0.0f), {1.0f, 1.0f, 0.0f, 1.0f},
                      lines);
    // The first line is whole and just the last byte of the second is cut, while the count still
    // says 2. The block has to be read completely before any line is queued, or the first one
    // would stay behind.
    EXPECT_THROW(c.UnsquishDebugLines(withLeadingCount(Bytes(lines.begin(), lines.end() - 1), 2)), StateFormatError);
    EXPECT_TRUE(c.debugLines.empty());
    // A count of zero without entries is a valid block and adds nothing.
    c.UnsquishDebugLines(withLeadingCount({}, 0));
    c.UnsquishDebugLines(withLeadingCount(lines, 2));
    ASSERT_EQ(c.debugLines.size(), 2u);
    EXPECT_EQ(c.debugLines[0].end->vx, 1.0f);
    EXPECT_EQ(c.debugLines[0].color[2], 1.0f);
    EXPECT_EQ(c.debugLines[1].start->vx, -3.0f);
    EXPECT_EQ(c.debugLines[1].end->vy, -5.0f);
    EXPECT_EQ(c.debugLines[1].color[0], 1.0f);

    // The frame draws the queue into the debug line recorder and empties it.
    const std::array<float, 4> firstColour = c.debugLines[0].color;
    // The recorder is reached through current() and not created here, so it may hold lines from
    // elsewhere. It is cleared before the drawing, to make the count of 2 exact, and again at the
    // end.
    DebugLineRecorder::current().clear();
    c.DrawQueuedDebugLines(12.0f);
    EXPECT_TRUE(c.debugLines.empty());
    const std::vector<DebugLineRecorder::Line>& drawn = DebugLineRecorder::current().lines();
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[1].x0, -3.0f);
    EXPECT_EQ(drawn[1].y0, 2.0f);
    EXPECT_EQ(drawn[1].x1, 4.0f);
    EXPECT_EQ(drawn[1].y1, -5.0f);
    EXPECT_EQ(drawn[0].colour, firstColour);
    // The time given to the draw call becomes the start of the line; the line then lasts 10
    // seconds.
    EXPECT_EQ(drawn[0].startTime, 12.0f);
    EXPECT_EQ(drawn[0].duration, 10.0f);
    DebugLineRecorder::current().clear();
}

TEST(StateSideBlocks, CorruptBlocksAreRefusedAndChangeNothing) {
    ErrorLog log;
    auto server = state_message::makeServer(38);
    cMatch& s = *server->match;
    Client client(38);
    cMatch& c = client.m();
    Bytes goals;
    s.SquishGoalScoredData(makeRef<GoalScoredData>(300.0f, makeRef<v3d>(52.0f, 1.0f, 0.5f)), goals);
    struct Case {
        const char* name;
        Bytes block;
    };
    // goals holds one entry. Each block breaks one thing: it has no bytes for a count, the count
    // is too high, the count is negative, one byte is left over, or one byte is lacking.
    const std::vector<Case> cases = {
        {"no count", Bytes{}},
        {"count beyond the entries", withTrailingCount(goals, 2)},
        {"count of -1", withTrailingCount(goals, -1)},
        {"bytes after the entries", withTrailingCount([&] { Bytes g = goals; g.push_back(0); return g; }(), 1)},
        {"entry cut short", withTrailingCount(Bytes(goals.begin(), goals.end() - 1), 1)},
    };
    for (const Case& k : cases) EXPECT_THROW(c.UnsquishGoalScoredData(k.block), StateFormatError) << k.name;
    // Checked once after all the cases. The entry itself is valid in four of them, so a decoder
    // that applied entries as it read them would have left a goal here.
    EXPECT_TRUE(c.goalsScored.empty());

    // An unknown phase type in the second entry: the first is not applied either.
    Bytes phases;
    Ref<InteractionChain> chain = makeRef<InteractionChain>(s.interactions.get(), true);
    s.SquishInteractionPhase(chain->phases[0], phases);
    s.SquishInteractionPhase(chain->phases[0], phases);
    // The last byte of an entry is the type of the phase, and 9 is no known type. The first of the
    // two entries stays valid.
    phases[phases.size() - 1] = 9;
    EXPECT_THROW(c.UnsquishInteractionPhases(c.interactions.get(), withTrailingCount(phases, 2)), StateFormatError);
    EXPECT_TRUE(c.interactions->unassignedPhases.empty());

    // The two times are zero and fill bytes 0 to 7; byte 8 is the type. The second block, 8 bytes
    // long, lacks the type altogether.
    Bytes highlight(9, 0);
    highlight[8] = 200;  // no such event type
    EXPECT_THROW(c.UnsquishMinorityReport(&c, highlight), StateFormatError);
    EXPECT_THROW(c.UnsquishMinorityReport(&c, Bytes(8, 0)), StateFormatError);
}

// The same fixture and seed give the same message bytes, on any thread.
TEST(StateMessageDeterminism, TheSameSeedWritesTheSameBytesOnAnotherThread) {
    ErrorLog log;
    constexpr int kSeed = 41;
    // Builds its own server on each call, so the two runs share nothing through the fixture.
    // Anything they still share, such as a generator that is not per match, could show as a
    // difference in the bytes.
    auto writeAll = [] {
        auto server = state_message::makeServer(kSeed);
        cMatch& s = *server->match;
        for (int k = 1; k <= 5; ++k) state_message::playOneState(s, k);
        s.SquishValidStates(s.time);
        return std::vector<Bytes>(s.matchStateList.begin(), s.matchStateList.end());
    };
    std::vector<Bytes> there;
    std::thread other([&] { there = writeAll(); });
    // The calling thread writes its messages without waiting for the other, so the two runs may
    // overlap in time. join() comes before the comparison, since there is filled by the other
    // thread.
    const std::vector<Bytes> here = writeAll();
    other.join();
    ASSERT_EQ(here.size(), 5u);
    EXPECT_EQ(here, there);
}

// Rolling back to a saved state and generating the same states again writes
// the same bytes, whether the server writes after every state or after a
// stretch of them. Only the timeline (bytes 10-11) may differ.
TEST(StateMessageDeterminism, TheSameStatesAfterARollbackWriteTheSameBytes) {
    ErrorLog log;
    for (const bool writeEveryState : {true, false}) {
        SCOPED_TRACE(writeEveryState ? "written after every state" : "written after the stretch");
        auto server = state_message::makeServer(41);
        cMatch& s = *server->match;
        // Plays the states from to to, both included, and returns their messages. The lists are
        // emptied, so the next call returns just its own.
        auto play = [&](int from, int to) {
            for (int k = from; k <= to; ++k) {
                state_message::playOneState(s, k);
                if (writeEveryState) s.SquishValidStates(s.time);
            }
            // With writeEveryState this comes right after a call with the same time. The five
            // messages expected below show that a state already written is not written again.
            s.SquishValidStates(s.time);
            std::vector<Bytes> out(s.matchStateList.begin(), s.matchStateList.end());
            s.matchStateList.clear();
            s.matchStateOriginalList.clear();
            // The timeline field is set to zero in the copies, as the messages of the two
            // timelines are allowed to differ in it.
            for (Bytes& b : out) b[10] = b[11] = 0;
            return out;
        };
        const std::vector<Bytes> first = play(1, 5);
        ASSERT_EQ(first.size(), 5u);

        // Entry 3 is the third state played. Rolling back to its start removes it and those after
        // it and leaves the first state and two played ones.
        s.RollBackStates(s.stateHistory[3]->time);
        ASSERT_EQ(s.stateHistory.size(), 3u);
        const std::vector<Bytes> again = play(3, 5);
        ASSERT_EQ(again.size(), 3u);
        // again begins at state 3, so again[i] belongs to first[i + 2]: again[0] with first[2],
        // both of them state 3.
        for (std::size_t i = 0; i < again.size(); ++i) {
            SCOPED_TRACE("state " + std::to_string(i + 3));
            // The sizes are compared on their own, so a failure tells whether a part was added or
            // lost or just a value changed.
            EXPECT_EQ(again[i].size(), first[i + 2].size());
            EXPECT_TRUE(again[i] == first[i + 2]);
        }
    }
}

// A rollback to a state's start drops what the abandoned future planned at
// that very time: the ball kicked and the referee moved and turned at it carry
// on as before it, and nothing of that plan stays to be sent again.
TEST(StateMessageDeterminism, ARollbackDropsWhatWasPlannedAtItsTime) {
    ErrorLog log;
    auto server = state_message::makeServer(41);
    cMatch& s = *server->match;
    for (int k = 1; k <= 2; ++k) state_message::playOneState(s, k);
    const float t = s.nextStateTime;  // where the next state starts
    // The ball is asked for its position with simTime at t, here and again after the rollback, so
    // the two answers can be compared.
    cMatch::simTime = t;
    // A clone, so that nothing done to the ball later can change the remembered value.
    const Ref<v3d> ballBefore = v3d::clone(s.ball->getPosition(0.5f));
    // A reference to the referee's run itself. The same object is read again after the rollback,
    // so it shows what was removed from it.
    cNewRun& run = *s.referee->newRun;
    const std::size_t sectionsBefore = run.sections.size();
    const Ref<v3d> endBefore = v3d::clone(run.endPosition());
    const Ref<v3d> velBefore = v3d::clone(run.endVelocity());

    // The abandoned future: a state at t kicks the ball and moves everyone from
    // t on; the referee also turns at t.
    state_message::playOneState(s, 3);
    // These checks make sure that the played state really planned something at exactly t, for the
    // ball and for the referee. Without it the rollback would have nothing to drop and the test
    // would prove nothing.
    ASSERT_EQ(s.time, t);
    ASSERT_EQ(s.ball->sections->back()->t, t);
    ASSERT_EQ(run.sections[sectionsBefore]->t, t);
    cNewRot& turn = *s.referee->newRot;
    // Sections past numSections are dead. They are cut off first, or the new turn would be
    // appended behind them and the raised count would make the dead ones live.
    turn.sections.resize(static_cast<std::size_t>(turn.numSections));
    turn.sections.push_back(makeRef<cRotSection>(t, 2.0f, 0.5f, 0.0f));
    turn.numSections = static_cast<std::int32_t>(turn.sections.size());

    s.RollBackStates(t);
    ASSERT_EQ(s.stateHistory.size(), 3u);
    for (cPerson* p : s.persons) {
        // Sections have to start strictly before t, since one that starts at t belongs to the
        // abandoned plan. The stop may be t itself: the run then lasts up to where the next state
        // starts.
        EXPECT_LT(p->newRun->sections.back()->t, t);
        EXPECT_LE(p->newRun->stop, t);
        // The last live section is at numSections - 1; back() could be a dead one.
        EXPECT_LT(p->newRot->sections[static_cast<std::size_t>(p->newRot->numSections - 1)]->t, t);
    }
    for (const Ref<p3d>& piece : *s.ball->sections) EXPECT_LT(piece->t, t);

    // Nothing is planned anew yet: the ball and the referee carry on as before t.
    cMatch::simTime = t;
    const Ref<v3d> ballAfter = s.ball->getPosition(0.5f);
    // Exact equality, because the position should come from the same pieces by the same
    // calculation as before. A tolerance could hide a leftover piece with a small effect.
    EXPECT_EQ(ballAfter->vx, ballBefore->vx);
    EXPECT_EQ(ballAfter->vy, ballBefore->vy);
    EXPECT_EQ(ballAfter->vz, ballBefore->vz);
    EXPECT_EQ(run.sections.size(), sectionsBefore);
    // The stop is exactly where the next state starts, so a run planned anew can follow on from
    // there without a gap.
    EXPECT_EQ(run.stop, t);
    const Ref<v3d> endAfter = run.endPosition();
    const Ref<v3d> velAfter = run.endVelocity();
    EXPECT_EQ(endAfter->vx, endBefore->vx);
    EXPECT_EQ(endAfter->vy, endBefore->vy);
    EXPECT_EQ(velAfter->vx, velBefore->vx);
    EXPECT_EQ(velAfter->vy, velBefore->vy);
}
