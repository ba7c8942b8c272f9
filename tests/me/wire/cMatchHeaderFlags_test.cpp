// The flag field of a state message header: the squish bits, and the period
// of an extra-time half or the shoot-out, which bit 1 alone cannot carry.
#include "me/flow/cMatch.h"

#include <gtest/gtest.h>

using namespace ME;

TEST(MatchHeaderFlags, EveryPeriodAndSideRoundTrips) {
    cMatch writer;
    cMatch reader;
    const TeamID sides[] = {TeamID::HOME, TeamID::AWAY};
    for (int period = 0; period <= 4; ++period)
        for (TeamID in : sides)
            for (TeamID next : sides)
                for (TeamID prev : sides) {
                    writer.currentPeriod = period;
                    writer.teamInPlay = in;
                    writer.nextTeamInPlay = next;
                    writer.prevTeamInPlay = prev;
                    reader.unsquishHeaderFlags(writer.squishHeaderFlags());
                    EXPECT_EQ(reader.currentPeriod, period);
                    EXPECT_EQ(reader.teamInPlay, in);
                    EXPECT_EQ(reader.nextTeamInPlay, next);
                    EXPECT_EQ(reader.prevTeamInPlay, prev);
                }
}

TEST(MatchHeaderFlags, TheFirstFourBitsKeepTheirMeaning) {
    cMatch m;
    m.teamInPlay = TeamID::AWAY;
    m.nextTeamInPlay = TeamID::HOME;
    m.prevTeamInPlay = TeamID::AWAY;
    const struct {
        int period;
        std::uint16_t flags;
    } cases[] = {{0, 0x0A}, {1, 0x0B}, {2, 0x2A}, {3, 0x3A}, {4, 0x4A}};
    for (const auto& c : cases) {
        m.currentPeriod = c.period;
        EXPECT_EQ(m.squishHeaderFlags(), c.flags) << c.period;
        // A reader that knows only bit 1 still gets the two halves right.
        EXPECT_EQ((c.flags & 1) ? 1 : 0, c.period == 1 ? 1 : 0);
    }
    // Flags of a writer that knows only bit 1.
    EXPECT_EQ(cMatch::periodFromHeaderFlags(0x01), 1);
    EXPECT_EQ(cMatch::periodFromHeaderFlags(0x0E), 0);
    // Sides other than HOME and AWAY travel as HOME.
    m.teamInPlay = TeamID::UNDEFINED;
    m.currentPeriod = 0;
    EXPECT_EQ(m.squishHeaderFlags() & 0x2, 0);
}
