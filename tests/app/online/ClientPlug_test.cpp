// Received state messages: inflating them safely and handing them on; skip
// periods.
#include "app/online/ClientPlug.h"
#include "app/online/TZLSkip.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <stdexcept>
#include <vector>

namespace {

// Raw DEFLATE, as the match server writes each state.
std::vector<std::uint8_t> deflateBytes(const std::vector<std::uint8_t>& raw) {
    // Zeroing the struct leaves the allocator pointers null, which tells zlib to use its own.
    z_stream zs{};
    // Negative window bits ask for raw DEFLATE with no zlib header or checksum; 15 means a 32 KB
    // window.
    if (deflateInit2(&zs, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("deflate failed");
    // deflateBound gives the worst-case size, so the single Z_FINISH call below can complete.
    std::vector<std::uint8_t> out(deflateBound(&zs, static_cast<uLong>(raw.size())));
    zs.next_in = const_cast<Bytef*>(raw.data());
    zs.avail_in = static_cast<uInt>(raw.size());
    zs.next_out = out.data();
    zs.avail_out = static_cast<uInt>(out.size());
    if (deflate(&zs, Z_FINISH) != Z_STREAM_END) throw std::runtime_error("deflate failed");
    // Cuts the buffer from the worst case to the bytes really written.
    out.resize(zs.total_out);
    deflateEnd(&zs);
    return out;
}

}  // namespace

TEST(ClientPlug, InflatesAMessageAndRefusesCorruptOrOversizedOnes) {
    std::vector<std::uint8_t> raw(3000);
    // The product wraps at 256, so byte 37 is 259 - 256 = 3.
    for (std::size_t i = 0; i < raw.size(); ++i) raw[i] = static_cast<std::uint8_t>(i * 7);
    const std::vector<std::uint8_t> packed = deflateBytes(raw);
    // The limit may exceed the true size; the result still has exactly 3000 bytes.
    EXPECT_EQ(QuillonSpace::ClientPlug::Inflate(packed, 4096), raw);
    // Beyond the limit, however well formed.
    EXPECT_THROW(QuillonSpace::ClientPlug::Inflate(packed, 2999), std::runtime_error);
    // Truncated and corrupted transmissions.
    std::vector<std::uint8_t> cut(packed.begin(), packed.begin() + static_cast<std::ptrdiff_t>(packed.size() / 2));
    EXPECT_THROW(QuillonSpace::ClientPlug::Inflate(cut, 4096), std::runtime_error);
    std::vector<std::uint8_t> flipped = packed;
    // Bits 1 and 2 of the first byte hold the block type, and 0x06 sets both.
    flipped[0] |= 0x06;  // block type 3 does not exist
    EXPECT_THROW(QuillonSpace::ClientPlug::Inflate(flipped, 4096), std::runtime_error);
    EXPECT_THROW(QuillonSpace::ClientPlug::Inflate({}, 4096), std::runtime_error);
}

TEST(ClientPlug, WithoutAMatchNothingIsHandedOn) {
    QuillonSpace::ClientPlug plug;
    // The message itself is sound, so the false comes from the missing match.
    const std::vector<std::uint8_t> packed = deflateBytes(std::vector<std::uint8_t>(40, 1));
    EXPECT_FALSE(plug.StateUpdate(packed, 1));
}

TEST(SkipRegistry, CurrentPeriodAndVotes) {
    // The registry is one shared instance, so periods left by other tests are dropped first.
    TZLSkip::DestroyInstance();
    TZLSkip& skips = TZLSkip::Instance();
    SkipPeriod* goal = skips.AddSkip(100.0f, 110.0f);
    EXPECT_EQ(skips.GetCurrentSkip(105.0f, false), goal);
    EXPECT_EQ(skips.GetCurrentSkip(90.0f, false), nullptr);
    // The period starts 10 s after 90, but 20 s after 80, which is too far ahead.
    EXPECT_EQ(skips.GetCurrentSkip(90.0f, true), goal);  // starts within 15 s
    EXPECT_EQ(skips.GetCurrentSkip(80.0f, true), nullptr);
    skips.OnSkipInput("True", goal->ID);
    // The same voter again does not add a vote; the second vote must come from "False".
    skips.OnSkipInput("True", goal->ID);
    EXPECT_FALSE(goal->HasBeenSkipped());  // one voter of two
    skips.OnSkipInput("False", goal->ID);
    EXPECT_TRUE(goal->HasBeenSkipped());
    TZLSkip::DestroyInstance();
}
