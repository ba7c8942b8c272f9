// The run's search by start time: it must find what a scan from the given
// index finds, whether the sections are in start-time order (a search that
// steps back from the end) or not (the run notices and scans).
#include "me/flow/cMatch.h"
#include "me/geometry/cNewRun.h"
#include "me/geometry/v3d.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

using namespace ME;

namespace {

Ref<v3d> V(float x, float y) { return makeRef<v3d>(x, y, 0.0f); }

std::size_t scanFor(const cNewRun& run, float t, std::size_t from) {
    std::size_t i = std::min(from, run.sections.size());
    while (i < run.sections.size() && !(run.sections[i]->t > t)) ++i;
    return i;
}

// Every probe time around every start, from every index (or every
// `fromStep`th and the last few).
void expectSearchMatchesScan(const cNewRun& run, const char* name, std::size_t fromStep = 1) {
    std::vector<float> probes = {-1e9f, 1e9f, std::numeric_limits<float>::quiet_NaN()};
    for (const Ref<cRunSection>& s : run.sections) {
        probes.push_back(s->t);
        probes.push_back(std::nextafter(s->t, -1e30f));
        probes.push_back(std::nextafter(s->t, 1e30f));
    }
    for (float t : probes)
        for (std::size_t from = 0; from <= run.sections.size() + 1; ++from)
            if (from % fromStep == 0 || from + 3 > run.sections.size()) {
                EXPECT_EQ(run.firstStartingAfter(t, from), scanFor(run, t, from))
                    << name << " t " << t << " from " << from;
            }
}

class NewRunTimeSearch : public ::testing::Test {
protected:
    void SetUp() override { cMatch::simTime = 0.0f; }
    void TearDown() override { cMatch::simTime = 0.0f; }
};

TEST_F(NewRunTimeSearch, PlansInOrderAreSearchedAndFoundAsAScanFindsThem) {
    Ref<cNewRun> run = makeRef<cNewRun>(V(0, 0), 0.0f);
    run->addSection(0.5f, V(0, 0), V(1, 0));
    run->addSection(0.0f, V(0.5f, 0), V(1, 0));  // a zero-length section: two equal starts
    run->addSection(1.0f, V(0.5f, 0), V(0, 1));
    run->moveTo(V(10, 10), 6.0f, 3.0f);
    run->chopEnd(run->stop - 0.25f);
    run->chopStart(0.2f);
    EXPECT_TRUE(run->inTimeOrder());
    expectSearchMatchesScan(*run, "in order");
}

// Long enough for the strides back from the end to double many times, with
// runs of equal starts of every length at both ends of a stride.
TEST_F(NewRunTimeSearch, ALongRunInOrderIsSearchedAsAScanFindsIt) {
    Ref<cNewRun> run = makeRef<cNewRun>(V(0, 0), 0.0f);
    float t = 0.0f;
    for (int i = 0; i < 300; ++i) {
        if (i % 7 != 3 && i % 11 != 5 && !(i > 120 && i < 140)) t += 0.1f;
        run->appendSection(makeRef<cRunSection>(t, V(0, 0), V(0, 0), V(0, 0)));
    }
    ASSERT_TRUE(run->inTimeOrder());
    expectSearchMatchesScan(*run, "long", 37);
}

TEST_F(NewRunTimeSearch, ASectionStartingBeforeTheLastTurnsTheSearchIntoAScanForGood) {
    Ref<cNewRun> run = makeRef<cNewRun>(V(0, 0), 0.0f);
    run->addSection(2.0f, V(0, 0), V(1, 0));
    run->addSection(-3.0f, V(2, 0), V(0, 0));  // the run's stop moves back
    run->addSection(1.0f, V(2, 0), V(0, 0));   // and this one starts before the last
    EXPECT_FALSE(run->inTimeOrder());
    expectSearchMatchesScan(*run, "out of order");
    // Cutting the offending section away does not restore the mark.
    run->chopEnd(0.5f);
    EXPECT_FALSE(run->inTimeOrder());
    expectSearchMatchesScan(*run, "cut back");

    Ref<cNewRun> received = makeRef<cNewRun>(V(0, 0), 5.0f);
    received->appendSection(makeRef<cRunSection>(4.0f, V(0, 0), V(0, 0), V(0, 0)));
    EXPECT_FALSE(received->inTimeOrder());
    expectSearchMatchesScan(*received, "appended out of order");

    Ref<cNewRun> odd = makeRef<cNewRun>(V(0, 0), 0.0f);
    odd->appendSection(makeRef<cRunSection>(std::numeric_limits<float>::quiet_NaN(), V(0, 0), V(0, 0), V(0, 0)));
    odd->appendSection(makeRef<cRunSection>(1.0f, V(0, 0), V(0, 0), V(0, 0)));
    EXPECT_FALSE(odd->inTimeOrder());
    expectSearchMatchesScan(*odd, "not a number");
}

}  // namespace
