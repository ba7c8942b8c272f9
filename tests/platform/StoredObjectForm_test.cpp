/*
 * Checks the two layers of the stored object form: Base64 text to and from bytes, and a binary
 * frame that carries a type name with its payload. Both must give back exactly what went in and
 * throw std::invalid_argument on malformed input.
 */
#include "platform/Base64.h"
#include "platform/BinaryFormatter.h"

#include <gtest/gtest.h>

namespace {

TEST(StoredObjectFormTest, Base64RoundTripsAndRefusesOtherText) {
    EXPECT_EQ(Base64::Encode({'M', 'a', 'n'}), "TWFu");
    EXPECT_EQ(Base64::Encode({'M', 'a'}), "TWE=");
    EXPECT_EQ(Base64::Encode({'M'}), "TQ==");
    // Lengths 0 to 19 cover empty input and all three padding cases several times.
    for (std::size_t n = 0; n < 20; ++n) {
        std::vector<std::uint8_t> bytes;
        // The bytes start at 250 and wrap: 250, 31 (287 - 256), 68, so high and low values both
        // occur.
        for (std::size_t i = 0; i < n; ++i) bytes.push_back(static_cast<std::uint8_t>(i * 37 + 250));
        EXPECT_EQ(Base64::Decode(Base64::Encode(bytes)), bytes) << n;
    }
    // In order: a length that is no multiple of four, data after padding, one character that holds
    // too few bits for a byte, a character outside the alphabet, and padding at the front.
    for (const char* bad : {"TWF", "TW=u", "T===", "TWE*", "=TWE"})
        EXPECT_THROW(Base64::Decode(bad), std::invalid_argument) << bad;
}

TEST(StoredObjectFormTest, FramedObjectsKeepTheirTypeAndRefuseDamage) {
    const std::vector<std::uint8_t> payload = {1, 2, 3, 0, 255};
    const std::vector<std::uint8_t> bytes = BinaryFormatter::Serialize("PromoAdverts", payload);
    BinaryFormatter::Object object = BinaryFormatter::Deserialize(bytes);
    EXPECT_EQ(object.typeName, "PromoAdverts");
    EXPECT_EQ(object.payload, payload);

    // One byte too few and one too many must both fail, so the frame has to fit its input exactly.
    std::vector<std::uint8_t> cut(bytes.begin(), bytes.end() - 1);
    EXPECT_THROW(BinaryFormatter::Deserialize(cut), std::invalid_argument);
    std::vector<std::uint8_t> longer = bytes;
    longer.push_back(0);
    EXPECT_THROW(BinaryFormatter::Deserialize(longer), std::invalid_argument);
    EXPECT_THROW(BinaryFormatter::Deserialize({'n', 'o', 'p', 'e', 0, 0, 0, 0}), std::invalid_argument);
}

}  // namespace
