// The primitive encodings of the match connection, byte for byte, and what
// their readers refuse.
#include "net/wire/WireBytes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

using namespace QuillonSpace;

namespace {

// Gives each case a writer of its own, so the bytes returned are those of that one call alone.
Bytes Written(const std::function<void(WireWriter&)>& write) {
    WireWriter w;
    write(w);
    return w.take();
}

}  // namespace

TEST(WireBytes, PrimitivesHaveTheirExactBytes) {
    struct Case {
        const char* what;
        std::function<void(WireWriter&)> write;
        Bytes bytes;
    };
    // Three ways to say "null" live side by side. Strings and byte blocks store their length plus
    // one, so 0 is null and 1 is empty: "abc" has the prefix 4, and the two bytes 7, 8 have the
    // prefix 3. Int arrays store the plain count, so 0 is empty and -1 is null. The prefix takes
    // two bytes for a string and four for the others.
    const Case cases[] = {
        {"null string", [](WireWriter& w) { w.writeNullString(); }, {0x00, 0x00}},
        {"empty string", [](WireWriter& w) { w.writeString(std::string_view()); }, {0x01, 0x00}},
        {"abc", [](WireWriter& w) { w.writeString(std::string_view("abc")); }, {0x04, 0x00, 0x61, 0x62, 0x63}},
        {"int32 -1", [](WireWriter& w) { w.writeInt(-1); }, {0xFF, 0xFF, 0xFF, 0xFF}},
        {"float 1.0", [](WireWriter& w) { w.writeFloat(1.0f); }, {0x00, 0x00, 0x80, 0x3F}},
        {"int64", [](WireWriter& w) { w.writeLong(0x0102030405060708); }, {8, 7, 6, 5, 4, 3, 2, 1}},
        {"uint16", [](WireWriter& w) { w.writeUShort(0x49B5); }, {0xB5, 0x49}},
        {"bools", [](WireWriter& w) { w.writeBool(true); w.writeBool(false); }, {0x01, 0x00}},
        {"null array", [](WireWriter& w) { w.writeIntArray(std::nullopt); }, {0xFF, 0xFF, 0xFF, 0xFF}},
        {"empty array", [](WireWriter& w) { w.writeIntArray(std::vector<std::int32_t>{}); }, {0, 0, 0, 0}},
        {"int array", [](WireWriter& w) { w.writeIntArray(std::vector<std::int32_t>{2}); }, {1, 0, 0, 0, 2, 0, 0, 0}},
        {"null bytes", [](WireWriter& w) { w.writeNullBytes(); }, {0, 0, 0, 0}},
        {"bytes", [](WireWriter& w) { w.writeBytes(std::span<const std::uint8_t>(Bytes{7, 8})); }, {3, 0, 0, 0, 7, 8}},
    };
    for (const Case& c : cases) EXPECT_EQ(Written(c.write), c.bytes) << c.what;
}

TEST(WireBytes, ValuesReadBackAsWritten) {
    // The longest string allowed; one more byte is refused in the next test.
    const std::string longest(32767, 'x');
    WireWriter w;
    w.writeString(std::string_view(longest));
    w.writeOptionalString(std::nullopt);
    w.writeString(std::string_view(""));
    w.writeString(std::string_view("\xC3\xA9t\xC3\xA9"));  // été
    w.writeFloat(std::numeric_limits<float>::quiet_NaN());
    w.writeLong(-5);
    w.writeShort(-2);
    w.writeIntArray(std::vector<std::int32_t>{});
    w.writeOptionalBytes(std::nullopt);
    w.writeBytes(std::span<const std::uint8_t>());
    // The values carry no type on the wire, so the reads below must come in the order of the
    // writes above. One read of the wrong size would shift all that follow.
    WireReader r(w.bytes());
    EXPECT_EQ(r.readOptionalString(), longest);
    EXPECT_EQ(r.readOptionalString(), std::nullopt);
    EXPECT_EQ(r.readOptionalString(), std::string());
    EXPECT_EQ(r.readString(), "\xC3\xA9t\xC3\xA9");
    EXPECT_TRUE(std::isnan(r.readFloat()));  // floats pass as their bits
    EXPECT_EQ(r.readLong(), -5);
    EXPECT_EQ(r.readShort(), -2);
    const auto emptyArray = r.readIntArray();
    ASSERT_TRUE(emptyArray);
    EXPECT_TRUE(emptyArray->empty());
    EXPECT_EQ(r.readBytes(), std::nullopt);
    EXPECT_EQ(r.readBytes(), Bytes{});
    // Nothing is left over, so the reads together took just the bytes that were written.
    EXPECT_EQ(r.remaining(), 0u);
    // Any non-zero byte is true; a negative count other than -1 is none.
    const Bytes laxBytes{0x07, 0xFB, 0xFF, 0xFF, 0xFF};
    // The first byte, 0x07, is the bool. The other four are -5, low byte first, which readCount
    // gives back as -1, so callers have one value to test for.
    WireReader lax(laxBytes);
    EXPECT_TRUE(lax.readBool());
    EXPECT_EQ(lax.readCount(), -1);
}

TEST(WireBytes, RefusesWhatIsNotAValue) {
    EXPECT_THROW(WireWriter().writeString(std::string_view(std::string(32768, 'x'))), WireFormatError);
    // The byte 0xFF can't occur in UTF-8, so the writer refuses text that the reader would refuse
    // as well.
    EXPECT_THROW(WireWriter().writeString(std::string_view("\xFF")), WireFormatError);
    struct Case {
        const char* what;
        Bytes bytes;
        std::function<void(WireReader&)> read;
    };
    // Lengths count one less than their prefix: "string short" asks for 4 bytes and has 1. C3 must
    // be followed by a byte from 80 to BF, which 28 is not, and C0 80 is a two-byte form of a
    // zero. A block prefix of all 0xFF is a huge length, not a null as in an int array. The last
    // array has a count of 2, within the 4 bytes left, but its numbers need 8.
    const Case cases[] = {
        {"prefix 0xFFFF", {0xFF, 0xFF}, [](WireReader& r) { r.readString(); }},
        {"string short", {0x05, 0x00, 'a'}, [](WireReader& r) { r.readString(); }},
        {"not UTF-8", {0x03, 0x00, 0xC3, 0x28}, [](WireReader& r) { r.readString(); }},
        {"overlong", {0x03, 0x00, 0xC0, 0x80}, [](WireReader& r) { r.readString(); }},
        {"count 10, 9 left", {10, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, [](WireReader& r) { r.readCount(); }},
        {"int32 short", {1, 2, 3}, [](WireReader& r) { r.readInt(); }},
        {"bytes short", {5, 0, 0, 0, 1}, [](WireReader& r) { r.readBytes(); }},
        {"bytes huge", {0xFF, 0xFF, 0xFF, 0xFF}, [](WireReader& r) { r.readBytes(); }},
        {"int array short", {2, 0, 0, 0, 1, 0, 0, 0}, [](WireReader& r) { r.readIntArray(); }},
    };
    for (const Case& c : cases) {
        WireReader r(c.bytes);
        EXPECT_THROW(c.read(r), WireFormatError) << c.what;
    }
}
