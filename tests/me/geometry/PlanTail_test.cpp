// The tails of plan lists recorded for a rollback: what a tail takes, when
// it shares the record before it, and that putting one back leaves the list
// as it stood when it was taken, whatever was cut or appended since.
#include "me/geometry/PlanTail.h"

#include "me/geometry/cMatchList.h"
#include "me/geometry/cNewRot.h"
#include "me/geometry/cRotSection.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <span>
#include <vector>

using namespace ME;

namespace {

using List = std::vector<Ref<cMatchSection>>;

List sectionsAt(std::initializer_list<float> starts) {
    List l;
    for (float t : starts) l.push_back(makeRef<cMatchSection>(t));
    return l;
}

std::vector<const cMatchSection*> objects(std::span<const Ref<cMatchSection>> l) {
    std::vector<const cMatchSection*> out;
    for (const Ref<cMatchSection>& s : l) out.push_back(s.get());
    return out;
}


std::vector<float> startsOf(const cNewRot& rot) {
    std::vector<float> t;
    for (const Ref<cRotSection>& s : rot.sections) t.push_back(s->t);
    return t;
}

// A rotation with sections from 0, 2 and 4 s that ends at 6 s.
Ref<cNewRot> rotation() {
    Ref<cNewRot> rot = makeRef<cNewRot>(0.0f, 0.0f);
    rot->addSection(2.0f, 0.0f, 0.0f, 0.0f);
    rot->addSection(2.0f, 0.5f, 0.0f, 0.0f);
    rot->addSection(2.0f, 1.0f, 0.0f, 0.0f);
    rot->sections.erase(rot->sections.begin());
    rot->numSections = 3;
    return rot;
}

void putBack(cNewRot& rot, float from, const PlanTail<cRotSection>& tail) {
    restorePlanTail(rot.sections, static_cast<std::size_t>(rot.numSections), from, tail);
    rot.numSections = static_cast<int>(rot.sections.size());
}

}  // namespace

TEST(PlanTail, TakesTheEntriesInUseFromItsTimeOn) {
    const List l = sectionsAt({0.0f, 1.0f, 2.0f, 3.0f, 4.0f});
    const PlanTail<cMatchSection> tail = planTailFrom<cMatchSection>(l, 4, 2.0f, nullptr);
    ASSERT_TRUE(tail.entries);
    EXPECT_EQ(objects(tail.entries->sections()), (std::vector<const cMatchSection*>{l[2].get(), l[3].get()}));
    // Nothing from the time on among those in use: no tail at all.
    EXPECT_FALSE(planTailFrom<cMatchSection>(l, 2, 2.0f, nullptr).entries);
    EXPECT_FALSE(planTailFrom<cMatchSection>(l, 5, 4.5f, nullptr).entries);
}

TEST(PlanTail, ATailHoldsItsSectionsUntilTheLastRecordLetsGo) {
    const List l = sectionsAt({0.0f, 1.0f, 2.0f, 3.0f});
    {
        const PlanTail<cMatchSection> tail = planTailFrom<cMatchSection>(l, l.size(), 1.0f, nullptr);
        const PlanTail<cMatchSection> shared = tail;
        // Each record holds the entry before the tail itself; the three in the
        // tail are held once, by the list both records share.
        EXPECT_EQ(shared.entries.get(), tail.entries.get());
        EXPECT_EQ(l[0]->refCount(), 3u);
        for (std::size_t i = 1; i < l.size(); ++i) EXPECT_EQ(l[i]->refCount(), 2u) << i;
    }
    for (const Ref<cMatchSection>& s : l) EXPECT_EQ(s->refCount(), 1u);
}

TEST(PlanTail, AnUnchangedTailSharesTheRecordBefore) {
    List l = sectionsAt({0.0f, 1.0f, 2.0f});
    const PlanTail<cMatchSection> first = planTailFrom<cMatchSection>(l, l.size(), 0.5f, nullptr);
    // The same objects from a later time on: shared.
    const PlanTail<cMatchSection> same = planTailFrom<cMatchSection>(l, l.size(), 0.8f, &first);
    EXPECT_EQ(same.entries.get(), first.entries.get());
    // A section appended, or one replaced by another at the same time: a new tail.
    l.push_back(makeRef<cMatchSection>(3.0f));
    const PlanTail<cMatchSection> longer = planTailFrom<cMatchSection>(l, l.size(), 0.8f, &first);
    EXPECT_NE(longer.entries.get(), first.entries.get());
    EXPECT_EQ(longer.entries->sections().size(), 3u);
    l.back() = makeRef<cMatchSection>(3.0f);
    const PlanTail<cMatchSection> replaced = planTailFrom<cMatchSection>(l, l.size(), 0.8f, &longer);
    EXPECT_NE(replaced.entries.get(), longer.entries.get());
    EXPECT_EQ(replaced.entries->sections().back().get(), l.back().get());
    // The record before the first one: none, as for an empty record.
    const PlanTail<cMatchSection> none;
    EXPECT_NE(planTailFrom<cMatchSection>(l, l.size(), 0.8f, &none).entries.get(), nullptr);
}

TEST(PlanTail, ARecordIsToldUnchangedOnlyWhereItsTailWouldBeTheSame) {
    List l = sectionsAt({0.0f, 1.0f, 2.0f, 3.0f});
    const PlanTail<cMatchSection> recorded = planTailFrom<cMatchSection>(l, l.size(), 0.5f, nullptr);
    const PlanTail<cMatchSection> none = planTailFrom<cMatchSection>(l, l.size(), 9.0f, nullptr);
    // The raw test says yes exactly where the tail taken would be the record itself.
    auto agree = [&](const PlanTail<cMatchSection>& r, float from) {
        const std::size_t first = planTailStart(l, l.size(), from);
        const PlanTail<cMatchSection> taken = planTailAt(l, first, l.size(), &r);
        const bool same = taken.entries.get() == r.entries.get() && taken.anchor.get() == r.anchor.get();
        EXPECT_EQ(planTailIs(l, first, l.size(), r), same) << from;
        return same;
    };
    EXPECT_TRUE(agree(recorded, 0.8f));
    EXPECT_FALSE(agree(recorded, 1.5f));  // a shorter tail, another anchor
    EXPECT_TRUE(agree(none, 9.5f));       // nothing then and nothing now
    EXPECT_FALSE(agree(none, 2.5f));
    l[2] = makeRef<cMatchSection>(2.0f);  // an entry replaced in the tail
    EXPECT_FALSE(agree(recorded, 0.8f));
    l.push_back(makeRef<cMatchSection>(4.0f));
    EXPECT_FALSE(agree(recorded, 0.8f));
}

TEST(PlanTail, PuttingATailBackGivesTheListAsItWas) {
    struct Case {
        const char* what;
        float from;
        std::size_t inUse;
    };
    const std::vector<Case> cases = {
        {"a tail of two", 1.5f, 4},
        {"no tail", 3.5f, 4},
        {"the whole list", 0.0f, 4},
        {"entries past those in use", 1.5f, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        List l = sectionsAt({0.0f, 1.0f, 2.0f, 3.0f});
        List asItWas(l.begin(), l.begin() + static_cast<std::ptrdiff_t>(c.inUse));
        const PlanTail<cMatchSection> tail = planTailFrom<cMatchSection>(l, c.inUse, c.from, nullptr);
        // Later planning cuts the list at a later time and appends to it.
        while (!l.empty() && l.back()->t >= c.from + 0.5f) l.pop_back();
        l.push_back(makeRef<cMatchSection>(c.from + 0.5f));
        l.push_back(makeRef<cMatchSection>(c.from + 2.0f));
        restorePlanTail(l, l.size(), c.from, tail);
        EXPECT_EQ(objects(l), objects(asItWas));
    }
}

TEST(PlanTail, PuttingATailBackUndoesWhatWasCutOrAppendedSince) {
    struct Case {
        const char* what;
        float from;           // where the tail begins
        float cutAt;          // later planning cuts the list here (none when negative)
        float appendFor;      // and then continues it from its end for this long
        std::vector<float> expected;
    };
    const std::vector<Case> cases = {
        // The rotation ended long before the time recorded: a later turn
        // continues it from its end, before the tail's time, and must go.
        {"appended after an end long before", 9.0f, -1.0f, 3.0f, {0.0f, 2.0f, 4.0f}},
        {"cut in the tail and continued", 3.0f, 3.5f, 1.0f, {0.0f, 2.0f, 4.0f}},
        {"a tail of the whole list", -1.0f, 1.0f, 2.0f, {0.0f, 2.0f, 4.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Ref<cNewRot> rot = rotation();
        const PlanTail<cRotSection> tail =
            planTailFrom<cRotSection>(rot->sections, static_cast<std::size_t>(rot->numSections), c.from, nullptr);
        if (c.cutAt >= 0.0f) rot->chopEnd(c.cutAt);
        rot->addSection(c.appendFor, 2.0f, 0.0f, 0.0f);
        putBack(*rot, c.from, tail);
        EXPECT_EQ(startsOf(*rot), c.expected);
    }
}

TEST(PlanTail, ATailWhoseEntryBeforeItWasDroppedIsPutBackAtItsTime) {
    Ref<cNewRot> rot = rotation();
    const PlanTail<cRotSection> tail =
        planTailFrom<cRotSection>(rot->sections, static_cast<std::size_t>(rot->numSections), 3.0f, nullptr);
    // The old start of the list goes (as old sections are dropped), the entry
    // before the tail with it; a section is appended within the tail's time.
    rot->sections.erase(rot->sections.begin(), rot->sections.begin() + 2);
    rot->numSections = 1;
    rot->addSection(1.0f, 2.0f, 0.0f, 0.0f);
    putBack(*rot, 3.0f, tail);
    EXPECT_EQ(startsOf(*rot), (std::vector<float>{4.0f}));
}

namespace {

// A record's tail taken with its mark, as a person takes its records: the
// marked search first, a new tail only where it is not the one before.
struct MarkedRecord {
    PlanTail<cMatchSection> tail;
    PlanTailMark mark;
    bool any = false;

    // Takes the record from `from` and checks it against the plain scan.
    // Returns whether it was the record before.
    bool take(const List& l, std::size_t inUse, float from) {
        bool same = false;
        std::size_t first = 0;
        if (any) {
            const bool scanSame = planTailIs(l, planTailStart(l, inUse, from), inUse, tail);
            first = planTailStartSince(l, inUse, from, tail, mark, same);
            EXPECT_EQ(same, scanSame) << from;
        } else {
            first = planTailStartMarked(l, inUse, from, mark);
        }
        EXPECT_EQ(first, planTailStart(l, inUse, from)) << from;
        if (!any || !same) tail = planTailAt(l, first, inUse, any ? &tail : nullptr);
        any = true;
        return same;
    }
};

}  // namespace

TEST(PlanTail, TheMarkedSearchFindsWhatTheScanFindsAfterEachKindOfEdit) {
    struct Case {
        const char* what;
        float fromBefore;
        float from;
        void (*edit)(List&);
        bool same;
    };
    const Case cases[] = {
        {"nothing changed", 1.5f, 1.7f, [](List&) {}, true},
        {"the time passed an entry of the tail", 1.5f, 2.5f, [](List&) {}, false},
        {"the time went back before the anchor", 1.5f, 0.5f, [](List&) {}, false},
        {"the time is not a number", 1.5f, std::numeric_limits<float>::quiet_NaN(), [](List&) {}, false},
        {"appended after the time", 1.5f, 1.7f, [](List& l) { l.push_back(makeRef<cMatchSection>(5.0f)); }, false},
        {"appended before the time (a continued end)", 1.5f, 1.7f,
         [](List& l) { l.push_back(makeRef<cMatchSection>(1.0f)); }, false},
        {"appended before the time, then after it", 1.5f, 1.7f,
         [](List& l) {
             l.push_back(makeRef<cMatchSection>(1.0f));
             l.push_back(makeRef<cMatchSection>(6.0f));
         },
         false},
        {"the end cut and planned anew", 1.5f, 1.7f,
         [](List& l) {
             l.resize(3);
             l.push_back(makeRef<cMatchSection>(3.0f));
         },
         false},
        {"cut to the anchor", 1.5f, 1.7f, [](List& l) { l.resize(2); }, false},
        {"cut before the anchor", 1.5f, 1.7f, [](List& l) { l.resize(1); }, false},
        {"the anchor replaced at its time", 1.5f, 1.7f,
         [](List& l) { l[1] = makeRef<cMatchSection>(1.0f); }, false},
        {"an entry of the tail taken out", 1.5f, 1.7f,
         [](List& l) { l.erase(l.begin() + 3); }, false},
        {"the front dropped", 1.5f, 1.7f, [](List& l) { l.erase(l.begin()); }, true},
        {"the whole list as the tail, appended to", -1.0f, -0.5f,
         [](List& l) { l.push_back(makeRef<cMatchSection>(5.0f)); }, false},
        {"an empty tail, appended to", 9.0f, 9.5f, [](List& l) { l.push_back(makeRef<cMatchSection>(10.0f)); },
         false},
        {"an empty tail, unchanged", 9.0f, 9.5f, [](List&) {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        List l = sectionsAt({0.0f, 1.0f, 2.0f, 3.0f, 4.0f});
        MarkedRecord r;
        r.take(l, l.size(), c.fromBefore);
        c.edit(l);
        EXPECT_EQ(r.take(l, l.size(), c.from), c.same);
    }
}

TEST(PlanTail, TheMarkedSearchFollowsAPlannersEditsAsTheScanDoes) {
    // Many records in a row over a list that planners cut, append to (now
    // and then from an end a while back), thin out and drop the front of,
    // with the time going on and sometimes a little back; the entries past
    // those in use come and go as a rotation's do.
    std::mt19937 draw(31);
    auto uniform = [&](float a, float b) { return std::uniform_real_distribution<float>(a, b)(draw); };
    List l = sectionsAt({0.0f});
    std::size_t inUse = 1;
    float now = 0.0f;
    MarkedRecord r;
    int same = 0;
    for (int step = 0; step < 4000; ++step) {
        SCOPED_TRACE(step);
        const int what = static_cast<int>(draw() % 10);
        if (what < 3) {
            l.resize(inUse);
            const float last = l.empty() ? now : l.back()->t;
            l.push_back(makeRef<cMatchSection>(what == 0 ? now - uniform(0.0f, 2.0f) : last + uniform(0.0f, 1.5f)));
            inUse = l.size();
        } else if (what == 3) {
            const float cut = now + uniform(-0.5f, 3.0f);
            while (inUse > 1 && l[inUse - 1]->t >= cut) --inUse;
            if (draw() % 2) l.resize(inUse);
        } else if (what == 4 && inUse > 3) {
            l.erase(l.begin() + static_cast<std::ptrdiff_t>(1 + draw() % (inUse - 2)));
            --inUse;
        } else if (what == 5 && inUse > 8) {
            l.erase(l.begin(), l.begin() + 2);
            inUse -= 2;
        } else if (what == 6 && inUse < l.size()) {
            ++inUse;  // an entry past those in use comes back into use
        }
        now += uniform(0.0f, 0.3f);
        const float from = (draw() % 8 == 0 ? now - uniform(0.0f, 1.5f) : now) - 1.0f;
        if (r.take(l, inUse, from)) ++same;
    }
    // Most records were the one before, and many were not.
    EXPECT_GT(same, 400);
    EXPECT_LT(same, 3600);
}
