#include "me/flow/cMinorityReport.h"

#include <gtest/gtest.h>

using namespace ME;

namespace {

class MinorityReportTest : public ::testing::Test {
protected:
    void SetUp() override {
        a = add(5.0f, 9.0f);
        b = add(12.0f, 20.0f);
    }

    Ref<cMinorityReport::Report> add(float start, float end) {
        Ref<cMinorityReport::Report> r = store.CreateNewReport();
        r->startTime = start;
        r->endTime = end;
        r->eventTime = start;
        r->minorityReportType = MatchEventType::KickOff;
        return r;
    }

    cMinorityReport store;
    Ref<cMinorityReport::Report> a, b;
};

}  // namespace

TEST(MinorityReportStoreTest, FreshStoreHoldsOneShownReport) {
    cMinorityReport store;
    ASSERT_EQ(store.reports.size(), 1u);
    EXPECT_EQ(store.reports[0]->ID(), 1);
    EXPECT_TRUE(store.reports[0]->shownReport);
    EXPECT_EQ(store.GetReport(10.0f, false), store.reports[0].get());
    EXPECT_EQ(store.GetLiveReport(10.0f), store.reports[0].get());

    // Ids keep counting, the dummy one is shown, the plain one not.
    EXPECT_EQ(store.CreateDummyReport()->ID(), 2);
    EXPECT_TRUE(store.reports[1]->shownReport);
    EXPECT_EQ(store.CreateNewReport()->ID(), 3);
    EXPECT_FALSE(store.reports[2]->shownReport);
    EXPECT_EQ(store.NextReportID(), 4);
    EXPECT_EQ(store.nextReportID, 5);

    // An emptied list gets a shown report back; never none.
    store.reports.clear();
    Ref<cMinorityReport::Report> r = store.GetReport(0.0f, false);
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->shownReport);
    EXPECT_EQ(store.reports.size(), 1u);
}

TEST_F(MinorityReportTest, NextReportIsComingOrRunningElseTheLast) {
    struct Case {
        float time;
        bool ignoreShown;
        const char* want;
    };
    const Case cases[] = {
        {0.0f, false, "A"},   // to come
        {7.0f, false, "A"},   // running
        {9.0f, false, "B"},   // A just ended
        {9.5f, false, "B"},
        {12.0f, false, "B"},  // starts exactly now: passed over, but it is the last
        {25.0f, false, "B"},  // nothing qualifies: the last
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        Ref<cMinorityReport::Report> got = store.GetReport(c.time, c.ignoreShown);
        EXPECT_EQ(got, std::string(c.want) == "A" ? a.get() : b.get());
    }
    EXPECT_EQ(store.GetReport(5.0f, false), b.get());  // A starts exactly at 5: passed over
}

TEST_F(MinorityReportTest, ShownReportsAreSkippedUnlessIgnored) {
    add(30.0f, 40.0f);
    a->shownReport = true;
    EXPECT_EQ(store.GetReport(7.0f, false), b.get());
    EXPECT_EQ(store.GetReport(7.0f, true), a.get());
    b->shownReport = true;
    EXPECT_EQ(store.GetReport(7.0f, false), store.reports.back().get());
    // The initial report is never chosen by the walk, ignoreShown or not.
    store.reports[0]->startTime = 100.0f;
    store.reports[0]->endTime = 200.0f;
    EXPECT_EQ(store.GetReport(150.0f, true), store.reports.back().get());
}

TEST_F(MinorityReportTest, LiveReportStartedStrictlyBefore) {
    EXPECT_EQ(store.GetLiveReport(12.0f), a.get());
    EXPECT_EQ(store.GetLiveReport(12.5f), b.get());
    EXPECT_EQ(store.GetLiveReport(1.0f), store.reports[0].get());  // the initial one starts at 0
    EXPECT_EQ(store.GetLiveReport(-1.0f), b.get());                // none before: the newest
}

TEST_F(MinorityReportTest, ChopEndKeepsTheFirstAndEarlierReports) {
    store.ChopEnd(10.0f);
    ASSERT_EQ(store.reports.size(), 2u);
    EXPECT_EQ(store.reports[1], a.get());

    // Every later-starting report goes, wherever it sits; the first always stays.
    Ref<cMinorityReport::Report> late = add(50.0f, 60.0f);
    Ref<cMinorityReport::Report> early = add(1.0f, 2.0f);
    store.reports[0]->startTime = 100.0f;
    store.ChopEnd(5.0f);
    ASSERT_EQ(store.reports.size(), 3u);
    EXPECT_EQ(store.reports[1], a.get());  // starts exactly at 5: kept
    EXPECT_EQ(store.reports[2], early.get());
}
