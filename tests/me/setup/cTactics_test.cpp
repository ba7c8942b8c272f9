/*
 * Checks how a cTactics is built, that it comes back equal after a trip through bytes, and that
 * bad field values are refused on reading. ByteWriter and ByteReader take the connection's place:
 * bytesOf turns a record into a byte vector, and readBack parses that vector and expects no byte
 * to be left over. The refusal tests start from a usable record, spoil one part of it and expect
 * readBack to throw.
 */
#include "me/setup/cTactics.h"
#include "platform/Debug.h"

#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>
#include <vector>

namespace {

using ME::cInstructions;
using ME::cTactics;
using ME::makeRef;
using ME::Ref;
using LineUp = cTactics::LineUp;

// Little-endian bytes as the match connection writes them.
struct ByteWriter {
    std::vector<std::uint8_t> bytes;
    void writeBool(bool b) { bytes.push_back(b ? 1 : 0); }
    void writeByte(std::uint8_t b) { bytes.push_back(b); }
    // Shifting an unsigned copy keeps negative values well defined: 258 is stored as 2, 1, 0, 0
    // and -1 as four bytes of 255.
    void writeInt(std::int32_t v) {
        auto u = static_cast<std::uint32_t>(v);
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(u >> (8 * i)));
    }
    void writeFloat(float f) {
        std::int32_t v;
        // Copies the bit pattern instead of converting the number, so a float such as 7.25 returns
        // exactly and the tests can compare with plain equality.
        std::memcpy(&v, &f, sizeof v);
        writeInt(v);
    }
};

struct ByteReader {
    // Held by reference, so the vector must outlive the reader.
    const std::vector<std::uint8_t>& bytes;
    std::size_t at = 0;
    std::size_t remaining() const { return bytes.size() - at; }
    std::uint8_t readByte() {
        // A record that ends too early raises out_of_range, a different type from the
        // invalid_argument the refusal tests expect, so running out of bytes cannot pass for a
        // refused value.
        if (!remaining()) throw std::out_of_range("read past the end");
        return bytes[at++];
    }
    bool readBool() { return readByte() != 0; }
    std::int32_t readInt() {
        std::uint32_t u = 0;
        // The cast comes before the shift because a bare byte would be promoted to signed int, and
        // a high byte of 128 or more moved up by 24 would not fit.
        for (int i = 0; i < 4; ++i) u |= static_cast<std::uint32_t>(readByte()) << (8 * i);
        return static_cast<std::int32_t>(u);
    }
    float readFloat() {
        std::int32_t v = readInt();
        float f;
        std::memcpy(&f, &v, sizeof f);
        return f;
    }
};

std::vector<std::uint8_t> bytesOf(const cTactics* tactics) {
    ByteWriter w;
    cTactics::write(w, tactics);
    return w.bytes;
}

Ref<cTactics> readBack(const std::vector<std::uint8_t>& bytes) {
    ByteReader r{bytes};
    Ref<cTactics> tactics = cTactics::read(r);
    // Reached only when the read succeeds; it catches a reader that consumes fewer bytes than the
    // writer produced.
    EXPECT_EQ(r.remaining(), 0u);
    return tactics;
}

Ref<LineUp> identity() {
    Ref<LineUp> lineUp = makeRef<LineUp>(16, 0);
    // Sixteen different values, so an entry that lands in the wrong slot shows up in a comparison.
    for (int s = 0; s < 16; ++s) (*lineUp)[s] = s;
    return lineUp;
}

TEST(cTactics, Constructions) {
    cTactics empty;
    EXPECT_EQ(empty.inst, nullptr);
    EXPECT_EQ(*empty.lineUp, std::vector<std::int32_t>(16, 0));
    EXPECT_EQ(empty.time, 0.0f);
    EXPECT_FALSE(empty.pending);
    EXPECT_FALSE(empty.ready);

    cTactics clean(true);
    ASSERT_NE(clean.inst, nullptr);
    EXPECT_EQ(clean.inst->penaltytaker.value, 7);
    EXPECT_EQ(*clean.lineUp, std::vector<std::int32_t>(16, 0));

    Ref<cInstructions> inst = makeRef<cInstructions>();
    Ref<LineUp> lineUp = identity();
    cTactics given(12.5f, inst.get(), lineUp.get(), true);
    EXPECT_EQ(given.inst.get(), inst.get());
    EXPECT_EQ(given.lineUp.get(), lineUp.get());  // held, not copied
    EXPECT_EQ(given.time, 12.5f);
    EXPECT_TRUE(given.pending);
    cTactics noLineUp(1.0f, inst.get(), nullptr, false);
    // A null line-up passed to the constructor becomes sixteen zeros, so the field is null only if
    // it is cleared afterwards.
    EXPECT_EQ(*noLineUp.lineUp, std::vector<std::int32_t>(16, 0));

    EXPECT_EQ(cTactics::LineupToDisp(identity().get()), "0|1|2|3|4|5|6|7|8|9|10|11|12|13|14|15|");
}

TEST(cTactics, NetworkFormRoundTrips) {
    Ref<cInstructions> inst = makeRef<cInstructions>();
    inst->formationid = 3;
    inst->mentality.ModifyValue(5);
    inst->playerRoles[6]->value = 2;
    Ref<LineUp> lineUp = identity();
    // Slot 3 now holds 12 and slot 12 holds 3, so a line-up rebuilt as the plain identity would
    // fail the comparison.
    std::swap((*lineUp)[3], (*lineUp)[12]);
    Ref<cTactics> sent = makeRef<cTactics>(0.0f, inst.get(), lineUp.get(), true);
    sent->ready = true;

    Ref<cTactics> got = readBack(bytesOf(sent.get()));
    ASSERT_NE(got, nullptr);
    ASSERT_NE(got->inst, nullptr);
    EXPECT_EQ(got->inst->formationid, 3);
    EXPECT_EQ(got->inst->mentality.value, 5);
    EXPECT_TRUE(got->inst->mentality.modded);
    EXPECT_EQ(got->inst->playerRoles[6]->value, 2);
    EXPECT_EQ(*got->lineUp, *lineUp);
    EXPECT_TRUE(got->pending);
    EXPECT_TRUE(got->ready);
    // Writing the received record again also compares the written fields that have no expectation
    // of their own above.
    EXPECT_EQ(bytesOf(got.get()), bytesOf(sent.get()));

    // Either part may be missing, and so may the whole record.
    Ref<cTactics> partial = makeRef<cTactics>();
    partial->lineUp = nullptr;
    partial->time = 7.25f;
    Ref<cTactics> gotPartial = readBack(bytesOf(partial.get()));
    EXPECT_EQ(gotPartial->inst, nullptr);
    EXPECT_EQ(gotPartial->lineUp, nullptr);
    EXPECT_EQ(gotPartial->time, 7.25f);
    EXPECT_EQ(readBack(bytesOf(nullptr)), nullptr);
}

TEST(cTactics, RecordsFromAPeerAreCheckedWhenRead) {
    auto withLineUp = [](std::vector<std::int32_t> values) {
        Ref<cTactics> t = makeRef<cTactics>();
        t->lineUp->assign(values.begin(), values.end());
        return bytesOf(t.get());
    };
    std::vector<std::int32_t> values(16);
    for (int s = 0; s < 16; ++s) values[s] = s;
    // The other fifteen entries stay within 0 to 15, so only entry 9 can cause the refusal: 16 is
    // one past the top, and -1 below is one under the bottom.
    values[9] = 16;
    EXPECT_THROW(readBack(withLineUp(values)), std::invalid_argument);
    values[9] = -1;
    EXPECT_THROW(readBack(withLineUp(values)), std::invalid_argument);
    // Repeated zeros are accepted, as the noRole record below shows, so here the count of 15 is
    // what gets refused.
    EXPECT_THROW(readBack(withLineUp(std::vector<std::int32_t>(15, 0))), std::invalid_argument);

    // The instructions are checked as well: a formation id outside the table
    // is refused, a missing role becomes the default role.
    Ref<cTactics> badFormation = makeRef<cTactics>(true);
    badFormation->inst->formationid = 200;
    EXPECT_THROW(readBack(bytesOf(badFormation.get())), std::invalid_argument);
    Ref<cTactics> badTackling = makeRef<cTactics>(true);
    badTackling->inst->tacklingstyle.value = 50;
    EXPECT_THROW(readBack(bytesOf(badTackling.get())), std::invalid_argument);
    Ref<cTactics> badRole = makeRef<cTactics>(true);
    badRole->inst->playerRoles[4]->value = 1000;
    EXPECT_THROW(readBack(bytesOf(badRole.get())), std::invalid_argument);

    Ref<cTactics> noRole = makeRef<cTactics>(true);
    noRole->inst->playerRoles[4] = nullptr;
    Ref<cTactics> got = readBack(bytesOf(noRole.get()));
    ASSERT_NE(got->inst->playerRoles[4], nullptr);
    EXPECT_EQ(got->inst->playerRoles[4]->value, 0);
}

}  // namespace
