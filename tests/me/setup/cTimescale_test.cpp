/*
 * Checks the scales derived from the match length and the lengths that SetMatchDuration refuses.
 * The length is static state shared by the tests, so those that change it put 3 minutes back at
 * the end, which DefaultScales relies on.
 */
#include "me/setup/cTimescale.h"
#include "platform/Debug.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using ME::cTimescale;

TEST(Timescale, DefaultScales) {
    EXPECT_FLOAT_EQ(cTimescale::MATCH_DURATION, 3.0f);
    // The two scales are reciprocal: a 3 minute match gives 3 / 90 = 1/30 here and 90 / 3 = 30 for
    // the timer.
    EXPECT_FLOAT_EQ(cTimescale::MATCH_TIME_SCALE(), 1.0f / 30.0f);
    EXPECT_FLOAT_EQ(cTimescale::TIMER_SCALE(), 30.0f);
}

TEST(Timescale, BadDurationsAreRefusedAndTheOldValueStays) {
    // Starts from 90 and not the default 3, so a refusal that fell back to the default would be
    // noticed.
    ASSERT_TRUE(cTimescale::SetMatchDuration(90.0f));
    EXPECT_FLOAT_EQ(cTimescale::TIMER_SCALE(), 1.0f);
    // The counter keeps running across tests, so only its growth is compared: one error for each
    // of the five bad values.
    long errorsBefore = Debug::ErrorCount();
    {
        QuietLog quiet;
        for (float bad : {0.0f, -3.0f, std::numeric_limits<float>::quiet_NaN(),
                          std::numeric_limits<float>::infinity(), 1.0e9f}) {
            EXPECT_FALSE(cTimescale::SetMatchDuration(bad)) << bad;
            EXPECT_FLOAT_EQ(cTimescale::MATCH_DURATION, 90.0f);
        }
    }
    EXPECT_EQ(Debug::ErrorCount() - errorsBefore, 5);
    ASSERT_TRUE(cTimescale::SetMatchDuration(3.0f));
}

// The state count travels in 16 bits: a length whose states could pass
// 32,766 is refused, and the error line says why.
TEST(Timescale, ALengthWhoseStatesTheWireCannotCountIsRefused) {
    ASSERT_TRUE(cTimescale::SetMatchDuration(90.0f));
    EXPECT_TRUE(cTimescale::SetMatchDuration(cTimescale::MATCH_DURATION_LIMIT));
    EXPECT_LE(cTimescale::MATCH_DURATION_LIMIT * cTimescale::MAX_STATES_PER_MINUTE, 32766.0f);
    {
        ErrorLog log;
        // nextafter gives the smallest float above the limit; with the limit itself accepted
        // above, this pins the boundary as inclusive.
        for (float tooLong : {std::nextafter(cTimescale::MATCH_DURATION_LIMIT, 1e9f), 600.0f, 720.0f, 1440.0f}) {
            EXPECT_FALSE(cTimescale::SetMatchDuration(tooLong)) << tooLong;
            EXPECT_FLOAT_EQ(cTimescale::MATCH_DURATION, cTimescale::MATCH_DURATION_LIMIT);
        }
        // Stops the test if the lines are missing, since the next check reads the first one.
        ASSERT_EQ(log.lines.size(), 4u);
        EXPECT_NE(log.lines[0].find("32766 states"), std::string::npos) << log.lines[0];
    }
    ASSERT_TRUE(cTimescale::SetMatchDuration(3.0f));
}
