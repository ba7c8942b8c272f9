#include "me/flow/cPlayerID.h"
#include "me/wire/cMatchCodec.h"

#include "me/player/PlayerAnimationData.h"
#include "me/wire/CodecFuzzHarness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

using namespace ME;
using codec_fuzz::Harness;

namespace {

using Bytes = std::vector<std::uint8_t>;

class CodecTest : public ::testing::Test {
protected:
    Harness h;

    // What the writer appends to a fresh message.
    Bytes write(const std::function<void()>& f) {
        h.beginSquish();
        f();
        return h.squishList;
    }
    // Starts a decode of the bytes.
    void load(const Bytes& b) { h.beginUnsquish(b); }
    // The bytes were consumed exactly.
    void expectAllRead() { EXPECT_EQ(h.unsquishRemaining(), 0u); }
};

void expectSameValue(const InfoValue& a, const InfoValue& b, const std::string& key);

void expectSameInfo(const cStateInfo* a, const cStateInfo* b) {
    ASSERT_TRUE(a && b);
    ASSERT_EQ(a->entries.size(), b->entries.size());
    for (std::size_t i = 0; i < a->entries.size(); ++i) {
        EXPECT_EQ(a->entries[i].first, b->entries[i].first);
        expectSameValue(a->entries[i].second, b->entries[i].second, a->entries[i].first);
    }
}

void expectSameValue(const InfoValue& a, const InfoValue& b, const std::string& key) {
    SCOPED_TRACE("key " + key);
    ASSERT_EQ(cStateInfo::typeOf(a), cStateInfo::typeOf(b));
    ASSERT_EQ(a.index(), b.index());
    std::visit(
        [&](const auto& x) {
            using V = std::decay_t<decltype(x)>;
            const V& y = std::get<V>(b);
            if constexpr (std::is_same_v<V, Ref<v3d>>) {
                EXPECT_FLOAT_EQ(x->vx, y->vx);
                EXPECT_FLOAT_EQ(x->vy, y->vy);
                EXPECT_FLOAT_EQ(x->vz, y->vz);
            } else if constexpr (std::is_same_v<V, Ref<cStateInfo>>) {
                expectSameInfo(x, y);
            } else if constexpr (std::is_same_v<V, cPlayerID>) {
                EXPECT_EQ(x.playerNum, y.playerNum);
                EXPECT_EQ(x.team, y.team);
            } else if constexpr (std::is_same_v<V, std::vector<cPlayerID>>) {
                ASSERT_EQ(x.size(), y.size());
                for (std::size_t i = 0; i < x.size(); ++i) {
                    EXPECT_EQ(x[i].playerNum, y[i].playerNum);
                    EXPECT_EQ(x[i].team, y[i].team);
                }
            } else if constexpr (std::is_same_v<V, Ref<cFoul>>) {
                ASSERT_TRUE(x && y);
                EXPECT_EQ(x->tackledPlayer, y->tackledPlayer);
                EXPECT_EQ(x->tackler, y->tackler);
                EXPECT_EQ(x->type, y->type);
            } else if constexpr (std::is_same_v<V, cRange>) {
                EXPECT_EQ(x.min, y.min);
                EXPECT_EQ(x.max, y.max);
            } else if constexpr (std::is_same_v<V, v2d>) {
                EXPECT_EQ(x.x, y.x);
                EXPECT_EQ(x.y, y.y);
            } else if constexpr (requires { x == y; }) {
                EXPECT_TRUE(x == y);
            } else {
                ADD_FAILURE() << "no comparison for this kind of value";
            }
        },
        a);
}

// ---- Primitives -------------------------------------------------------------

TEST_F(CodecTest, IntegerBytesAndReadBack) {
    struct Case {
        std::int32_t value;
        Bytes bytes;
        std::int32_t back;
    };
    const std::vector<Case> cases = {
        {-1, {0x7F, 0xFF}, -1},       {0, {0x00, 0x00}, 0},         {300, {0x01, 0x2C}, 300},
        {32766, {0x7F, 0xFE}, 32766}, {32767, {0x7F, 0xFF}, -1},    {32768, {0x80, 0x00}, 32768},
        {65535, {0xFF, 0xFF}, 65535}, {-2, {0x00, 0xFE}, 254},      {-256, {0xFF, 0x00}, 65280},
        {70000, {0x11, 0x70}, 4464},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const Bytes b = write([&] { h.squish(c.value); });
        EXPECT_EQ(b, c.bytes);
        EXPECT_EQ(h.squishIdx, 1);  // the writer counts integers
        load(b);
        EXPECT_EQ(h.unsquish(), c.back);
        expectAllRead();
    }
}

TEST_F(CodecTest, ByteFlagAndTeamBytes) {
    EXPECT_EQ(write([&] { h.squishByte(300); }), Bytes{0x2C});
    EXPECT_EQ(write([&] { h.squishByte(-1); }), Bytes{0xFF});
    EXPECT_EQ(write([&] {
                  h.squishBool(true);
                  h.squishBool(false);
              }),
              (Bytes{1, 0}));
    EXPECT_EQ(write([&] {
                  h.squishHomeAway(TeamID::HOME);
                  h.squishHomeAway(TeamID::AWAY);
                  h.squishHomeAway(TeamID::UNDEFINED);
                  h.squishHomeAway(TeamID::BOTH);
              }),
              (Bytes{0, 1, 1, 1}));

    load({0xFF, 0x01, 0x00, 0x02, 0x00, 0x07});
    EXPECT_EQ(h.unsquishByte(), 255);
    EXPECT_TRUE(h.unsquishBool());
    EXPECT_FALSE(h.unsquishBool());
    EXPECT_FALSE(h.unsquishBool());  // true only for 1
    EXPECT_EQ(h.unsquishHomeAway(), TeamID::HOME);
    EXPECT_EQ(h.unsquishHomeAway(), TeamID::AWAY);  // any other byte
    expectAllRead();
}

TEST_F(CodecTest, FloatIsLittleEndianBitForBit) {
    const float nan = std::bit_cast<float>(0x7FC01234u);
    struct Case {
        float value;
        Bytes bytes;
    };
    const std::vector<Case> cases = {
        {1.0f, {0x00, 0x00, 0x80, 0x3F}},
        {-2.0f, {0x00, 0x00, 0x00, 0xC0}},
        {-0.0f, {0x00, 0x00, 0x00, 0x80}},
        {nan, {0x34, 0x12, 0xC0, 0x7F}},
    };
    for (const Case& c : cases) {
        const Bytes b = write([&] { h.squishFloat(c.value); });
        EXPECT_EQ(b, c.bytes);
        EXPECT_EQ(Bytes(h.floatBytes.begin(), h.floatBytes.end()), c.bytes);
        load(b);
        EXPECT_EQ(std::bit_cast<std::uint32_t>(h.unsquishFloat()), std::bit_cast<std::uint32_t>(c.value));
    }
}

TEST_F(CodecTest, HeightInTruncatedCentimetres) {
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        float metres;
        Bytes bytes;
        float back;
    };
    const std::vector<Case> cases = {
        {1.239f, {0x7B, 0x00}, 1.23f},
        {-0.5f, {0xCE, 0xFF}, -0.5f},
        {400.0f, {0x40, 0x9C}, -255.36f},  // beyond 327.67 m it wraps
        {std::nanf(""), {0x00, 0x00}, 0.0f},
        {inf, {0x00, 0x00}, 0.0f},
        {3e9f, {0xFF, 0xFF}, -0.01f},  // saturates at the 32-bit maximum
        {-3e9f, {0x00, 0x00}, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.metres);
        const Bytes b = write([&] { h.squishCoord(c.metres); });
        EXPECT_EQ(b, c.bytes);
        EXPECT_EQ(Bytes(h.shortBytes.begin(), h.shortBytes.end()), c.bytes);
        load(b);
        EXPECT_FLOAT_EQ(h.unsquishCoord(), c.back);
    }
}

TEST_F(CodecTest, PlanePositionInSixteenths) {
    struct Case {
        float x, y;
        Bytes bytes;
        float backX, backY;
    };
    const std::vector<Case> cases = {
        {0.0f, 0.0f, {0x00, 0x80, 0x80}, 0.0f, 0.0f},
        {10.5f, -3.25f, {0x8C, 0x8A, 0x7C}, 10.5f, -3.25f},
        {52.0f, -39.0f, {0x00, 0xB4, 0x59}, 52.0f, -39.0f},
        {-52.3f, 38.97f, {0xBF, 0x4B, 0xA6}, -52.3125f, 38.9375f},
        {-0.03f, 0.01f, {0xF0, 0x7F, 0x80}, -0.0625f, 0.0f},
        {-128.0f, 127.9375f, {0x0F, 0x00, 0xFF}, -128.0f, 127.9375f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
        Ref<v3d> v = makeRef<v3d>(c.x, c.y, 7.0f);
        const Bytes b = write([&] { h.squishV2d(v); });
        EXPECT_EQ(b, c.bytes);
        load(b);
        Ref<v3d> back = h.unsquishV2d();
        EXPECT_EQ(back->vx, c.backX);
        EXPECT_EQ(back->vy, c.backY);
        EXPECT_EQ(back->vz, 0.0f);  // heights are not sent
    }
}

// Off the pitch by far, infinite or not a number: each part is truncated as
// a height is (saturating, 0 for a value that is not finite), also at the
// edges of the 32-bit range, where the sixteenths leave it before the metres.
TEST_F(CodecTest, PlanePositionFarOffOrNotFinite) {
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        float x, y;
        Bytes bytes;
    };
    const std::vector<Case> cases = {
        {std::nanf(""), 0.0f, {0x00, 0x00, 0x80}},
        {inf, -inf, {0x00, 0x00, 0x00}},
        {1e7f, 0.0f, {0xF0, 0x00, 0x80}},          // the sixteenths saturate, the metres do not
        {-1e7f, 0.0f, {0x00, 0x00, 0x80}},
        {8388480.0f, 0.0f, {0xF0, 0x00, 0x80}},    // (x + 128) * 256 is 2^31 exactly
        {8388479.0f, 0.0f, {0x00, 0xFF, 0x80}},    // the largest below it
        {-8388736.0f, 0.0f, {0x00, 0x00, 0x80}},   // (x + 128) * 256 is -2^31 exactly
        {0.0f, 1e9f, {0x0F, 0x80, 0x80}},
        {0.0f, -1e9f, {0x00, 0x80, 0x80}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
        Ref<v3d> v = makeRef<v3d>(c.x, c.y, 0.0f);
        EXPECT_EQ(write([&] { h.squishV2d(v); }), c.bytes);
    }
}

TEST_F(CodecTest, VectorIsPlanePositionThenHeight) {
    Ref<v3d> v = makeRef<v3d>(10.5f, -3.25f, 1.239f);
    const Bytes b = write([&] { h.squishV3d(v); });
    EXPECT_EQ(b, (Bytes{0x8C, 0x8A, 0x7C, 0x7B, 0x00}));
    load(b);
    Ref<v3d> back = h.unsquishV3d();
    EXPECT_EQ(back->vx, 10.5f);
    EXPECT_EQ(back->vy, -3.25f);
    EXPECT_FLOAT_EQ(back->vz, 1.23f);
}

TEST_F(CodecTest, TwoDValueInRoundedCentimetres) {
    struct Case {
        v2d value;
        Bytes bytes;
        v2d back;
    };
    const std::vector<Case> cases = {
        {{1.5f, 0.125f}, {0x00, 0x96, 0x00, 0x0C}, {1.5f, 0.12f}},   // 12.5 cm to the even 12
        {{3.0f, 0.375f}, {0x01, 0x2C, 0x00, 0x26}, {3.0f, 0.38f}},   // 37.5 cm to the even 38
    };
    for (const Case& c : cases) {
        const Bytes b = write([&] { h.squishV2d(c.value); });
        EXPECT_EQ(b, c.bytes);
        load(b);
        const v2d back = h.unsquishV2dCm();
        EXPECT_FLOAT_EQ(back.x, c.back.x);
        EXPECT_FLOAT_EQ(back.y, c.back.y);
    }
}

TEST_F(CodecTest, ColourNibbles) {
    struct Case {
        std::array<float, 4> rgba;
        Bytes bytes;
        std::array<float, 4> back;
    };
    const std::vector<Case> cases = {
        {{1.0f, 0.5f, 0.0f, 1.0f}, {0xF8, 0x0F}, {1.0f, 8.0f / 15.0f, 0.0f, 1.0f}},
        {{1.0f, 1.0f, 0.0f, 1.0f}, {0xFF, 0x0F}, {1.0f, 1.0f, 0.0f, 1.0f}},
        // The nibbles 7, 15, 15, 15 make the pattern of -1; still a colour.
        {{7.0f / 15.0f, 1.0f, 1.0f, 1.0f}, {0x7F, 0xFF}, {7.0f / 15.0f, 1.0f, 1.0f, 1.0f}},
    };
    for (const Case& c : cases) {
        const Bytes b = write([&] { h.SquishColor(c.rgba); });
        EXPECT_EQ(b, c.bytes);
        load(b);
        const auto back = h.unsquishColor();
        for (int k = 0; k < 4; ++k) EXPECT_FLOAT_EQ(back[k], c.back[k]) << "channel " << k;
    }
}

TEST_F(CodecTest, TextIsAscii) {
    struct Case {
        std::string text;
        Bytes bytes;
        std::string back;
    };
    const std::vector<Case> cases = {
        {"", {0x00, 0x00}, ""},
        {"team", {0x00, 0x04, 't', 'e', 'a', 'm'}, "team"},
        {"caf\xC3\xA9", {0x00, 0x04, 'c', 'a', 'f', '?'}, "caf?"},            // one UTF-16 unit
        {"\xE2\x82\xAC" "1", {0x00, 0x02, '?', '1'}, "?1"},                   // euro sign
        {"\xF0\x9F\x98\x80", {0x00, 0x02, '?', '?'}, "??"},                   // two UTF-16 units
        {"a\xFF" "b\xC3", {0x00, 0x04, 'a', '?', 'b', '?'}, "a?b?"},          // not UTF-8
    };
    for (const Case& c : cases) {
        const Bytes b = write([&] { h.squishString(c.text); });
        EXPECT_EQ(b, c.bytes);
        EXPECT_EQ(h.totalBytesToSquish, static_cast<std::int32_t>(c.bytes.size()) - 2);
        load(b);
        EXPECT_EQ(h.unsquishString(), c.back);
    }
    // Received bytes above 127 are not ASCII either.
    load({0x00, 0x02, 0xC3, 'x'});
    EXPECT_EQ(h.unsquishString(), "?x");
}

TEST_F(CodecTest, ArraysAndLists) {
    const std::vector<std::int32_t> ints = {1, -1, 300};
    const Bytes intBytes = {0x00, 0x03, 0x00, 0x01, 0x7F, 0xFF, 0x01, 0x2C};
    EXPECT_EQ(write([&] { h.squishArray(ints); }), intBytes);
    EXPECT_EQ(write([&] { h.squishIntList(ints); }), intBytes);
    load(intBytes);
    EXPECT_EQ(h.unsquishArray(), ints);
    load(intBytes);
    EXPECT_EQ(h.unsquishList().items, ints);

    const std::vector<float> floats = {1.5f, -2.0f};
    const Bytes floatBytes = {0x00, 0x02, 0x00, 0x00, 0xC0, 0x3F, 0x00, 0x00, 0x00, 0xC0};
    EXPECT_EQ(write([&] { h.squishFloatArray(floats); }), floatBytes);
    load(floatBytes);
    EXPECT_EQ(h.unsquishFloatArray(), floats);

    EXPECT_EQ(write([&] { h.squishArray({}); }), (Bytes{0x00, 0x00}));
}

TEST_F(CodecTest, PlayerIdsRangeAndFoul) {
    const std::vector<cPlayerID> ids = {{1, TeamID::HOME}, {300, TeamID::AWAY}};
    const Bytes b = write([&] { h.squishPlayerIDArray(ids); });
    EXPECT_EQ(b, (Bytes{0x02, 0x01, 0x00, 0x2C, 0x01}));
    load(b);
    const auto back = h.unsquishPlayerIDArray();
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0].playerNum, 1);
    EXPECT_EQ(back[0].team, TeamID::HOME);
    EXPECT_EQ(back[1].playerNum, 44);  // the low byte of the number
    EXPECT_EQ(back[1].team, TeamID::AWAY);

    const Bytes range = write([&] { h.squishRange(cRange(1.5f, -2.0f)); });
    EXPECT_EQ(range, (Bytes{0x00, 0x00, 0xC0, 0x3F, 0x00, 0x00, 0x00, 0xC0}));
    load(range);
    const cRange r = h.unsquishRange();
    EXPECT_EQ(r.min, 1.5f);
    EXPECT_EQ(r.max, -2.0f);

    Ref<cFoul> foul = makeRef<cFoul>(h.player(TeamID::HOME, 3), h.player(TeamID::AWAY, 7), tackleTypes::SLIDE);
    const Bytes fb = write([&] { h.squishFoul(foul); });
    EXPECT_EQ(fb, (Bytes{0x03, 0x00, 0x07, 0x01, 0x02}));
    load(fb);
    Ref<cFoul> f = h.unsquishFoul();
    EXPECT_EQ(f->tackledPlayer, h.player(TeamID::HOME, 3));
    EXPECT_EQ(f->tackler, h.player(TeamID::AWAY, 7));
    EXPECT_EQ(f->type, tackleTypes::SLIDE);
}

TEST_F(CodecTest, HeaderReadersUseIndexAndLeaveCursor) {
    const Bytes block = {0x00, 0x00, 0x80, 0x3F, 0xAA, 0xBB, 0xCC, 0xDD, 0x01, 0x2C, 0x7F, 0xFF};
    h.beginUnsquish(block);
    EXPECT_EQ(cMatchCodec::unsquishFloat(block, 0), 1.0f);
    EXPECT_EQ(cMatchCodec::unsquish(block, 8), 300);
    EXPECT_EQ(cMatchCodec::unsquish(block, 10), -1);
    EXPECT_EQ(h.squishIdx, 0);
    EXPECT_THROW(cMatchCodec::unsquish(block, 11), StateFormatError);
    EXPECT_THROW(cMatchCodec::unsquish(block, -1), StateFormatError);
    EXPECT_THROW(cMatchCodec::unsquishFloat(block, 9), StateFormatError);
    EXPECT_THROW(cMatchCodec::unsquishFloat(Bytes{}, 0), StateFormatError);
}

TEST_F(CodecTest, CallerListFlavourLeavesMessageAlone) {
    h.beginSquish();
    Bytes side;
    h.squish(300, side);
    h.squishFloat(1.0f, side);
    h.squishString("ok", side);
    Ref<v3d> v = makeRef<v3d>(0.0f, 0.0f, 0.0f);
    h.squishV3d(v, side);
    h.SquishColor({1.0f, 0.5f, 0.0f, 1.0f}, side);
    EXPECT_TRUE(h.squishList.empty());
    EXPECT_EQ(side, (Bytes{0x01, 0x2C, 0x00, 0x00, 0x80, 0x3F, 0x00, 0x02, 'o', 'k', 0x00, 0x80, 0x80, 0x00, 0x00,
                           0xF8, 0x0F}));
}

TEST_F(CodecTest, UnusedForms) {
    const Bytes half = write([&] { h.squishHalf(1.125f); });  // 112.5 to the even 112
    EXPECT_EQ(half, (Bytes{0x00, 0x70}));
    load(half);
    EXPECT_FLOAT_EQ(h.unsquishHalf(), 1.12f);

    const Bytes old = write([&] { h.oldSquishCoord(-52.5f); });  // (47.5) x 100
    EXPECT_EQ(old, (Bytes{0x12, 0x8E}));
    load(old);
    EXPECT_FLOAT_EQ(h.oldUnsquishCoord(), -52.5f);
}

// ---- Dictionary ---------------------------------------------------------------

TEST_F(CodecTest, DictionaryExampleEmptyAndMissing) {
    Ref<cStateInfo> d = makeRef<cStateInfo>();
    d->setTeam("team", TeamID::AWAY);
    const Bytes b = write([&] { h.squishDictionary(d); });
    EXPECT_EQ(b, (Bytes{0x00, 0x01, 0x00, 0x04, 0x74, 0x65, 0x61, 0x6D, 0x00, 0x16, 0x01}));
    load(b);
    Ref<cStateInfo> back = h.unsquishDictionary();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->getTeam("team"), TeamID::AWAY);

    // Empty and missing are written alike and both arrive missing.
    Ref<cStateInfo> empty = makeRef<cStateInfo>();
    EXPECT_EQ(write([&] { h.squishDictionary(empty); }), (Bytes{0x00, 0x00}));
    EXPECT_EQ(write([&] { h.squishDictionary(nullptr); }), (Bytes{0x00, 0x00}));
    load({0x00, 0x00});
    EXPECT_FALSE(h.unsquishDictionary());
}

TEST_F(CodecTest, EverySupportedTagRoundTrips) {
    Ref<cStateInfo> inner = makeRef<cStateInfo>();
    inner->set("deep", std::int32_t{42});
    Ref<cStateInfo> nested = makeRef<cStateInfo>();
    nested->set("inner", inner);
    nested->set("flag", true);

    Ref<cStateInfo> d = makeRef<cStateInfo>();
    d->set("null", InfoValue());
    d->set("bool", true);
    d->set("int", std::int32_t{300});
    d->set("intArr", std::vector<std::int32_t>{1, 2, 65535});
    d->set("intList", InfoIntList{{4, -1}});
    d->set("float", 0.1f);
    d->set("floatArr", std::vector<float>{1.5f, -0.25f});
    d->set("string", std::string("boundaryInfo"));
    d->set("v2d", v2d(-20.5f, 3.25f));
    d->set("v3d", makeRef<v3d>(10.5f, -3.25f, 1.25f));
    d->set("playerID", cPlayerID(9, TeamID::AWAY));
    d->set("playerIDArr", std::vector<cPlayerID>{{1, TeamID::HOME}, {11, TeamID::AWAY}});
    d->set("foul", makeRef<cFoul>(h.player(TeamID::AWAY, 2), h.player(TeamID::HOME, 16), tackleTypes::SHORT_SLIDE));
    d->set("range", cRange(0.5f, 2.0f));
    for (std::int32_t tag = 14; tag <= 23; ++tag)
        d->setEnum("enum" + std::to_string(tag), static_cast<eInfoDictionaryTypes>(tag), tag * 3);
    d->set("dictionary", nested);

    const Bytes b = write([&] { h.squishDictionary(d); });
    load(b);
    Ref<cStateInfo> back = h.unsquishDictionary();
    expectAllRead();
    expectSameInfo(d, back);
    // Every tag was written once.
    std::vector<bool> seen(25, false);
    for (const auto& e : back->entries) seen[static_cast<std::size_t>(cStateInfo::typeOf(e.second))] = true;
    for (int tag = 0; tag <= 24; ++tag) EXPECT_TRUE(seen[tag]) << "tag " << tag;
}

TEST_F(CodecTest, DictionaryValueEdges) {
    Ref<cStateInfo> emptyNested = makeRef<cStateInfo>();
    Ref<cStateInfo> d = makeRef<cStateInfo>();
    d->setTeam("undefined", TeamID::UNDEFINED);
    d->set("missingVector", Ref<v3d>());
    d->set("emptyNested", emptyNested);
    d->set("k\xC3\xA9y", std::int32_t{1});
    load(write([&] { h.squishDictionary(d); }));
    Ref<cStateInfo> back = h.unsquishDictionary();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->getEnum("undefined", eInfoDictionaryTypes::teamID), 255);  // the low byte of -1
    EXPECT_TRUE(std::holds_alternative<std::monostate>(*back->find("missingVector")));
    EXPECT_TRUE(std::holds_alternative<std::monostate>(*back->find("emptyNested")));  // empty arrives missing
    EXPECT_EQ(back->getInt("k?y"), 1);
}

TEST_F(CodecTest, FoulValueInDictionary) {
    // One foul entry: key "f", tag 12, home 3 fouled by away 7 with a slide.
    const Bytes b = {0x00, 0x01, 0x00, 0x01, 'f', 0x00, 0x0C, 0x03, 0x00, 0x07, 0x01, 0x02};
    load(b);
    Ref<cStateInfo> back = h.unsquishDictionary();
    expectAllRead();
    ASSERT_TRUE(back);
    const InfoValue* v = back->find("f");
    ASSERT_TRUE(v);
    EXPECT_EQ(cStateInfo::typeOf(*v), eInfoDictionaryTypes::cFoul);
    const Ref<cFoul>& foul = std::get<Ref<cFoul>>(*v);
    ASSERT_TRUE(foul);
    EXPECT_EQ(foul->tackledPlayer, h.player(TeamID::HOME, 3));
    EXPECT_EQ(foul->tackler, h.player(TeamID::AWAY, 7));
    EXPECT_EQ(foul->type, tackleTypes::SLIDE);
    EXPECT_EQ(write([&] { h.squishDictionary(back); }), b);

    // An empty foul slot is a missing value, written as Null.
    Ref<cStateInfo> empty = makeRef<cStateInfo>();
    empty->set("f", Ref<cFoul>());
    EXPECT_EQ(cStateInfo::typeOf(*empty->find("f")), eInfoDictionaryTypes::Null);
    load(write([&] { h.squishDictionary(empty); }));
    Ref<cStateInfo> none = h.unsquishDictionary();
    ASSERT_TRUE(none && none->find("f"));
    EXPECT_TRUE(std::holds_alternative<std::monostate>(*none->find("f")));
}

TEST_F(CodecTest, WriterRefusesValuesItCannotCarry) {
    Ref<cStateInfo> d = makeRef<cStateInfo>();
    d->set("ok", std::int32_t{1});
    d->set("bad", InfoEnum{eInfoDictionaryTypes::Int, 5});
    try {
        write([&] { h.squishDictionary(d); });
        FAIL() << "an enumeration record with a non-enumeration tag was written";
    } catch (const std::logic_error& e) {
        const std::string msg = e.what();
        EXPECT_EQ(msg.rfind("Unknown Info Type - Key: bad Type: InfoEnum Value: {", 0), 0u) << msg;
        EXPECT_NE(msg.find("\"value\": 5"), std::string::npos) << msg;
    }

    // A dictionary that contains itself would recurse without end.
    Ref<cStateInfo> loop = makeRef<cStateInfo>();
    loop->set("self", loop);
    EXPECT_THROW(write([&] { h.squishDictionary(loop); }), std::logic_error);
    loop->entries.clear();  // break the cycle
}

TEST_F(CodecTest, WriterRefusesCountsTheWireCannotCarry) {
    const std::vector<std::pair<std::string, std::function<void()>>> cases = {
        {"int array", [&] { h.squishArray(std::vector<std::int32_t>(cMatchCodec::MAX_LIST_COUNT + 1)); }},
        {"float array", [&] { h.squishFloatArray(std::vector<float>(cMatchCodec::MAX_LIST_COUNT + 1)); }},
        {"player ids", [&] { h.squishPlayerIDArray(std::vector<cPlayerID>(256, cPlayerID(1, TeamID::HOME))); }},
        {"text", [&] { h.squishString(std::string(32767, 'a')); }},
        {"entries",
         [&] {
             Ref<cStateInfo> d = makeRef<cStateInfo>();
             for (int i = 0; i <= cMatchCodec::MAX_DICTIONARY_ENTRIES; ++i) d->set(std::to_string(i), true);
             h.squishDictionary(d);
         }},
        {"foul without tackler",
         [&] {
             Ref<cFoul> f = makeRef<cFoul>(h.player(TeamID::HOME, 1), nullptr, tackleTypes::SLIDE);
             h.squishFoul(f);
         }},
        {"holder number 256",
         [&] {
             Ref<v3d> pos = makeRef<v3d>(0.0f, 0.0f, 0.0f);
             Ref<v3d> vel = makeRef<v3d>(1.0f, 0.0f, 0.0f);
             Ref<p3d> piece = makeRef<p3d>(pos, vel);
             cPlayer* p = h.player(TeamID::HOME, 2);
             p->playerNum = 256;
             piece->player = p;
             try {
                 h.squishP3D(piece);
             } catch (...) {
                 p->playerNum = 2;
                 throw;
             }
         }},
    };
    for (const auto& [name, f] : cases) EXPECT_THROW(write(f), std::logic_error) << name;
    EXPECT_NO_THROW(write([&] { h.squishString(std::string(32766, 'a')); }));
}

// ---- Records ------------------------------------------------------------------

TEST_F(CodecTest, RunSectionRecord) {
    Ref<cRunSection> s = makeRef<cRunSection>(12.5f, makeRef<v3d>(10.5f, -3.25f, 0.7f), makeRef<v3d>(1.0f, 2.0f, 0.0f),
                                              makeRef<v3d>(-0.5f, 0.25f, 0.0f));
    const Bytes b = write([&] { h.squishNewSection(s); });
    EXPECT_EQ(b, (Bytes{0x00, 0x00, 0x48, 0x41, 0x8C, 0x8A, 0x7C, 0x00, 0x81, 0x82, 0x84, 0x7F, 0x80}));
    EXPECT_TRUE(s->sentToClients);
    load(b);
    Ref<cRunSection> back = h.unsquishNewSection();
    expectAllRead();
    EXPECT_EQ(back->t, 12.5f);
    EXPECT_EQ(back->pos->vx, 10.5f);
    EXPECT_EQ(back->pos->vy, -3.25f);
    EXPECT_EQ(back->pos->vz, 0.0f);
    EXPECT_EQ(back->vel->vx, 1.0f);
    EXPECT_EQ(back->vel->vy, 2.0f);
    EXPECT_EQ(back->acc->vx, -0.5f);
    EXPECT_EQ(back->acc->vy, 0.25f);
    EXPECT_FALSE(back->sentToClients);
}

// A run of sections written at once gives the bytes, the sent marks and the
// last float of writing them one by one, also with far-off and non-finite
// values; one with a missing vector writes the sections before it and throws.
TEST_F(CodecTest, RunSectionsAtOnceAsOneByOne) {
    const float inf = std::numeric_limits<float>::infinity();
    auto section = [](float t, float x, float y) {
        return makeRef<cRunSection>(t, makeRef<v3d>(x, y, 0.7f), makeRef<v3d>(-y, x, 0.0f),
                                    makeRef<v3d>(0.5f * x, -0.25f, 0.0f));
    };
    auto make = [&] {
        return std::vector<Ref<cRunSection>>{section(0.5f, 10.5f, -3.25f), section(1.0f, -52.0f, 33.9f),
                                             section(1.25f, 1e7f, std::nanf("")), section(-2.0f, inf, -inf),
                                             section(7.75f, 127.9f, -128.0f)};
    };
    for (std::size_t from = 0; from < 5; ++from) {
        for (std::size_t count = 0; from + count <= 5; ++count) {
            SCOPED_TRACE(std::to_string(from) + " + " + std::to_string(count));
            std::vector<Ref<cRunSection>> one = make();
            std::vector<Ref<cRunSection>> all = make();
            h.floatBytes = {1, 2, 3, 4};
            const Bytes each = write([&] {
                h.squish(9);
                for (std::size_t k = from; k < from + count; ++k) h.squishNewSection(one[k]);
            });
            const auto eachFloat = h.floatBytes;
            h.floatBytes = {1, 2, 3, 4};
            const Bytes atOnce = write([&] {
                h.squish(9);
                h.squishNewSections(all.data() + from, count);
            });
            EXPECT_EQ(atOnce, each);
            EXPECT_EQ(h.floatBytes, eachFloat);
            for (std::size_t k = 0; k < 5; ++k) EXPECT_EQ(all[k]->sentToClients, one[k]->sentToClients) << k;
        }
    }
    std::vector<Ref<cRunSection>> one = make();
    std::vector<Ref<cRunSection>> all = make();
    one[3]->vel = nullptr;
    all[3]->vel = nullptr;
    Bytes each, atOnce;
    EXPECT_THROW(write([&] {
                     for (std::size_t k = 1; k < 5; ++k) h.squishNewSection(one[k]);
                 }),
                 std::logic_error);
    each = h.squishList;
    EXPECT_THROW(write([&] { h.squishNewSections(all.data() + 1, 4); }), std::logic_error);
    atOnce = h.squishList;
    EXPECT_EQ(atOnce, each);
    for (std::size_t k = 0; k < 5; ++k) EXPECT_EQ(all[k]->sentToClients, one[k]->sentToClients) << k;
}

TEST_F(CodecTest, RotationSectionRecord) {
    Ref<cRotSection> s = makeRef<cRotSection>(1.5f, -3.0f, 0.25f, 60.0f);
    s->mode = sectionModes::faceBall;
    const Bytes b = write([&] { h.squishRotSection(s); });
    ASSERT_EQ(b.size(), 18u);
    EXPECT_EQ(Bytes(b.end() - 2, b.end()), (Bytes{0x00, 0x01}));
    EXPECT_TRUE(s->sentToClients);
    load(b);
    Ref<cRotSection> back = h.unsquishRotSection();
    EXPECT_EQ(back->t, 1.5f);
    EXPECT_EQ(back->ang, -3.0f);
    EXPECT_EQ(back->vel, 0.25f);
    EXPECT_EQ(back->acc, 60.0f);
    EXPECT_EQ(back->mode, sectionModes::faceBall);
}

// Rotation sections written at once give the bytes, marks, integer count and
// kept float of writing them one by one; a missing one writes nothing.
TEST_F(CodecTest, RotationSectionsAtOnceAsOneByOne) {
    auto make = [] {
        std::vector<Ref<cRotSection>> all;
        const sectionModes modes[] = {sectionModes::newtonian, sectionModes::faceBall, sectionModes::facePlayer};
        for (int k = 0; k < 4; ++k) {
            all.push_back(makeRef<cRotSection>(0.25f * k, -3.0f + k, std::nanf(""), 60.0f * k));
            all.back()->mode = modes[k % 3];
        }
        return all;
    };
    for (std::size_t count = 0; count <= 4; ++count) {
        SCOPED_TRACE(count);
        std::vector<Ref<cRotSection>> one = make();
        std::vector<Ref<cRotSection>> all = make();
        h.floatBytes = {1, 2, 3, 4};
        const Bytes each = write([&] {
            for (std::size_t k = 0; k < count; ++k) h.squishRotSection(one[k]);
        });
        const auto eachFloat = h.floatBytes;
        const auto eachCount = h.squishIdx;
        h.floatBytes = {1, 2, 3, 4};
        std::vector<cRotSection*> list;
        for (std::size_t k = 0; k < count; ++k) list.push_back(all[k].get());
        const Bytes atOnce = write([&] { h.squishRotSections(list.data(), list.size()); });
        EXPECT_EQ(atOnce, each);
        EXPECT_EQ(h.floatBytes, eachFloat);
        EXPECT_EQ(h.squishIdx, eachCount);
        for (std::size_t k = 0; k < 4; ++k) EXPECT_EQ(all[k]->sentToClients, one[k]->sentToClients) << k;
    }
    std::vector<Ref<cRotSection>> all = make();
    std::vector<cRotSection*> list = {all[0].get(), nullptr, all[2].get()};
    EXPECT_THROW(write([&] { h.squishRotSections(list.data(), list.size()); }), std::logic_error);
    EXPECT_TRUE(h.squishList.empty());
    EXPECT_FALSE(all[0]->sentToClients);
}

TEST_F(CodecTest, CurveSectionRecord) {
    Ref<cCurveSection> s = makeRef<cCurveSection>(0.5f, makeRef<v3d>(1.0f, 2.0f, 0.11f),
                                                  makeRef<v3d>(3.0f, -4.0f, 5.5f), makeRef<v3d>(0.0f, 0.0f, -9.81f));
    const Bytes b = write([&] { h.squishCurveSection(s); });
    ASSERT_EQ(b.size(), 19u);
    EXPECT_TRUE(s->sentToClients);
    load(b);
    Ref<cCurveSection> back = h.unsquishCurveSection();
    EXPECT_EQ(back->t, 0.5f);
    EXPECT_EQ(back->pos->vx, 1.0f);
    EXPECT_FLOAT_EQ(back->pos->vz, 0.11f);
    EXPECT_EQ(back->vel->vy, -4.0f);
    EXPECT_FLOAT_EQ(back->vel->vz, 5.5f);
    EXPECT_FLOAT_EQ(back->force->vz, -9.81f);
}

Ref<p3d> makePiece(float z, float vz) {
    Ref<v3d> pos = makeRef<v3d>(-20.25f, 5.5f, z);
    Ref<v3d> vel = makeRef<v3d>(12.0625f, -3.5f, vz);
    Ref<p3d> piece = makeRef<p3d>(pos, vel);
    piece->friction = 0.3f;
    piece->airFriction = 0.05f;
    piece->t = 33.25f;
    for (int k = 0; k < 2; ++k) {
        piece->sections.push_back(makeRef<cCurveSection>(0.5f * k, makeRef<v3d>(-20.25f + k, 5.5f, z),
                                                         makeRef<v3d>(12.0625f, -3.5f, vz),
                                                         makeRef<v3d>(0.0f, 0.0f, -9.81f)));
    }
    return piece;
}

TEST_F(CodecTest, FlightPieceRecord) {
    Ref<p3d> piece = makePiece(0.5f, 4.0f);
    piece->player = h.player(TeamID::AWAY, 7);
    const Bytes b = write([&] { h.squishP3D(piece); });
    EXPECT_EQ(b.size(), 5u + 5u + 4u + 4u + 2u + 2u * 19u + 4u + 2u);
    EXPECT_EQ(Bytes(b.end() - 2, b.end()), (Bytes{0x07, 0x01}));
    for (const auto& s : piece->sections) EXPECT_TRUE(s->sentToClients);

    load(b);
    Ref<p3d> back = h.unsquishP3D();
    expectAllRead();
    EXPECT_EQ(back->kickPosition->vx, -20.25f);
    EXPECT_FLOAT_EQ(back->kickPosition->vz, 0.5f);
    EXPECT_EQ(back->kickVelocity->vx, 12.0625f);
    EXPECT_FLOAT_EQ(back->kickVelocity->vz, 4.0f);
    EXPECT_FLOAT_EQ(back->kickForce->vz, -9.81f);  // the default force
    EXPECT_EQ(back->friction, 0.3f);
    EXPECT_EQ(back->airFriction, 0.05f);
    EXPECT_EQ(back->t, 33.25f);
    EXPECT_EQ(back->player, h.player(TeamID::AWAY, 7));
    ASSERT_EQ(back->sections.size(), 2u);
    EXPECT_EQ(back->sections[1]->t, 0.5f);
    EXPECT_EQ(back->sections[1]->pos->vx, -19.25f);

    // No holder: a single zero byte.
    piece->player = nullptr;
    const Bytes free = write([&] { h.squishP3D(piece); });
    EXPECT_EQ(free.back(), 0x00);
    EXPECT_EQ(free.size(), b.size() - 1);
    load(free);
    EXPECT_EQ(h.unsquishP3D()->player, nullptr);
}

// A flight piece goes out in one piece of room: the same bytes, sent marks,
// last float and last height as its fields written one by one, for pieces
// with no, one and several sections, far-off and non-finite values, and a
// holder; a piece with a missing vector writes the fields before it and throws.
TEST_F(CodecTest, FlightPieceAtOnceAsFieldByField) {
    const float inf = std::numeric_limits<float>::infinity();
    auto make = [&](int sections, float far) {
        Ref<p3d> piece = makeRef<p3d>(makeRef<v3d>(-20.25f, 5.5f, 0.25f), makeRef<v3d>(far, -3.5f, 4.75f));
        piece->friction = 0.3f;
        piece->airFriction = 0.05f;
        piece->t = 33.25f;
        for (int k = 0; k < sections; ++k)
            piece->sections.push_back(makeRef<cCurveSection>(0.5f * k, makeRef<v3d>(-20.25f + k, far, 1.5f * k),
                                                             makeRef<v3d>(12.0625f, -3.5f, -far),
                                                             makeRef<v3d>(0.0f, 0.0f, -9.81f + k)));
        return piece;
    };
    auto fieldByField = [&](p3d* piece) {
        h.squishV3d(piece->kickPosition);
        h.squishV3d(piece->kickVelocity);
        h.squishFloat(piece->friction);
        h.squishFloat(piece->airFriction);
        h.squish(static_cast<std::int32_t>(piece->sections.size()));
        for (const Ref<cCurveSection>& s : piece->sections) h.squishCurveSection(s);
        h.squishFloat(piece->t);
        if (piece->player) {
            h.squishByte(piece->player->playerNum);
            h.squishHomeAway(piece->player->team->homeAway);
        } else {
            h.squishByte(0);
        }
    };
    for (int sections : {0, 1, 3}) {
        for (float far : {2.0f, 1e9f, -inf, std::nanf("")}) {
            for (bool held : {false, true}) {
                SCOPED_TRACE(std::to_string(sections) + " sections, " + std::to_string(far) + (held ? ", held" : ""));
                Ref<p3d> one = make(sections, far);
                Ref<p3d> all = make(sections, far);
                if (held) one->player = all->player = h.player(TeamID::HOME, 9);
                h.shortBytes = {7, 7};
                const Bytes each = write([&] { fieldByField(one); });
                const auto eachFloat = h.floatBytes;
                const auto eachShort = h.shortBytes;
                const std::int32_t eachCount = h.squishIdx;
                h.shortBytes = {7, 7};
                const Bytes atOnce = write([&] { h.squishP3D(all); });
                EXPECT_EQ(atOnce, each);
                EXPECT_EQ(h.floatBytes, eachFloat);
                EXPECT_EQ(h.shortBytes, eachShort);
                EXPECT_EQ(h.squishIdx, eachCount);
                for (std::size_t k = 0; k < all->sections.size(); ++k) EXPECT_TRUE(all->sections[k]->sentToClients);
            }
        }
    }
    Ref<p3d> one = make(3, 2.0f);
    Ref<p3d> all = make(3, 2.0f);
    one->sections[1]->vel = nullptr;
    all->sections[1]->vel = nullptr;
    EXPECT_THROW(write([&] { fieldByField(one); }), std::logic_error);
    const Bytes each = h.squishList;
    EXPECT_THROW(write([&] { h.squishP3D(all); }), std::logic_error);
    EXPECT_EQ(h.squishList, each);
    for (std::size_t k = 0; k < 3; ++k) EXPECT_EQ(all->sections[k]->sentToClients, one->sections[k]->sentToClients);
}

TEST_F(CodecTest, FlightPieceKeepsSentVelocityOnTheGround) {
    // 4 mm up is sent as 0; the client must not bounce the kick a second time.
    Ref<p3d> piece = makePiece(0.004f, -2.0f);
    load(write([&] { h.squishP3D(piece); }));
    Ref<p3d> back = h.unsquishP3D();
    EXPECT_EQ(back->kickPosition->vz, 0.0f);
    EXPECT_EQ(back->kickVelocity->vx, 12.0625f);
    EXPECT_FLOAT_EQ(back->kickVelocity->vz, -2.0f);
}

TEST_F(CodecTest, PlayerAnimationRecord) {
    Ref<cPlayerAnimation> a = makeRef<cPlayerAnimation>(PlayerAnimation::SHOOT, 45.5f, 3);
    a->targetPos = makeRef<v3d>(1.0f, 2.0f, 0.5f);
    a->mirror = true;
    a->SetContactPoint(makeRef<v3d>(0.25f, 0.5f, 0.25f));
    a->hasStartPos = true;
    a->startPos = makeRef<v3d>(-1.0f, -1.0f, 0.0f);
    const Bytes b = write([&] { h.SquishPlayerAnimation(a); });
    EXPECT_EQ(b.size(), 2u + 4u + 1u + 5u + 1u + 1u + 5u + 1u + 5u + 2u);
    EXPECT_TRUE(a->sentToClients);

    cPlayer* keeper = h.player(TeamID::HOME, 1);
    load(b);
    Ref<cPlayerAnimation> back = h.UnsquishPlayerAnimation(keeper);
    expectAllRead();
    EXPECT_EQ(back->animationID, PlayerAnimation::SHOOT);
    EXPECT_EQ(back->time, 45.5f);
    ASSERT_TRUE(back->targetPos);
    EXPECT_EQ(back->targetPos->vy, 2.0f);
    EXPECT_TRUE(back->mirror);
    EXPECT_TRUE(back->hasContactPos);
    EXPECT_EQ(back->contactPos->vx, 0.25f);
    EXPECT_TRUE(back->hasStartPos);
    EXPECT_EQ(back->startPos->vy, -1.0f);
    EXPECT_EQ(back->celebrationType, 3);
    ASSERT_EQ(h.handed.size(), 1u);
    EXPECT_EQ(h.handed[0].first, keeper);
    EXPECT_EQ(h.handed[0].second.get(), back.get());

    // Nothing optional, no animation: NONE travels as 0x7FFF.
    Ref<cPlayerAnimation> none = makeRef<cPlayerAnimation>(PlayerAnimation::NONE, 0.0f);
    const Bytes nb = write([&] { h.SquishPlayerAnimation(none); });
    EXPECT_EQ(nb, (Bytes{0x7F, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0, 0x00, 0x00}));
    load(nb);
    Ref<cPlayerAnimation> nback = h.UnsquishPlayerAnimation(nullptr);
    EXPECT_EQ(nback->animationID, PlayerAnimation::NONE);
    EXPECT_FALSE(nback->targetPos);
    EXPECT_FALSE(nback->hasContactPos);
    EXPECT_EQ(h.handed.size(), 1u);  // no player, nothing handed over
}

TEST_F(CodecTest, DiveStartBeginsEarlierByTheDiveTime) {
    Ref<cPlayerAnimation> dive = makeRef<cPlayerAnimation>(PlayerAnimation::DIVE_START, 10.0f);
    dive->targetPos = makeRef<v3d>(52.0f, -2.5f, 1.0f);
    load(write([&] { h.SquishPlayerAnimation(dive); }));
    Ref<cPlayerAnimation> back = h.UnsquishPlayerAnimation(nullptr);
    const float diveTime = PlayerAnimationData::instance().keeperDiveLength.GetDiveTime(2.5f, 1.0f);
    EXPECT_GT(diveTime, 0.0f);
    EXPECT_EQ(back->time, 10.0f - diveTime);

    // Without a target there is nothing to time the dive by.
    dive->targetPos = nullptr;
    load(write([&] { h.SquishPlayerAnimation(dive); }));
    EXPECT_EQ(h.UnsquishPlayerAnimation(nullptr)->time, 10.0f);
}

// ---- Refusals of received bytes -------------------------------------------------

TEST_F(CodecTest, ReaderRefusesMalformedBytes) {
    using R = std::function<void()>;
    struct Case {
        std::string name;
        Bytes bytes;
        R read;
    };
    const R dict = [&] { h.unsquishDictionary(); };
    const std::vector<Case> cases = {
        {"empty integer", {}, [&] { h.unsquish(); }},
        {"half an integer", {0x01}, [&] { h.unsquish(); }},
        {"half a float", {0x00, 0x00}, [&] { h.unsquishFloat(); }},
        {"tag above 24", {0x00, 0x01, 0x00, 0x01, 'k', 0x00, 0x19}, dict},
        {"tag -1", {0x00, 0x01, 0x00, 0x01, 'k', 0x7F, 0xFF}, dict},
        {"repeated key", {0x00, 0x02, 0x00, 0x01, 'k', 0x00, 0x00, 0x00, 0x01, 'k', 0x00, 0x00}, dict},
        {"too many entries", {0x04, 0x01}, dict},
        {"entries beyond the end", {0x00, 0x05, 0x00, 0x00}, dict},
        {"text beyond the end", {0x00, 0x05, 'a', 'b'}, [&] { h.unsquishString(); }},
        {"text count -1", {0x7F, 0xFF}, [&] { h.unsquishString(); }},
        {"array count -1", {0x7F, 0xFF}, [&] { h.unsquishArray(); }},
        {"array count above limit", {0x10, 0x01}, [&] { h.unsquishList(); }},
        {"floats beyond the end", {0x00, 0x02, 0, 0, 0, 0}, [&] { h.unsquishFloatArray(); }},
        {"player ids beyond the end", {0x03, 0x01, 0x00}, [&] { h.unsquishPlayerIDArray(); }},
        {"foul of an unknown player", {0x11, 0x00, 0x07, 0x01, 0x02}, [&] { h.unsquishFoul(); }},
        {"foul of player 0", {0x00, 0x00, 0x07, 0x01, 0x02}, [&] { h.unsquishFoul(); }},
        {"unknown tackle type", {0x03, 0x00, 0x07, 0x01, 0x08}, [&] { h.unsquishFoul(); }},
        {"rotation mode 3",
         [] {
             Bytes b(16, 0);
             b.insert(b.end(), {0x00, 0x03});
             return b;
         }(),
         [&] { h.unsquishRotSection(); }},
        {"unknown animation", {0x00, 0x6A, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, [&] { h.UnsquishPlayerAnimation(nullptr); }},
        {"short run section", Bytes(12, 0), [&] { h.unsquishNewSection(); }},
    };
    for (const Case& c : cases) {
        load(c.bytes);
        EXPECT_THROW(c.read(), StateFormatError) << c.name;
    }
}

TEST_F(CodecTest, ReaderRefusesDeepNesting) {
    // Depth n: n - 1 dictionaries each holding the next under "d", then {"x": 1}.
    auto nestedBytes = [](int depth) {
        Bytes b;
        for (int k = 1; k < depth; ++k) b.insert(b.end(), {0x00, 0x01, 0x00, 0x01, 'd', 0x00, 0x18});
        b.insert(b.end(), {0x00, 0x01, 0x00, 0x01, 'x', 0x00, 0x02, 0x00, 0x01});
        return b;
    };
    load(nestedBytes(cMatchCodec::MAX_DICTIONARY_DEPTH));
    EXPECT_TRUE(h.unsquishDictionary());
    load(nestedBytes(cMatchCodec::MAX_DICTIONARY_DEPTH + 1));
    EXPECT_THROW(h.unsquishDictionary(), StateFormatError);
}

TEST_F(CodecTest, FlightHolderMustBeKnown) {
    Ref<p3d> piece = makePiece(0.5f, 1.0f);
    piece->player = h.player(TeamID::HOME, 5);
    Bytes b = write([&] { h.squishP3D(piece); });
    b[b.size() - 2] = 0x20;  // number 32: no such player
    load(b);
    EXPECT_THROW(h.unsquishP3D(), StateFormatError);
}

}  // namespace
