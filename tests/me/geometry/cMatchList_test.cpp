/*
 * Checks how a cMatchList finds the section in force at a time and how it drops sections from
 * either end. Each test builds a short list whose start times are easy to tell apart, cuts it, and
 * compares the starts that remain. Lookups take an offset from the shared clock cMatch::simTime,
 * so tests set the clock before they query or cut.
 */
#include "me/geometry/cMatchList.h"

#include "me/flow/cMatch.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

using namespace ME;

namespace {

class cMatchListTest : public ::testing::Test {
protected:
    // The clock is static and outlives a test, so a value left behind would shift every lookup in
    // the next one.
    void SetUp() override { cMatch::simTime = 0.0f; }
    void TearDown() override { cMatch::simTime = 0.0f; }

    // A list of test sections starting at the given times.
    static cMatchList list(std::initializer_list<float> starts) {
        cMatchList l;
        // Sections go straight into the vector in the order given; nothing here sorts them, so
        // callers pass ascending times.
        for (float t : starts) l.sections.push_back(makeRef<cTesty>(t));
        return l;
    }
    static std::vector<float> starts(const cMatchList& l) {
        std::vector<float> out;
        for (const Ref<cMatchSection>& s : l.sections) out.push_back(s->t);
        return out;
    }
    // [NONE at 0, SLIDING at 10, NONE at 15, DIVING at 20, NONE at 25]
    static cMatchList intervals() {
        cMatchList l;
        l.sections.push_back(makeRef<cIndySection>(0.0f, indyTypes::NONE));
        l.sections.push_back(makeRef<cIndySection>(10.0f, indyTypes::SLIDING));
        l.sections.push_back(makeRef<cIndySection>(15.0f, indyTypes::NONE));
        l.sections.push_back(makeRef<cIndySection>(20.0f, indyTypes::DIVING));
        l.sections.push_back(makeRef<cIndySection>(25.0f, indyTypes::NONE));
        return l;
    }
};

}  // namespace

TEST_F(cMatchListTest, LookupAtAndBetweenSectionTimes) {
    cMatchList only = list({0.0f});
    // A lone section answers for every time, even one before its start.
    for (float t : {-5.0f, 0.0f, 1e6f}) EXPECT_EQ(only.getSection(t).get(), only.sections[0].get()) << t;

    cMatchList l = list({0.0f, 10.0f, 20.0f});
    struct Case { float simTime, time; int index; };
    const Case cases[] = {
        {0.0f, -1.0f, 0},  {0.0f, 5.0f, 0},   {0.0f, 10.0f, 1}, {0.0f, 19.99f, 1},
        {0.0f, 20.0f, 2},  {0.0f, 100.0f, 2}, {8.0f, 2.0f, 1},  {25.0f, -6.0f, 1},
    };
    // The clock and the offset add up: 8 + 2 = 10 lands exactly on the second start and gives
    // index 1, as does 25 - 6 = 19.
    for (const Case& c : cases) {
        cMatch::simTime = c.simTime;
        EXPECT_EQ(l.getSection(c.time).get(), l.sections[c.index].get()) << c.simTime << " + " << c.time;
    }

    cMatchList empty;
    EXPECT_THROW(empty.getSection(0.0f), std::logic_error);
}

TEST_F(cMatchListTest, ChopEndAtTimeAndRelativeChopEnd) {
    cMatchList l = list({0.0f, 10.0f, 20.0f});
    l.chopEndAtTime(30.0f);
    EXPECT_EQ(starts(l), (std::vector<float>{0.0f, 10.0f, 20.0f}));
    l.chopEndAtTime(20.0f);  // a section starting at the cut goes
    EXPECT_EQ(starts(l), (std::vector<float>{0.0f, 10.0f}));
    l.chopEndAtTime(-1.0f);  // the first section always stays
    EXPECT_EQ(starts(l), (std::vector<float>{0.0f}));

    cMatchList r = list({0.0f, 10.0f, 20.0f});
    cMatch::simTime = 5.0f;
    // Clock 5 plus offset 5 puts the cut at 10, so the sections from 10 and 20 both go.
    r.chopEnd(5.0f);
    EXPECT_EQ(starts(r), (std::vector<float>{0.0f}));
}

TEST_F(cMatchListTest, RecuttingAtThePresentKeepsOneSectionPerTime) {
    cMatchList l = list({0.0f});
    cMatch::simTime = 7.0f;
    for (int i = 0; i < 3; ++i) {
        // From the second round on, the cut falls exactly on the section pushed at 7 and removes
        // it; if it stayed, the starts would grow to 0, 7, 7, 7.
        l.chopEnd(0.0f);
        l.sections.push_back(makeRef<cTesty>(cMatch::simTime));
    }
    EXPECT_EQ(starts(l), (std::vector<float>{0.0f, 7.0f}));
    EXPECT_EQ(l.getSection(0.0f).get(), l.sections.back().get());
}

TEST_F(cMatchListTest, ChopIndyEndKeepsIntervalsBegunBeforeTheCut) {
    struct Case { float time; std::vector<float> left; };
    const Case cases[] = {
        {18.0f, {0.0f, 10.0f, 15.0f}},  // the interval from 20 goes with its end
        {12.0f, {0.0f, 10.0f, 15.0f}},  // the interval begun at 10 keeps its end at 15
        {20.0f, {0.0f, 10.0f, 15.0f}},  // an interval starting at the cut goes
        {22.0f, {0.0f, 10.0f, 15.0f, 20.0f, 25.0f}},
        {5.0f, {0.0f}},
        {0.0f, {0.0f}},                 // the first section always stays
    };
    // The list is rebuilt for each case because the cut changes it. At 22 the end marker at 25
    // stays although it lies after the cut, since its interval began at 20.
    for (const Case& c : cases) {
        cMatchList l = intervals();
        l.chopIndyEnd(c.time);
        EXPECT_EQ(starts(l), c.left) << c.time;
    }

    // Not an interval list: refused, nothing lost.
    cMatchList mixed = intervals();
    mixed.sections.push_back(makeRef<cTesty>(30.0f));
    EXPECT_THROW(mixed.chopIndyEnd(12.0f), std::invalid_argument);
    // Five interval sections plus the added one: the throw must come before anything is removed.
    EXPECT_EQ(mixed.sections.size(), 6u);
}

TEST_F(cMatchListTest, ChopStartKeepsTheSectionInForce) {
    cMatchList l = list({0.0f, 10.0f, 20.0f});
    cMatch::simTime = 5.0f;
    EXPECT_FALSE(l.chopStart(0.0f));
    EXPECT_EQ(l.sections.size(), 3u);
    // Fetched before the cut, so the pointer comparison below proves that the same object still
    // answers at 5 + 10 = 15.
    Ref<cMatchSection> inForce = l.getSection(10.0f);  // the section from 10
    EXPECT_TRUE(l.chopStart(10.0f));
    EXPECT_EQ(starts(l), (std::vector<float>{10.0f, 20.0f}));
    EXPECT_EQ(l.getSection(10.0f).get(), inForce.get());
    EXPECT_TRUE(l.chopStart(100.0f));
    EXPECT_EQ(starts(l), (std::vector<float>{20.0f}));
    // With one section left there is nothing to drop, which the false result reports.
    EXPECT_FALSE(l.chopStart(100.0f));
}
