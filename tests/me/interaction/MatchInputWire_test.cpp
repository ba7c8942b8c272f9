// The four match inputs on the match connection: the field order of the
// record, round trips of every kind, absent records, and values from the
// record replacing whatever the reading side's constructor set.
#include "me/interaction/MatchInputWire.h"

#include "support/ByteStream.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using namespace ME;

namespace {

Ref<v3d> V(float x, float y, float z) { return makeRef<v3d>(x, y, z); }

void expectVector(const v3d::SerialisableV3D& v, float x, float y, float z) {
    EXPECT_EQ(v.vx, x);
    EXPECT_EQ(v.vy, y);
    EXPECT_EQ(v.vz, z);
}

template <class T>
Ref<T> roundTrip(const T& input, std::size_t* size = nullptr) {
    ByteWriter w;
    MatchInputWire::write(w, &input);
    if (size) *size = w.bytes.size();
    ByteReader r(w.bytes);
    Ref<T> back = MatchInputWire::read<T>(r);
    EXPECT_EQ(r.remaining(), 0u);
    return back;
}

}  // namespace

TEST(MatchInputWire, APassIsItsOwnFieldsThenTheBaseFields) {
    MatchInputPass pass(12.5f, V(30.0f, -4.0f, 0.0f), V(0.1f, 0.0f, 0.0f), 0.75f, false, true);
    pass.playerNum = 9;
    pass.pauseID = 17;
    pass.tutorialStates = 5;
    pass.AwaitResult();
    ByteWriter w;
    MatchInputWire::write(w, &pass);
    // presence, target and curl (flag and three floats each), player, power,
    // two flags, then type, time, pause, state and the tutorial byte.
    ASSERT_EQ(w.bytes.size(), 1u + 13u + 13u + 4u + 4u + 1u + 1u + 4u + 4u + 4u + 4u + 1u);
    ByteReader r(w.bytes);
    EXPECT_TRUE(r.readBool());
    EXPECT_TRUE(r.readBool());
    EXPECT_EQ(r.readFloat(), 30.0f);
    EXPECT_EQ(r.readFloat(), -4.0f);
    EXPECT_EQ(r.readFloat(), 0.0f);
    EXPECT_TRUE(r.readBool());
    EXPECT_EQ(r.readFloat(), 0.1f);
    r.readFloat();
    r.readFloat();
    EXPECT_EQ(r.readInt(), 9);
    EXPECT_EQ(r.readFloat(), 0.75f);
    EXPECT_FALSE(r.readBool());
    EXPECT_TRUE(r.readBool());
    EXPECT_EQ(r.readInt(), static_cast<std::int32_t>(MatchInput::Type::Pass));
    EXPECT_EQ(r.readFloat(), 12.5f);
    EXPECT_EQ(r.readInt(), 17);
    EXPECT_EQ(r.readInt(), static_cast<std::int32_t>(MatchInput::State::AwaitingResult));
    EXPECT_EQ(r.readByte(), 5);
}

TEST(MatchInputWire, EveryKindComesBackAsItWent) {
    MatchInputPass pass(3.0f, V(1.0f, 2.0f, 0.0f), V(0.0f, 0.2f, 0.0f), 0.4f, true, false);
    Ref<MatchInputPass> p = roundTrip(pass);
    ASSERT_TRUE(p);
    expectVector(p->target, 1.0f, 2.0f, 0.0f);
    expectVector(p->curl, 0.0f, 0.2f, 0.0f);
    EXPECT_EQ(p->playerNum, -1);  // no chosen receiver
    EXPECT_EQ(p->power, 0.4f);
    EXPECT_TRUE(p->alongGround);
    EXPECT_FALSE(p->forceTurnover);
    EXPECT_EQ(p->type, MatchInput::Type::Pass);
    EXPECT_EQ(p->time, 3.0f);

    MatchInputLongPass longPass(4.0f, V(40.0f, 10.0f, 0.0f), V(0.3f, 0.0f, 0.0f), 0.9f);
    longPass.pauseID = 8;
    Ref<MatchInputLongPass> l = roundTrip(longPass);
    ASSERT_TRUE(l);
    expectVector(l->target, 40.0f, 10.0f, 0.0f);
    expectVector(l->curl, 0.3f, 0.0f, 0.0f);
    EXPECT_EQ(l->power, 0.9f);
    EXPECT_EQ(l->type, MatchInput::Type::Long_Ball);
    EXPECT_EQ(l->pauseID, 8);

    MatchInputShoot shot(5.0f, V(52.0f, 1.0f, 1.5f), V(0.0f, -0.1f, 0.0f), 1.0f);
    shot.Complete();
    Ref<MatchInputShoot> s = roundTrip(shot);
    ASSERT_TRUE(s);
    expectVector(s->target, 52.0f, 1.0f, 1.5f);
    EXPECT_EQ(s->type, MatchInput::Type::Shoot);
    EXPECT_EQ(s->state, MatchInput::State::Complete);

    MatchInputDribble dribble(6.0f, V(1.0f, 0.0f, 0.0f), V(20.0f, 3.0f, 0.0f), 0.6f);
    Ref<MatchInputDribble> d = roundTrip(dribble);
    ASSERT_TRUE(d);
    expectVector(d->direction, 1.0f, 0.0f, 0.0f);
    expectVector(d->target, 20.0f, 3.0f, 0.0f);
    EXPECT_EQ(d->power, 0.6f);
    EXPECT_EQ(d->type, MatchInput::Type::Dribble);
    EXPECT_EQ(d->time, 6.0f);
}

TEST(MatchInputWire, AbsentRecordsAndAbsentVectors) {
    ByteWriter w;
    MatchInputWire::write<MatchInputShoot>(w, nullptr);
    ASSERT_EQ(w.bytes, std::vector<std::uint8_t>{0});
    ByteReader r(w.bytes);
    EXPECT_FALSE(MatchInputWire::read<MatchInputShoot>(r));

    // A vector written as absent (a flag of false alone) reads as zero.
    ByteWriter v;
    v.writeBool(false);
    ByteReader rv(v.bytes);
    expectVector(MatchInputWire::readVector(rv), 0.0f, 0.0f, 0.0f);
    EXPECT_EQ(rv.remaining(), 0u);
}

// The reading side's constructor records its own tutorial stages; the
// record's value replaces them, and a record whose type code does not fit
// its kind is read as it came and refused by the check before use.
TEST(MatchInputWire, TheRecordOverwritesTheReadersDefaults) {
    MatchInputPass pass(2.0f, V(10.0f, 0.0f, 0.0f), V(0.0f, 0.0f, 0.0f), 1.0f, true, false);
    pass.tutorialStates = 1;
    pass.type = MatchInput::Type::Shoot;  // tampered on the way
    ByteWriter w;
    MatchInputWire::write(w, &pass);
    MatchInput::KickTutorialStages = [] { return 6; };
    ByteReader r(w.bytes);
    Ref<MatchInputPass> back = MatchInputWire::read<MatchInputPass>(r);
    MatchInput::KickTutorialStages = nullptr;
    ASSERT_TRUE(back);
    EXPECT_EQ(back->tutorialStates, 1);
    EXPECT_EQ(back->type, MatchInput::Type::Shoot);
    EXPECT_FALSE(back->Validate());
}

TEST(MatchInputWire, ACutRecordIsNotRead) {
    MatchInputDribble dribble(6.0f, V(1.0f, 0.0f, 0.0f), V(20.0f, 3.0f, 0.0f), 0.6f);
    ByteWriter w;
    MatchInputWire::write(w, &dribble);
    w.bytes.erase(w.bytes.end() - 3, w.bytes.end());
    ByteReader r(w.bytes);
    EXPECT_THROW(MatchInputWire::read<MatchInputDribble>(r), std::out_of_range);
}
