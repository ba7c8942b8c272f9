// Received state messages: inflating them safely and handing them on; skip
// periods.
#include "app/online/ClientPlug.h"
#include "app/online/TZLSkip.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <stdexcept>
#include <vector>

namespace {

std::vector<std::uint8_t> deflateBytes(const std::vector<std::uint8_t>& raw) {
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    std::vector<std::uint8_t> out(size);
    if (compress(out.data(), &size, raw.data(), static_cast<uLong>(raw.size())) != Z_OK)
        throw std::runtime_error("compress failed");
    out.resize(size);
    return out;
}

}  // namespace

TEST(ClientPlug, InflatesAMessageAndRefusesCorruptOrOversizedOnes) {
    std::vector<std::uint8_t> raw(3000);
    for (std::size_t i = 0; i < raw.size(); ++i) raw[i] = static_cast<std::uint8_t>(i * 7);
    const std::vector<std::uint8_t> packed = deflateBytes(raw);
    EXPECT_EQ(QuillonSpace::ClientPlug::Inflate(packed, 4096), raw);
    // Beyond the limit, however well formed.
    EXPECT_THROW(QuillonSpace::ClientPlug::Inflate(packed, 2999), std::runtime_error);
    // Truncated and corrupted transmissions.
    std::vector<std::uint8_t> cut(packed.begin(), packed.begin() + static_cast<std::ptrdiff_t>(packed.size() / 2));
    EXPECT_THROW(QuillonSpace::ClientPlug::Inflate(cut, 4096), std::runtime_error);
    std::vector<std::uint8_t> flipped = packed;
    flipped[2] ^= 0xFF;
    flipped[3] ^= 0xFF;
    EXPECT_THROW(QuillonSpace::ClientPlug::Inflate(flipped, 4096), std::runtime_error);
    EXPECT_THROW(QuillonSpace::ClientPlug::Inflate({}, 4096), std::runtime_error);
}

TEST(ClientPlug, WithoutAMatchNothingIsHandedOn) {
    QuillonSpace::ClientPlug plug;
    const std::vector<std::uint8_t> packed = deflateBytes(std::vector<std::uint8_t>(40, 1));
    EXPECT_FALSE(plug.StateUpdate(packed, 1));
}

TEST(SkipRegistry, CurrentPeriodAndVotes) {
    TZLSkip::DestroyInstance();
    TZLSkip& skips = TZLSkip::Instance();
    SkipPeriod* goal = skips.AddSkip(100.0f, 110.0f);
    EXPECT_EQ(skips.GetCurrentSkip(105.0f, false), goal);
    EXPECT_EQ(skips.GetCurrentSkip(90.0f, false), nullptr);
    EXPECT_EQ(skips.GetCurrentSkip(90.0f, true), goal);  // starts within 15 s
    EXPECT_EQ(skips.GetCurrentSkip(80.0f, true), nullptr);
    skips.OnSkipInput("True", goal->ID);
    skips.OnSkipInput("True", goal->ID);
    EXPECT_FALSE(goal->HasBeenSkipped());  // one voter of two
    skips.OnSkipInput("False", goal->ID);
    EXPECT_TRUE(goal->HasBeenSkipped());
    TZLSkip::DestroyInstance();
}
